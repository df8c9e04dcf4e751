// Bit scans for the exact number conversions, with the compiler's built-ins
// where it has them and plain loops elsewhere (such as MSVC).
#pragma once

#include <cstdint>

namespace calc {

// The number of significant bits of `x`; 0 for 0.
inline int bit_length(std::uint64_t x) {
#if defined(__GNUC__) || defined(__clang__)
  return x ? 64 - __builtin_clzll(x) : 0;
#else
  int length = 0;
  for (; x; x >>= 1) ++length;
  return length;
#endif
}

// The number of trailing zero bits of a non-zero `x`.
inline int trailing_zero_bits(std::uint64_t x) {
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_ctzll(x);
#else
  int zeros = 0;
  for (; !(x & 1); x >>= 1) ++zeros;
  return zeros;
#endif
}

}  // namespace calc
