// Ported from musl libc, src/math/asin.c and acos.c, whose origin is
// FreeBSD's msun (e_asin.c, e_acos.c):
/*
 * ====================================================
 * Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
 *
 * Developed at SunSoft, a Sun Microsystems, Inc. business.
 * Permission to use, copy, modify, and distribute this
 * software is freely granted, provided that this notice
 * is preserved.
 * ====================================================
 */
// musl is MIT licensed; see COPYRIGHT-musl.
//
// On [0, 0.5] asin(x) = x + x^3*R(x^2), R a rational approximation of
// (asin(x) - x)/x^3 with error below 2^-58.75. Above 0.5 both functions
// use asin(x) = pi/2 - 2*asin(sqrt((1 - x)/2)), with sqrt(z) split into a
// head f and a correction c = (z - f*f)/(s + f) where cancellation would
// cost bits. |x| > 1 gives NaN.
#include <cmath>
#include <cstdint>

#include "calc_math.h"
#include "float_bits.h"

namespace calc::math {

using detail::abs_value;
using detail::high_word;
using detail::low_word;
using detail::with_low_word;

namespace {

const double PIO2_HI = 1.57079632679489655800e+00; /* 0x3FF921FB, 0x54442D18 */
const double PIO2_LO = 6.12323399573676603587e-17; /* 0x3C91A626, 0x33145C07 */
const double PS0 = 1.66666666666666657415e-01;  /* 0x3FC55555, 0x55555555 */
const double PS1 = -3.25565818622400915405e-01; /* 0xBFD4D612, 0x03EB6F7D */
const double PS2 = 2.01212532134862925881e-01;  /* 0x3FC9C155, 0x0E884455 */
const double PS3 = -4.00555345006794114027e-02; /* 0xBFA48228, 0xB5688F3B */
const double PS4 = 7.91534994289814532176e-04;  /* 0x3F49EFE0, 0x7501B288 */
const double PS5 = 3.47933107596021167570e-05;  /* 0x3F023DE1, 0x0DFDF709 */
const double QS1 = -2.40339491173441421878e+00; /* 0xC0033A27, 0x1C8A2D4B */
const double QS2 = 2.02094576023350569471e+00;  /* 0x40002AE5, 0x9C598AC8 */
const double QS3 = -6.88283971605453293030e-01; /* 0xBFE6066C, 0x1B8D0159 */
const double QS4 = 7.70381505559019352791e-02;  /* 0x3FB3B8C5, 0xB12E9282 */

double rational_part(double z) {
  const double p = z * (PS0 + z * (PS1 + z * (PS2 + z * (PS3 + z * (PS4 + z * PS5)))));
  const double q = 1.0 + z * (QS1 + z * (QS2 + z * (QS3 + z * QS4)));
  return p / q;
}

bool is_plus_or_minus_one(std::uint32_t ix, double x) { return ((ix - 0x3ff00000) | low_word(x)) == 0; }

}  // namespace

double asin(double x) {
  const std::uint32_t hx = high_word(x);
  const std::uint32_t ix = hx & 0x7fffffff;
  if (ix >= 0x3ff00000) { /* |x| >= 1 or nan */
    if (is_plus_or_minus_one(ix, x)) return x * PIO2_HI;
    return detail::NOT_A_NUMBER; /* |x| > 1 or NaN */
  }
  if (ix < 0x3fe00000) { /* |x| < 0.5 */
    if (ix < 0x3e500000 && ix >= 0x00100000) return x; /* 0x1p-1022 <= |x| < 0x1p-26 */
    return x + x * rational_part(x * x);
  }
  /* 1 > |x| >= 0.5 */
  const double z = (1 - abs_value(x)) * 0.5;
  const double s = std::sqrt(z);
  const double r = rational_part(z);
  double result;
  if (ix >= 0x3fef3333) { /* |x| > 0.975 */
    result = PIO2_HI - (2 * (s + s * r) - PIO2_LO);
  } else {
    const double f = with_low_word(s, 0);
    const double c = (z - f * f) / (s + f); /* f+c = sqrt(z) */
    result = 0.5 * PIO2_HI - (2 * s * r - (PIO2_LO - 2 * c) - (0.5 * PIO2_HI - 2 * f));
  }
  return (hx >> 31) ? -result : result;
}

double acos(double x) {
  const std::uint32_t hx = high_word(x);
  const std::uint32_t ix = hx & 0x7fffffff;
  if (ix >= 0x3ff00000) { /* |x| >= 1 or nan */
    if (is_plus_or_minus_one(ix, x)) return (hx >> 31) ? 2 * PIO2_HI : 0.0;
    return detail::NOT_A_NUMBER; /* |x| > 1 or NaN */
  }
  if (ix < 0x3fe00000) {                 /* |x| < 0.5 */
    if (ix <= 0x3c600000) return PIO2_HI; /* |x| < 2**-57 */
    return PIO2_HI - (x - (PIO2_LO - x * rational_part(x * x)));
  }
  if (hx >> 31) { /* x < -0.5 */
    const double z = (1.0 + x) * 0.5;
    const double s = std::sqrt(z);
    const double w = rational_part(z) * s - PIO2_LO;
    return 2 * (PIO2_HI - (s + w));
  }
  /* x > 0.5 */
  const double z = (1.0 - x) * 0.5;
  const double s = std::sqrt(z);
  const double df = with_low_word(s, 0);
  const double c = (z - df * df) / (s + df);
  const double w = rational_part(z) * s + c;
  return 2 * (df + w);
}

}  // namespace calc::math
