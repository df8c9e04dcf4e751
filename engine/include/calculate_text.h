// One calculation from a caller's text: fills a CalcRequest the way the
// window does (at most 9999 characters, then a NUL, and the angle unit),
// calculates, and hands back the result text. For programs that drive the
// engine with texts of their own (calc-eval, the tests, the benchmark, the
// fuzz target); the window fills its request from the input box itself.
#pragma once

#include <cstddef>
#include <cstring>

#include "calc_request.h"

// `text` holds `length` bytes; only the first 9999 go in, and the engine
// reads them up to the first NUL among them. The result is the request's
// `result`, valid until the request calculates again.
inline const char* calculate_text(CalcRequest& request, const char* text, std::size_t length, bool degrees) {
  const std::size_t kept = length < CalcRequest::INPUT_SIZE - 1 ? length : CalcRequest::INPUT_SIZE - 1;
  std::memmove(request.input, text, kept);
  request.input[kept] = '\0';
  request.degrees = degrees ? 1 : 0;
  request.calculate();
  return request.result;
}
