// Conversion of a number literal's text to a double, correctly rounded and
// locale independent; no heap allocation.
#pragma once

#include <cfloat>
#include <cstdint>

namespace calc {

// digits x 10^scale, when digits is at most 2^53 and scale lies within
// -22..22: both operands are exact doubles, so one IEEE multiplication or
// division rounds correctly. False otherwise, and always where double
// arithmetic is not plain double (the x87 stack).
inline bool exact_scaled_integer(std::uint64_t digits, std::int32_t scale, double* value) {
#if FLT_EVAL_METHOD == 0
  static constexpr double POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  enum : std::int32_t { MAX_SCALE = 22 };
  if (digits > std::uint64_t{1} << 53 || scale < -MAX_SCALE || scale > MAX_SCALE) return false;
  const double exact_digits = static_cast<double>(static_cast<std::int64_t>(digits));
  *value = scale < 0 ? exact_digits / POWERS_OF_TEN[-scale] : exact_digits * POWERS_OF_TEN[scale];
  return true;
#else
  (void)digits;
  (void)scale;
  (void)value;
  return false;
#endif
}

// Converts `text[0..length)` (a lexeme of digits, '.', e/E and a sign after the
// exponent letter) to the nearest double. Returns false when the text is not
// entirely one decimal number (then *value is untouched). Overflow gives +inf;
// a non-zero value whose magnitude rounded to 53 bits is below 2^-1022 gives 0.
bool parse_decimal_literal(const char* text, int length, double* value);

}  // namespace calc
