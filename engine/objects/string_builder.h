// Growable text whose buffers live in the arena; the builder record itself
// is a local.
#pragma once

#include <cstdint>

#include "objects/string_object.h"

namespace calc {

class StringBuilder final : public Object {
 public:
  enum : std::int32_t { INITIAL_CAPACITY = 10 };

  StringBuilder()
      : buffer_(static_cast<char*>(scratch_arena.allocate(INITIAL_CAPACITY))), capacity_(INITIAL_CAPACITY), length_(0) {
    buffer_[0] = '\0';
  }

  // The buffers a new builder takes while `length` characters are appended
  // to it: the first and each doubling of make_room, charged in `run`
  // (what a lexeme costs, without filling a buffer to copy from).
  static void charge_buffers(ArenaRun& run, std::int32_t length) {
    std::int32_t capacity = INITIAL_CAPACITY;
    run.charge(capacity, 1);
    while (needs_doubling(capacity, length, 0)) {
      capacity *= 2;
      run.charge(capacity, 1);
    }
  }

  std::int32_t class_id() const override { return CLASS_STRING_BUILDER; }
  StringPtr to_string() const override { return StringPtr(String::make(buffer_, length_)); }
  bool equals(const Object& other) const override { return this == &other; }

  void make_room(std::int32_t n) {
    while (needs_doubling(capacity_, length_, n)) double_buffer();
  }
  void append_char(char c) {
    make_room(1);
    buffer_[length_++] = c;
    buffer_[length_] = '\0';
  }
  void append(StringPtr text);
  // `n` characters at once: the same doublings as appending them one by one.
  void append(const char* chars, std::int32_t n) {
    make_room(n);
    copy_chars(buffer_ + length_, chars, n);
    length_ += n;
    buffer_[length_] = '\0';
  }

  std::int32_t length() const { return length_; }
  std::int32_t capacity() const { return capacity_; }
  const char* buffer() const { return buffer_; }

 private:
  // `n` more characters and the NUL do not fit.
  static bool needs_doubling(std::int32_t capacity, std::int32_t length, std::int32_t n) {
    return length + n + 1 > capacity;
  }
  void double_buffer();

  char* buffer_;
  std::int32_t capacity_;
  std::int32_t length_;
};

}  // namespace calc
