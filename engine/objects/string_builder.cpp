#include "objects/string_builder.h"

#include <cstring>

#include "objects/scratch_arena.h"

namespace calc {

// Each doubling is a new block; the old buffer stays behind in the arena.
void StringBuilder::double_buffer() {
  char* bigger = static_cast<char*>(scratch_arena.allocate(2 * capacity_));
  std::memcpy(bigger, buffer_, capacity_);
  buffer_ = bigger;
  capacity_ *= 2;
}

void StringBuilder::append(StringPtr text) {
  const std::int32_t n = text.str->length();
  make_room(n);
  std::memcpy(buffer_ + length_, text.text(), n);
  length_ += n;
  buffer_[length_] = '\0';
}

}  // namespace calc
