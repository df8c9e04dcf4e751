// The first 18 significant digits of a double's exact decimal expansion,
// cut off (not rounded), as one integer.
#pragma once

#include <cstdint>

namespace calc {

enum : int { LEADING_DIGIT_COUNT = 18 };

// magnitude = 0.d1 d2 ... d18 (and the rest of the expansion) x 10^exponent.
struct LeadingDigits {
  std::uint64_t digits;  // d1 ... d18, from 10^17 to 10^18 - 1
  int exponent;
};

// For a positive finite double.
LeadingDigits leading_digits(double magnitude);

}  // namespace calc
