// One double, the value of a number literal or of the 0 of a prefix sign.
#pragma once

#include "string_object.h"

namespace calc {

class Number final : public Object {
 public:
  explicit Number(double v) : value(v) {}
  // Raises the StringPtr "Invalid expression" unless `text` is one whole
  // decimal number.
  explicit Number(StringPtr text);
  // The same, for a text whose length the caller already knows (the NUL
  // stands at `length`).
  Number(StringPtr text, std::int32_t length);

  std::int32_t class_id() const override { return CLASS_NUMBER; }
  StringPtr to_string() const override;
  bool equals(const Object& other) const override { return this == &other; }

  alignas(8) double value;
};

static_assert(sizeof(Number) == 16, "arena records must not depend on the pointer size");

}  // namespace calc
