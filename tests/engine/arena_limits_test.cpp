// Where "expression too complex" starts, for each deep shape of input. The
// limits follow from the arena's cost rule (scratch_arena.h): a change in
// what any step of the lexer, parser or evaluator allocates moves one of
// them, and that is a change the user can see.
#include <gtest/gtest.h>

#include <string>

#include "engine_test_support.h"
#include "sum_terms.h"

namespace {

using calc_test::calc;
using calc_test::repeat;

const char TOO_COMPLEX[] = "expression too complex";

struct DeepShape {
  const char* name;
  std::string (*build)(int n);
  int largest;             // the largest n the arena admits
  const char* result;      // what that input gives
};

const DeepShape SHAPES[] = {
    {"sum of ones", [](int n) { return repeat("1+", n - 1) + "1"; }, 486, "486."},
    {"sum of decimals", sum_of_terms, 475, "112764.7"},
    {"nested parentheses", [](int n) { return repeat("(", n) + "1" + repeat(")", n); }, 674, "1."},
    {"unclosed parentheses", [](int n) { return repeat("(", n) + "1"; }, 1348, "1."},
    {"nested calls", [](int n) { return repeat("sin(", n) + "1" + repeat(")", n); }, 165, "0."},
    {"prefix signs", [](int n) { return repeat("-", n) + "1"; }, 639, "-1."},
    {"unknown variable after a sum", [](int n) { return repeat("1+", n) + "x"; }, 483, "variable \"x\" unknown"},
    {"unknown function after a sum", [](int n) { return repeat("1+", n) + "f(1)"; }, 480, "unknown function : \"f\""},
    {"sum of six-letter names", [](int n) { return repeat("abcdef+", n - 1) + "abcdef"; }, 512,
     "variable \"abcdef\" unknown"},
    {"unknown variable in nested calls", [](int n) { return repeat("sin(", n) + "x" + repeat(")", n); }, 164,
     "variable \"x\" unknown"},
    {"unknown function in nested calls", [](int n) { return repeat("sin(", n) + "f(1)" + repeat(")", n); }, 163,
     "unknown function : \"f\""},
    {"nested unknown calls", [](int n) { return repeat("f(", n) + "1" + repeat(")", n); }, 340,
     "unknown function : \"f\""},
    // Here the lookup of the outer name decides: an unknown name is compared
    // with all sixteen built-in names (with fifteen, 1984 blanks fitted).
    {"nested unknown calls, then blanks",
     [](int n) { return repeat("f(", 340) + "1" + repeat(")", 340) + std::string(n, ' '); }, 1960,
     "unknown function : \"f\""},
    {"nested tanh calls", [](int n) { return repeat("tanh(", n) + "1" + repeat(")", n); }, 145, "0.100947077963"},
};

class ArenaLimits : public ::testing::TestWithParam<DeepShape> {};

TEST_P(ArenaLimits, LargestAdmittedInputAndOneMore) {
  const DeepShape& shape = GetParam();
  EXPECT_EQ(calc(shape.build(shape.largest)), shape.result) << shape.name << ", n = " << shape.largest;
  EXPECT_EQ(calc(shape.build(shape.largest + 1)), TOO_COMPLEX) << shape.name << ", n = " << shape.largest + 1;
}

INSTANTIATE_TEST_SUITE_P(Engine, ArenaLimits, ::testing::ValuesIn(SHAPES));

}  // namespace
