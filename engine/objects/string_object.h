// Immutable arena text, and the handle through which texts are passed,
// concatenated and raised as calculation errors.
#pragma once

#include <cstdint>
#include <cstring>
#include <new>

#include "objects/arena_run.h"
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

class String final : public Object {
 public:
  // Where a String of `length` characters goes in a run of steps: its
  // record, then its characters and their NUL.
  struct Place {
    std::int32_t record;
    std::int32_t chars;
  };
  static Place place(ArenaRun& run, std::int32_t length) {
    const std::int32_t record = run.place_record<String>();
    return {record, run.place(length + 1, 1)};
  }
  // The String of `text` at its place in a run taken at `base`.
  static String* build(char* base, Place at, const char* text, std::int32_t length) {
    char* own_chars = base + at.chars;
    copy_chars(own_chars, text, length);
    own_chars[length] = '\0';
    return ::new (base + at.record) String(own_chars, Adopt{});
  }
  // The String of `text`: its record, then its characters and their NUL, in
  // one arena step.
  static String* make(const char* text, std::int32_t length) {
    ArenaRun run;
    const Place at = place(run, length);
    return build(run.take(), at, text, length);
  }

  // Two texts joined (StringPtr::concat): the record, then the characters
  // of both and their NUL.
  String(const char* first, std::int32_t first_length, const char* second, std::int32_t second_length);

  StringPtr to_string() const override;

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

}  // namespace calc
