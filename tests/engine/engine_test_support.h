// Small helpers shared by the engine's tests.
#pragma once

#include <cstdint>
#include <string>

#include "calculate_text.h"

namespace calc_test {

// The result text the window would show for `input`.
inline std::string calc(const std::string& input, bool degrees = true) {
  CalcRequest request;
  return calculate_text(request, input.data(), input.size(), degrees);
}

inline std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

}  // namespace calc_test
