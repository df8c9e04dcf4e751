// Where "expression too complex" starts, for each deep shape of input: the
// rows of tests/data/deep_inputs.txt, whose header says why they matter.
#include <gtest/gtest.h>

#include "deep_inputs.h"
#include "engine_test_support.h"

namespace {

using calc_test::calc;

const char TOO_COMPLEX[] = "expression too complex";

class ArenaLimits : public ::testing::TestWithParam<DeepInput> {};

TEST_P(ArenaLimits, LargestAdmittedInputAndOneMore) {
  const DeepInput& shape = GetParam();
  EXPECT_EQ(calc(shape.build(shape.largest)), shape.result) << shape.name << ", n = " << shape.largest;
  EXPECT_EQ(calc(shape.build(shape.largest + 1)), TOO_COMPLEX) << shape.name << ", n = " << shape.largest + 1;
}

INSTANTIATE_TEST_SUITE_P(Engine, ArenaLimits, ::testing::ValuesIn(deep_inputs()));

// The patterns build what their rows say.
TEST(DeepInputs, PatternsBuildTheirInputs) {
  EXPECT_EQ(deep_input("left-nested sum").build(3), "1+1+1+1");
  EXPECT_EQ(deep_input("closed nested calls").build(2), "sin(sin(1))");
  EXPECT_EQ(deep_input("long argument list").build(2), "atan2(1,1,1)");
  EXPECT_EQ(deep_input("nested unknown calls, then blanks").build(2).size(), 2u * 340 + 1 + 340 + 2);
  EXPECT_EQ(deep_input("sum of decimals").build(3), sum_of_terms(3));
}

}  // namespace
