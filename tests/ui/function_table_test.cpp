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
    EXPECT_LT(std::strcmp(function_table[i - 1].shown, function_table[i].shown), 0)
        << function_table[i - 1].shown << " before " << function_table[i].shown;
}

struct Builtin {
  const char* name;
  bool is_function;
  int arity;
  const char* picker_entry;
  const char* inserted;
};

const Builtin BUILTINS[] = {
#define CALC_FUNCTION(name, arity, computed_by, picker_entry, inserted) {name, true, arity, picker_entry, inserted},
#define CALC_CONSTANT(name, value, picker_entry, inserted) {name, false, 0, picker_entry, inserted},
#include "calc_builtins.h"
};

// name(0,...,0) with one 0 per argument, or the constant's name.
std::string call_with_zeros(const Builtin& builtin) {
  std::string call = builtin.name;
  if (!builtin.is_function) return call;
  for (int i = 0; i < builtin.arity; ++i) call += i == 0 ? "(0" : ",0";
  return call + ")";
}

// How the picker lists a built-in: its name, and for a function as many
// arguments as it takes.
bool names_with_arity(const std::string& entry, const Builtin& builtin) {
  if (!builtin.is_function) return entry == builtin.name;
  const std::string head = std::string(builtin.name) + "(";
  if (entry.compare(0, head.size(), head) != 0 || entry.back() != ')') return false;
  int commas = 0;
  for (char c : entry) commas += c == ',';
  return commas + 1 == builtin.arity;
}

// Each built-in appears once in the picker, listed by its own name and arity,
// and choosing it inserts a call of that built-in with every argument 0.
TEST(FunctionTable, ListsEveryBuiltinOnceWithACallOfItself) {
  for (const Builtin& builtin : BUILTINS) {
    int listed = 0;
    for (const FunctionEntry& entry : function_table) {
      if (std::strcmp(entry.shown, builtin.picker_entry) != 0) continue;
      ++listed;
      EXPECT_STREQ(entry.inserted, builtin.inserted) << builtin.name;
    }
    EXPECT_EQ(listed, 1) << builtin.name;
    EXPECT_TRUE(names_with_arity(builtin.picker_entry, builtin)) << builtin.name << ": " << builtin.picker_entry;
    EXPECT_EQ(builtin.inserted, call_with_zeros(builtin)) << builtin.name;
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
TEST(FunctionTable, EveryTemplateIsACalculationInBothUnits) {
  CalcRequest request;
  for (const FunctionEntry& entry : function_table) {
    const std::string inserted = entry.inserted;
    for (bool degrees : {true, false}) {
      const std::string result = calculate_text(request, inserted.data(), inserted.size(), degrees);
      EXPECT_TRUE(is_value(result)) << inserted << (degrees ? " in degrees: " : " in radians: ") << result;
    }
  }
}

struct SelectionCase {
  const char* inserted;
  int start;
  int selected_start;
  int selected_end;
};

TEST(ArgumentSelection, CoversTheArgumentsOrFollowsAConstant) {
  const SelectionCase cases[] = {
      {"sin(0)", 0, 4, 5},   {"abs(0)", 7, 11, 12}, {"power(0,0)", 3, 9, 12},
      {"log10(0)", 0, 6, 7}, {"pi", 0, 2, 2},       {"e", 5, 6, 6},
  };
  for (const SelectionCase& c : cases) {
    TemplateSelection selection = argument_selection(c.inserted, c.start);
    EXPECT_EQ(selection.start, c.selected_start) << c.inserted << " at " << c.start;
    EXPECT_EQ(selection.end, c.selected_end) << c.inserted << " at " << c.start;
  }
}

}  // namespace
