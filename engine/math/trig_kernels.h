// Building blocks of sin, cos and tan: reduction of the argument modulo
// pi/2 and the polynomial kernels on [-pi/4, pi/4].
#pragma once

namespace calc::math::detail {

// x - n*pi/2 as y[0] + y[1] with |y[0] + y[1]| <= ~pi/4; returns n. The
// caller handles |x| <= ~pi/4 itself. Infinity and NaN give NaN.
int reduce_by_half_pi(double x, double y[2]);

// The same for any large finite x, given as nx 24-bit pieces x[i] scaled
// by 2^(e0 - 24*i); returns n mod 8.
int reduce_by_half_pi_large(const double* x, double y[2], int e0, int nx);

// sin(x + y) for |x| <= ~pi/4 with tail y; y_is_zero skips the tail.
double kernel_sin(double x, double y, bool y_is_zero);

// cos(x + y) for |x| <= ~pi/4 with tail y.
double kernel_cos(double x, double y);

// tan(x + y), or -1/tan(x + y) when odd, for |x| <= ~pi/4 with tail y.
double kernel_tan(double x, double y, bool odd);

}  // namespace calc::math::detail
