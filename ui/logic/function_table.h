// The functions and constants that the picker offers, and the ready-to-edit
// call that choosing one of them inserts.
#pragma once

enum : int { FUNCTION_COUNT = 18, FUNCTION_ENTRY_SIZE = 20 };

// In the order in which a sorted list box shows them, so that an index into
// the sorted list is an index into this table.
extern const char function_table[FUNCTION_COUNT][FUNCTION_ENTRY_SIZE];

// Index of the first c in text, or -1.
int index_of_char(const char* text, char c);

// The text that choosing an entry inserts, NUL-terminated.
struct FunctionTemplate {
  char text[FUNCTION_ENTRY_SIZE];
};

// The text to insert for an entry: every 'x' placeholder becomes 0, and the
// entries whose second argument or name would not survive that get a fixed
// text. At most 19 characters.
FunctionTemplate make_template(const char* entry);

// Where the selection goes after a template was inserted at start: around the
// text between its first '(' and first ')'; for a template without
// parentheses (a constant), an empty selection after it.
struct TemplateSelection {
  int start;
  int end;
};
TemplateSelection argument_selection(const char* inserted, int start);
