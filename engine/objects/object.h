// Base of every engine object. Objects live in the scratch arena from their
// construction until the arena's next reset; no destructor ever runs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "objects/scratch_arena.h"

namespace calc {

class StringPtr;

// A reference stored inside an arena record. It is 8 bytes on every target so
// that records have the same size on 32- and 64-bit builds, and every build
// runs out of arena space at exactly the same input.
template <class T>
struct alignas(8) Ref {
  T* ptr;
};

enum : std::int32_t { ARENA_RECORD_ALIGNMENT = 8 };

class alignas(ARENA_RECORD_ALIGNMENT) Object {
 public:
  // The text a message shows for the object (MessagePiece); a name's
  // String is itself.
  virtual StringPtr to_string() const = 0;

  static void* operator new(std::size_t size) {
    return scratch_arena.allocate(static_cast<std::int32_t>(size), ARENA_RECORD_ALIGNMENT);
  }
  static void operator delete(void*) {}

 protected:
  Object() = default;
  ~Object() = default;
};

}  // namespace calc
