#include "builtin_functions.h"

#include <cmath>

#include "message.h"
#include "math/calc_math.h"
#include "nan_convention.h"
#include "node.h"
#include "object_list.h"
#include "string_object.h"

namespace calc {

namespace {

// Looked up in this order, one arena String per comparison, up to the match.
enum Builtin : std::int32_t { ABS, ACOS, ASIN, ATAN, ATAN2, COS, EXP, LN, LOG, LOG10, POWER, SIGN, SIN, SQRT, TAN, BUILTIN_COUNT };

struct BuiltinName {
  const char* text;
  std::int32_t length;
};

const BuiltinName BUILTIN_NAMES[BUILTIN_COUNT] = {
    {"abs", 3}, {"acos", 4},   {"asin", 4},  {"atan", 4}, {"atan2", 5}, {"cos", 3},  {"exp", 3},  {"ln", 2},
    {"log", 3}, {"log10", 5}, {"power", 5}, {"sign", 4}, {"sin", 3},   {"sqrt", 4}, {"tan", 3}};

const double DEGREES_TO_RADIANS = 0.017453292519943295;
const double RADIANS_TO_DEGREES = 57.29577951308232;
const double SNAP_THRESHOLD = 1.5e-16;

double argument_value(const Node& call, std::int32_t position, std::int32_t arity, bool degrees) {
  return call.argument(position, arity)->evaluate(degrees);
}

double natural_log(double x) { return with_nan_convention(math::log(x), x); }

double angle_from_radians(double radians, bool degrees) {
  return is_nan(radians) ? radians : radians * from_radians_factor(degrees);
}

double trigonometric(double (*f)(double), double x, bool degrees) { return snap_to_zero(f(x * to_radians_factor(degrees))); }

double inverse_trigonometric(double (*f)(double), double x, bool degrees) {
  return angle_from_radians(with_nan_convention(f(x), x), degrees);
}

double two_argument_arctangent(const Node& call, bool degrees) {
  // The first argument is the horizontal coordinate; the second is evaluated first.
  const double y = argument_value(call, 1, 2, degrees);
  const double x = argument_value(call, 0, 2, degrees);
  return angle_from_radians(with_nan_convention(math::atan2(y, x), y, x), degrees);
}

double logarithm_to_base(const Node& call, bool degrees) {
  const double x = argument_value(call, 0, 2, degrees);
  const double base = argument_value(call, 1, 2, degrees);
  const double numerator = natural_log(x);
  const double denominator = natural_log(base);
  return with_nan_convention(numerator / denominator, numerator, denominator);
}

double power(const Node& call, bool degrees) {
  const double x = argument_value(call, 0, 2, degrees);
  const double y = argument_value(call, 1, 2, degrees);
  return with_nan_convention(math::pow(x, y), x, y);
}

double sign(double x) {
  if (x > 0) return 1.0;
  if (x < 0) return -1.0;
  return 0.0;
}

double call_one_argument(Builtin builtin, double x, bool degrees) {
  switch (builtin) {
    case ABS: return std::fabs(x);
    case ACOS: return inverse_trigonometric(math::acos, x, degrees);
    case ASIN: return inverse_trigonometric(math::asin, x, degrees);
    case ATAN: return inverse_trigonometric(math::atan, x, degrees);
    case COS: return trigonometric(math::cos, x, degrees);
    case EXP: return with_nan_convention(math::exp(x), x);
    case LN: return natural_log(x);
    case LOG10: {
      const double numerator = natural_log(x);
      return with_nan_convention(numerator / math::log(10.0), numerator);
    }
    case SIGN: return sign(x);
    case SIN: return trigonometric(math::sin, x, degrees);
    case SQRT: return with_nan_convention(std::sqrt(x), x);
    case TAN: return trigonometric(math::tan, x, degrees);
    default: return created_nan();  // two-argument functions never get here
  }
}

[[noreturn]] void raise_unknown_function(const String& name) {
  raise_message({"unknown function : ", "\"", &name, "\""});
}

}  // namespace

double to_radians_factor(bool degrees) { return degrees ? DEGREES_TO_RADIANS : 1.0; }
double from_radians_factor(bool degrees) { return degrees ? RADIANS_TO_DEGREES : 1.0; }

double snap_to_zero(double x) {
  if (is_nan(x) || std::fabs(x) < SNAP_THRESHOLD) return 0.0;
  return x;
}

double call_builtin_function(const Node& call, const String& name, bool degrees) {
  std::int32_t found = 0;
  while (found < BUILTIN_COUNT && !name.equals_name(BUILTIN_NAMES[found].text, BUILTIN_NAMES[found].length)) ++found;
  const Builtin builtin = static_cast<Builtin>(found);
  switch (builtin) {
    case ATAN2: return two_argument_arctangent(call, degrees);
    case LOG: return logarithm_to_base(call, degrees);
    case POWER: return power(call, degrees);
    case BUILTIN_COUNT: raise_unknown_function(name);
    default: return call_one_argument(builtin, argument_value(call, 0, 1, degrees), degrees);
  }
}

}  // namespace calc
