// The page's WebAssembly module: the engine and the window's portable logic
// behind plain C functions (the page's texts are in its HTML). Texts cross as
// NUL-terminated Windows-1252 bytes in the module's memory; the page converts
// them.
#include <emscripten/stack.h>

#include <cstddef>
#include <cstring>

#include "calc_request.h"
#include "function_table.h"

namespace {

// One request for the page's whole life: the engine is not re-entrant, the
// page calculates one input at a time, and nothing is allocated per call.
CalcRequest request;

// What choosing a picker entry inserts and where its argument lies in it.
// The page reads the two offsets, then the text (web/page/engine.js).
struct FunctionChoice {
  int argument_start;
  int argument_end;
  char inserted[FUNCTION_ENTRY_SIZE];
};
static_assert(offsetof(FunctionChoice, inserted) == 8, "engine.js reads the text after two 32-bit offsets");

// The last call's result only: each call computes it anew from its index.
FunctionChoice choice;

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

// The text that choosing entry `index` inserts, and the selection after its
// insertion, counted from the inserted text's start.
const FunctionChoice* calc_choose_function(int index) {
  const char* inserted = index >= 0 && index < FUNCTION_COUNT ? function_table[index].inserted : "";
  const TemplateSelection argument = argument_selection(inserted, 0);
  choice.argument_start = argument.start;
  choice.argument_end = argument.end;
  std::strcpy(choice.inserted, inserted);
  return &choice;
}

// The module's stack in bytes, for the test that compares it with the need.
int calc_stack_size() { return static_cast<int>(emscripten_stack_get_base() - emscripten_stack_get_end()); }

}  // extern "C"
