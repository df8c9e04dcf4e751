// The exponential core shared by exp and pow.
#pragma once

#include <cstdint>

#include "exp_data.h"
#include "float_bits.h"

namespace calc::math::detail {

// Makes exp_kernel's result negative.
constexpr std::uint32_t EXP_SIGN_BIAS = 0x800 << EXP_TABLE_BITS;

// sign*exp(x + xtail) for finite x, with |xtail| < 2^-8/N and
// |xtail| <= |x|; sign_bias is EXP_SIGN_BIAS or 0. Overflows to infinity
// and underflows through the subnormals to zero.
double exp_kernel(double x, double xtail, std::uint32_t sign_bias);

// The table and polynomial step of exp_kernel, before its final rounding:
// x = k ln2/N + r with |r| <= ln2/2N, and sign*exp(x + xtail) ~= scale *
// (1 + tmp), where scale_bits holds scale (its exponent may have wrapped
// when the result overflows or underflows) and ki the k of the reduction.
struct ExpSteps {
  double tmp;
  std::uint64_t scale_bits;
  std::uint64_t ki;
};

inline ExpSteps exp_steps(double x, double xtail, std::uint32_t sign_bias) {
  const ExpData& d = EXP_DATA;
  /* x = ln2/N*k + r, with int k and r in [-ln2/2N, ln2/2N].  */
  const double z = d.inv_ln2_n * x;
  /* z - kd is in [-1, 1] in non-nearest rounding modes.  */
  double kd = z + d.shift;
  const std::uint64_t ki = as_bits(kd);
  kd -= d.shift;
  double r = x + kd * d.neg_ln2_hi_n + kd * d.neg_ln2_lo_n;
  r += xtail;
  /* 2^(k/N) ~= scale * (1 + tail).  */
  const std::uint64_t idx = 2 * (ki % EXP_TABLE_SIZE);
  const std::uint64_t top = (ki + sign_bias) << (52 - EXP_TABLE_BITS);
  const double tail = from_bits(d.tab[idx]);
  /* exp(x) = 2^(k/N) * exp(r) ~= scale + scale * (tail + exp(r) - 1).  */
  const double r2 = r * r;
  const double tmp = tail + r + r2 * (d.poly[0] + r * d.poly[1]) + r2 * r2 * (d.poly[2] + r * d.poly[3]);
  return {tmp, d.tab[idx + 1] + top, ki};
}

}  // namespace calc::math::detail
