// Ported from musl libc, src/math/atan.c and atan2.c, whose origin is
// FreeBSD's msun (s_atan.c, e_atan2.c):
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
// atan reduces |x| to one of these intervals, t = |x|:
//   [0, 7/16]       atan(t) = t - t^3*(a1 + t^2*(a2 + ... (a10 + t^2*a11)...))
//   [7/16, 11/16]   atan(t) = atan(1/2) + atan((t - 0.5)/(1 + t/2))
//   [11/16, 19/16]  atan(t) = atan(1) + atan((t - 1)/(1 + t))
//   [19/16, 39/16]  atan(t) = atan(3/2) + atan((t - 1.5)/(1 + 1.5t))
//   [39/16, inf]    atan(t) = atan(inf) + atan(-1/t)
// atan2 follows the IEEE rules for zeros and infinities and otherwise
// takes atan(|y/x|) into the quadrant given by the signs. Unlike musl it
// carries the rounding error of the quotient y/x into atan: musl's atan2
// lets that error add to atan's own and reaches about 1.5 ulp.
#include <cstdint>

#include "calc_math.h"
#include "float_bits.h"

namespace calc::math {

using detail::abs_value;
using detail::as_bits;
using detail::high_word;
using detail::low_word;

namespace {

const double ATAN_HI[] = {
    4.63647609000806093515e-01, /* atan(0.5)hi 0x3FDDAC67, 0x0561BB4F */
    7.85398163397448278999e-01, /* atan(1.0)hi 0x3FE921FB, 0x54442D18 */
    9.82793723247329054082e-01, /* atan(1.5)hi 0x3FEF730B, 0xD281F69B */
    1.57079632679489655800e+00, /* atan(inf)hi 0x3FF921FB, 0x54442D18 */
};

const double ATAN_LO[] = {
    2.26987774529616870924e-17, /* atan(0.5)lo 0x3C7A2B7F, 0x222F65E2 */
    3.06161699786838301793e-17, /* atan(1.0)lo 0x3C81A626, 0x33145C07 */
    1.39033110312309984516e-17, /* atan(1.5)lo 0x3C700788, 0x7AF0CBBD */
    6.12323399573676603587e-17, /* atan(inf)lo 0x3C91A626, 0x33145C07 */
};

const double AT[] = {
    3.33333333333329318027e-01,  /* 0x3FD55555, 0x5555550D */
    -1.99999999998764832476e-01, /* 0xBFC99999, 0x9998EBC4 */
    1.42857142725034663711e-01,  /* 0x3FC24924, 0x920083FF */
    -1.11111104054623557880e-01, /* 0xBFBC71C6, 0xFE231671 */
    9.09088713343650656196e-02,  /* 0x3FB745CD, 0xC54C206E */
    -7.69187620504482999495e-02, /* 0xBFB3B0F2, 0xAF749A6D */
    6.66107313738753120669e-02,  /* 0x3FB10D66, 0xA0D03D51 */
    -5.83357013379057348645e-02, /* 0xBFADDE2D, 0x52DEFD9A */
    4.97687799461593236017e-02,  /* 0x3FA97B4B, 0x24760DEB */
    -3.65315727442169155270e-02, /* 0xBFA2B444, 0x2C6A6C2F */
    1.62858201153657823623e-02,  /* 0x3F90AD3A, 0xE322DA11 */
};

const double PI = 3.1415926535897931160E+00;    /* 0x400921FB, 0x54442D18 */
const double PI_LO = 1.2246467991473531772E-16; /* 0x3CA1A626, 0x33145C07 */

bool is_nan(double x) { return (as_bits(x) & 0x7fffffffffffffffull) > 0x7ff0000000000000ull; }

const std::uint32_t TWO_TO_66_HIGH = 0x44100000;
const std::uint32_t TWO_TO_MINUS_27_HIGH = 0x3e400000;

// atan(t + tail) = ATAN_HI[id] + ATAN_LO[id] + x - r, with x the reduced
// argument (no constant part when id is -1).
struct AtanReduction {
  int id;
  double x;
  double r;
};

// For 2^-27 <= t < 2^66 and a tail below an ulp of t, which enters as
// tail/(1 + t^2) with the low-order terms.
AtanReduction reduce_atan(double t, double tail) {
  const std::uint32_t it = high_word(t);
  const double correction = tail / (1.0 + t * t);
  int id;
  double x = t;
  if (it < 0x3fdc0000) {   /* t < 0.4375 */
    id = -1;
  } else if (it < 0x3fe60000) { /*  7/16 <= t < 11/16 */
    id = 0;
    x = (2.0 * t - 1.0) / (2.0 + t);
  } else if (it < 0x3ff30000) { /* 11/16 <= t < 19/16 */
    id = 1;
    x = (t - 1.0) / (t + 1.0);
  } else if (it < 0x40038000) { /* 19/16 <= t < 2.4375 */
    id = 2;
    x = (t - 1.5) / (1.0 + 1.5 * t);
  } else { /* 2.4375 <= t < 2^66 */
    id = 3;
    x = -1.0 / t;
  }
  const double z = x * x;
  const double w = z * z;
  // The sum of AT[i]*z^(i+1) split into odd and even polynomials.
  const double s1 = z * (AT[0] + w * (AT[2] + w * (AT[4] + w * (AT[6] + w * (AT[8] + w * AT[10])))));
  const double s2 = w * (AT[1] + w * (AT[3] + w * (AT[5] + w * (AT[7] + w * AT[9]))));
  return {id, x, x * (s1 + s2) - correction};
}

// atan(t + tail) for t >= 0.
double atan_of_positive(double t, double tail) {
  const std::uint32_t it = high_word(t);
  if (it >= TWO_TO_66_HIGH) return ATAN_HI[3];
  if (it < TWO_TO_MINUS_27_HIGH) return t;
  const AtanReduction p = reduce_atan(t, tail);
  if (p.id < 0) return p.x - p.r;
  return ATAN_HI[p.id] - ((p.r - ATAN_LO[p.id]) - p.x);
}

// pi - atan(t + tail) for t >= 0. pi - ATAN_HI[id] is kept as an exact sum
// of two doubles, so atan's rounding is not added to the final one.
double pi_minus_atan_of_positive(double t, double tail) {
  const std::uint32_t it = high_word(t);
  if (it >= TWO_TO_66_HIGH) return PI - (ATAN_HI[3] - PI_LO);
  if (it < TWO_TO_MINUS_27_HIGH) return PI - (t - PI_LO);
  const AtanReduction p = reduce_atan(t, tail);
  const double const_hi = p.id < 0 ? 0.0 : ATAN_HI[p.id];
  const double const_lo = p.id < 0 ? 0.0 : ATAN_LO[p.id];
  const double base = PI - const_hi;
  const double base_lo = (PI - base) - const_hi; /* exact: PI >= const_hi */
  return base + ((base_lo + (PI_LO - const_lo)) + (p.r - p.x));
}

// v = hi + lo exactly with hi holding the upper 26 bits (Veltkamp).
void split(double v, double& hi, double& lo) {
  const double c = 134217729.0 * v; /* 2^27 + 1 */
  hi = c - (c - v);
  lo = v - hi;
}

// a - q*b exactly, for q = a/b correctly rounded and a, b far enough from
// the ends of the exponent range that the product's error term is normal.
double division_remainder(double a, double b, double q) {
  double qh, ql, bh, bl;
  split(q, qh, ql);
  split(b, bh, bl);
  const double p = q * b;
  const double e = ((qh * bh - p) + qh * bl + ql * bh) + ql * bl; /* p + e = q*b */
  return (a - p) - e;
}

// The rounding error of q = a/b for finite a, b > 0, or 0 where it cannot
// reach the last bit of atan(q).
double quotient_tail(double a, double b, double q) {
  if (q < 0x1p-27 || q > 0x1p27) return 0.0;
  // Only the ratio counts: scaling b towards 1 keeps the remainder exact
  // and leaves q as it is.
  if (b < 0x1p-500) {
    a *= 0x1p600;
    b *= 0x1p600;
  } else if (b > 0x1p500) {
    a *= 0x1p-600;
    b *= 0x1p-600;
  }
  return division_remainder(a, b, q) / b;
}

}  // namespace

double atan(double x) {
  if (is_nan(x)) return x;
  const double z = atan_of_positive(abs_value(x), 0.0);
  return (as_bits(x) >> 63) ? -z : z;
}

double atan2(double y, double x) {
  if (is_nan(x) || is_nan(y)) return x + y;
  std::uint32_t ix = high_word(x);
  const std::uint32_t lx = low_word(x);
  std::uint32_t iy = high_word(y);
  const std::uint32_t ly = low_word(y);
  if (((ix - 0x3ff00000) | lx) == 0) return atan(y); /* x = 1.0 */
  const std::uint32_t m = ((iy >> 31) & 1) | ((ix >> 30) & 2); /* 2*sign(x)+sign(y) */
  ix &= 0x7fffffff;
  iy &= 0x7fffffff;

  if ((iy | ly) == 0) { /* y = 0 */
    switch (m) {
      case 0:
      case 1: return y;    /* atan(+-0,+anything)=+-0 */
      case 2: return PI;   /* atan(+0,-anything) = pi */
      default: return -PI; /* atan(-0,-anything) =-pi */
    }
  }
  if ((ix | lx) == 0) return (m & 1) ? -PI / 2 : PI / 2; /* x = 0 */
  if (ix == 0x7ff00000) {                                 /* x is INF */
    if (iy == 0x7ff00000) {
      switch (m) {
        case 0: return PI / 4;       /* atan(+INF,+INF) */
        case 1: return -PI / 4;      /* atan(-INF,+INF) */
        case 2: return 3 * PI / 4;   /* atan(+INF,-INF) */
        default: return -3 * PI / 4; /* atan(-INF,-INF) */
      }
    }
    switch (m) {
      case 0: return 0.0;  /* atan(+...,+INF) */
      case 1: return -0.0; /* atan(-...,+INF) */
      case 2: return PI;   /* atan(+...,-INF) */
      default: return -PI; /* atan(-...,-INF) */
    }
  }
  if (ix + (64 << 20) < iy || iy == 0x7ff00000) return (m & 1) ? -PI / 2 : PI / 2; /* |y/x| > 0x1p64 */

  const double a = abs_value(y);
  const double b = abs_value(x);
  double z;
  if (m & 2) { /* x < 0: pi - atan(|y/x|) */
    if (iy + (64 << 20) < ix) {
      z = PI; /* |y/x| < 0x1p-64, without a spurious underflow */
    } else {
      const double q = a / b;
      z = pi_minus_atan_of_positive(q, quotient_tail(a, b, q));
    }
  } else {
    const double q = a / b;
    z = atan_of_positive(q, quotient_tail(a, b, q));
  }
  return (m & 1) ? -z : z;
}

}  // namespace calc::math
