#include "function_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The list box sorts its entries; the picker relies on the sorted index being
// the table index.
TEST(FunctionTable, IsInTheOrderASortedListShowsIt) {
  for (int i = 1; i < FUNCTION_COUNT; ++i)
    EXPECT_LT(std::strcmp(function_table[i - 1], function_table[i]), 0)
        << function_table[i - 1] << " before " << function_table[i];
}

struct TemplateCase {
  const char* entry;
  const char* inserted;
};

// Every entry of the table, so that a changed entry or rule shows up here.
const TemplateCase TEMPLATE_CASES[FUNCTION_COUNT] = {
    {"abs(x)", "abs(0)"},          {"acos(x)", "acos(0)"},       {"asin(x)", "asin(0)"},
    {"atan(x)", "atan(0)"},        {"atan2(x,y)", "atan2(0,0)"}, {"cos(x)", "cos(0)"},
    {"e", "e"},                    {"exp(x)", "exp(0)"},         {"ln(x)", "ln(0)"},
    {"log(x,base)", "log(0,0)"},   {"log10(x)", "log10(0)"},     {"pi", "pi"},
    {"power(x,power)", "power(0,0)"}, {"sign(x)", "sign(0)"},    {"sin(x)", "sin(0)"},
    {"sqrt(x)", "sqrt(0)"},        {"tan(x)", "tan(0)"},         {"tanh(x)", "tanh(0)"},
};

TEST(MakeTemplate, TurnsEveryTableEntryIntoItsCall) {
  for (int i = 0; i < FUNCTION_COUNT; ++i) {
    EXPECT_STREQ(function_table[i], TEMPLATE_CASES[i].entry);
    EXPECT_STREQ(make_template(function_table[i]).text, TEMPLATE_CASES[i].inserted) << function_table[i];
  }
}

TEST(MakeTemplate, ReplacesOnlyLowerCaseXAndKeepsAtMost19Characters) {
  EXPECT_STREQ(make_template("max(x,X)").text, "ma0(0,X)");
  EXPECT_STREQ(make_template("abcdefghijklmnopqrstuvwxyz").text, "abcdefghijklmnopqrs");
  EXPECT_STREQ(make_template("").text, "");
}

TEST(IndexOfChar, GivesTheFirstOccurrenceOrMinusOne) {
  EXPECT_EQ(index_of_char("power(0,0)", '('), 5);
  EXPECT_EQ(index_of_char("(a)(b)", ')'), 2);
  EXPECT_EQ(index_of_char("(", '('), 0);
  EXPECT_EQ(index_of_char("pi", '('), -1);
  EXPECT_EQ(index_of_char("", ')'), -1);
  EXPECT_EQ(index_of_char("abc", '\0'), -1);
}

struct SelectionCase {
  const char* inserted;
  int start;
  int selected_start;
  int selected_end;
};

TEST(ArgumentSelection, CoversTheArgumentsOrFollowsAConstant) {
  const SelectionCase cases[] = {
      {"sin(0)", 0, 4, 5},      {"abs(0)", 7, 11, 12},  {"power(0,0)", 3, 9, 12},
      {"log10(0)", 0, 6, 7},    {"pi", 0, 2, 2},        {"e", 5, 6, 6},
  };
  for (const SelectionCase& c : cases) {
    TemplateSelection selection = argument_selection(c.inserted, c.start);
    EXPECT_EQ(selection.start, c.selected_start) << c.inserted << " at " << c.start;
    EXPECT_EQ(selection.end, c.selected_end) << c.inserted << " at " << c.start;
  }
}

}  // namespace
