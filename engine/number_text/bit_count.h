// The bit scan of the exact number conversions, with the compiler's built-in
// where it has one and a plain loop elsewhere (such as MSVC).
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

}  // namespace calc
