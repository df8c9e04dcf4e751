// math_probe: the exact result bits of the engine's degree trigonometry and
// tanh, for the sweep against a high-precision reference
// (function_sweep.py). Reads lines "FUNCTION ARGUMENT", FUNCTION one of
// sin_degrees, cos_degrees, tan_degrees, tanh and ARGUMENT a C99 hexadecimal
// float, and writes each result as a hexadecimal float on its own line.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "math/calc_math.h"

namespace {

double (*function_named(const char* name))(double) {
  if (std::strcmp(name, "sin_degrees") == 0) return calc::math::sin_degrees;
  if (std::strcmp(name, "cos_degrees") == 0) return calc::math::cos_degrees;
  if (std::strcmp(name, "tan_degrees") == 0) return calc::math::tan_degrees;
  if (std::strcmp(name, "tanh") == 0) return calc::math::tanh;
  return nullptr;
}

}  // namespace

int main() {
  char name[32];
  char argument[64];
  while (std::scanf("%31s %63s", name, argument) == 2) {
    double (*function)(double) = function_named(name);
    if (!function) {
      std::fprintf(stderr, "math_probe: unknown function '%s'\n", name);
      return 2;
    }
    std::printf("%a\n", function(std::strtod(argument, nullptr)));
  }
  return 0;
}
