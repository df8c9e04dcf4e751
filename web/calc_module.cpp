// The page's WebAssembly module: the engine and the window's portable logic
// and settings behind plain C functions. Texts cross as NUL-terminated
// Windows-1252 bytes in the module's memory; the page converts them.
#include <emscripten/stack.h>

#include "calc_request.h"
#include "function_table.h"
#include "link_text.h"
#include "settings.h"

namespace {

// One request for the page's whole life: the engine is not re-entrant, the
// page calculates one input at a time, and nothing is allocated per call.
CalcRequest request;
FunctionTemplate chosen;
LinkText link;

// The compiled-in settings, in the order of the page's setting numbers.
const char* const SETTINGS[] = {
    CALC_SITE_ADDRESS,     CALC_STORE_ADDRESS,    CALC_AUTHOR_ADDRESS, CALC_SITE_LINK_TEXT,
    CALC_BUILD_LINK_TEXT,  CALC_AUTHOR_LINK_TEXT, CALC_ABOUT_NOTICE,
};
const int SETTING_COUNT = sizeof SETTINGS / sizeof *SETTINGS;

}  // namespace

extern "C" {

// Where the page writes the input: at most INPUT_SIZE - 1 bytes and a NUL.
char* calc_input() { return request.input; }
int calc_input_size() { return CalcRequest::INPUT_SIZE; }

// Calculates the input in the unit given and returns the result text.
const char* calc_calculate(int degrees) {
  request.degrees = degrees ? 1 : 0;
  request.calculate();
  return request.result;
}

int calc_function_count() { return FUNCTION_COUNT; }

const char* calc_function_entry(int index) {
  return index >= 0 && index < FUNCTION_COUNT ? function_table[index] : "";
}

// The text that choosing entry `index` inserts; it stays chosen for
// calc_argument_start and calc_argument_end.
const char* calc_choose_function(int index) {
  chosen = make_template(calc_function_entry(index));
  return chosen.text;
}

// The selection after the chosen text was inserted at `start`.
int calc_argument_start(int start) { return argument_selection(chosen.text, start).start; }
int calc_argument_end(int start) { return argument_selection(chosen.text, start).end; }

// A compiled-in setting by number, or "" for an unknown number.
const char* calc_setting(int number) {
  return number >= 0 && number < SETTING_COUNT ? SETTINGS[number] : "";
}

// A link setting as drawn: its text without ':' and where the link part
// begins (calc_link_split, in characters).
const char* calc_link_text(int number) {
  split_link_text(calc_setting(number), link);
  return link.text;
}
int calc_link_split() { return link.split; }

// The module's stack in bytes, for the test that compares it with the need.
int calc_stack_size() {
  return static_cast<int>(emscripten_stack_get_base() - emscripten_stack_get_end());
}

}  // extern "C"
