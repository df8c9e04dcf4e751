// Every NaN the evaluator creates is one value, the quiet NaN with the sign
// bit set (FFF8000000000000); a NaN operand passes through unchanged. The
// math library's own NaNs differ by platform, so they are replaced here.
#pragma once

#include "math/double_bits.h"

namespace calc {

inline double created_nan() { return from_bits(0xFFF8000000000000ull); }

inline bool is_nan(double x) { return x != x; }

// The result of an operation on `a` (and `b`): a NaN result becomes a NaN
// operand when there is one, else the created NaN.
inline double with_nan_convention(double result, double a) {
  if (!is_nan(result)) return result;
  return is_nan(a) ? a : created_nan();
}

inline double with_nan_convention(double result, double a, double b) {
  if (!is_nan(result)) return result;
  if (is_nan(a)) return a;
  return is_nan(b) ? b : created_nan();
}

}  // namespace calc
