#include "function_table.h"

#include <cstring>

namespace {

using FunctionTable = std::array<FunctionEntry, FUNCTION_COUNT>;

constexpr bool comes_before(const char* a, const char* b) {
  while (*a != '\0' && *a == *b) {
    ++a;
    ++b;
  }
  return static_cast<unsigned char>(*a) < static_cast<unsigned char>(*b);
}

// Character-code order, which is the list box's order for these lower-case
// entries: "(" before digits and letters puts "atan(x)" before "atan2(x,y)".
constexpr FunctionTable sorted_as_the_list_shows(FunctionTable table) {
  for (int i = 1; i < FUNCTION_COUNT; ++i) {
    for (int j = i; j > 0 && comes_before(table[j].shown, table[j - 1].shown); --j) {
      const FunctionEntry earlier = table[j - 1];
      table[j - 1] = table[j];
      table[j] = earlier;
    }
  }
  return table;
}

// In the engine's lookup order.
constexpr FunctionTable BUILTIN_ENTRIES = {{
#define CALC_FUNCTION(name, arity, computed_by, picker_entry, inserted) {picker_entry, inserted},
#define CALC_CONSTANT(name, value, picker_entry, inserted) {picker_entry, inserted},
#include "calc_builtins.h"
}};

}  // namespace

constexpr FunctionTable function_table = sorted_as_the_list_shows(BUILTIN_ENTRIES);

TemplateSelection argument_selection(const char* inserted, int start) {
  const char* open = std::strchr(inserted, '(');
  const char* close = std::strchr(inserted, ')');
  if (open == nullptr || close == nullptr) {
    int after = start + static_cast<int>(std::strlen(inserted));
    return {after, after};
  }
  return {start + static_cast<int>(open - inserted) + 1,
          start + static_cast<int>(close - inserted)};
}
