#include "number.h"

#include "calc_error.h"
#include "decimal_literal.h"

namespace calc {

Number::Number(StringPtr text) : value(0.0) {
  if (!parse_decimal_literal(text.text(), text.str->length(), &value)) raise_error(StringPtr::from_text("Invalid expression"));
}

StringPtr Number::to_string() const { return StringPtr::from_text("number"); }

}  // namespace calc
