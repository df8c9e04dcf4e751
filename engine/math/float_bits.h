// Word and field access to doubles for the math routines, on top of the
// engine's bit-pattern helper.
#pragma once

#include <cstdint>
#include <limits>

#include "double_bits.h"

namespace calc::math::detail {

using calc::as_bits;
using calc::from_bits;

inline std::uint32_t high_word(double x) { return static_cast<std::uint32_t>(as_bits(x) >> 32); }
inline std::uint32_t low_word(double x) { return static_cast<std::uint32_t>(as_bits(x)); }

inline double from_words(std::uint32_t high, std::uint32_t low) {
  return from_bits(static_cast<std::uint64_t>(high) << 32 | low);
}

inline double with_low_word(double x, std::uint32_t low) { return from_words(high_word(x), low); }

// Sign and exponent bits.
inline std::uint32_t top12(double x) { return static_cast<std::uint32_t>(as_bits(x) >> 52); }

inline double abs_value(double x) { return from_bits(as_bits(x) & 0x7fffffffffffffffull); }

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

}  // namespace calc::math::detail
