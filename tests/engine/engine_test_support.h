// Small helpers shared by the engine's tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "calc_request.h"

namespace calc_test {

// The result text the window would show for `input`.
inline std::string calc(const std::string& input, bool degrees = true) {
  CalcRequest request;
  std::strncpy(request.input, input.c_str(), CalcRequest::INPUT_SIZE - 1);
  request.degrees = degrees ? 1 : 0;
  request.calculate();
  return request.result;
}

inline std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

}  // namespace calc_test
