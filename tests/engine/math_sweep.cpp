#include "math_sweep.h"

#include <cmath>
#include <random>

#include "math/calc_math.h"
#include "math/double_bits.h"

namespace calc_test {

namespace cm = calc::math;

namespace {

const double DEG = 0.017453292519943295;  // the evaluator's degrees-to-radians factor
const double HALF_PI = 1.5707963267948966;

}  // namespace

// Arguments over the ranges that matter for each function, the same on
// every platform: mt19937_64 is fully specified, the standard
// distributions are not, so the doubles are made here.
std::vector<Input> sweep_inputs(const std::string& function) {
  std::mt19937_64 random(12345);
  auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(random() >> 11) * 0x1p-53); };
  // Magnitudes spread evenly over the exponents 2^lo .. 2^hi.
  auto spread = [&](int lo, int hi) {
    const double mantissa = uniform(1.0, 2.0);  // drawn first on every compiler
    return std::ldexp(mantissa, static_cast<int>(uniform(lo, hi + 1)));
  };
  auto sign = [&](double v) { return (random() & 1) ? -v : v; };
  std::vector<Input> inputs;
  // The routines pick a branch by the high word alone: 256 arguments of each
  // sign across the high word that `start` begins (its low word 0), where
  // both branches are close and only the bits show a moved bound.
  auto across_high_word = [&](double start) {
    for (int j = 0; j < 256; ++j) {
      const double x = start + j * std::ldexp(1.0, std::ilogb(start) - 28);
      inputs.push_back({x, 0});
      inputs.push_back({-x, 0});
    }
  };
  if (function == "sin" || function == "cos" || function == "tan") {
    for (int degree = -20000; degree <= 20000; ++degree) inputs.push_back({degree * DEG, 0});
    for (int i = 0; i < 20000; ++i) inputs.push_back({uniform(-10, 10), 0});
    for (int i = 0; i < 20000; ++i) inputs.push_back({sign(spread(-30, 1000)), 0});
    // Close to n*pi/2 the reduction cancels d bits; past 16 it refines in
    // a second round, past 49 in a third.
    for (int i = 0; i < 5000; ++i) {
      const double n = std::floor(spread(0, 19));
      const int d = static_cast<int>(uniform(14, 61));
      inputs.push_back({sign(n * HALF_PI * (1 + std::ldexp(1.0, -d))), 0});
    }
    across_high_word(0x1.921fbp-1);   // pi/4's: the kernels directly, or the reduction
    across_high_word(0x1.6a09ep-27);  // 2^-27*sqrt(2)'s: cos is 1 below, one ulp less above
  } else if (function == "asin" || function == "acos") {
    for (int i = 0; i < 40000; ++i) inputs.push_back({uniform(-1, 1), 0});
    for (int i = 0; i < 10000; ++i) inputs.push_back({sign(1 - spread(-53, -2)), 0});
    across_high_word(0x1.fffffp-2);  // just below 0.5, where the formula changes
    across_high_word(0.5);
  } else if (function == "atan") {
    for (int i = 0; i < 20000; ++i) inputs.push_back({uniform(-4, 4), 0});
    for (int i = 0; i < 20000; ++i) inputs.push_back({sign(spread(-40, 80)), 0});
    // Where the reduction changes its interval: the high word decides, and
    // either interval's formula is close, so only the bits show a moved end.
    for (double end : {0.4375, 0.6875, 1.1875, 2.4375}) {
      for (int j = 0; j < 256; ++j) {
        inputs.push_back({end * (1 + j * 0x1p-44), 0});
        inputs.push_back({-end * (1 + j * 0x1p-44), 0});
      }
      across_high_word(end - std::ldexp(1.0, std::ilogb(end) - 20));  // the high word below
    }
    // Subnormals, which return as they are.
    for (int i = 0; i < 1000; ++i) inputs.push_back({sign(calc::from_bits(random() >> 12)), 0});
  } else if (function == "atan2") {
    for (int i = 0; i < 40000; ++i) inputs.push_back({uniform(-4, 4), uniform(-4, 4)});
    for (int i = 0; i < 20000; ++i) inputs.push_back({sign(spread(-500, 500)), sign(spread(-500, 500))});
  } else if (function == "exp") {
    for (int i = 0; i < 40000; ++i) inputs.push_back({uniform(-745.2, 709.8), 0});
    for (int i = 0; i < 10000; ++i) inputs.push_back({uniform(-1, 1), 0});
  } else if (function == "log") {
    for (int i = 0; i < 40000; ++i) inputs.push_back({spread(-1074, 1023), 0});
    for (int i = 0; i < 10000; ++i) inputs.push_back({uniform(0.9, 1.1), 0});
  } else if (function == "sin_degrees" || function == "cos_degrees" || function == "tan_degrees") {
    for (int degree = -20000; degree <= 20000; ++degree) inputs.push_back({static_cast<double>(degree), 0});
    for (int i = 0; i < 20000; ++i) inputs.push_back({uniform(-1000, 1000), 0});
    for (int i = 0; i < 20000; ++i) inputs.push_back({sign(spread(-30, 1020)), 0});
  } else if (function == "tanh") {
    for (int i = 0; i < 20000; ++i) inputs.push_back({uniform(-1, 1), 0});
    for (int i = 0; i < 20000; ++i) inputs.push_back({uniform(-25, 25), 0});
    for (int i = 0; i < 10000; ++i) inputs.push_back({sign(spread(-60, 6)), 0});
  } else if (function == "fmod") {
    for (int i = 0; i < 20000; ++i) inputs.push_back({sign(spread(-30, 1023)), 360.0});
    for (int i = 0; i < 20000; ++i) inputs.push_back({sign(spread(-1074, 1023)), sign(spread(-1074, 1023))});
  } else if (function == "pow") {
    for (int i = 0; i < 30000; ++i) inputs.push_back({spread(-20, 20), uniform(-30, 30)});
    for (int i = 0; i < 10000; ++i) inputs.push_back({uniform(-100, 100), std::round(uniform(-30, 30))});
    for (int i = 0; i < 10000; ++i) inputs.push_back({1 + spread(-40, -10), uniform(-1e12, 1e12)});
  }
  return inputs;
}

double own_result(const std::string& function, const Input& in) {
  if (function == "sin_degrees") return cm::sin_degrees(in.x);
  if (function == "cos_degrees") return cm::cos_degrees(in.x);
  if (function == "tan_degrees") return cm::tan_degrees(in.x);
  if (function == "tanh") return cm::tanh(in.x);
  if (function == "fmod") return cm::fmod(in.x, in.y);
  if (function == "sin") return cm::sin(in.x);
  if (function == "cos") return cm::cos(in.x);
  if (function == "tan") return cm::tan(in.x);
  if (function == "asin") return cm::asin(in.x);
  if (function == "acos") return cm::acos(in.x);
  if (function == "atan") return cm::atan(in.x);
  if (function == "atan2") return cm::atan2(in.x, in.y);
  if (function == "exp") return cm::exp(in.x);
  if (function == "log") return cm::log(in.x);
  return cm::pow(in.x, in.y);
}

std::uint64_t result_digest(const char* function) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const Input& in : sweep_inputs(function)) {
    const double result = own_result(function, in);
    const std::uint64_t bits =
        std::isnan(result) ? 0x7ff8000000000000ull : calc::as_bits(result);  // payloads don't matter
    for (int byte = 0; byte < 8; ++byte) {
      hash ^= (bits >> (8 * byte)) & 0xff;
      hash *= 1099511628211ull;
    }
  }
  return hash;
}

// Taken from the native x86_64 build. A change shows that some compiler flag
// (FMA contraction, fast math, x87) or an edit altered the last bits.
const ResultDigest RESULT_DIGESTS[15] = {
    {"sin", 11388582072640298077ull},         {"cos", 17710496222862242668ull},
    {"tan", 5579394645364179361ull},          {"asin", 5834841363302160159ull},
    {"acos", 6513380013682279192ull},         {"atan", 4524658995398550653ull},
    {"atan2", 8930602087198916445ull},        {"exp", 14560795988556410127ull},
    {"log", 3936158986195942775ull},          {"pow", 5340987076159586678ull},
    {"sin_degrees", 10055109159909936048ull}, {"cos_degrees", 12662553791273448955ull},
    {"tan_degrees", 2978566416410915246ull},  {"tanh", 4464397296373813899ull},
    {"fmod", 8511435605295497547ull},
};

}  // namespace calc_test
