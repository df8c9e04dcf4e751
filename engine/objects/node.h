// The one record for tokens and syntax-tree nodes.
#pragma once

#include <cstdint>

#include "objects/object.h"

namespace calc {

// PLUS..MINUS and MULT..DIV are tested as code ranges, so the values stay.
enum TokenKind : std::int32_t {
  PLUS = 0,
  MINUS = 1,
  MULT = 2,
  DIV = 3,
  FUNC = 4,
  LEFT_PARENT = 5,
  RIGHT_PARENT = 6,
  IDENTIFIER = 7,
  NUMBER = 8,
  EOF_TOKEN = 10,
  COMMA = 11,
};

class Node final : public Object {
 public:
  Node(TokenKind k, Object* l, Object* r) : kind(k), left{l}, right{r} {}

  StringPtr to_string() const override;

  double evaluate(bool degrees) const;
  // The argument node at `position` of a FUNC node, after checking that the
  // call has exactly `expected_count` arguments.
  const Node* argument(std::int32_t position, std::int32_t expected_count) const;

  alignas(8) TokenKind kind;
  Ref<Object> left;
  Ref<Object> right;
};

static_assert(sizeof(Node) == 32, "arena records must not depend on the pointer size");

}  // namespace calc
