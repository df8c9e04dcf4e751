// The functions and constants that the picker offers, and the ready-to-edit
// call that choosing one of them inserts: the picker's columns of the
// engine's table of built-ins.
#pragma once

#include <array>

enum : int { FUNCTION_ENTRY_SIZE = 20 };

struct FunctionEntry {
  char shown[FUNCTION_ENTRY_SIZE];     // the list's text
  char inserted[FUNCTION_ENTRY_SIZE];  // what choosing it inserts
};

// One entry per built-in.
constexpr int FUNCTION_COUNT = 0
#define CALC_FUNCTION(name, arity, computed_by, picker_entry, inserted) +1
#define CALC_CONSTANT(name, value, picker_entry, inserted) +1
#include "calc_builtins.h"
    ;

// In the order in which a sorted list box shows them, so that an index into
// the sorted list is an index into this table.
extern const std::array<FunctionEntry, FUNCTION_COUNT> function_table;

// Where the selection goes after a template was inserted at start: around the
// text between its first '(' and first ')'; for a template without
// parentheses (a constant), an empty selection after it.
struct TemplateSelection {
  int start;
  int end;
};
TemplateSelection argument_selection(const char* inserted, int start);
