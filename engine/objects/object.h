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

enum ClassId : std::int32_t {
  CLASS_STRING_BUILDER = 0,
  CLASS_OBJECT_LIST = 1,
  CLASS_STRING = 2,
  CLASS_NODE = 4,
  CLASS_NUMBER = 5,
};

enum : std::int32_t { ARENA_RECORD_ALIGNMENT = 8 };

class alignas(ARENA_RECORD_ALIGNMENT) Object {
 public:
  virtual std::int32_t class_id() const = 0;
  virtual StringPtr to_string() const = 0;
  virtual bool equals(const Object& other) const = 0;

  // Compares with a built-in name through a fresh arena String, so every
  // comparison costs that String's bytes.
  bool equals_text(const char* text) const;

  static void* operator new(std::size_t size) {
    return scratch_arena.allocate(static_cast<std::int32_t>(size), ARENA_RECORD_ALIGNMENT);
  }
  static void operator delete(void*) {}

 protected:
  Object() = default;
  ~Object() = default;
};

}  // namespace calc
