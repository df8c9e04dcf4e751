// Small helpers shared by the engine's tests.
#pragma once

#include <cstdint>
#include <string>

#include "calculate_text.h"
#include "objects/error_trap.h"
#include "objects/scratch_arena.h"
#include "syntax/parser.h"

namespace calc_test {

// The result text the window would show for `input`.
inline std::string calc(const std::string& input, bool degrees = true) {
  CalcRequest request;
  return calculate_text(request, input.data(), input.size(), degrees);
}

inline std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

struct EmptiedArena {
  EmptiedArena() { calc::scratch_arena.reset(); }
};

// A calculation's start, for the tests that drive the Parser and the tree
// directly: the arena emptied, then a new Parser taking its token list from
// it. Each step runs inside the error trap and returns the message it
// raised, or nullptr.
class FreshParse : EmptiedArena {
 public:
  template <class Step>
  const char* trapped(Step&& step) {
    return calc::run_trapped(step);
  }
  // The input up to its first NUL, as an arena String.
  static calc::StringPtr text_of(const std::string& input) { return calc::StringPtr::from_text(input.c_str()); }
  const char* tokenize(const std::string& input) {
    return trapped([&] {
      const calc::StringPtr text = text_of(input);
      parser.tokenize(text, text.str->length());
    });
  }
  // `tree` gets the tree of `input`, or nullptr for none or an error.
  const char* parse(const std::string& input, calc::Node*& tree) {
    tree = nullptr;
    return trapped([&] {
      const calc::StringPtr text = text_of(input);
      tree = parser.parse(text, text.str->length());
    });
  }
  // The token list, once tokenize has made it and before parse_tokens
  // moves the cursor: the tokens up to EOF.
  calc::Node* token(std::int32_t index) const { return parser.peek_token(index + 1); }
  // The tree of the token list that tokenize made.
  const char* parse_tokens(calc::Node*& tree) {
    tree = nullptr;
    return trapped([&] { tree = parser.parse_input(); });
  }
  // Parses `input` and evaluates its tree, if any, into `value`.
  const char* evaluate(const std::string& input, bool degrees, double& value, bool& has_tree) {
    calc::Node* tree;
    has_tree = false;
    if (const char* message = parse(input, tree)) return message;
    has_tree = tree != nullptr;
    return has_tree ? trapped([&] { value = tree->evaluate(degrees); }) : nullptr;
  }

  calc::Parser parser;
};

}  // namespace calc_test
