#include "string_builder.h"

#include <cstring>

#include "scratch_arena.h"

namespace calc {

StringBuilder::StringBuilder()
    : buffer_(static_cast<char*>(scratch_arena.allocate(INITIAL_CAPACITY))), capacity_(INITIAL_CAPACITY), length_(0) {
  buffer_[0] = '\0';
}

StringPtr StringBuilder::to_string() const { return StringPtr(new String(buffer_, length_)); }

void StringBuilder::make_room(std::int32_t n) {
  while (length_ + n + 1 > capacity_) {
    char* bigger = static_cast<char*>(scratch_arena.allocate(2 * capacity_));
    std::memcpy(bigger, buffer_, capacity_);
    buffer_ = bigger;
    capacity_ *= 2;
  }
}

void StringBuilder::append_char(char c) {
  make_room(1);
  buffer_[length_++] = c;
  buffer_[length_] = '\0';
}

void StringBuilder::append(StringPtr text) {
  const std::int32_t n = text.str->length();
  make_room(n);
  std::memcpy(buffer_ + length_, text.text(), n);
  length_ += n;
  buffer_[length_] = '\0';
}

}  // namespace calc
