#include "object.h"

#include "scratch_arena.h"
#include "string_object.h"

namespace calc {

void* Object::operator new(std::size_t size) {
  return scratch_arena.allocate(static_cast<std::int32_t>(size), ARENA_RECORD_ALIGNMENT);
}

bool Object::equals_text(const char* text) const {
  return equals(*StringPtr::from_text(text).str);
}

}  // namespace calc
