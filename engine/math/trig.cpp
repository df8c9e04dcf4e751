// Ported from musl libc, src/math/sin.c, cos.c and tan.c, whose origin is
// FreeBSD's msun (s_sin.c, s_cos.c, s_tan.c):
/*
 * ====================================================
 * Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
 *
 * Developed at SunPro, a Sun Microsystems, Inc. business.
 * Permission to use, copy, modify, and distribute this
 * software is freely granted, provided that this notice
 * is preserved.
 * ====================================================
 */
// musl is MIT licensed; see COPYRIGHT-musl.
//
// The argument is reduced to y = x - n*pi/2 in [-pi/4, pi/4] (as a head and
// a tail) and, with S, C and T the kernels on that interval:
//
//   n mod 4   sin(x)   cos(x)   tan(x)
//      0        S        C        T
//      1        C       -S      -1/T
//      2       -S       -C        T
//      3       -C        S      -1/T
//
// Infinity and NaN give NaN.
#include <cstdint>

#include "calc_math.h"
#include "float_bits.h"
#include "trig_kernels.h"

namespace calc::math {

using detail::high_word;
using detail::kernel_cos;
using detail::kernel_sin;
using detail::kernel_tan;
using detail::reduce_by_half_pi;

namespace {

const std::uint32_t PI_OVER_4_HIGH = 0x3fe921fb; /* |x| ~<= pi/4 */
const std::uint32_t INF_OR_NAN_HIGH = 0x7ff00000;

}  // namespace

double sin(double x) {
  const std::uint32_t ix = high_word(x) & 0x7fffffff;
  if (ix <= PI_OVER_4_HIGH) {
    if (ix < 0x3e500000) return x; /* |x| < 2**-26, also keeps -0 */
    return kernel_sin(x, 0.0, true);
  }
  if (ix >= INF_OR_NAN_HIGH) return x - x;
  double y[2];
  const unsigned n = static_cast<unsigned>(reduce_by_half_pi(x, y));
  switch (n & 3) {
    case 0: return kernel_sin(y[0], y[1], false);
    case 1: return kernel_cos(y[0], y[1]);
    case 2: return -kernel_sin(y[0], y[1], false);
    default: return -kernel_cos(y[0], y[1]);
  }
}

double cos(double x) {
  const std::uint32_t ix = high_word(x) & 0x7fffffff;
  if (ix <= PI_OVER_4_HIGH) {
    if (ix < 0x3e46a09e) return 1.0; /* |x| < 2**-27 * sqrt(2) */
    return kernel_cos(x, 0.0);
  }
  if (ix >= INF_OR_NAN_HIGH) return x - x;
  double y[2];
  const unsigned n = static_cast<unsigned>(reduce_by_half_pi(x, y));
  switch (n & 3) {
    case 0: return kernel_cos(y[0], y[1]);
    case 1: return -kernel_sin(y[0], y[1], false);
    case 2: return -kernel_cos(y[0], y[1]);
    default: return kernel_sin(y[0], y[1], false);
  }
}

double tan(double x) {
  const std::uint32_t ix = high_word(x) & 0x7fffffff;
  if (ix <= PI_OVER_4_HIGH) {
    if (ix < 0x3e400000) return x; /* |x| < 2**-27, also keeps -0 */
    return kernel_tan(x, 0.0, false);
  }
  if (ix >= INF_OR_NAN_HIGH) return x - x;
  double y[2];
  const unsigned n = static_cast<unsigned>(reduce_by_half_pi(x, y));
  return kernel_tan(y[0], y[1], (n & 1) != 0);
}

}  // namespace calc::math
