// The engine's entry point: reset the arena, parse, evaluate, format, and
// turn any raised error into the result text.
#include "calc_request.h"

#include <cstring>

#include "number_text/number_format.h"
#include "objects/error_trap.h"
#include "objects/node.h"
#include "objects/scratch_arena.h"
#include "objects/string_object.h"
#include "syntax/parser.h"
#include "write_message.h"

CalcRequest::CalcRequest() { std::memset(input, 0, sizeof input); }

namespace {

// The length of the input: up to its NUL, at most INPUT_SIZE - 1 characters
// even when a caller left no NUL in the field.
std::int32_t input_length(const char* input) {
  const void* nul = std::memchr(input, '\0', CalcRequest::INPUT_SIZE - 1);
  return static_cast<std::int32_t>(nul ? static_cast<const char*>(nul) - input : CalcRequest::INPUT_SIZE - 1);
}

void calculate_into(const char* input, bool degrees, char* result) {
  calc::scratch_arena.reset();
  calc::Parser parser;
  const std::int32_t length = input_length(input);
  calc::Node* tree = parser.parse(calc::StringPtr(calc::String::make(input, length)), length);
  if (tree) {
    calc::format_number(tree->evaluate(degrees), result);
  } else {
    std::strcpy(result, "0");
  }
}

}  // namespace

void CalcRequest::calculate() {
  const char* error = calc::run_trapped([this] { calculate_into(input, degrees != 0, result); });
  if (error) calc::write_message(error, result, RESULT_SIZE);
}
