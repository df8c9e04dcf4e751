// Exact comparisons behind the rare close calls of both conversions, where
// a 128-bit product cannot tell on which side of a bound a value lies.
#pragma once

#include <cstdint>

namespace calc {

// A natural number, least significant 32-bit limb first. 90 limbs hold an
// 800-digit literal (below 2^2658) and every scaled value it is compared
// with, which lies within a factor of two of it.
struct BigNatural {
  enum : int { LIMB_BITS = 32, LIMB_COUNT = 90 };
  std::uint32_t limb[LIMB_COUNT];
  int size;

  void assign(std::uint64_t x);
  // this = this * factor + addend, for factor > 0.
  void multiply_add(std::uint32_t factor, std::uint32_t addend);
};

// The sign (-1, 0 or 1) of a * 2^twos * 5^fives - b, exactly. Each power
// is applied to the side where its exponent is positive, so both change.
int compare_scaled(BigNatural* a, int twos, int fives, BigNatural* b);

// True when mantissa * 2^binary_exponent * 10^decimal_exponent >= bound.
bool scaled_at_least(std::uint64_t mantissa, int binary_exponent, int decimal_exponent, std::uint64_t bound);

}  // namespace calc
