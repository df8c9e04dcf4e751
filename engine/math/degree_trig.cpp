// sin, cos and tan of an angle in degrees, within one ulp of the exact value
// of the double argument, and exact where the value is: 0 at the multiples
// of 180 (sin, tan) and at the odd multiples of 90 (cos), +-1 at the odd
// multiples of 90 (sin) and 180 (cos), +-1/2 at the odd multiples of 30
// that have them, and +-1 for tan at the odd multiples of 45.
//
// Multiplying by pi/180 as a double first would err by up to 2^-53 of the
// product, which is the whole value near a zero of the function (sin(360)
// would be -2.4e-16) and grows without bound with the angle. Instead:
//   1. x mod 360, exactly (the remainder of two doubles is a double);
//   2. a - 90n with n the nearest quarter turn, also exact: the kernels see
//      at most 45 degrees, and the table below picks the function;
//   3. that angle times pi/180 in double-double, accurate far beyond the
//      last bit, handed to the radian kernels as head and tail.
//
//   n mod 4   sin(a)   cos(a)   tan(a)
//      0        S        C        T
//      1        C       -S      -1/T
//      2       -S       -C        T
//      3       -C        S      -1/T
#include "calc_math.h"
#include "double_double.h"
#include "float_bits.h"
#include "trig_kernels.h"

namespace calc::math {

using detail::DoubleDouble;

namespace {

// pi/180 = PI_OVER_180_HI + PI_OVER_180_LO within 2^-115 (2^-110 of its value).
const double PI_OVER_180_HI = 0x1.1df46a2529d39p-6;  // 0.017453292519943295
const double PI_OVER_180_LO = 0x1.5c1d8becdd291p-62;

struct QuarterTurns {
  unsigned n;  // quarter turns, 0 to 4
  double t;    // the rest, in degrees, |t| <= 45
};

// |x| mod 360 as 90n + t.
QuarterTurns quarter_turns(double x) {
  const double magnitude = detail::abs_value(x);
  // Below one turn the remainder is the angle itself; most angles are.
  const double a = magnitude < 360.0 ? magnitude : fmod(magnitude, 360.0);
  const unsigned n = static_cast<unsigned>(a * (1.0 / 90.0) + 0.5);
  return {n, a - 90.0 * n};
}

// t degrees in radians as head and tail, |tail| <= half an ulp of head.
DoubleDouble radians(double t) {
  const DoubleDouble product = detail::two_product(t, PI_OVER_180_HI);
  return detail::fast_two_sum(product.hi, product.lo + t * PI_OVER_180_LO);
}

// sin(t degrees), |t| <= 45: exact at 0 and +-30.
double sine(double t) {
  if (t == 30.0) return 0.5;
  if (t == -30.0) return -0.5;
  const DoubleDouble r = radians(t);
  return detail::kernel_sin(r.hi, r.lo, false);
}

double cosine(double t) {
  const DoubleDouble r = radians(t);
  return detail::kernel_cos(r.hi, r.lo);
}

// tan(t degrees), or -1/tan when `odd`; exact at 0 (NaN for the cotangent)
// and +-45.
double tangent(double t, bool odd) {
  if (t == 0.0) return odd ? detail::NOT_A_NUMBER : t;
  if (t == 45.0) return odd ? -1.0 : 1.0;
  if (t == -45.0) return odd ? 1.0 : -1.0;
  const DoubleDouble r = radians(t);
  return detail::kernel_tan(r.hi, r.lo, odd);
}

// The value for a negative x of an odd function (sin, tan), -0 included.
double with_sign_of(double x, double value) { return detail::as_bits(x) >> 63 ? -value : value; }

// -v, but +0 for v = 0, so that the exact zeros all come out as +0.
double negated(double v) { return 0.0 - v; }

}  // namespace

double sin_degrees(double x) {
  if (x - x != 0.0) return x - x;  // infinity or NaN
  const QuarterTurns q = quarter_turns(x);
  double s;
  switch (q.n & 3) {
    case 0: s = sine(q.t); break;
    case 1: s = cosine(q.t); break;
    case 2: s = negated(sine(q.t)); break;
    default: s = negated(cosine(q.t)); break;
  }
  return with_sign_of(x, s);
}

double cos_degrees(double x) {
  if (x - x != 0.0) return x - x;
  const QuarterTurns q = quarter_turns(x);
  switch (q.n & 3) {
    case 0: return cosine(q.t);
    case 1: return negated(sine(q.t));
    case 2: return negated(cosine(q.t));
    default: return sine(q.t);
  }
}

double tan_degrees(double x) {
  if (x - x != 0.0) return x - x;
  const QuarterTurns q = quarter_turns(x);
  return with_sign_of(x, tangent(q.t, (q.n & 1) != 0));
}

}  // namespace calc::math
