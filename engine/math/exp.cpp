// Ported from musl libc, src/math/exp.c and the exp part of pow.c:
/*
 * Double-precision e^x function.
 *
 * Copyright (c) 2018, Arm Limited.
 * SPDX-License-Identifier: MIT
 */
// musl is MIT licensed; see COPYRIGHT-musl.
//
// exp(x) = 2^(k/N) * exp(r) with x = k*ln2/N + r, |r| <= ln2/2N, N = 128;
// 2^(k/N) comes from the table and exp(r) - 1 from a degree-5 polynomial.
// Worst-case error 0.511 ulp without FMA.
#include <cstdint>

#include "calc_math.h"
#include "exp_kernel.h"
#include "float_bits.h"

namespace calc::math {

namespace detail {

namespace {

// Results that may overflow or underflow: scale*(1 + tmp) computed without
// an intermediate rounding. sbits holds scale with an exponent that may
// have overflowed into the sign bit; (int32_t)ki is the k of the reduction,
// positive when the result may overflow and negative when it may underflow.
double near_overflow_or_underflow(double tmp, std::uint64_t sbits, std::uint64_t ki) {
  if ((ki & 0x80000000) == 0) {
    /* k > 0, the exponent of scale might have overflowed by <= 460.  */
    sbits -= 1009ull << 52;
    const double scale = from_bits(sbits);
    return 0x1p1009 * (scale + scale * tmp);
  }
  /* k < 0, need special care in the subnormal range.  */
  sbits += 1022ull << 52;
  const double scale = from_bits(sbits); /* signed */
  double y = scale + scale * tmp;
  if (abs_value(y) < 1.0) {
    // Round y to the right precision before scaling it into the subnormal
    // range, to avoid a double rounding.
    const double one = y < 0.0 ? -1.0 : 1.0;
    double lo = scale - y + scale * tmp;
    const double hi = one + y;
    lo = one - hi + y + lo;
    y = (hi + lo) - one;
    if (y == 0.0) y = from_bits(sbits & 0x8000000000000000ull); /* the sign of 0 */
  }
  return 0x1p-1022 * y;
}

}  // namespace

double exp_kernel(double x, double xtail, std::uint32_t sign_bias) {
  std::uint32_t abstop = top12(x) & 0x7ff;
  if (abstop - top12(0x1p-54) >= top12(512.0) - top12(0x1p-54)) {
    if (abstop - top12(0x1p-54) >= 0x80000000) {
      /* Avoid spurious underflow for tiny x; 0 is a common input.  */
      const double one = 1.0 + x;
      return sign_bias ? -one : one;
    }
    if (abstop >= top12(1024.0)) {
      const bool negative_result = sign_bias != 0;
      if (as_bits(x) >> 63) return negative_result ? -0.0 : 0.0;
      return negative_result ? -INF : INF;
    }
    /* Large x is special cased below.  */
    abstop = 0;
  }

  const ExpSteps steps = exp_steps(x, xtail, sign_bias);
  /* This is only a valid scale when -1023*N < k < 1024*N.  */
  if (abstop == 0) return near_overflow_or_underflow(steps.tmp, steps.scale_bits, steps.ki);
  const double scale = from_bits(steps.scale_bits);
  return scale + scale * steps.tmp;
}

}  // namespace detail

double exp(double x) {
  const std::uint64_t bits = detail::as_bits(x);
  if ((bits & 0x7fffffffffffffffull) >= 0x7ff0000000000000ull) { /* inf or NaN */
    if (bits == 0xfff0000000000000ull) return 0.0;                /* exp(-inf) = 0 */
    return 1.0 + x;
  }
  return detail::exp_kernel(x, 0.0, 0);
}

}  // namespace calc::math
