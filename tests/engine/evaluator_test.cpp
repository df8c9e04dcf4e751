#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine_test_support.h"
#include "evaluation/builtin_functions.h"
#include "math/double_bits.h"

namespace calc {
namespace {

const double INF = std::numeric_limits<double>::infinity();
const std::uint64_t CREATED_NAN = 0xFFF8000000000000ull;
const std::uint64_t POSITIVE_NAN = 0x7FF8000000000000ull;

// The value of `input`; errors and "no tree" fail the calling test.
double value_of(const std::string& input, bool degrees = true) {
  double value = 0.0;
  bool has_tree;
  const char* message = calc_test::FreshParse().evaluate(input, degrees, value, has_tree);
  if (message)
    ADD_FAILURE() << input << ": " << message;
  else if (!has_tree)
    ADD_FAILURE() << input << ": no tree";
  return value;
}

std::string message_of(const std::string& input) {
  double value;
  bool has_tree;
  const char* message = calc_test::FreshParse().evaluate(input, true, value, has_tree);
  return message ? message : "no error";
}

// Exact results: compared bit for bit, so the sign of zeros and NaNs counts.
struct ExactCase {
  const char* input;
  bool degrees;
  double expected;
};

class ExactValues : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactValues, AreBitForBit) {
  const ExactCase& c = GetParam();
  EXPECT_EQ(as_bits(value_of(c.input, c.degrees)), as_bits(c.expected))
      << c.input << (c.degrees ? " (degrees)" : " (radians)") << " gave " << value_of(c.input, c.degrees);
}

const ExactCase EXACT_CASES[] = {
    {"1/0", true, INF},
    {"-1/0", true, -INF},
    {"-0", true, 0.0},
    {"0*(0-1)", true, -0.0},
    {"sign(0*(0-1))", true, 0.0},
    {"0.1+0.2", true, 0.1 + 0.2},
    {"pi", true, 3.141592653589793},
    {"pi", false, 3.141592653589793},
    {"e", true, 2.718281828459045},
    {"sin(180)", true, 0.0},
    {"cos(90)", true, 0.0},
    {"tan(180)", true, 0.0},
    {"sin(-180)", true, 0.0},
    {"sin(1/0)", true, 0.0},
    {"cos(0/0)", true, 0.0},
    {"tan(-1/0)", true, 0.0},
    // Degrees are reduced exactly: the exact values come out exact.
    {"sin(360)", true, 0.0},
    {"cos(270)", true, 0.0},
    {"sin(540)", true, 0.0},
    {"cos(450)", true, 0.0},
    {"sin(-360)", true, 0.0},
    {"tan(-180)", true, 0.0},
    {"tan(1e300)", true, 0.0},
    {"sin(1e308)", true, -0.898794046299167},
    {"sin(90)", true, 1.0},
    {"sin(-270)", true, 1.0},
    {"cos(180)", true, -1.0},
    {"cos(-540)", true, -1.0},
    {"cos(720)", true, 1.0},
    {"sin(30)", true, 0.5},
    {"sin(150)", true, 0.5},
    {"sin(-30)", true, -0.5},
    {"cos(60)", true, 0.5},
    {"cos(240)", true, -0.5},
    {"tan(45)", true, 1.0},
    {"tan(135)", true, -1.0},
    {"tan(-45)", true, -1.0},
    {"tan(225)", true, 1.0},
    // Radians are not: sin(pi) is 1.2e-16, snapped.
    {"sin(pi)", false, 0.0},
    {"sin(pi/4)-cos(pi/4)", false, -1.1102230246251565e-16},
    // The snap: below 1.5e-16 (here the double just below it) a result
    // becomes +0; from 1.5e-16 on it stays.
    {"sin(1.4999999999999997e-16)", false, 0.0},
    {"sin(-1.4e-16)", false, 0.0},
    {"tan(-1.4e-16)", false, 0.0},
    {"sin(1.5e-16)", false, 1.5e-16},
    {"tan(-1.5e-16)", false, -1.5e-16},
    {"tanh(0)", true, 0.0},
    {"tanh(0*(0-1))", true, -0.0},
    {"tanh(1/0)", true, 1.0},
    {"tanh(-1/0)", true, -1.0},
    {"tanh(30)", true, 1.0},
    {"tanh(1e-300)", true, 1e-300},
    {"tanh(30)", false, 1.0},
    {"acos(-1)", true, 180.0},
    {"asin(1)", true, 90.0},
    {"atan(1)", true, 45.0},
    {"asin(-1)", true, -90.0},
    {"acos(1)", true, 0.0},
    {"acos(-1)", false, 3.141592653589793},
    {"atan(1/0)", false, 1.5707963267948966},
    {"atan2(0,1)", true, 90.0},
    {"atan2(1,0)", true, 0.0},
    {"atan2(-1,0)", true, 180.0},
    {"atan2(0,-1)", true, -90.0},
    {"atan2(1,1)", true, 45.0},
    {"atan2(0,0)", true, 0.0},
    {"atan2(0*(0-1),0)", true, 180.0},
    {"atan2(0,0*(0-1))", true, -0.0},
    {"atan2(1/0,1/0)", false, 0.7853981633974483},
    {"log(8,2)", true, 3.0},
    {"log(2,1)", true, INF},
    {"log(8,0)", true, -0.0},
    {"ln(0)", true, -INF},
    {"log10(0)", true, -INF},
    {"ln(1/0)", true, INF},
    {"power(0,0)", true, 1.0},
    {"power(-2,3)", true, -8.0},
    {"power(-2,2)", true, 4.0},
    {"power(0,-1)", true, INF},
    {"power(0*(0-1),-1)", true, -INF},
    {"power(0*(0-1),3)", true, -0.0},
    {"power(10,400)", true, INF},
    {"power(2,-1/0)", true, 0.0},
    {"power(0.5,1/0)", true, 0.0},
    {"power(-1/0,3)", true, -INF},
    {"power(-1/0,-3)", true, -0.0},
    {"power(1/0,0)", true, 1.0},
    {"power(2,10)", true, 1024.0},
    {"sqrt(0*(0-1))", true, -0.0},
    {"sqrt(16)", true, 4.0},
    {"abs(-1/0)", true, INF},
    {"abs(-3)", true, 3.0},
    {"sign(-5)", true, -1.0},
    {"sign(0)", true, 0.0},
    {"sign(0/0)", true, 0.0},
    {"sign(1e-300)", true, 1.0},
    {"exp(0)", true, 1.0},
    {"exp(1)", true, 2.718281828459045},
    {"exp(1000)", true, INF},
    {"exp(-1000)", true, 0.0},
    {"exp(710)*exp(-10)", true, INF},
};

INSTANTIATE_TEST_SUITE_P(Evaluator, ExactValues, ::testing::ValuesIn(EXACT_CASES));

// Every NaN the evaluator makes is FFF8000000000000; abs clears its sign, and
// a NaN operand passes through every later operation unchanged.
TEST(Evaluator, NanConvention) {
  const struct {
    const char* input;
    std::uint64_t bits;
  } cases[] = {
      {"0/0", CREATED_NAN},
      {"1/0-1/0", CREATED_NAN},
      {"0*(1/0)", CREATED_NAN},
      {"(1/0)/(1/0)", CREATED_NAN},
      {"sqrt(-1)", CREATED_NAN},
      {"sqrt(-1/0)", CREATED_NAN},
      {"ln(-1)", CREATED_NAN},
      {"log10(-1)", CREATED_NAN},
      {"asin(2)", CREATED_NAN},
      {"acos(-1/0)", CREATED_NAN},
      {"power(-8,1/3)", CREATED_NAN},
      {"log(1,1)", CREATED_NAN},
      {"log(0,0)", CREATED_NAN},
      {"log(-2,10)", CREATED_NAN},
      {"abs(0/0)", POSITIVE_NAN},
      {"abs(0/0)+1", POSITIVE_NAN},
      {"2*abs(0/0)", POSITIVE_NAN},
      {"exp(abs(0/0))", POSITIVE_NAN},
      {"power(abs(0/0),2)", POSITIVE_NAN},
      {"atan(abs(0/0))", POSITIVE_NAN},
      {"-abs(0/0)", POSITIVE_NAN},
      // tan at the odd multiples of 90 degrees is undefined, and not snapped.
      {"tan(90)", CREATED_NAN},
      {"tan(-90)", CREATED_NAN},
      {"tan(270)", CREATED_NAN},
      {"tan(90+360*1e6)", CREATED_NAN},
      {"tan(9e15+90)", CREATED_NAN},
      {"tanh(0/0)", CREATED_NAN},
      {"tanh(abs(0/0))", POSITIVE_NAN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(as_bits(value_of(c.input)), c.bits) << c.input;
  }
}

TEST(Evaluator, AngleUnitsAndSnapping) {
  EXPECT_NEAR(value_of("sin(30)", false), -0.98803162409286183, 1e-16);
  // In radians the argument is a double: the results near pi/2 and pi are
  // those of the double, which is not quite there.
  EXPECT_NEAR(value_of("tan(pi/2)", false), 1.633123935319537e16, 1e3);
  EXPECT_EQ(value_of("cos(pi/2)", false), 0.0);  // 6.1e-17, below the snap
}

// What the user sees in the default Degrees mode (and the radian results
// that stay as they were).
TEST(Evaluator, TrigonometryTexts) {
  const struct {
    const char* input;
    bool degrees;
    const char* text;
  } cases[] = {
      {"sin(360)", true, "0."},
      {"cos(270)", true, "0."},
      {"sin(540)", true, "0."},
      {"tan(90)", true, "-1.#IND"},
      {"tan(-270)", true, "-1.#IND"},
      {"sin(1e6)", true, "-0.9848077530122"},
      {"sin(1e22)", true, "-0.9848077530122"},
      {"cos(89.999999)", true, "1.745329247588e-008"},
      {"sin(30)", true, "0.5"},
      {"tan(45)", true, "1."},
      {"tan(135)", true, "-1."},
      {"sin(30)-0.5", true, "0."},
      {"tan(89.9999999999999)", true, "5.75976007288e+014"},
      {"tanh(0)", true, "0."},
      {"tanh(1)", true, "0.7615941559558"},
      {"tanh(-2)", false, "-0.9640275800758"},
      {"sin(30)", false, "-0.9880316240929"},
      {"sin(pi)", false, "0."},
      {"sin(pi/4)-cos(pi/4)", false, "-1.110223024625e-016"},
      {"tan(pi/2)", false, "1.63312393532e+016"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(calc_test::calc(c.input, c.degrees), c.text) << c.input << (c.degrees ? " (degrees)" : " (radians)");
  }
}

// pi is a plain constant; it must be what the typed literal gives.
TEST(Evaluator, PiIsTheConversionOfItsLiteral) {
  EXPECT_EQ(as_bits(value_of("pi")), as_bits(value_of("3.1415926535897932384626433832795")));
}

TEST(Evaluator, NameErrors) {
  const struct {
    const char* input;
    const char* message;
  } cases[] = {
      {"x+1", "variable \"x\" unknown"},
      {"PI", "variable \"PI\" unknown"},
      {"E", "variable \"E\" unknown"},
      {"sin", "variable \"sin\" unknown"},
      {"TANH(1)", "unknown function : \"TANH\""},
      {"tanh2(1)", "unknown function : \"tanh2\""},
      {"SIN(1)", "unknown function : \"SIN\""},
      {"pi(2)", "unknown function : \"pi\""},
      {"foo(bar)", "unknown function : \"foo\""},
      {"sin(1,2)", "The function sin expects 1 variables"},
      {"sin()", "The function sin expects 1 variables"},
      {"sin(x,y)", "The function sin expects 1 variables"},
      {"log(8)", "The function log expects 2 variables"},
      {"power(1,2,3)", "The function power expects 2 variables"},
      {"tanh(1,2)", "The function tanh expects 1 variables"},
      {"tanh()", "The function tanh expects 1 variables"},
      {"sin(log(8))", "The function log expects 2 variables"},
      // Evaluation order decides which of two failures is reported.
      {"foo+bar", "variable \"bar\" unknown"},
      {"foo-bar", "variable \"foo\" unknown"},
      {"foo*bar", "variable \"bar\" unknown"},
      {"foo/bar", "variable \"foo\" unknown"},
      {"atan2(foo,bar)", "variable \"bar\" unknown"},
      {"log(foo,bar)", "variable \"foo\" unknown"},
      {"power(foo,bar)", "variable \"foo\" unknown"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(message_of(c.input), c.message) << c.input;
  }
}

// The functions of the table of built-ins, in its order.
const struct {
  const char* name;
  int arity;
} TABLE_FUNCTIONS[] = {
#define CALC_FUNCTION(name, arity, computed_by, picker_entry, inserted) {name, arity},
#include "evaluation/builtins.def"
};

// The k-th function of the table costs k name comparisons, each a new arena
// String, so the cost grows along the table; a constant costs one or two.
TEST(Evaluator, NameLookupCostsOneStringPerComparison) {
  auto evaluation_bytes = [](const char* input) {
    calc_test::FreshParse fresh;
    Node* tree;
    fresh.parse(input, tree);
    const std::int32_t before = scratch_arena.used;
    fresh.trapped([&] { tree->evaluate(true); });
    return scratch_arena.used - before;
  };
  std::int32_t previous = 0;
  for (const auto& function : TABLE_FUNCTIONS) {
    std::string call = function.name;
    for (int i = 0; i < function.arity; ++i) call += i == 0 ? "(1" : ",1";
    call += ")";
    const std::int32_t bytes = evaluation_bytes(call.c_str());
    EXPECT_GT(bytes, previous + 16) << call;
    previous = bytes;
  }
  EXPECT_GE(evaluation_bytes("abs(1)"), 16 + 4);
  EXPECT_LT(evaluation_bytes("abs(1)"), 2 * 16);
  EXPECT_LT(evaluation_bytes("pi"), 2 * 16);
  EXPECT_GT(evaluation_bytes("e"), 2 * 16);
}

}  // namespace
}  // namespace calc
