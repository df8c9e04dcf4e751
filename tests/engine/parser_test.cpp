#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine_test_support.h"

namespace calc {
namespace {

// "no tree", the tree's value (degrees) printed with %.17g, or the message.
std::string outcome(const std::string& input) {
  double value = 0.0;
  bool has_tree;
  if (const char* message = calc_test::FreshParse().evaluate(input, true, value, has_tree)) return message;
  if (!has_tree) return "no tree";
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

struct ParseCase {
  const char* input;
  const char* outcome;
};

class ParserTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParserTable, ParsesWithTheLanguagesLeniencies) {
  EXPECT_EQ(outcome(GetParam().input), GetParam().outcome) << "input: " << GetParam().input;
}

const ParseCase PARSE_CASES[] = {
    // no expression
    {"", "no tree"},
    {"  ", "no tree"},
    {"(", "no tree"},
    {"()", "no tree"},
    {"((", "no tree"},
    {"-", "no tree"},
    {"+", "no tree"},
    {"++", "no tree"},
    {"-()", "no tree"},
    {"/* only */", "no tree"},
    // an operator without a right operand is dropped
    {"2*", "2"},
    {"2+", "2"},
    {"3-", "3"},
    {"2*-", "2"},
    {"1+()", "1"},
    {"(1+)", "1"},
    {"2*(", "2"},
    // misplaced tokens
    {"2*)", "Invalid expression"},
    {"2+*3", "Invalid expression"},
    {"**2", "Invalid expression"},
    {")", "Invalid expression"},
    {"1)", "Invalid expression"},
    {"(1))", "Invalid expression"},
    {"()+1", "Invalid expression"},
    {"()*2", "Invalid expression"},
    {"()/2", "Invalid expression"},
    {"2+()*3", "Invalid expression"},
    {"-)", "Invalid expression"},
    {"1,2", "Invalid expression"},
    {"f(,1)", "Invalid expression"},
    {"f(1,,2)", "Invalid expression"},
    {"f(,)", "Invalid expression"},
    // missing closing parentheses at the end
    {"(1+2", "3"},
    {"(((1", "1"},
    {"2*(3", "6"},
    {"sin(90", "1"},
    {"atan2(1,(0", "0"},
    // the token after a parenthesized sum is consumed unchecked
    {"(1 2", "1"},
    {"(1 x", "1"},
    {"(1 2)", "Invalid expression"},
    {"(1,2)", "Invalid expression"},
    {"f((1,2))", "Invalid expression"},
    {"sin(90 2", "1"},
    {"sin(1 2)", "Invalid expression"},
    {"f(1 2,3)", "Invalid expression"},
    {"f(1,2 3)", "Invalid expression"},
    // argument lists: a trailing comma is ignored, "f()" has no arguments
    {"atan2(1,0,)", "0"},
    {"sin(90,)", "1"},
    {"sin()", "The function sin expects 1 variables"},
    {"sin(", "The function sin expects 1 variables"},
    {"sin(cos(", "The function cos expects 1 variables"},
    {"log(8,(2", "3"},
    // juxtaposition is never a product or a call
    {"1 2", "Invalid expression"},
    {"2pi", "Invalid expression"},
    {"2(3)", "Invalid expression"},
    {"1(", "Invalid expression"},
    {"sin 1", "Invalid expression"},
    {"x y", "Invalid expression"},
    {"f(1)(2)", "Invalid expression"},
    // precedence and associativity
    {"1-2-3", "-4"},
    {"8/2/2", "2"},
    {"1+2*3", "7"},
    {"-2*3", "-6"},
    {"2*-3", "-6"},
    {"2--3", "5"},
    {"--2", "2"},
    {"+-+1", "-1"},
    {"2*3+4*5", "26"},
    {"(2+3)*4", "20"},
    {"-(2+3)", "-5"},
    // '=' is skipped like a blank
    {"=5", "5"},
    {"2=3", "Invalid expression"},
    // tokenizing comes first
    {"1 2 #", "Unsupported char :\"#\""},
};

INSTANTIATE_TEST_SUITE_P(Parser, ParserTable, ::testing::ValuesIn(PARSE_CASES));

TEST(Parser, PrefixSignsAreZeroPlusOrMinusX) {
  calc_test::FreshParse fresh;
  ASSERT_EQ(fresh.tokenize("-x"), nullptr);
  Node* const x_token = fresh.token(1);
  Node* tree;
  ASSERT_EQ(fresh.parse_tokens(tree), nullptr);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->kind, MINUS);
  const Node& zero = *static_cast<const Node*>(tree->left.ptr);
  EXPECT_EQ(zero.kind, NUMBER);
  const Node& x = *static_cast<const Node*>(tree->right.ptr);
  EXPECT_EQ(x.kind, IDENTIFIER);
  // Leaves are the token objects themselves.
  EXPECT_EQ(&x, x_token);
}

TEST(Parser, CallTakesOverTheIdentifiersNameAndKeepsArgumentOrder) {
  calc_test::FreshParse fresh;
  ASSERT_EQ(fresh.tokenize("f(1,2,3"), nullptr);
  const Node& identifier = *fresh.token(0);
  const Node* const numbers[] = {fresh.token(2), fresh.token(4), fresh.token(6)};
  Node* tree;
  ASSERT_EQ(fresh.parse_tokens(tree), nullptr);
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->kind, FUNC);
  EXPECT_EQ(tree->left.ptr, identifier.left.ptr);
  const ObjectList& arguments = *static_cast<const ObjectList*>(tree->right.ptr);
  ASSERT_EQ(arguments.count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(static_cast<const Node*>(arguments.get(i)), numbers[i]) << i;
  }
}

// The list of a call is the one the last argument's level made, and it
// takes its slots as if each argument were put in front of the list of
// those after it: the arena holds the same bytes as that rule's steps,
// taken with the list's own operations, for every length with and without
// a trailing comma after at least one argument. Putting an item in front
// doubles the slots at the same counts as pushing it, so the reference
// pushes.
TEST(Parser, ArgumentListTakesTheBytesOfPuttingEachArgumentInFront) {
  for (int count = 0; count <= 40; ++count) {
    for (const bool trailing_comma : {false, true}) {
      if (count == 0 && trailing_comma) continue;  // "f(,)" is no call
      std::string text = "f(";
      for (int i = 0; i < count; ++i) text += std::string(i ? "," : "") + std::to_string(i);
      if (trailing_comma) text += ",";
      text += ")";
      const std::int32_t expected_bytes = [&] {
        calc_test::FreshParse reference;
        reference.tokenize(text);
        const int levels = count == 0 ? 1 : count + (trailing_comma ? 1 : 0);
        ObjectList* last = nullptr;
        for (int level = 0; level < levels; ++level) last = ObjectList::make();
        for (int i = 0; i < count; ++i) last->push(reference.token(2 + 2 * i));
        return scratch_arena.used;
      }();

      calc_test::FreshParse fresh;
      ASSERT_EQ(fresh.tokenize(text), nullptr) << text;
      std::vector<const Node*> numbers;
      for (int i = 0; i < count; ++i) numbers.push_back(fresh.token(2 + 2 * i));
      Node* tree;
      ASSERT_EQ(fresh.parse_tokens(tree), nullptr) << text;
      EXPECT_EQ(scratch_arena.used, expected_bytes + static_cast<std::int32_t>(sizeof(Node)))
          << text;  // + the FUNC Node
      const ObjectList& arguments = *static_cast<const ObjectList*>(tree->right.ptr);
      ASSERT_EQ(arguments.count(), count) << text;  // the count sets the capacity too
      for (int i = 0; i < count; ++i) EXPECT_EQ(arguments.get(i), numbers[i]) << text << " argument " << i;
    }
  }
}

}  // namespace
}  // namespace calc
