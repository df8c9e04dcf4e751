// How a calculation stops on an error. The engine raises two kinds: the
// calculation error, a StringPtr whose text is the message, and the arena's
// plain text "expression too complex". Both end the calculation at once and
// reach the one ErrorTrap that `calculate` sets.
//
// A C++ throw would allocate its exception object on the heap, and a
// calculation must never touch the heap; every object between the raise and
// the trap lives in the arena and has a trivial destructor, so a long jump
// back to the trap skips nothing.
#pragma once

#include <csetjmp>

namespace calc {

class StringPtr;

[[noreturn]] void raise_error(StringPtr message);
[[noreturn]] void raise_arena_exhausted();

struct ErrorTrap {
  std::jmp_buf landing;
  ErrorTrap* outer;
};

// The innermost trap; raising without one is a programming error.
extern ErrorTrap* current_trap;
// The text of the error that reached the trap.
extern const char* raised_message;

// Runs `body`; returns nullptr when it completes, or the message of the error
// that stopped it.
template <class Body>
const char* run_trapped(Body&& body) {
  ErrorTrap trap;
  trap.outer = current_trap;
  current_trap = &trap;
  if (setjmp(trap.landing) != 0) {
    current_trap = trap.outer;
    return raised_message;
  }
  body();
  current_trap = trap.outer;
  return nullptr;
}

}  // namespace calc
