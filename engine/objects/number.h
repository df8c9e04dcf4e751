// One double, the value of a number literal or of the 0 of a prefix sign.
#pragma once

#include <cstdint>

#include "number_text/literal_digits.h"
#include "objects/string_object.h"

namespace calc {

class Number final : public Object {
 public:
  explicit Number(double v) : value(v) {}
  // Raises the StringPtr "Invalid expression" unless `text`, whose NUL
  // stands at `length`, is one whole decimal number.
  Number(StringPtr text, std::int32_t length);
  // The same, for a text without an exponent whose digits the caller has
  // already read into `read`.
  Number(StringPtr text, std::int32_t length, const LiteralDigits& read) : value(0.0) {
    if (!read.exact_value(read.scale, &value)) convert_in_full(text, length);
  }

  StringPtr to_string() const override;

  alignas(8) double value;

 private:
  void convert_in_full(StringPtr text, std::int32_t length);
};

static_assert(sizeof(Number) == 16, "arena records must not depend on the pointer size");

}  // namespace calc
