// Ported from musl libc, src/math/__sin.c, __cos.c and __tan.c, whose
// origin is FreeBSD's msun (k_sin.c, k_cos.c, k_tan.c):
/*
 * ====================================================
 * Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
 * Copyright 2004 Sun Microsystems, Inc.  All Rights Reserved.
 *
 * Developed at SunSoft, a Sun Microsystems, Inc. business.
 * Permission to use, copy, modify, and distribute this
 * software is freely granted, provided that this notice
 * is preserved.
 * ====================================================
 */
// musl is MIT licensed; see COPYRIGHT-musl.
#include "float_bits.h"
#include "trig_kernels.h"

namespace calc::math::detail {

namespace {

// sin(x) ~ x + S1*x^3 + ... + S6*x^13 on [0, pi/4], error below 2^-58.
const double S1 = -1.66666666666666324348e-01; /* 0xBFC55555, 0x55555549 */
const double S2 = 8.33333333332248946124e-03;  /* 0x3F811111, 0x1110F8A6 */
const double S3 = -1.98412698298579493134e-04; /* 0xBF2A01A0, 0x19C161D5 */
const double S4 = 2.75573137070700676789e-06;  /* 0x3EC71DE3, 0x57B1FE7D */
const double S5 = -2.50507602534068634195e-08; /* 0xBE5AE5E6, 0x8A2B9CEB */
const double S6 = 1.58969099521155010221e-10;  /* 0x3DE5D93A, 0x5ACFD57C */

// cos(x) ~ 1 - x^2/2 + C1*x^4 + ... + C6*x^14 on [0, pi/4], error below 2^-58.
const double C1 = 4.16666666666666019037e-02;  /* 0x3FA55555, 0x5555554C */
const double C2 = -1.38888888888741095749e-03; /* 0xBF56C16C, 0x16C15177 */
const double C3 = 2.48015872894767294178e-05;  /* 0x3EFA01A0, 0x19CB1590 */
const double C4 = -2.75573143513906633035e-07; /* 0xBE927E4F, 0x809C52AD */
const double C5 = 2.08757232129817482790e-09;  /* 0x3E21EE9E, 0xBDB4B1C4 */
const double C6 = -1.13596475577881948265e-11; /* 0xBDA8FAE9, 0xBE8838D4 */

// tan(x) ~ x + T[0]*x^3 + ... + T[12]*x^27 on [0, 0.67434], error below 2^-59.2.
const double T[] = {
    3.33333333333334091986e-01,  /* 3FD55555, 55555563 */
    1.33333333333201242699e-01,  /* 3FC11111, 1110FE7A */
    5.39682539762260521377e-02,  /* 3FABA1BA, 1BB341FE */
    2.18694882948595424599e-02,  /* 3F9664F4, 8406D637 */
    8.86323982359930005737e-03,  /* 3F8226E3, E96E8493 */
    3.59207910759131235356e-03,  /* 3F6D6D22, C9560328 */
    1.45620945432529025516e-03,  /* 3F57DBC8, FEE08315 */
    5.88041240820264096874e-04,  /* 3F4344D8, F2F26501 */
    2.46463134818469906812e-04,  /* 3F3026F7, 1A8D1068 */
    7.81794442939557092300e-05,  /* 3F147E88, A03792A6 */
    7.14072491382608190305e-05,  /* 3F12B80F, 32F0A7E9 */
    -1.85586374855275456654e-05, /* BEF375CB, DB605373 */
    2.59073051863633712884e-05,  /* 3EFB2A70, 74BF7AD4 */
};
const double PIO4 = 7.85398163397448278999e-01;   /* 3FE921FB, 54442D18 */
const double PIO4_LO = 3.06161699786838301793e-17; /* 3C81A626, 33145C07 */

}  // namespace

// sin(x + y) ~ x + (S1*x^3 + (x^2*(r - y/2) + y)) with r the tail of the
// polynomial; the callers return sin(-0) = -0 themselves.
double kernel_sin(double x, double y, bool y_is_zero) {
  const double z = x * x;
  const double w = z * z;
  const double r = S2 + z * (S3 + z * S4) + z * w * (S5 + z * S6);
  const double v = z * x;
  if (y_is_zero) return x + v * (S1 + z * r);
  return x - ((z * (0.5 * y - v * r) - y) - v * S1);
}

// cos(x + y) ~ w + (((1 - w) - x^2/2) + (r - x*y)) with w = 1 - x^2/2: the
// small correction recovers the bits that rounding w loses.
double kernel_cos(double x, double y) {
  const double z = x * x;
  double w = z * z;
  const double r = z * (C1 + z * (C2 + z * C3)) + w * w * (C4 + z * (C5 + z * C6));
  const double hz = 0.5 * z;
  w = 1.0 - hz;
  return w + (((1.0 - w) - hz) + (z * r - x * y));
}

// Above 0.6744 tan(x) is computed as tan(pi/4 - y) = (1 - tan y)/(1 + tan y);
// -1/tan is refined with a split division because a plain one is off by up
// to 2 ulp.
double kernel_tan(double x, double y, bool odd) {
  const std::uint32_t hx = high_word(x);
  const bool big = (hx & 0x7fffffff) >= 0x3FE59428; /* |x| >= 0.6744 */
  const bool negative = (hx >> 31) != 0;
  if (big) {
    if (negative) {
      x = -x;
      y = -y;
    }
    x = (PIO4 - x) + (PIO4_LO - y);
    y = 0.0;
  }
  const double z = x * x;
  double w = z * z;
  // x^5*(T[1] + x^2*T[2] + ...) split into odd and even powers of x^4.
  double r = T[1] + w * (T[3] + w * (T[5] + w * (T[7] + w * (T[9] + w * T[11]))));
  double v = z * (T[2] + w * (T[4] + w * (T[6] + w * (T[8] + w * (T[10] + w * T[12])))));
  const double s = z * x;
  r = y + z * (s * (r + v) + y) + s * T[0];
  w = x + r;
  if (big) {
    const double sign = odd ? -1.0 : 1.0;
    v = sign - 2.0 * (x + (r - w * w / (w + sign)));
    return negative ? -v : v;
  }
  if (!odd) return w;
  const double w0 = with_low_word(w, 0);
  v = r - (w0 - x); /* w0+v = r+x */
  const double a = -1.0 / w;
  const double a0 = with_low_word(a, 0);
  return a0 + a * (1.0 + a0 * w0 + a0 * v);
}

}  // namespace calc::math::detail
