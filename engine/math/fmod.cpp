// Ported from musl libc, src/math/fmod.c; musl is MIT licensed, see
// COPYRIGHT-musl.
//
// The remainder is exact (it always fits in a double), and it is computed
// with integer shifts and subtractions on the significands, so every build
// gives the same bits without relying on the platform's fmod.
#include <cstdint>

#include "calc_math.h"
#include "float_bits.h"

namespace calc::math {

using detail::as_bits;
using detail::from_bits;

namespace {

const std::uint64_t IMPLICIT_BIT = 1ull << 52;

// The significand of a finite nonzero double as an integer with its
// leading bit at bit 52; `exponent` is the biased exponent it goes with
// (below 1 for subnormals).
std::uint64_t normalized_significand(std::uint64_t bits, int* exponent) {
  if (*exponent == 0) {
    for (std::uint64_t i = bits << 12; i >> 63 == 0; --*exponent, i <<= 1) {
    }
    return bits << (-*exponent + 1);
  }
  return (bits & (~0ull >> 12)) | IMPLICIT_BIT;
}

}  // namespace

double fmod(double x, double y) {
  const std::uint64_t x_bits = as_bits(x);
  const std::uint64_t y_bits = as_bits(y);
  int ex = static_cast<int>(x_bits >> 52 & 0x7ff);
  int ey = static_cast<int>(y_bits >> 52 & 0x7ff);
  const std::uint64_t sign = x_bits >> 63;

  if (y_bits << 1 == 0 || y != y || ex == 0x7ff) return (x * y) / (x * y);
  if (x_bits << 1 <= y_bits << 1) {
    if (x_bits << 1 == y_bits << 1) return 0 * x;
    return x;
  }

  std::uint64_t mx = normalized_significand(x_bits, &ex);
  const std::uint64_t my = normalized_significand(y_bits, &ey);

  // Long division, one bit of the quotient per step.
  std::uint64_t i;
  for (; ex > ey; --ex) {
    i = mx - my;
    if (i >> 63 == 0) {
      if (i == 0) return 0 * x;
      mx = i;
    }
    mx <<= 1;
  }
  i = mx - my;
  if (i >> 63 == 0) {
    if (i == 0) return 0 * x;
    mx = i;
  }
  for (; mx >> 52 == 0; mx <<= 1, --ex) {
  }

  if (ex > 0) {
    mx -= IMPLICIT_BIT;
    mx |= static_cast<std::uint64_t>(ex) << 52;
  } else {
    mx >>= -ex + 1;
  }
  return from_bits(mx | sign << 63);
}

}  // namespace calc::math
