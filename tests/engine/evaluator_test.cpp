#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "builtin_functions.h"
#include "calc_error.h"
#include "math/float_bits.h"
#include "parser.h"
#include "scratch_arena.h"

namespace calc {
namespace {

using math::detail::as_bits;

const double INF = std::numeric_limits<double>::infinity();
const std::uint64_t CREATED_NAN = 0xFFF8000000000000ull;
const std::uint64_t POSITIVE_NAN = 0x7FF8000000000000ull;

// The value of `input`; errors and "no tree" fail the calling test.
double value_of(const std::string& input, bool degrees = true) {
  scratch_arena.reset();
  Parser parser;
  double value = 0.0;
  bool has_tree = false;
  const char* message = run_trapped([&] {
    Node* tree = parser.parse(StringPtr::from_text(input.c_str()));
    has_tree = tree != nullptr;
    if (tree) value = tree->evaluate(degrees);
  });
  if (message) ADD_FAILURE() << input << ": " << message;
  else if (!has_tree) ADD_FAILURE() << input << ": no tree";
  return value;
}

std::string message_of(const std::string& input) {
  scratch_arena.reset();
  Parser parser;
  const char* message = run_trapped([&] {
    Node* tree = parser.parse(StringPtr::from_text(input.c_str()));
    if (tree) tree->evaluate(true);
  });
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
    {"1/0", true, INF}, {"-1/0", true, -INF}, {"-0", true, 0.0}, {"0*(0-1)", true, -0.0},
    {"sign(0*(0-1))", true, 0.0}, {"0.1+0.2", true, 0.1 + 0.2},
    {"pi", true, 3.141592653589793}, {"pi", false, 3.141592653589793}, {"e", true, 2.718281828459045},
    {"sin(180)", true, 0.0}, {"cos(90)", true, 0.0}, {"tan(180)", true, 0.0}, {"sin(-180)", true, 0.0},
    {"sin(1/0)", true, 0.0}, {"cos(0/0)", true, 0.0},
    {"acos(-1)", true, 180.0}, {"asin(1)", true, 90.0}, {"atan(1)", true, 45.0}, {"asin(-1)", true, -90.0},
    {"acos(1)", true, 0.0}, {"acos(-1)", false, 3.141592653589793}, {"atan(1/0)", false, 1.5707963267948966},
    {"atan2(0,1)", true, 90.0}, {"atan2(1,0)", true, 0.0}, {"atan2(-1,0)", true, 180.0},
    {"atan2(0,-1)", true, -90.0}, {"atan2(1,1)", true, 45.0}, {"atan2(0,0)", true, 0.0},
    {"atan2(0*(0-1),0)", true, 180.0}, {"atan2(0,0*(0-1))", true, -0.0},
    {"atan2(1/0,1/0)", false, 0.7853981633974483},
    {"log(8,2)", true, 3.0}, {"log(2,1)", true, INF}, {"log(8,0)", true, -0.0},
    {"ln(0)", true, -INF}, {"log10(0)", true, -INF}, {"ln(1/0)", true, INF},
    {"power(0,0)", true, 1.0}, {"power(-2,3)", true, -8.0}, {"power(-2,2)", true, 4.0}, {"power(0,-1)", true, INF},
    {"power(0*(0-1),-1)", true, -INF}, {"power(0*(0-1),3)", true, -0.0}, {"power(10,400)", true, INF},
    {"power(2,-1/0)", true, 0.0}, {"power(0.5,1/0)", true, 0.0}, {"power(-1/0,3)", true, -INF},
    {"power(-1/0,-3)", true, -0.0}, {"power(1/0,0)", true, 1.0}, {"power(2,10)", true, 1024.0},
    {"sqrt(0*(0-1))", true, -0.0}, {"sqrt(16)", true, 4.0}, {"abs(-1/0)", true, INF}, {"abs(-3)", true, 3.0},
    {"sign(-5)", true, -1.0}, {"sign(0)", true, 0.0}, {"sign(0/0)", true, 0.0}, {"sign(1e-300)", true, 1.0},
    {"exp(0)", true, 1.0}, {"exp(1)", true, 2.718281828459045}, {"exp(1000)", true, INF}, {"exp(-1000)", true, 0.0},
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
      {"0/0", CREATED_NAN},          {"1/0-1/0", CREATED_NAN},     {"0*(1/0)", CREATED_NAN},
      {"(1/0)/(1/0)", CREATED_NAN},  {"sqrt(-1)", CREATED_NAN},    {"sqrt(-1/0)", CREATED_NAN},
      {"ln(-1)", CREATED_NAN},       {"log10(-1)", CREATED_NAN},   {"asin(2)", CREATED_NAN},
      {"acos(-1/0)", CREATED_NAN},   {"power(-8,1/3)", CREATED_NAN}, {"log(1,1)", CREATED_NAN},
      {"log(0,0)", CREATED_NAN},     {"log(-2,10)", CREATED_NAN},  {"abs(0/0)", POSITIVE_NAN},
      {"abs(0/0)+1", POSITIVE_NAN},  {"2*abs(0/0)", POSITIVE_NAN}, {"exp(abs(0/0))", POSITIVE_NAN},
      {"power(abs(0/0),2)", POSITIVE_NAN}, {"atan(abs(0/0))", POSITIVE_NAN}, {"-abs(0/0)", POSITIVE_NAN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(as_bits(value_of(c.input)), c.bits) << c.input;
  }
}

TEST(Evaluator, AngleUnitsAndSnapping) {
  EXPECT_NEAR(value_of("sin(30)"), 0.5, 1e-16);
  EXPECT_NEAR(value_of("sin(30)", false), -0.98803162409286183, 1e-16);
  // Below the snap threshold only: these stay tiny non-zero numbers.
  EXPECT_NEAR(value_of("sin(360)"), -2.4492935982947064e-16, 1e-30);
  EXPECT_NEAR(value_of("cos(270)"), -1.8369701987210297e-16, 1e-30);
  EXPECT_NEAR(value_of("sin(540)"), 3.67e-16, 1e-18);
  EXPECT_NEAR(value_of("tan(90)"), 1.633123935319537e16, 1e3);
  EXPECT_EQ(snap_to_zero(-1.4e-16), 0.0);
  EXPECT_EQ(as_bits(snap_to_zero(-1.4e-16)), as_bits(0.0));
  EXPECT_EQ(snap_to_zero(1.5e-16), 1.5e-16);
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
      {"tanh(1)", "unknown function : \"tanh\""},
      {"SIN(1)", "unknown function : \"SIN\""},
      {"pi(2)", "unknown function : \"pi\""},
      {"foo(bar)", "unknown function : \"foo\""},
      {"sin(1,2)", "The function sin expects 1 variables"},
      {"sin()", "The function sin expects 1 variables"},
      {"sin(x,y)", "The function sin expects 1 variables"},
      {"log(8)", "The function log expects 2 variables"},
      {"power(1,2,3)", "The function power expects 2 variables"},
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

// The k-th function of the table costs k name comparisons, each a new arena
// String, so the cost grows along the table; a constant costs one or two.
TEST(Evaluator, NameLookupCostsOneStringPerComparison) {
  auto evaluation_bytes = [](const char* input) {
    scratch_arena.reset();
    Parser parser;
    volatile std::int32_t before = 0;  // read after an error's long jump
    run_trapped([&] {
      Node* tree = parser.parse(StringPtr::from_text(input));
      before = scratch_arena.used;
      tree->evaluate(true);
    });
    return scratch_arena.used - before;
  };
  const char* const table_order[] = {"abs(1)", "acos(1)", "asin(1)", "atan(1)", "atan2(1,1)",
                                     "cos(1)", "exp(1)",  "ln(1)",   "log(1,2)", "log10(1)",
                                     "power(1,1)", "sign(1)", "sin(1)", "sqrt(1)", "tan(1)"};
  std::int32_t previous = 0;
  for (const char* call : table_order) {
    const std::int32_t bytes = evaluation_bytes(call);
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
