// Immutable arena text, and the handle through which texts are passed,
// concatenated and raised as calculation errors.
#pragma once

#include <cstdint>

#include "object.h"

namespace calc {

class String final : public Object {
 public:
  explicit String(const char* text);
  String(const char* text, std::int32_t length);
  String(const char* first, std::int32_t first_length, const char* second, std::int32_t second_length);

  std::int32_t class_id() const override { return CLASS_STRING; }
  StringPtr to_string() const override;
  bool equals(const Object& other) const override;

  char char_at(std::int32_t index) const { return chars.ptr[index]; }
  std::int32_t length() const;

  // equals_text for a name of known length, as the evaluator's lookups use
  // it: the same new arena String, compared without a virtual call.
  bool equals_name(const char* name, std::int32_t length) const;
  const char* text() const { return chars.ptr; }

 private:
  Ref<char> chars;
};

class StringPtr {
 public:
  explicit StringPtr(String* s) : str(s) {}

  static StringPtr from_text(const char* text);
  static StringPtr from_object(const Object* object);

  StringPtr concat(StringPtr other) const;
  StringPtr concat(std::int32_t number) const;

  const char* text() const { return str->text(); }

  String* str;
};

static_assert(sizeof(String) == 16, "arena records must not depend on the pointer size");

}  // namespace calc
