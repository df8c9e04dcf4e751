// The bit pattern of a double and back. Type punning goes through memcpy,
// which is well defined and compiles to a register move.
#pragma once

#include <cstdint>
#include <cstring>

namespace calc {

inline std::uint64_t as_bits(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

inline double from_bits(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

}  // namespace calc
