// Decimal digits of a 32-bit integer two at a time, without a division per
// digit: x / 100^(pairs - 1) in 47-bit fixed point, each pair the integer
// part of a hundred times the fraction left by the pair before.
#pragma once

#include <cstdint>
#include <cstring>

namespace calc {

enum : int { DIGIT_PAIR_FRACTION_BITS = 47 };

extern const char DIGIT_PAIRS[200];  // "00" "01" ... "99"

// x below 100^pairs (pairs 1 to 4), written as 2 * pairs digits with leading
// zeros. The reciprocal is rounded up, which puts at most
// x * 100^(pairs - 1) / 2^47 < 0.72 units of the last pair on top of the
// exact quotient after the last step, so every pair comes out exact.
template <int pairs>
inline void write_digit_pairs(std::uint32_t x, char* out) {
  std::uint64_t unit = 1;
  for (int i = 1; i < pairs; ++i) unit *= 100;
  const std::uint64_t one = std::uint64_t{1} << DIGIT_PAIR_FRACTION_BITS;
  const std::uint64_t reciprocal = (one + unit - 1) / unit;
  std::uint64_t y = x * reciprocal;
  for (int i = 0; i < pairs; ++i) {
    std::memcpy(out + 2 * i, DIGIT_PAIRS + 2 * (y >> DIGIT_PAIR_FRACTION_BITS), 2);
    y = (y & (one - 1)) * 100;
  }
}

}  // namespace calc
