#include "function_table.h"

#include <cstring>

const char function_table[FUNCTION_COUNT][FUNCTION_ENTRY_SIZE] = {
    "abs(x)", "acos(x)",     "asin(x)",  "atan(x)", "atan2(x,y)",     "cos(x)",
    "e",      "exp(x)",      "ln(x)",    "log(x,base)", "log10(x)",   "pi",
    "power(x,power)",        "sign(x)",  "sin(x)",  "sqrt(x)",        "tan(x)",
    "tanh(x)",
};

int index_of_char(const char* text, char c) {
  const char* found = std::strchr(text, c);
  return found != nullptr && c != '\0' ? static_cast<int>(found - text) : -1;
}

namespace {

bool begins_with(const char* text, const char* prefix) {
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// At most 19 characters of text; the rest of an entry's field is cut.
FunctionTemplate copy_text(const char* text) {
  FunctionTemplate result;
  std::strncpy(result.text, text, FUNCTION_ENTRY_SIZE - 1);
  result.text[FUNCTION_ENTRY_SIZE - 1] = '\0';
  return result;
}

}  // namespace

FunctionTemplate make_template(const char* entry) {
  if (begins_with(entry, "power")) return copy_text("power(0,0)");
  if (begins_with(entry, "log(x,base)")) return copy_text("log(0,0)");
  if (begins_with(entry, "atan2")) return copy_text("atan2(0,0)");
  if (begins_with(entry, "exp(")) return copy_text("exp(0)");
  FunctionTemplate copy = copy_text(entry);
  for (char* c = copy.text; *c != '\0'; ++c) {
    if (*c == 'x') *c = '0';
  }
  return copy;
}

TemplateSelection argument_selection(const char* inserted, int start) {
  int open = index_of_char(inserted, '(');
  int close = index_of_char(inserted, ')');
  if (open < 0 || close < 0) {
    int after = start + static_cast<int>(std::strlen(inserted));
    return {after, after};
  }
  return {start + open + 1, start + close};
}
