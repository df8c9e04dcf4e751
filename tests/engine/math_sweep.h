// The arguments that the math tests sweep over, and a digest of the
// engine's exact result bits over them: every build (native, 32-bit
// Windows) must give the same digests, or the two would print different
// results. math_test checks them natively, math_digests under Wine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace calc_test {

struct Input {
  double x, y;
};

// Arguments over the ranges that matter for the named function (sin, cos,
// tan, asin, acos, atan, atan2, exp, log, pow, sin_degrees, cos_degrees,
// tan_degrees, tanh, fmod), the same on every platform.
std::vector<Input> sweep_inputs(const std::string& function);

// The engine's result of the named function.
double own_result(const std::string& function, const Input& in);

// FNV-1a over the result bits of the whole sweep; every NaN counts as one.
std::uint64_t result_digest(const char* function);

struct ResultDigest {
  const char* function;
  std::uint64_t digest;
};

extern const ResultDigest RESULT_DIGESTS[15];

}  // namespace calc_test
