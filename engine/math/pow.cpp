// Ported from musl libc, src/math/pow.c:
/*
 * Double-precision x^y function.
 *
 * Copyright (c) 2018, Arm Limited.
 * SPDX-License-Identifier: MIT
 */
// musl is MIT licensed; see COPYRIGHT-musl.
//
// x^y = exp(y*log(x)) with log(x) computed to about 68 bits as a head and
// a tail, so the exponential sees y*log(x) accurately enough for the
// result. Worst-case error 0.54 ulp. Special cases follow IEEE 754 pow:
// x^0 = 1 and 1^y = 1 even for NaN, a negative x takes an integer y only
// (sign from the parity of y), otherwise the result is NaN.
#include <cstdint>

#include "calc_math.h"
#include "exp_kernel.h"
#include "float_bits.h"
#include "pow_data.h"

namespace calc::math {

namespace {

using detail::as_bits;
using detail::from_bits;
using detail::POW_LOG_DATA;
using detail::POW_LOG_TABLE_BITS;
using detail::POW_LOG_TABLE_SIZE;
using detail::top12;

const std::uint64_t OFF = 0x3fe6955500000000;
const std::uint64_t INF_BITS = 0x7ff0000000000000;
const std::uint64_t ONE_BITS = 0x3ff0000000000000;

// log(x) as the returned head plus *tail with about 15 extra bits. ix is
// the bit pattern of x > 0, with a subnormal x normalized by letting the
// exponent go negative into the sign bit.
double log_with_tail(std::uint64_t ix, double* tail) {
  const double* A = POW_LOG_DATA.poly;
  // x = 2^k z with z in [OFF, 2*OFF); the subinterval i holds z and c is near its middle.
  const std::uint64_t tmp = ix - OFF;
  const int i = static_cast<int>((tmp >> (52 - POW_LOG_TABLE_BITS)) % POW_LOG_TABLE_SIZE);
  const int k = static_cast<int>(static_cast<std::int64_t>(tmp) >> 52); /* arithmetic shift */
  const std::uint64_t iz = ix - (tmp & 0xfffULL << 52);
  const double z = from_bits(iz);
  const double kd = static_cast<double>(k);

  /* log(x) = k*Ln2 + log(c) + log1p(z/c-1).  */
  const double invc = POW_LOG_DATA.tab[i].invc;
  const double logc = POW_LOG_DATA.tab[i].logc;
  const double logctail = POW_LOG_DATA.tab[i].logctail;

  // 1/c has few bits and |z/c - 1| < 1/N, so r = z/c - 1 is exact. Split z
  // such that rhi, rlo and rhi*rhi are exact and |rlo| <= |r|.
  const double zhi = from_bits((iz + (1ULL << 31)) & (~0ULL << 32));
  const double zlo = z - zhi;
  const double rhi = zhi * invc - 1.0;
  const double rlo = zlo * invc;
  const double r = rhi + rlo;

  /* k*Ln2 + log(c) + r.  */
  const double t1 = kd * POW_LOG_DATA.ln2_hi + logc;
  const double t2 = t1 + r;
  const double lo1 = kd * POW_LOG_DATA.ln2_lo + logctail;
  const double lo2 = t1 - t2 + r;

  /* k*Ln2 + log(c) + r + A[0]*r*r, A[0] = -0.5.  */
  const double ar = A[0] * r;
  const double ar2 = r * ar;
  const double ar3 = r * ar2;
  const double arhi = A[0] * rhi;
  const double arhi2 = rhi * arhi;
  const double hi = t2 + arhi2;
  const double lo3 = rlo * (ar + arhi);
  const double lo4 = t2 - hi + arhi2;
  /* p = log1p(r) - r - A[0]*r*r.  */
  const double p = ar3 * (A[1] + r * A[2] + ar2 * (A[3] + r * A[4] + ar2 * (A[5] + r * A[6])));
  const double lo = lo1 + lo2 + lo3 + lo4 + p;
  const double y = hi + lo;
  *tail = hi - y + lo;
  return y;
}

enum class Integer { NO, ODD, EVEN };

// Whether the non-zero finite value with bits iy is an integer, and its parity.
Integer integer_kind(std::uint64_t iy) {
  const int e = static_cast<int>(iy >> 52 & 0x7ff);
  if (e < 0x3ff) return Integer::NO;
  if (e > 0x3ff + 52) return Integer::EVEN;
  if (iy & ((1ULL << (0x3ff + 52 - e)) - 1)) return Integer::NO;
  if (iy & (1ULL << (0x3ff + 52 - e))) return Integer::ODD;
  return Integer::EVEN;
}

bool is_zero_inf_or_nan(std::uint64_t i) { return 2 * i - 1 >= 2 * INF_BITS - 1; }

// y is 0, infinite or NaN.
double pow_special_exponent(std::uint64_t ix, std::uint64_t iy, double x, double y) {
  if (2 * iy == 0) return 1.0;
  if (ix == ONE_BITS) return 1.0;
  if (2 * ix > 2 * INF_BITS || 2 * iy > 2 * INF_BITS) return x + y;
  if (2 * ix == 2 * ONE_BITS) return 1.0;
  if ((2 * ix < 2 * ONE_BITS) == !(iy >> 63)) return 0.0; /* |x|<1 && y==inf or |x|>1 && y==-inf.  */
  return y * y;
}

// x is 0 or infinite, y finite and non-zero.
double pow_special_base(std::uint64_t ix, std::uint64_t iy, double x) {
  double x2 = x * x;
  if (ix >> 63 && integer_kind(iy) == Integer::ODD) x2 = -x2;
  if (!(iy >> 63)) return x2;
  if (x2 == 0.0) return (as_bits(x2) >> 63) ? -detail::INF : detail::INF;
  return 1.0 / x2;
}

}  // namespace

double pow(double x, double y) {
  std::uint32_t sign_bias = 0;
  std::uint64_t ix = as_bits(x);
  const std::uint64_t iy = as_bits(y);
  std::uint32_t topx = top12(x);
  const std::uint32_t topy = top12(y);
  // Special cases: x < 0x1p-126 or inf or nan, or |y| < 0x1p-65 or
  // |y| >= 0x1p63 or nan. If |y| > 1075 * ln2 * 2^53 ~= 0x1.749p62 then
  // pow(x,y) = inf/0 and if |y| < 2^-54 / 1075 ~= 0x1.e7b6p-65 then
  // pow(x,y) = +-1.
  if (topx - 0x001 >= 0x7ff - 0x001 || (topy & 0x7ff) - 0x3be >= 0x43e - 0x3be) {
    if (is_zero_inf_or_nan(iy)) return pow_special_exponent(ix, iy, x, y);
    if (is_zero_inf_or_nan(ix)) return pow_special_base(ix, iy, x);
    /* Here x and y are non-zero finite.  */
    if (ix >> 63) {
      /* Finite x < 0.  */
      const Integer yint = integer_kind(iy);
      if (yint == Integer::NO) return detail::NOT_A_NUMBER;
      if (yint == Integer::ODD) sign_bias = detail::EXP_SIGN_BIAS;
      ix &= 0x7fffffffffffffff;
      topx &= 0x7ff;
    }
    if ((topy & 0x7ff) - 0x3be >= 0x43e - 0x3be) {
      /* Note: sign_bias == 0 here because y is not odd.  */
      if (ix == ONE_BITS) return 1.0;
      if ((topy & 0x7ff) < 0x3be) {
        /* |y| < 2^-65, x^y ~= 1 + y*log(x).  */
        return ix > ONE_BITS ? 1.0 + y : 1.0 - y;
      }
      return (ix > ONE_BITS) == (topy < 0x800) ? detail::INF : 0.0;
    }
    if (topx == 0) {
      /* Normalize subnormal x so exponent becomes negative.  */
      ix = as_bits(x * 0x1p52);
      ix &= 0x7fffffffffffffff;
      ix -= 52ULL << 52;
    }
  }

  double lo;
  const double hi = log_with_tail(ix, &lo);
  // y*(hi + lo) as ehi + elo, with y and hi split in halves so the products are exact.
  const double yhi = from_bits(iy & ~0ULL << 27);
  const double ylo = y - yhi;
  const double lhi = from_bits(as_bits(hi) & ~0ULL << 27);
  const double llo = hi - lhi + lo;
  const double ehi = yhi * lhi;
  const double elo = ylo * lhi + y * llo; /* |elo| < |ehi| * 2^-25.  */
  return detail::exp_kernel(ehi, elo, sign_bias);
}

}  // namespace calc::math
