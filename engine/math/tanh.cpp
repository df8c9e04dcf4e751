// tanh(x) within one ulp (0.51 at most in the sweep against an exact
// reference), written for this engine:
//
//   |x| < 1/8:        the odd Taylor series to x^17 (the rest is below
//                     2^-66 of the value);
//   1/8 <= |x| < 22:  1 - 2/(e^2|x| + 1), with e^2|x| from the exp table
//                     as head and tail (to about 2^-60) and the rest in
//                     double-double, so the final rounding is nearly all;
//   |x| >= 22:        +-1 (the difference is below 2^-62), also for +-inf.
//
// A NaN comes back unchanged.
#include <cstdint>

#include "calc_math.h"
#include "double_double.h"
#include "exp_kernel.h"
#include "float_bits.h"

namespace calc::math {

using detail::DoubleDouble;

namespace {

const double SERIES_LIMIT = 0.125;
const double SATURATION = 22.0;

// The Taylor coefficients of x^3 ... x^17: 2^2n (2^2n - 1) B_2n / (2n)!.
const double C3 = -0x1.5555555555555p-2;  // -1/3
const double C5 = 0x1.1111111111111p-3;   // 2/15
const double C7 = -0x1.ba1ba1ba1ba1cp-5;  // -17/315
const double C9 = 0x1.664f4882c10fap-6;   // 62/2835
const double C11 = -0x1.226e355e6c23dp-7; // -1382/155925
const double C13 = 0x1.d6d3d0e157de0p-9;  // 21844/6081075
const double C15 = -0x1.7da36452b75e3p-10;// -929569/638512875
const double C17 = 0x1.3558248036744p-11; // 6404582/10854718875

double tanh_series(double a) {
  const double z = a * a;
  const double p = z * (C3 + z * (C5 + z * (C7 + z * (C9 + z * (C11 + z * (C13 + z * (C15 + z * C17)))))));
  return a + a * p;
}

// e^x for 1/4 <= x <= 44 as head + tail, to about 2^-60 of its value: the
// exp routine's reduction x = k ln2/128 + r and polynomial, without its
// final rounding.
DoubleDouble exp_head_tail(double x) {
  const detail::ExpSteps steps = detail::exp_steps(x, 0.0, 0);
  const double scale = detail::from_bits(steps.scale_bits);
  return detail::fast_two_sum(scale, scale * steps.tmp);
}

// 1 - 2/(e^2a + 1) for 1/8 <= a < 22.
double tanh_from_exp(double a) {
  const DoubleDouble e = exp_head_tail(2.0 * a);
  const DoubleDouble sum = detail::two_sum(e.hi, 1.0);
  const DoubleDouble d = detail::fast_two_sum(sum.hi, sum.lo + e.lo);
  // q = 2/d: the head's rounding error comes back through the remainder.
  const double q_hi = 2.0 / d.hi;
  const DoubleDouble back = detail::two_product(q_hi, d.hi);
  const double q_lo = (((2.0 - back.hi) - back.lo) - q_hi * d.lo) / d.hi;
  const DoubleDouble one_minus = detail::two_sum(1.0, -q_hi);
  return one_minus.hi + (one_minus.lo - q_lo);
}

}  // namespace

double tanh(double x) {
  if (x != x) return x;
  const double a = detail::abs_value(x);
  double t = 1.0;
  if (a < SERIES_LIMIT) {
    t = tanh_series(a);
  } else if (a < SATURATION) {
    t = tanh_from_exp(a);
  }
  return detail::as_bits(x) >> 63 ? -t : t;  // odd, -0 included
}

}  // namespace calc::math
