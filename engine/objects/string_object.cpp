#include "objects/string_object.h"

#include <cstring>

#include "objects/scratch_arena.h"

namespace calc {

namespace {

char* copy_into_arena(const char* first, std::int32_t first_length, const char* second, std::int32_t second_length) {
  char* chars = static_cast<char*>(scratch_arena.allocate(first_length + second_length + 1));
  copy_chars(chars, first, first_length);
  copy_chars(chars + first_length, second, second_length);
  chars[first_length + second_length] = '\0';
  return chars;
}

}  // namespace

String::String(const char* first, std::int32_t first_length, const char* second, std::int32_t second_length)
    : chars{copy_into_arena(first, first_length, second, second_length)} {}

StringPtr String::to_string() const { return StringPtr(const_cast<String*>(this)); }

std::int32_t String::length() const { return static_cast<std::int32_t>(std::strlen(chars.ptr)); }

StringPtr StringPtr::from_text(const char* text) {
  return StringPtr(String::make(text, static_cast<std::int32_t>(std::strlen(text))));
}

StringPtr StringPtr::from_object(const Object* object) { return object ? object->to_string() : from_text("null"); }

StringPtr StringPtr::concat(StringPtr other) const {
  return StringPtr(new String(str->text(), str->length(), other.str->text(), other.str->length()));
}

StringPtr StringPtr::concat(std::int32_t number) const {
  char digits[12];
  char* end = digits + sizeof digits;
  char* p = end;
  // Work on the negative magnitude so that INT32_MIN needs no special case.
  std::int32_t n = number < 0 ? number : -number;
  do {
    *--p = static_cast<char>('0' - n % 10);
    n /= 10;
  } while (n != 0);
  if (number < 0) *--p = '-';
  return StringPtr(new String(str->text(), str->length(), p, static_cast<std::int32_t>(end - p)));
}

}  // namespace calc
