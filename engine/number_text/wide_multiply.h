// The full 128-bit product of two 64-bit integers, with the compiler's
// 128-bit type where it has one and four 32-bit products elsewhere (32-bit
// x86, wasm32). Both give the same bits.
#pragma once

#include <cstdint>

namespace calc {

struct Uint128 {
  std::uint64_t high;
  std::uint64_t low;
};

inline Uint128 multiply_wide_portable(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a_low = a & 0xFFFFFFFFu, a_high = a >> 32;
  const std::uint64_t b_low = b & 0xFFFFFFFFu, b_high = b >> 32;
  const std::uint64_t low_low = a_low * b_low;
  const std::uint64_t low_high = a_low * b_high;
  const std::uint64_t high_low = a_high * b_low;
  const std::uint64_t high_high = a_high * b_high;
  // The middle column cannot overflow: three values below 2^32 each.
  const std::uint64_t middle = (low_low >> 32) + (low_high & 0xFFFFFFFFu) + (high_low & 0xFFFFFFFFu);
  return {high_high + (low_high >> 32) + (high_low >> 32) + (middle >> 32), middle << 32 | (low_low & 0xFFFFFFFFu)};
}

inline Uint128 multiply_wide(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
  const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
  return multiply_wide_portable(a, b);
#endif
}

}  // namespace calc
