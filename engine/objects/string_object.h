// Immutable arena text, and the handle through which texts are passed,
// concatenated and raised as calculation errors.
#pragma once

#include <cstdint>
#include <cstring>
#include <new>

#include "objects/object.h"

namespace calc {

// Names, lexemes and message pieces are mostly a few characters long; for
// them a few fixed-size moves (overlapping where the length is odd) are much
// cheaper than a call to memcpy.
inline void copy_chars(char* to, const char* from, std::int32_t n) {
  if (n >= 8) {
    if (n > 16) {
      std::memcpy(to, from, static_cast<std::size_t>(n));
      return;
    }
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else if (n > 0) {
    const auto half = static_cast<std::uint32_t>(n) / 2;
    to[0] = from[0];
    to[half] = from[half];
    to[n - 1] = from[n - 1];
  }
}

// A new arena block of exactly `length` + 1 bytes holding the text and a NUL.
inline char* copy_into_arena(const char* text, std::int32_t length) {
  char* chars = static_cast<char*>(scratch_arena.allocate(length + 1));
  copy_chars(chars, text, length);
  chars[length] = '\0';
  return chars;
}

class String final : public Object {
 public:
  explicit String(const char* text);
  String(const char* text, std::int32_t length) : chars{copy_into_arena(text, length)} {}

  enum : std::int32_t { RECORD_SIZE = 16 };
  // The same String as `new String(text, length)` with the record and the
  // characters in one arena step: the record ends on a record boundary, so
  // the characters land where their own allocation would have put them, and
  // the arena holds the same bytes.
  static String* make(const char* text, std::int32_t length) {
    return make_in(static_cast<char*>(scratch_arena.allocate(made_size(length), ARENA_RECORD_ALIGNMENT)), text, length);
  }
  // The arena bytes of `make`, and the same String built in a block of that
  // size that the caller took from the arena (several at once, each on a
  // record boundary).
  static constexpr std::int32_t made_size(std::int32_t length) { return RECORD_SIZE + length + 1; }
  // made_size up to the next record boundary: where a record taken in the
  // same step after the String starts.
  static constexpr std::int32_t made_span(std::int32_t length) {
    return (made_size(length) + ARENA_RECORD_ALIGNMENT - 1) & -ARENA_RECORD_ALIGNMENT;
  }
  static String* make_in(char* block, const char* text, std::int32_t length) {
    char* own_chars = block + RECORD_SIZE;
    copy_chars(own_chars, text, length);
    own_chars[length] = '\0';
    return ::new (block) String(own_chars, Adopt{});
  }
  // make_in for a text of at most seven characters that `padded` holds with
  // its NUL and zero padding, all eight bytes copied: the block has room for
  // them past the record.
  static String* make_in_slot(char* block, const char* padded) {
    char* own_chars = block + RECORD_SIZE;
    std::memcpy(own_chars, padded, 8);
    return ::new (block) String(own_chars, Adopt{});
  }

  String(const char* first, std::int32_t first_length, const char* second, std::int32_t second_length);

  std::int32_t class_id() const override { return CLASS_STRING; }
  StringPtr to_string() const override;
  bool equals(const Object& other) const override;

  char char_at(std::int32_t index) const { return chars.ptr[index]; }
  std::int32_t length() const;

  const char* text() const { return chars.ptr; }

 private:
  struct Adopt {};
  String(char* own_chars, Adopt) : chars{own_chars} {}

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
static_assert(sizeof(String) == String::RECORD_SIZE && sizeof(String) % ARENA_RECORD_ALIGNMENT == 0,
              "String::make puts the characters right after the record");

}  // namespace calc
