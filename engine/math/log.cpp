// Ported from musl libc, src/math/log.c:
/*
 * Double-precision log(x) function.
 *
 * Copyright (c) 2018, Arm Limited.
 * SPDX-License-Identifier: MIT
 */
// musl is MIT licensed; see COPYRIGHT-musl.
//
// x = 2^k z with z in [OFF, 2*OFF); log(x) = k*ln2 + log(c) + log1p(z/c - 1)
// with c from the table near z. Inputs close to 1 take a separate
// polynomial because the table path would cancel too much there.
// Worst-case error about 0.52 ulp.
#include <cstdint>

#include "calc_math.h"
#include "float_bits.h"
#include "log_data.h"

namespace calc::math {

namespace {

using detail::as_bits;
using detail::from_bits;
using detail::LOG_DATA;
using detail::LOG_TABLE_BITS;
using detail::LOG_TABLE_SIZE;

const std::uint64_t OFF = 0x3fe6000000000000;

// log(x) for x in [1 - 0x1p-4, 1 + 0x1.09p-4); worst-case error about 0.507 ulp.
double log_near_one(double x) {
  const double* B = LOG_DATA.poly1;
  const double r = x - 1.0;
  const double r2 = r * r;
  const double r3 = r * r2;
  double y = r3 * (B[1] + r * B[2] + r2 * B[3] +
                   r3 * (B[4] + r * B[5] + r2 * B[6] + r3 * (B[7] + r * B[8] + r2 * B[9] + r3 * B[10])));
  // r + B[0]*r^2 with B[0] = -0.5, computed with an exact split of r.
  double w = r * 0x1p27;
  const double rhi = r + w - w;
  const double rlo = r - rhi;
  w = rhi * rhi * B[0];
  const double hi = r + w;
  double lo = r - hi + w;
  lo += B[0] * rlo * (rhi + r);
  y += lo;
  y += hi;
  return y;
}

}  // namespace

double log(double x) {
  std::uint64_t ix = as_bits(x);
  const std::uint32_t top = static_cast<std::uint32_t>(ix >> 48);
  const std::uint64_t lo_bound = as_bits(1.0 - 0x1p-4);
  const std::uint64_t hi_bound = as_bits(1.0 + 0x1.09p-4);
  if (ix - lo_bound < hi_bound - lo_bound) {
    if (ix == as_bits(1.0)) return 0; /* +0 in every rounding mode */
    return log_near_one(x);
  }
  if (top - 0x0010 >= 0x7ff0 - 0x0010) {
    /* x < 0x1p-1022 or inf or nan.  */
    if (ix * 2 == 0) return -detail::INF;          /* log(+-0) */
    if (ix == as_bits(detail::INF)) return x;       /* log(inf) == inf.  */
    if ((top & 0x8000) || (top & 0x7ff0) == 0x7ff0) return detail::NOT_A_NUMBER; /* x < 0 or NaN */
    /* x is subnormal, normalize it.  */
    ix = as_bits(x * 0x1p52);
    ix -= 52ULL << 52;
  }

  // The subinterval i of [OFF, 2*OFF) holds z and c is near its middle.
  const std::uint64_t tmp = ix - OFF;
  const int i = static_cast<int>((tmp >> (52 - LOG_TABLE_BITS)) % LOG_TABLE_SIZE);
  const int k = static_cast<int>(static_cast<std::int64_t>(tmp) >> 52); /* arithmetic shift */
  const std::uint64_t iz = ix - (tmp & 0xfffULL << 52);
  const double invc = LOG_DATA.tab[i].invc;
  const double logc = LOG_DATA.tab[i].logc;
  const double z = from_bits(iz);

  /* r ~= z/c - 1, |r| < 1/(2*N); rounding error: 0x1p-55/N + 0x1p-66.  */
  const double r = (z - LOG_DATA.tab2[i].chi - LOG_DATA.tab2[i].clo) * invc;
  const double kd = static_cast<double>(k);

  /* hi + lo = r + log(c) + k*Ln2.  */
  const double w = kd * LOG_DATA.ln2_hi + logc;
  const double hi = w + r;
  const double lo = w - hi + r + kd * LOG_DATA.ln2_lo;

  /* log(x) = lo + (log1p(r) - r) + hi.  */
  const double r2 = r * r; /* rounding error: 0x1p-54/N^2.  */
  const double* A = LOG_DATA.poly;
  return lo + r2 * A[0] + r * r2 * (A[1] + r * A[2] + r2 * (A[3] + r * A[4])) + hi;
}

}  // namespace calc::math
