// Ported from musl libc, src/math/__rem_pio2.c, whose origin is FreeBSD's
// msun (e_rem_pio2.c, optimized by Bruce D. Evans):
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
#include <cstdint>

#include "float_bits.h"
#include "trig_kernels.h"

namespace calc::math::detail {

namespace {

// pi/2 cut into three 33-bit pieces pio2_1, pio2_2, pio2_3, each with the
// tail pio2_Nt of pi/2 beyond it, so that n*pio2_N is exact for n < 2^20.
const double TOINT = 0x1.8p52; /* 1.5/DBL_EPSILON: adding and subtracting it rounds to an integer */
const double PIO4 = 0x1.921fb54442d18p-1;
const double INVPIO2 = 6.36619772367581382433e-01; /* 0x3FE45F30, 0x6DC9C883 */
const double PIO2_1 = 1.57079632673412561417e+00;  /* 0x3FF921FB, 0x54400000 */
const double PIO2_1T = 6.07710050650619224932e-11; /* 0x3DD0B461, 0x1A626331 */
const double PIO2_2 = 6.07710050630396597660e-11;  /* 0x3DD0B461, 0x1A600000 */
const double PIO2_2T = 2.02226624879595063154e-21; /* 0x3BA3198A, 0x2E037073 */
const double PIO2_3 = 2.02226624871116645580e-21;  /* 0x3BA3198A, 0x2E000000 */
const double PIO2_3T = 8.47842766036889956997e-32; /* 0x397B839A, 0x252049C1 */

// x - n*pi/2 for a small n (|n| <= 4) with one subtraction good to 85 bits.
int reduce_small(double x, int n, double y[2]) {
  const double z = x - n * PIO2_1;
  y[0] = z - n * PIO2_1T;
  y[1] = (z - y[0]) - n * PIO2_1T;
  return n;
}

std::uint32_t biased_exponent(double x) { return static_cast<std::uint32_t>(as_bits(x) >> 52) & 0x7ff; }

// |x| < 2^20*pi/2: n = rint(x*2/pi), subtracted in up to three rounds
// until the cancellation is covered (118, then 151 bits).
int reduce_medium(double x, std::uint32_t ix, double y[2]) {
  double fn = x * INVPIO2 + TOINT - TOINT;
  int n = static_cast<std::int32_t>(fn);
  double r = x - fn * PIO2_1;
  double w = fn * PIO2_1T; /* 1st round, good to 85 bits */
  // Only directed rounding modes can leave r - w outside [-pi/4, pi/4].
  if (r - w < -PIO4) {
    n--;
    fn--;
    r = x - fn * PIO2_1;
    w = fn * PIO2_1T;
  } else if (r - w > PIO4) {
    n++;
    fn++;
    r = x - fn * PIO2_1;
    w = fn * PIO2_1T;
  }
  y[0] = r - w;
  const int ex = static_cast<int>(ix >> 20);
  if (ex - static_cast<int>(biased_exponent(y[0])) > 16) { /* 2nd round, good to 118 bits */
    double t = r;
    w = fn * PIO2_2;
    r = t - w;
    w = fn * PIO2_2T - ((t - r) - w);
    y[0] = r - w;
    if (ex - static_cast<int>(biased_exponent(y[0])) > 49) { /* 3rd round, good to 151 bits */
      t = r;
      w = fn * PIO2_3;
      r = t - w;
      w = fn * PIO2_3T - ((t - r) - w);
      y[0] = r - w;
    }
  }
  y[1] = (r - y[0]) - w;
  return n;
}

// Larger |x|: cut |x| into three 24-bit pieces for the multi-precision
// reduction.
int reduce_large(double x, std::uint32_t ix, bool negative, double y[2]) {
  /* z = scalbn(|x|, -ilogb(x) + 23) */
  double z = from_bits((as_bits(x) & (~0ull >> 12)) | static_cast<std::uint64_t>(0x3ff + 23) << 52);
  double tx[3];
  int i;
  for (i = 0; i < 2; i++) {
    tx[i] = static_cast<double>(static_cast<std::int32_t>(z));
    z = (z - tx[i]) * 0x1p24;
  }
  tx[i] = z;
  while (tx[i] == 0.0) i--; /* skip zero terms, first term is non-zero */
  double ty[2];
  const int n = reduce_by_half_pi_large(tx, ty, static_cast<int>(ix >> 20) - (0x3ff + 23), i + 1);
  if (negative) {
    y[0] = -ty[0];
    y[1] = -ty[1];
    return -n;
  }
  y[0] = ty[0];
  y[1] = ty[1];
  return n;
}

}  // namespace

int reduce_by_half_pi(double x, double y[2]) {
  const bool negative = (as_bits(x) >> 63) != 0;
  const std::uint32_t ix = high_word(x) & 0x7fffffff;
  const int sign = negative ? -1 : 1;
  if (ix <= 0x400f6a7a) {               /* |x| ~<= 5pi/4 */
    if ((ix & 0xfffff) == 0x921fb)      /* |x| ~= pi/2 or 2pi/2 */
      return reduce_medium(x, ix, y);   /* cancellation -- use medium case */
    if (ix <= 0x4002d97c) return reduce_small(x, sign, y); /* |x| ~<= 3pi/4 */
    return reduce_small(x, 2 * sign, y);
  }
  if (ix <= 0x401c463b) {               /* |x| ~<= 9pi/4 */
    if (ix <= 0x4015fdbc) {             /* |x| ~<= 7pi/4 */
      if (ix == 0x4012d97c) return reduce_medium(x, ix, y); /* |x| ~= 3pi/2 */
      return reduce_small(x, 3 * sign, y);
    }
    if (ix == 0x401921fb) return reduce_medium(x, ix, y);   /* |x| ~= 4pi/2 */
    return reduce_small(x, 4 * sign, y);
  }
  if (ix < 0x413921fb) return reduce_medium(x, ix, y); /* |x| ~< 2^20*(pi/2) */
  if (ix >= 0x7ff00000) {                               /* inf or NaN */
    y[0] = y[1] = x - x;
    return 0;
  }
  return reduce_large(x, ix, negative, y);
}

}  // namespace calc::math::detail
