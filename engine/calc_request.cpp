// The engine's entry point: reset the arena, parse, evaluate, format, and
// turn any thrown error into the result text.
#include "calc_request.h"

#include <cstring>

#include "node.h"
#include "number_format.h"
#include "parser.h"
#include "result_text.h"
#include "scratch_arena.h"
#include "string_object.h"

using calc::Node;
using calc::Parser;
using calc::StringPtr;

CalcRequest::CalcRequest() { std::memset(input, 0, sizeof input); }

namespace {

// The input as a String of at most INPUT_SIZE - 1 characters, even when a
// caller left no NUL in the field.
StringPtr input_text(const char* input) {
  const void* nul = std::memchr(input, '\0', CalcRequest::INPUT_SIZE - 1);
  const auto length = static_cast<std::int32_t>(nul ? static_cast<const char*>(nul) - input : CalcRequest::INPUT_SIZE - 1);
  return StringPtr(new calc::String(input, length, "", 0));
}

}  // namespace

void CalcRequest::calculate() {
  try {
    calc::scratch_arena.reset();
    Parser parser;
    Node* tree = parser.parse(input_text(input));
    if (!tree) {
      std::strcpy(result, "0");
      return;
    }
    calc::format_number(tree->evaluate(degrees != 0), result);
  } catch (StringPtr error) {
    calc::write_message(error.text(), result, RESULT_SIZE);
  } catch (const char* error) {
    calc::write_message(error, result, RESULT_SIZE);
  }
}
