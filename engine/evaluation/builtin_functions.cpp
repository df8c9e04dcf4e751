#include "evaluation/builtin_functions.h"

#include <cmath>
#include <cstdint>

#include "evaluation/builtin_name.h"
#include "evaluation/nan_convention.h"
#include "evaluation/operand.h"
#include "math/calc_math.h"
#include "objects/error_message.h"
#include "objects/node.h"

namespace calc {

namespace {

const double RADIANS_TO_DEGREES = 57.29577951308232;
const double SNAP_THRESHOLD = 1.5e-16;

// One call of a built-in function. Every argument is fetched through
// Node::argument with the function's arity, so the first fetch checks the
// count before anything is evaluated.
struct BuiltinCall {
  double argument(std::int32_t position) const { return operand_value(*node.argument(position, arity), degrees); }

  const Node& node;
  std::int32_t arity;
  bool degrees;
};

double from_radians_factor(bool degrees) { return degrees ? RADIANS_TO_DEGREES : 1.0; }

double snap_to_zero(double x) {
  if (is_nan(x) || std::fabs(x) < SNAP_THRESHOLD) return 0.0;
  return x;
}

double natural_log(double x) { return with_nan_convention(math::log(x), x); }

double angle_from_radians(double radians, bool degrees) {
  return is_nan(radians) ? radians : radians * from_radians_factor(degrees);
}

// In degrees the argument is reduced exactly, so the exact zeros and ones
// are exact; tan at the odd multiples of 90 is undefined, a NaN that is not
// snapped. Infinite and NaN arguments give 0 in both units.
double trigonometric(double (*in_radians)(double), double (*in_degrees)(double), const BuiltinCall& call) {
  const double x = call.argument(0);
  if (!call.degrees) return snap_to_zero(in_radians(x));
  if (x - x != 0.0) return 0.0;
  const double value = in_degrees(x);
  return is_nan(value) ? created_nan() : snap_to_zero(value);
}

double inverse_trigonometric(double (*f)(double), const BuiltinCall& call) {
  const double x = call.argument(0);
  return angle_from_radians(with_nan_convention(f(x), x), call.degrees);
}

double absolute_value(const BuiltinCall& call) { return std::fabs(call.argument(0)); }
double arc_cosine(const BuiltinCall& call) { return inverse_trigonometric(math::acos, call); }
double arc_sine(const BuiltinCall& call) { return inverse_trigonometric(math::asin, call); }
double arc_tangent(const BuiltinCall& call) { return inverse_trigonometric(math::atan, call); }

// The first argument is the horizontal coordinate; the second is evaluated first.
double two_argument_arc_tangent(const BuiltinCall& call) {
  const double y = call.argument(1);
  const double x = call.argument(0);
  return angle_from_radians(with_nan_convention(math::atan2(y, x), y, x), call.degrees);
}

double cosine(const BuiltinCall& call) { return trigonometric(math::cos, math::cos_degrees, call); }

double exponential(const BuiltinCall& call) {
  const double x = call.argument(0);
  return with_nan_convention(math::exp(x), x);
}

double natural_logarithm(const BuiltinCall& call) { return natural_log(call.argument(0)); }

double logarithm_to_base(const BuiltinCall& call) {
  const double x = call.argument(0);
  const double base = call.argument(1);
  const double numerator = natural_log(x);
  const double denominator = natural_log(base);
  return with_nan_convention(numerator / denominator, numerator, denominator);
}

double decimal_logarithm(const BuiltinCall& call) {
  const double numerator = natural_log(call.argument(0));
  return with_nan_convention(numerator / math::log(10.0), numerator);
}

double power(const BuiltinCall& call) {
  const double x = call.argument(0);
  const double y = call.argument(1);
  return with_nan_convention(math::pow(x, y), x, y);
}

double sign(const BuiltinCall& call) {
  const double x = call.argument(0);
  if (x > 0) return 1.0;
  if (x < 0) return -1.0;
  return 0.0;
}

double sine(const BuiltinCall& call) { return trigonometric(math::sin, math::sin_degrees, call); }

double square_root(const BuiltinCall& call) {
  const double x = call.argument(0);
  return with_nan_convention(std::sqrt(x), x);
}

double tangent(const BuiltinCall& call) { return trigonometric(math::tan, math::tan_degrees, call); }

double hyperbolic_tangent(const BuiltinCall& call) {
  const double x = call.argument(0);
  return with_nan_convention(math::tanh(x), x);
}

struct BuiltinFunction {
  BuiltinName name;
  std::int32_t arity;
  double (*evaluate)(const BuiltinCall& call);
};

// The functions of the table of built-ins, in its lookup order.
constexpr BuiltinFunction BUILTIN_FUNCTIONS[] = {
#define CALC_FUNCTION(name, arity, computed_by, picker_entry, inserted) {builtin_name(name), arity, computed_by},
#include "evaluation/builtins.def"
};

constexpr std::int32_t BUILTIN_COUNT = sizeof BUILTIN_FUNCTIONS / sizeof BUILTIN_FUNCTIONS[0];

}  // namespace

double call_builtin_function(const Node& call, const String& name, bool degrees) {
  const std::int32_t found = NameProbe(name).find(BUILTIN_FUNCTIONS);
  if (found < BUILTIN_COUNT) {
    const BuiltinFunction& function = BUILTIN_FUNCTIONS[found];
    return function.evaluate(BuiltinCall{call, function.arity, degrees});
  }
  raise_message({"unknown function : ", "\"", &name, "\""});
}

}  // namespace calc
