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

  std::int32_t class_id() const override { return CLASS_STRING_BUILDER; }
  StringPtr to_string() const override { return StringPtr(String::make(buffer_, length_)); }
  bool equals(const Object& other) const override { return this == &other; }

  void make_room(std::int32_t n) {
    while (length_ + n + 1 > capacity_) double_buffer();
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
  void double_buffer();

  char* buffer_;
  std::int32_t capacity_;
  std::int32_t length_;
};

}  // namespace calc
