// The tree walk. PLUS and MULT evaluate their right operand first, MINUS and
// DIV their left one, which decides the message when both sides fail.
#include "evaluation/builtin_functions.h"
#include "evaluation/builtin_name.h"
#include "evaluation/nan_convention.h"
#include "evaluation/operand.h"
#include "objects/error_message.h"
#include "objects/node.h"
#include "objects/number.h"
#include "objects/object_list.h"
#include "objects/string_object.h"

namespace calc {

namespace {

struct Constant {
  BuiltinName name;
  double value;
};

// The constants of the table of built-ins, in its lookup order.
constexpr Constant CONSTANTS[] = {
#define CALC_CONSTANT(name, value, picker_entry, inserted) {builtin_name(name), value},
#include "evaluation/builtins.def"
};

double constant_value(const Node& identifier) {
  const String& name = *static_cast<const String*>(identifier.left.ptr);
  const std::int32_t found = NameProbe(name).find(CONSTANTS);
  if (found < static_cast<std::int32_t>(sizeof CONSTANTS / sizeof CONSTANTS[0])) return CONSTANTS[found].value;
  raise_message({"variable ", "\"", &name, "\"", " unknown"});
}

double operand(const Ref<Object>& ref, bool degrees) {
  return operand_value(*static_cast<const Node*>(ref.ptr), degrees);
}

}  // namespace

double Node::evaluate(bool degrees) const {
  switch (kind) {
    case NUMBER: return static_cast<const Number*>(left.ptr)->value;
    case PLUS: {
      const double r = operand(right, degrees);
      const double l = operand(left, degrees);
      return with_nan_convention(l + r, l, r);
    }
    case MINUS: {
      const double l = operand(left, degrees);
      const double r = operand(right, degrees);
      return with_nan_convention(l - r, l, r);
    }
    case MULT: {
      const double r = operand(right, degrees);
      const double l = operand(left, degrees);
      return with_nan_convention(l * r, l, r);
    }
    case DIV: {
      const double l = operand(left, degrees);
      const double r = operand(right, degrees);
      return with_nan_convention(l / r, l, r);
    }
    case IDENTIFIER: return constant_value(*this);
    case FUNC: return call_builtin_function(*this, *static_cast<const String*>(left.ptr), degrees);
    default: return created_nan();  // the parser puts no other kind into a tree
  }
}

const Node* Node::argument(std::int32_t position, std::int32_t expected_count) const {
  const ObjectList& arguments = *static_cast<const ObjectList*>(right.ptr);
  if (arguments.count() != expected_count) {
    raise_message({"The function ", left.ptr, " expects ", expected_count, " variables"});
  }
  return static_cast<const Node*>(arguments.get(position));
}

StringPtr Node::to_string() const { return StringPtr::from_text("node"); }

}  // namespace calc
