// Powers of five for scaling by a power of ten, both ways between decimal
// and binary: exact up to 5^27, and the leading bits of every 28th power
// over the range of doubles, so that 5^n = 5^(28 i) * 5^j comes from one
// table entry of each kind.
#pragma once

#include <cstdint>

#include "number_text/bit_count.h"
#include "number_text/wide_multiply.h"

namespace calc {

enum : int {
  POWER_OF_FIVE_BLOCK = 28,         // 5^27 is the last to fit 64 bits
  FIRST_POWER_OF_FIVE_BLOCK = -12,  // 5^-336: 19 literal digits at 10^-307
  POWER_OF_FIVE_BLOCK_COUNT = 25,   // up to 5^336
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

// The 128 leading bits of 5^n for -336 <= n <= 363, rounded down and at most
// 3 units below the exact value: 5^n = (high * 2^64 + low + d) *
// 2^binary_exponent with 0 <= d < 4 (d < 1 for a table entry itself).
inline PowerOfFive power_of_five(int n) {
  enum : int { BLOCK_OFFSET = -FIRST_POWER_OF_FIVE_BLOCK * POWER_OF_FIVE_BLOCK };
  const int index = (n + BLOCK_OFFSET) / POWER_OF_FIVE_BLOCK;
  const int rest = (n + BLOCK_OFFSET) % POWER_OF_FIVE_BLOCK;
  const PowerOfFive& block = POWER_OF_FIVE_BLOCKS[index];
  if (rest == 0) return block;
  // (high, low) * 5^rest has 130 to 191 bits: keep the top 128.
  const std::uint64_t factor = SMALL_POWERS_OF_FIVE[rest];
  const Uint128 low = multiply_wide(block.low, factor);
  Uint128 high = multiply_wide(block.high, factor);
  high.low += low.high;
  high.high += high.low < low.high;
  const int shift = bit_length(high.high);  // bits dropped, 2 to 63
  PowerOfFive result;
  result.high = high.high << (64 - shift) | high.low >> shift;
  result.low = high.low << (64 - shift) | low.low >> shift;
  result.binary_exponent = block.binary_exponent + shift;
  return result;
}

}  // namespace calc
