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
  const char* tokenize(const std::string& input) {
    return trapped([&] { parser.tokenize(calc::StringPtr::from_text(input.c_str())); });
  }
  // `tree` gets the tree of `input`, or nullptr for none or an error.
  const char* parse(const std::string& input, calc::Node*& tree) {
    tree = nullptr;
    return trapped([&] { tree = parser.parse(calc::StringPtr::from_text(input.c_str())); });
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
