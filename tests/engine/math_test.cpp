// The engine's own transcendental functions: special values, the IEEE
// edge cases, accuracy against the platform libm, and the exact bits that
// every build (native and 32-bit Windows) has to produce.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "math/calc_math.h"
#include "math/double_bits.h"
#include "math_sweep.h"

namespace {

namespace cm = calc::math;

const double INF = std::numeric_limits<double>::infinity();
const double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();
const double DEG = 0.017453292519943295;  // the evaluator's degrees-to-radians factor

using calc::as_bits;
using calc_test::Input;
using calc_test::sweep_inputs;

// Distance in units in the last place, counting across zero; both finite or
// equal infinities.
std::int64_t ulps_apart(double a, double b) {
  auto ordered = [](double x) {
    const std::uint64_t bits = as_bits(x);
    return (bits >> 63) ? -static_cast<std::int64_t>(bits & ~(1ull << 63)) : static_cast<std::int64_t>(bits);
  };
  const std::int64_t d = ordered(a) - ordered(b);
  return d < 0 ? -d : d;
}

// The functions glibc has too, with its results as the reference (the
// degree functions, tanh and fmod are checked elsewhere: against an exact
// reference by function_sweep.py, and fmod bit for bit below).
struct GlibcFunction {
  const char* name;
  double (*libm)(double x, double y);
};
const GlibcFunction GLIBC_FUNCTIONS[] = {
    {"sin", [](double x, double) { return std::sin(x); }},
    {"cos", [](double x, double) { return std::cos(x); }},
    {"tan", [](double x, double) { return std::tan(x); }},
    {"asin", [](double x, double) { return std::asin(x); }},
    {"acos", [](double x, double) { return std::acos(x); }},
    {"atan", [](double x, double) { return std::atan(x); }},
    {"atan2", [](double x, double y) { return std::atan2(x, y); }},
    {"exp", [](double x, double) { return std::exp(x); }},
    {"log", [](double x, double) { return std::log(x); }},
    {"pow", [](double x, double y) { return std::pow(x, y); }},
};

struct Case {
  const char* what;
  const char* function;
  double x, y;
  double expected;  // the correctly rounded value, or NaN
  int max_ulps;     // 0: exactly these bits, sign of zero included
};

// Expected values are the correctly rounded results for the double argument
// (sin(360 deg) is the sine of the double 360 * DEG, which is not 0).
const Case CASES[] = {
    // Integer degrees: near multiples of pi an x87 fsin is off in the 5th digit.
    {"sin(30 deg)", "sin", 30 * DEG, 0, 0.49999999999999994, 1},
    {"cos(60 deg)", "cos", 60 * DEG, 0, 0.50000000000000011, 1},
    {"tan(45 deg)", "tan", 45 * DEG, 0, 0.99999999999999989, 1},
    {"sin(pi)", "sin", 3.141592653589793, 0, 1.2246467991473532e-16, 1},
    {"sin(360 deg)", "sin", 360 * DEG, 0, -2.4492935982947064e-16, 1},
    {"cos(90 deg)", "cos", 90 * DEG, 0, 6.123233995736766e-17, 1},
    {"cos(270 deg)", "cos", 270 * DEG, 0, -1.8369701987210297e-16, 1},
    {"tan(90 deg)", "tan", 90 * DEG, 0, 16331239353195370.0, 1},
    // Large arguments need the full reduction modulo pi/2.
    {"sin(1e22)", "sin", 1e22, 0, -0.85220084976718879, 1},
    {"cos(1e300)", "cos", 1e300, 0, -0.57538611195754907, 1},
    {"tan(1e10)", "tan", 1e10, 0, -0.55834963781124181, 1},
    // 2^-59 from 2247*pi/2, and near a halfway point: the third round of
    // the reduction decides the last bit.
    {"cos(3529.5793463081327)", "cos", 3529.5793463081327, 0, -4.362304929186345e-15, 0},
    {"sin(-0)", "sin", -0.0, 0, -0.0, 0},
    {"tan(-0)", "tan", -0.0, 0, -0.0, 0},
    {"cos(0)", "cos", 0.0, 0, 1.0, 0},
    {"sin(inf)", "sin", INF, 0, NAN_VALUE, 0},
    {"cos(-inf)", "cos", -INF, 0, NAN_VALUE, 0},
    {"tan(nan)", "tan", NAN_VALUE, 0, NAN_VALUE, 0},

    // Exact where the degree results 90, 180 and 45 depend on it.
    {"asin(1)", "asin", 1.0, 0, 1.5707963267948966, 0},
    {"asin(-1)", "asin", -1.0, 0, -1.5707963267948966, 0},
    {"acos(-1)", "acos", -1.0, 0, 3.1415926535897931, 0},
    {"acos(1)", "acos", 1.0, 0, 0.0, 0},
    {"atan(1)", "atan", 1.0, 0, 0.78539816339744828, 0},
    {"asin(0.5)", "asin", 0.5, 0, 0.52359877559829893, 1},
    {"acos(0.5)", "acos", 0.5, 0, 1.0471975511965979, 1},
    // The high word 0x3fef3333 of 0.975 starts the branch near 1; this one's
    // result is exact there and one ulp off in the other branch.
    {"asin(0.975 + 1.4e-7)", "asin", 0.9750001383801195, 0, 1.3467216642531208, 0},
    {"asin(-0)", "asin", -0.0, 0, -0.0, 0},
    {"asin(1 + ulp)", "asin", 1.0000000000000002, 0, NAN_VALUE, 0},
    // The high word of 1 + 2^-20 is one above 1's and its low word 0.
    {"asin(1 + 2^-20)", "asin", 1.00000095367431640625, 0, NAN_VALUE, 0},
    {"acos(-1 - 2^-20)", "acos", -1.00000095367431640625, 0, NAN_VALUE, 0},
    {"acos(-1.5)", "acos", -1.5, 0, NAN_VALUE, 0},
    {"asin(inf)", "asin", INF, 0, NAN_VALUE, 0},
    {"acos(nan)", "acos", NAN_VALUE, 0, NAN_VALUE, 0},
    {"atan(inf)", "atan", INF, 0, 1.5707963267948966, 0},
    {"atan(-inf)", "atan", -INF, 0, -1.5707963267948966, 0},
    {"atan(nan)", "atan", NAN_VALUE, 0, NAN_VALUE, 0},

    // atan2(y, x): every quadrant, the signed zeros and the infinities.
    {"atan2(1, 1)", "atan2", 1.0, 1.0, 0.78539816339744828, 1},
    {"atan2(1, -1)", "atan2", 1.0, -1.0, 2.3561944901923448, 1},
    {"atan2(-1, -1)", "atan2", -1.0, -1.0, -2.3561944901923448, 1},
    {"atan2(-1, 1)", "atan2", -1.0, 1.0, -0.78539816339744828, 1},
    {"atan2(3, 4)", "atan2", 3.0, 4.0, 0.64350110879328437, 1},
    {"atan2(1, 1 + 2^-20)", "atan2", 1.0, 1.00000095367431640625, 0.7853976865605174, 1},  // x is not 1
    {"atan2(1e-300, 1)", "atan2", 1e-300, 1.0, 1e-300, 1},
    {"atan2(1, 0)", "atan2", 1.0, 0.0, 1.5707963267948966, 0},
    {"atan2(-1, -0)", "atan2", -1.0, -0.0, -1.5707963267948966, 0},
    {"atan2(+0, +0)", "atan2", 0.0, 0.0, 0.0, 0},
    {"atan2(-0, +0)", "atan2", -0.0, 0.0, -0.0, 0},
    {"atan2(+0, -0)", "atan2", 0.0, -0.0, 3.1415926535897931, 0},
    {"atan2(-0, -0)", "atan2", -0.0, -0.0, -3.1415926535897931, 0},
    {"atan2(+0, -1)", "atan2", 0.0, -1.0, 3.1415926535897931, 0},
    {"atan2(inf, inf)", "atan2", INF, INF, 0.78539816339744828, 0},
    {"atan2(inf, -inf)", "atan2", INF, -INF, 2.3561944901923448, 0},
    {"atan2(-1, -inf)", "atan2", -1.0, -INF, -3.1415926535897931, 0},
    {"atan2(1, inf)", "atan2", 1.0, INF, 0.0, 0},
    {"atan2(nan, 1)", "atan2", NAN_VALUE, 1.0, NAN_VALUE, 0},
    {"atan2(1, nan)", "atan2", 1.0, NAN_VALUE, NAN_VALUE, 0},

    {"exp(0)", "exp", 0.0, 0, 1.0, 0},
    {"exp(-0)", "exp", -0.0, 0, 1.0, 0},
    {"exp(1)", "exp", 1.0, 0, 2.7182818284590451, 1},
    {"exp(-1)", "exp", -1.0, 0, 0.36787944117144233, 1},
    {"exp(709.78)", "exp", 709.78, 0, 1.7928227943945155e+308, 1},
    {"exp(710)", "exp", 710.0, 0, INF, 0},
    {"exp(-740), subnormal", "exp", -740.0, 0, 4.1995579896505956e-322, 1},
    {"exp(-746)", "exp", -746.0, 0, 0.0, 0},
    {"exp(inf)", "exp", INF, 0, INF, 0},
    {"exp(-inf)", "exp", -INF, 0, 0.0, 0},
    {"exp(nan)", "exp", NAN_VALUE, 0, NAN_VALUE, 0},

    {"log(1)", "log", 1.0, 0, 0.0, 0},
    {"log(2)", "log", 2.0, 0, 0.69314718055994529, 1},
    {"log(10)", "log", 10.0, 0, 2.3025850929940459, 1},
    {"log(e)", "log", 2.718281828459045, 0, 1.0, 1},
    {"log(smallest subnormal)", "log", 4.9406564584124654e-324, 0, -744.44007192138122, 1},
    {"log(0)", "log", 0.0, 0, -INF, 0},
    {"log(-0)", "log", -0.0, 0, -INF, 0},
    {"log(-1)", "log", -1.0, 0, NAN_VALUE, 0},
    {"log(inf)", "log", INF, 0, INF, 0},
    {"log(-inf)", "log", -INF, 0, NAN_VALUE, 0},
    {"log(nan)", "log", NAN_VALUE, 0, NAN_VALUE, 0},

    {"pow(2, 10)", "pow", 2.0, 10.0, 1024.0, 0},
    {"pow(-2, 3)", "pow", -2.0, 3.0, -8.0, 0},
    {"pow(-2, -2)", "pow", -2.0, -2.0, 0.25, 0},
    {"pow(-1.5, -3)", "pow", -1.5, -3.0, -0.29629629629629628, 1},
    {"pow(-8, 1/3)", "pow", -8.0, 1.0 / 3.0, NAN_VALUE, 0},
    {"pow(2, 0.5)", "pow", 2.0, 0.5, 1.4142135623730951, 1},
    {"pow(10, -2)", "pow", 10.0, -2.0, 0.01, 1},
    {"pow(1.0001, 1e6)", "pow", 1.0001, 1e6, 2.6747109931126854e+43, 1},
    {"pow(2^-1040, 0.5)", "pow", 0x1p-1040, 0.5, 0x1p-520, 0},  // a subnormal base is normalized first
    {"pow(-2^-1070, 1)", "pow", -0x1p-1070, 1.0, -0x1p-1070, 0},
    {"pow(0, 0)", "pow", 0.0, 0.0, 1.0, 0},
    {"pow(nan, 0)", "pow", NAN_VALUE, 0.0, 1.0, 0},
    {"pow(1, nan)", "pow", 1.0, NAN_VALUE, 1.0, 0},
    {"pow(-1, inf)", "pow", -1.0, INF, 1.0, 0},
    {"pow(0, -1)", "pow", 0.0, -1.0, INF, 0},
    {"pow(-0, -1)", "pow", -0.0, -1.0, -INF, 0},
    {"pow(-0, -2)", "pow", -0.0, -2.0, INF, 0},
    {"pow(-0, 3)", "pow", -0.0, 3.0, -0.0, 0},
    {"pow(0, 0.5)", "pow", 0.0, 0.5, 0.0, 0},
    {"pow(10, 400)", "pow", 10.0, 400.0, INF, 0},
    {"pow(-10, 401)", "pow", -10.0, 401.0, -INF, 0},
    {"pow(10, -400)", "pow", 10.0, -400.0, 0.0, 0},
    {"pow(2, inf)", "pow", 2.0, INF, INF, 0},
    {"pow(2, -inf)", "pow", 2.0, -INF, 0.0, 0},
    {"pow(0.5, inf)", "pow", 0.5, INF, 0.0, 0},
    {"pow(0.5, -inf)", "pow", 0.5, -INF, INF, 0},
    {"pow(inf, -1)", "pow", INF, -1.0, 0.0, 0},
    {"pow(-inf, 3)", "pow", -INF, 3.0, -INF, 0},
    {"pow(-inf, -3)", "pow", -INF, -3.0, -0.0, 0},
    {"pow(-inf, 2)", "pow", -INF, 2.0, INF, 0},
    {"pow(nan, 1)", "pow", NAN_VALUE, 1.0, NAN_VALUE, 0},
    {"pow(2, nan)", "pow", 2.0, NAN_VALUE, NAN_VALUE, 0},

    // Degrees: exact where the value is a double, zeros +0 (or -0 for -0 and
    // the negative multiples of 180 of the odd functions).
    {"sin(0 deg)", "sin_degrees", 0.0, 0, 0.0, 0},
    {"sin(-0 deg)", "sin_degrees", -0.0, 0, -0.0, 0},
    {"sin(30 deg)", "sin_degrees", 30.0, 0, 0.5, 0},
    {"sin(-150 deg)", "sin_degrees", -150.0, 0, -0.5, 0},
    {"sin(90 deg)", "sin_degrees", 90.0, 0, 1.0, 0},
    {"sin(180 deg)", "sin_degrees", 180.0, 0, 0.0, 0},
    {"sin(-180 deg)", "sin_degrees", -180.0, 0, -0.0, 0},
    {"sin(270 deg)", "sin_degrees", 270.0, 0, -1.0, 0},
    {"sin(360 deg)", "sin_degrees", 360.0, 0, 0.0, 0},
    {"sin(1e22 deg)", "sin_degrees", 1e22, 0, -0.984807753012208, 1},
    {"sin(1e308 deg)", "sin_degrees", 1e308, 0, -0.898794046299167, 1},
    {"sin(inf deg)", "sin_degrees", INF, 0, NAN_VALUE, 0},
    {"sin(nan deg)", "sin_degrees", NAN_VALUE, 0, NAN_VALUE, 0},
    {"cos(0 deg)", "cos_degrees", 0.0, 0, 1.0, 0},
    {"cos(60 deg)", "cos_degrees", 60.0, 0, 0.5, 0},
    {"cos(90 deg)", "cos_degrees", 90.0, 0, 0.0, 0},
    {"cos(-90 deg)", "cos_degrees", -90.0, 0, 0.0, 0},
    {"cos(180 deg)", "cos_degrees", 180.0, 0, -1.0, 0},
    {"cos(240 deg)", "cos_degrees", 240.0, 0, -0.5, 0},
    {"cos(270 deg)", "cos_degrees", 270.0, 0, 0.0, 0},
    {"cos(89.999999 deg)", "cos_degrees", 89.999999, 0, 1.7453292475877967e-08, 1},
    {"cos(1e22 deg)", "cos_degrees", 1e22, 0, 0.17364817766693036, 1},
    {"cos(-inf deg)", "cos_degrees", -INF, 0, NAN_VALUE, 0},
    {"tan(0 deg)", "tan_degrees", 0.0, 0, 0.0, 0},
    {"tan(-0 deg)", "tan_degrees", -0.0, 0, -0.0, 0},
    {"tan(45 deg)", "tan_degrees", 45.0, 0, 1.0, 0},
    {"tan(135 deg)", "tan_degrees", 135.0, 0, -1.0, 0},
    {"tan(-45 deg)", "tan_degrees", -45.0, 0, -1.0, 0},
    {"tan(180 deg)", "tan_degrees", 180.0, 0, 0.0, 0},
    {"tan(-180 deg)", "tan_degrees", -180.0, 0, -0.0, 0},
    {"tan(90 deg)", "tan_degrees", 90.0, 0, NAN_VALUE, 0},
    {"tan(-90 deg)", "tan_degrees", -90.0, 0, NAN_VALUE, 0},
    {"tan(270 deg)", "tan_degrees", 270.0, 0, NAN_VALUE, 0},
    {"tan(89.9999999999999 deg)", "tan_degrees", 89.9999999999999, 0, 575976007287990.2, 1},
    {"tan(1e22 deg)", "tan_degrees", 1e22, 0, -5.671281819617709, 1},
    {"tan(nan deg)", "tan_degrees", NAN_VALUE, 0, NAN_VALUE, 0},

    // tanh: the series below 1/8, the exponential up to 22, then +-1.
    {"tanh(0)", "tanh", 0.0, 0, 0.0, 0},
    {"tanh(-0)", "tanh", -0.0, 0, -0.0, 0},
    {"tanh(smallest subnormal)", "tanh", 4.9406564584124654e-324, 0, 4.9406564584124654e-324, 0},
    {"tanh(1e-300)", "tanh", 1e-300, 0, 1e-300, 0},
    {"tanh(1e-5)", "tanh", 1e-5, 0, 9.999999999666668e-06, 1},
    {"tanh(0.125)", "tanh", 0.125, 0, 0.12435300177159621, 1},
    {"tanh(below 0.125)", "tanh", 0.12499999999999999, 0, 0.1243530017715962, 1},
    {"tanh(0.3)", "tanh", 0.3, 0, 0.2913126124515909, 1},
    {"tanh(0.5)", "tanh", 0.5, 0, 0.46211715726000974, 1},
    {"tanh(1)", "tanh", 1.0, 0, 0.7615941559557649, 1},
    {"tanh(-3)", "tanh", -3.0, 0, -0.9950547536867305, 1},
    {"tanh(18)", "tanh", 18.0, 0, 0.9999999999999996, 1},
    {"tanh(21)", "tanh", 21.0, 0, 1.0, 0},
    {"tanh(22)", "tanh", 22.0, 0, 1.0, 0},
    {"tanh(-1e300)", "tanh", -1e300, 0, -1.0, 0},
    {"tanh(inf)", "tanh", INF, 0, 1.0, 0},
    {"tanh(-inf)", "tanh", -INF, 0, -1.0, 0},
    {"tanh(nan)", "tanh", NAN_VALUE, 0, NAN_VALUE, 0},

    // fmod is exact, with the sign of x.
    {"fmod(1e22, 360)", "fmod", 1e22, 360.0, 280.0, 0},
    {"fmod(-1e22, 360)", "fmod", -1e22, 360.0, -280.0, 0},
    {"fmod(1e308, 360)", "fmod", 1e308, 360.0, 296.0, 0},
    {"fmod(720, 360)", "fmod", 720.0, 360.0, 0.0, 0},
    {"fmod(-720, 360)", "fmod", -720.0, 360.0, -0.0, 0},
    {"fmod(359.5, 360)", "fmod", 359.5, 360.0, 359.5, 0},
    {"fmod(7.5, -2)", "fmod", 7.5, -2.0, 1.5, 0},
    {"fmod(subnormals)", "fmod", 7 * 4.9406564584124654e-324, 3 * 4.9406564584124654e-324, 4.9406564584124654e-324, 0},
    {"fmod(1e300, 1e-300)", "fmod", 1e300, 1e-300, 4.891554850853602e-301, 0},
    {"fmod(inf, 360)", "fmod", INF, 360.0, NAN_VALUE, 0},
    {"fmod(1, 0)", "fmod", 1.0, 0.0, NAN_VALUE, 0},
    {"fmod(1, nan)", "fmod", 1.0, NAN_VALUE, NAN_VALUE, 0},
};

TEST(CalcMath, SpecialValues) {
  for (const Case& c : CASES) {
    // Through volatile, so that no compiler folds a libm call at build time.
    volatile double x = c.x, y = c.y;
    const double actual = calc_test::own_result(c.function, {x, y});
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(actual)) << c.what << " gave " << actual;
    } else if (c.max_ulps == 0 || std::isinf(c.expected)) {
      EXPECT_EQ(as_bits(actual), as_bits(c.expected)) << c.what << " gave " << actual;
    } else {
      EXPECT_FALSE(std::isnan(actual) || std::isinf(actual)) << c.what << " gave " << actual;
      EXPECT_LE(ulps_apart(actual, c.expected), c.max_ulps)
          << c.what << " gave " << actual << ", expected about " << c.expected;
    }
  }
}

// glibc's results are within about half an ulp of the true values, ours
// within one, so the two can never be more than one ulp apart. Other
// platforms' libms are not trusted as a reference (32-bit Windows' sin is
// not even close near multiples of pi).
TEST(CalcMath, WithinOneUlpOfGlibc) {
#ifndef __GLIBC__
  GTEST_SKIP() << "needs glibc's libm as the reference";
#endif
  for (const GlibcFunction& glibc : GLIBC_FUNCTIONS) {
    const char* function = glibc.name;
    int failures = 0;
    for (const Input& in : sweep_inputs(function)) {
      const double ours = calc_test::own_result(function, in);
      const double reference = glibc.libm(in.x, in.y);
      const bool ok = std::isnan(reference)
                          ? std::isnan(ours)
                          : !std::isnan(ours) && (ours == reference || ulps_apart(ours, reference) <= 1);
      if (!ok && ++failures <= 5) {
        ADD_FAILURE() << function << "(" << in.x << ", " << in.y << ") = " << ours << ", glibc " << reference;
      }
    }
    EXPECT_EQ(failures, 0) << function;
  }
}

// The remainder is exact, so every correct fmod gives the same bits.
TEST(CalcMath, FmodMatchesThePlatformsExactly) {
  int failures = 0;
  for (const Input& in : sweep_inputs("fmod")) {
    const double ours = cm::fmod(in.x, in.y);
    const double reference = std::fmod(in.x, in.y);
    if (as_bits(ours) != as_bits(reference) && ++failures <= 5) {
      ADD_FAILURE() << "fmod(" << in.x << ", " << in.y << ") = " << ours << ", platform " << reference;
    }
  }
  EXPECT_EQ(failures, 0);
}

// The digests of the exact result bits over the sweep (math_sweep.cpp
// holds them); math_digests checks the Windows build against the same.
TEST(CalcMath, SameBitsOnEveryBuild) {
  for (const calc_test::ResultDigest& expected : calc_test::RESULT_DIGESTS) {
    EXPECT_EQ(calc_test::result_digest(expected.function), expected.digest) << expected.function;
  }
}

}  // namespace
