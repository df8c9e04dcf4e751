// Powers of five for scaling a double by a power of ten: exact up to 5^27,
// and the leading bits of every 28th power over the range of doubles, so
// that 5^n = 5^(28 i) * 5^j comes from one table entry of each kind.
#pragma once

#include <cstdint>

namespace calc {

enum : int {
  POWER_OF_FIVE_BLOCK = 28,        // 5^27 is the last to fit 64 bits
  FIRST_POWER_OF_FIVE_BLOCK = -11,  // 5^-308
  POWER_OF_FIVE_BLOCK_COUNT = 24,   // up to 5^336
};

// The 128 leading bits of 5^(28 i), rounded down, top bit set:
// 5^(28 i) = (high * 2^64 + low + d) * 2^binary_exponent with 0 <= d < 1.
struct PowerOfFive {
  std::uint64_t high;
  std::uint64_t low;
  int binary_exponent;
};

// Entry i - FIRST_POWER_OF_FIVE_BLOCK holds 5^(28 i).
extern const PowerOfFive POWER_OF_FIVE_BLOCKS[POWER_OF_FIVE_BLOCK_COUNT];

// SMALL_POWERS_OF_FIVE[j] = 5^j.
extern const std::uint64_t SMALL_POWERS_OF_FIVE[POWER_OF_FIVE_BLOCK];

}  // namespace calc
