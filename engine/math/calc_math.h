// The transcendental functions the evaluator uses, in one place so that every
// build (native and 32-bit Windows) computes them with the same routines.
//
// They are ports of musl libc's double-precision functions (see
// COPYRIGHT-musl), written in plain IEEE double arithmetic, so the native
// build and the i686 SSE2 build give bit-identical results; the platform
// libm is not used because 32-bit Windows runtimes may compute sin and cos
// on the x87 unit, which is badly wrong near multiples of pi and for large
// arguments. Each is within one unit in the last place (atan2 departs from
// musl to get there). Square root is left to std::sqrt, which is correctly
// rounded everywhere.
//
// The sources must be compiled without FMA contraction and without
// -ffast-math: both change the last bits.
#pragma once

namespace calc::math {

double sin(double x);
double cos(double x);
double tan(double x);
double asin(double x);
double acos(double x);
double atan(double x);
double atan2(double y, double x);
double exp(double x);
double log(double x);
double pow(double x, double y);
double tanh(double x);

// The exact remainder of x / y, with the sign of x.
double fmod(double x, double y);

// sin, cos and tan of x degrees: x is reduced exactly, so exact values
// (sin(180) = 0, cos(180) = -1, sin(30) = 1/2) come out exact and the rest
// within one ulp. tan is NaN at the odd multiples of 90; infinity and NaN
// give NaN.
double sin_degrees(double x);
double cos_degrees(double x);
double tan_degrees(double x);

}  // namespace calc::math
