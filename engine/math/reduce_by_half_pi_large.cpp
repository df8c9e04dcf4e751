// Ported from musl libc, src/math/__rem_pio2_large.c (restricted to double
// precision), whose origin is FreeBSD's msun (k_rem_pio2.c):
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
// Payne-Hanek reduction: the integer (mod 8) and fraction parts of x*2/pi
// are computed from as many 24-bit chunks of 2/pi as the exponent of x
// needs, skipping the part of the product that is a multiple of 8, so the
// work does not grow with the exponent.
//
//   x[]   the input, positive, as nx 24-bit integer chunks; x[0]*2^e0
//         matches x to 24 bits.
//   jk    jk+1 is the initial number of chunks of 2/pi used: 4 for double,
//         two more than needed so that the recomputation test works.
//   jv    index of the first chunk of 2/pi that matters: max(0, (e0-3)/24).
//   q[]   24-bit chunks of the product, q0 the exponent of q[0].
//   iq[]  q[] as integers; fq[] the final product times pi/2.
//   ih    > 0 when the fraction is >= 0.5, which also makes the result negative.
#include <cmath>
#include <cstdint>

#include "float_bits.h"
#include "trig_kernels.h"

namespace calc::math::detail {

namespace {

// 2/pi in 24-bit chunks: IPIO2[i] * 2^(-24(i+1)).
const std::int32_t IPIO2[] = {
    0xA2F983, 0x6E4E44, 0x1529FC, 0x2757D1, 0xF534DD, 0xC0DB62,
    0x95993C, 0x439041, 0xFE5163, 0xABDEBB, 0xC561B7, 0x246E3A,
    0x424DD2, 0xE00649, 0x2EEA09, 0xD1921C, 0xFE1DEB, 0x1CB129,
    0xA73EE8, 0x8235F5, 0x2EBB44, 0x84E99C, 0x7026B4, 0x5F7E41,
    0x3991D6, 0x398353, 0x39F49C, 0x845F8B, 0xBDF928, 0x3B1FF8,
    0x97FFDE, 0x05980F, 0xEF2F11, 0x8B5A0A, 0x6D1F6D, 0x367ECF,
    0x27CB09, 0xB74F46, 0x3F669E, 0x5FEA2D, 0x7527BA, 0xC7EBE5,
    0xF17B3D, 0x0739F7, 0x8A5292, 0xEA6BFB, 0x5FB11F, 0x8D5D08,
    0x560330, 0x46FC7B, 0x6BABF0, 0xCFBC20, 0x9AF436, 0x1DA9E3,
    0x91615E, 0xE61B08, 0x659985, 0x5F14A0, 0x68408D, 0xFFD880,
    0x4D7327, 0x310606, 0x1556CA, 0x73A8C9, 0x60E27B, 0xC08C6B,
};

// pi/2 in 24-bit chunks.
const double PIO2[] = {
    1.57079625129699707031e+00, /* 0x3FF921FB, 0x40000000 */
    7.54978941586159635335e-08, /* 0x3E74442D, 0x00000000 */
    5.39030252995776476554e-15, /* 0x3CF84698, 0x80000000 */
    3.28200341580791294123e-22, /* 0x3B78CC51, 0x60000000 */
    1.27065575308067607349e-29, /* 0x39F01B83, 0x80000000 */
    1.22933308981111328932e-36, /* 0x387A2520, 0x40000000 */
    2.73370053816464559624e-44, /* 0x36E38222, 0x80000000 */
    2.16741683877804819444e-51, /* 0x3569F31D, 0x00000000 */
};

const int JK = 4;
const int JP = JK;

// x * 2^n. The reduction scales only by small powers: q0 starts within 24
// of 0 and moves by 24 for each zero chunk of the fraction, of which a
// double argument has at most a few. So 2^n is a normal double and the
// product exact.
double scale_by_power_of_two(double x, int n) { return x * from_bits(static_cast<std::uint64_t>(0x3ff + n) << 52); }

}  // namespace

int reduce_by_half_pi_large(const double* x, double y[2], int e0, int nx) {
  std::int32_t iq[20] = {};
  double f[20] = {}, fq[20] = {}, q[20] = {};
  double z, fw;
  std::int32_t i, j, k, carry, n, ih;

  const std::int32_t jx = nx - 1;
  std::int32_t jv = (e0 - 3) / 24;
  if (jv < 0) jv = 0;
  std::int32_t q0 = e0 - 24 * (jv + 1);

  /* set up f[0] to f[jx+jk] where f[jx+jk] = ipio2[jv+jk] */
  j = jv - jx;
  const std::int32_t m = jx + JK;
  for (i = 0; i <= m; i++, j++) f[i] = j < 0 ? 0.0 : static_cast<double>(IPIO2[j]);

  /* compute q[0],q[1],...q[jk] */
  for (i = 0; i <= JK; i++) {
    for (j = 0, fw = 0.0; j <= jx; j++) fw += x[j] * f[jx + i - j];
    q[i] = fw;
  }

  std::int32_t jz = JK;
  for (;;) {
    /* distill q[] into iq[] reversingly */
    for (i = 0, j = jz, z = q[jz]; j > 0; i++, j--) {
      fw = static_cast<double>(static_cast<std::int32_t>(0x1p-24 * z));
      iq[i] = static_cast<std::int32_t>(z - 0x1p24 * fw);
      z = q[j - 1] + fw;
    }

    /* compute n */
    z = scale_by_power_of_two(z, q0);  /* actual value of z */
    z -= 8.0 * std::floor(z * 0.125);  /* trim off integer >= 8 */
    n = static_cast<std::int32_t>(z);
    z -= static_cast<double>(n);
    ih = 0;
    if (q0 > 0) { /* need iq[jz-1] to determine n */
      i = iq[jz - 1] >> (24 - q0);
      n += i;
      iq[jz - 1] -= i << (24 - q0);
      ih = iq[jz - 1] >> (23 - q0);
    } else if (q0 == 0) {
      ih = iq[jz - 1] >> 23;
    } else if (z >= 0.5) {
      ih = 2;
    }

    if (ih > 0) { /* q > 0.5 */
      n += 1;
      carry = 0;
      for (i = 0; i < jz; i++) { /* compute 1-q */
        j = iq[i];
        if (carry == 0) {
          if (j != 0) {
            carry = 1;
            iq[i] = 0x1000000 - j;
          }
        } else {
          iq[i] = 0xffffff - j;
        }
      }
      if (q0 == 1) iq[jz - 1] &= 0x7fffff; /* rare case: chance is 1 in 12 */
      if (q0 == 2) iq[jz - 1] &= 0x3fffff;
      if (ih == 2) {
        z = 1.0 - z;
        if (carry != 0) z -= scale_by_power_of_two(1.0, q0);
      }
    }

    /* check if recomputation is needed */
    if (z != 0.0) break;
    j = 0;
    for (i = jz - 1; i >= JK; i--) j |= iq[i];
    if (j != 0) break;
    for (k = 1; iq[JK - k] == 0; k++) {
    } /* k = no. of terms needed */
    for (i = jz + 1; i <= jz + k; i++) { /* add q[jz+1] to q[jz+k] */
      f[jx + i] = static_cast<double>(IPIO2[jv + i]);
      for (j = 0, fw = 0.0; j <= jx; j++) fw += x[j] * f[jx + i - j];
      q[i] = fw;
    }
    jz += k;
  }

  /* chop off zero terms */
  if (z == 0.0) {
    jz -= 1;
    q0 -= 24;
    while (iq[jz] == 0) {
      jz--;
      q0 -= 24;
    }
  } else { /* break z into 24-bit if necessary */
    z = scale_by_power_of_two(z, -q0);
    if (z >= 0x1p24) {
      fw = static_cast<double>(static_cast<std::int32_t>(0x1p-24 * z));
      iq[jz] = static_cast<std::int32_t>(z - 0x1p24 * fw);
      jz += 1;
      q0 += 24;
      iq[jz] = static_cast<std::int32_t>(fw);
    } else {
      iq[jz] = static_cast<std::int32_t>(z);
    }
  }

  /* convert integer "bit" chunk to floating-point value */
  fw = scale_by_power_of_two(1.0, q0);
  for (i = jz; i >= 0; i--) {
    q[i] = fw * static_cast<double>(iq[i]);
    fw *= 0x1p-24;
  }

  /* compute PIo2[0,...,jp]*q[jz,...,0] */
  for (i = jz; i >= 0; i--) {
    for (fw = 0.0, k = 0; k <= JP && k <= jz - i; k++) fw += PIO2[k] * q[i + k];
    fq[jz - i] = fw;
  }

  /* compress fq[] into y[] */
  fw = 0.0;
  for (i = jz; i >= 0; i--) fw += fq[i];
  y[0] = ih == 0 ? fw : -fw;
  fw = fq[0] - fw;
  for (i = 1; i <= jz; i++) fw += fq[i];
  y[1] = ih == 0 ? fw : -fw;
  return n & 7;
}

}  // namespace calc::math::detail
