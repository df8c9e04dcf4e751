// The page's WebAssembly module: the engine and the window's portable logic
// behind plain C functions (the settings are in the page's HTML). Texts cross as NUL-terminated
// Windows-1252 bytes in the module's memory; the page converts them.
#include <emscripten/stack.h>

#include "calc_request.h"
#include "function_table.h"

namespace {

// One request for the page's whole life: the engine is not re-entrant, the
// page calculates one input at a time, and nothing is allocated per call.
CalcRequest request;
const char* chosen = "";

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
  return index >= 0 && index < FUNCTION_COUNT ? function_table[index].shown : "";
}

// The text that choosing entry `index` inserts; it stays chosen for
// calc_argument_start and calc_argument_end.
const char* calc_choose_function(int index) {
  chosen = index >= 0 && index < FUNCTION_COUNT ? function_table[index].inserted : "";
  return chosen;
}

// The selection after the chosen text was inserted at `start`.
int calc_argument_start(int start) { return argument_selection(chosen, start).start; }
int calc_argument_end(int start) { return argument_selection(chosen, start).end; }

// The module's stack in bytes, for the test that compares it with the need.
int calc_stack_size() {
  return static_cast<int>(emscripten_stack_get_base() - emscripten_stack_get_end());
}

}  // extern "C"
