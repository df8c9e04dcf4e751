// The value of an operand or argument node for the tree walk.
#pragma once

#include "objects/node.h"
#include "objects/number.h"

namespace calc {

// Most operands and arguments are numbers: their value is read here,
// without the call and the frame of a walk one level down.
inline double operand_value(const Node& node, bool degrees) {
  return node.kind == NUMBER ? static_cast<const Number*>(node.left.ptr)->value : node.evaluate(degrees);
}

}  // namespace calc
