#include "function_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calculate_text.h"

namespace {

// The list box sorts its entries; the picker relies on the sorted index being
// the table index.
TEST(FunctionTable, IsInTheOrderASortedListShowsIt) {
  for (int i = 1; i < FUNCTION_COUNT; ++i)
    EXPECT_LT(std::strcmp(function_table[i - 1], function_table[i]), 0)
        << function_table[i - 1] << " before " << function_table[i];
}

std::string name_of(const std::string& call) { return call.substr(0, call.find('(')); }

int argument_count(const std::string& call) {
  if (call.find('(') == std::string::npos) return 0;
  int commas = 0;
  for (char c : call) commas += c == ',';
  return commas + 1;
}

// The call a template inserts keeps its entry's name and arity, with every
// argument 0; a constant goes in as it is.
TEST(MakeTemplate, KeepsEachEntrysNameAndArityWithZeroArguments) {
  for (const char* entry : function_table) {
    const std::string inserted = make_template(entry).text;
    const int arity = argument_count(entry);
    std::string expected = name_of(entry);
    for (int i = 0; i < arity; ++i) expected += i == 0 ? "(0" : ",0";
    if (arity > 0) expected += ")";
    EXPECT_EQ(inserted, expected) << entry;
  }
}

// A result the engine gives for a value starts with its digits or sign
// ("0.", "-1.#INF"); its messages start with a word.
bool is_value(const std::string& result) {
  const std::size_t digit = result[0] == '-' ? 1 : 0;
  return digit < result.size() && result[digit] >= '0' && result[digit] <= '9';
}

// Every template the picker inserts is a call the engine knows, with the
// arguments it expects, in both angle units.
TEST(MakeTemplate, EveryTemplateIsACalculationInBothUnits) {
  CalcRequest request;
  for (const char* entry : function_table) {
    const std::string inserted = make_template(entry).text;
    for (bool degrees : {true, false}) {
      const std::string result = calculate_text(request, inserted.data(), inserted.size(), degrees);
      EXPECT_TRUE(is_value(result)) << inserted << (degrees ? " in degrees: " : " in radians: ") << result;
    }
  }
}

TEST(MakeTemplate, KeepsAtMost19Characters) {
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
