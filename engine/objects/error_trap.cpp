#include "objects/error_trap.h"

#include <cstdlib>

#include "objects/scratch_arena.h"
#include "objects/string_object.h"

namespace calc {

ErrorTrap* current_trap = nullptr;
const char* raised_message = nullptr;

namespace {

[[noreturn]] void jump_to_trap(const char* message) {
  raised_message = message;
  if (!current_trap) std::abort();
  std::longjmp(current_trap->landing, 1);
}

}  // namespace

void raise_error(StringPtr message) { jump_to_trap(message.text()); }

void raise_arena_exhausted() { jump_to_trap(ARENA_EXHAUSTED); }

}  // namespace calc
