#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>

#include "engine_test_support.h"

namespace {

using calc_test::calc;
using calc_test::repeat;

struct TextCase {
  const char* input;
  const char* result;
};

class ResultTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(ResultTexts, MatchTheWindowsResultBox) {
  EXPECT_EQ(calc(GetParam().input), GetParam().result) << "input: " << GetParam().input;
}

const TextCase TEXT_CASES[] = {
    // no expression, and a zero value
    {"", "0"},
    {"   ", "0"},
    {"// note", "0"},
    {"/* a */ /* b */", "0"},
    {"0", "0."},
    {"-0", "0."},
    {"0*(0-1)", "0."},
    // values
    {"5", "5."},
    {"-5", "-5."},
    {"1/3", "0.3333333333333"},
    {"2/3", "0.6666666666667"},
    {"pi", "3.14159265359"},
    {"0.1+0.2", "0.3"},
    {"1e12", "1000000000000"},
    {"1e13", "1.e+013"},
    {"0.05", "5.e-002"},
    {"sin(30)", "0.5"},
    {"sin(30)*2", "1."},
    {"log(8,2)", "3."},
    {"log10(1000)", "3."},
    {"sin(360)", "0."},
    {"tan(90)", "-1.#IND"},
    {"tanh(1)", "0.7615941559558"},
    {"exp(1)", "2.718281828459"},
    // non-finite values
    {"1/0", "1.#INF"},
    {"-1/0", "-1.#INF"},
    {"0/0", "-1.#IND"},
    {"abs(0/0)", "1.#QNAN"},
    {"sqrt(-1)", "-1.#IND"},
    // messages
    {"5%2", "Unsupported char :\"%\""},
    {"#", "Unsupported char :\"#\""},
    {"1 2", "Invalid expression"},
    {"x+1", "variable \"x\" unknown"},
    {"TANH(1)", "unknown function : \"TANH\""},
    {"sin(1,2)", "The function sin expects 1 variables"},
    {"1e", "Invalid expression"},
};

INSTANTIATE_TEST_SUITE_P(Calculate, ResultTexts, ::testing::ValuesIn(TEXT_CASES));

TEST(Calculate, DegreesFlagSelectsTheAngleUnit) {
  EXPECT_EQ(calc("sin(30)", true), "0.5");
  EXPECT_EQ(calc("sin(30)", false), "-0.9880316240929");
  EXPECT_EQ(calc("acos(-1)", false), "3.14159265359");
}

// A message longer than the 199 characters of the field keeps its beginning
// and its end around "...".
TEST(Calculate, LongMessagesAreCutToFitTheField) {
  const std::string name = repeat("abcdefghij", 100);
  const std::string full = "variable \"" + name + "\" unknown";
  const std::string shown = calc(name);
  ASSERT_EQ(shown.size(), 199u);
  EXPECT_EQ(shown.substr(0, 150), full.substr(0, 150));
  EXPECT_EQ(shown.substr(150, 3), "...");
  EXPECT_EQ(shown.substr(153), full.substr(full.size() - 46));

  const std::string function = repeat("f", 500) + "(1)";
  const std::string call_shown = calc(function);
  EXPECT_EQ(call_shown.size(), 199u);
  EXPECT_EQ(call_shown.substr(0, 20), "unknown function : \"");
  EXPECT_EQ(call_shown.substr(call_shown.size() - 4), "fff\"");

  // Exactly 199 characters fit without any cut.
  const std::string fits(199 - std::strlen("variable \"\" unknown"), 'q');
  EXPECT_EQ(calc(fits), "variable \"" + fits + "\" unknown");
}

TEST(Calculate, ExhaustingTheArenaLeavesTheNextCalculationIntact) {
  EXPECT_EQ(calc(repeat("1+", 4999) + "1"), "expression too complex");
  EXPECT_EQ(calc("1+2*3"), "7.");
  EXPECT_EQ(calc(repeat("(", 9999)), "expression too complex");
  EXPECT_EQ(calc("sin(30)"), "0.5");
}

// The input ends at its NUL, or after 9999 characters where the field holds
// none: the last three bytes of a field of blanks decide. Reading one byte
// more takes the "5"; one fewer loses the "7".
TEST(Calculate, InputEndsAtItsNulOrAfter9999Characters) {
  const struct {
    char last_three[3];
    const char* result;
  } cases[] = {{{' ', '7', '5'}, "7."}, {{'7', '\0', '5'}, "7."}};
  for (const auto& c : cases) {
    CalcRequest request;
    std::memset(request.input, ' ', sizeof request.input);
    std::memcpy(request.input + sizeof request.input - 3, c.last_three, 3);
    // A NUL just past the field (the empty result) must not end the text.
    std::memset(request.result, 0, sizeof request.result);
    request.degrees = 1;
    request.calculate();
    EXPECT_STREQ(request.result, c.result) << "last three bytes: " << std::string(c.last_three, 3);
  }
}

// The window copies the box's characters without a NUL of their own: the
// new request's cleared input ends the text, whatever its memory held.
TEST(Calculate, TextCopiedIntoANewRequestEndsWhereItsCharactersEnd) {
  alignas(CalcRequest) static unsigned char memory[sizeof(CalcRequest)];
  std::memset(memory, '9', sizeof memory);
  CalcRequest* request = ::new (memory) CalcRequest;
  std::memcpy(request->input, "1+2", 3);
  request->degrees = 1;
  request->calculate();
  EXPECT_STREQ(request->result, "3.");
}

}  // namespace
