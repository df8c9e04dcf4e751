// How a calculation stops on an error: the text of the message (a String's,
// raise_error in error_message.h, or the arena's plain "expression too
// complex") goes to the one ErrorTrap that `calculate` sets, at once. The
// trap is the lowest record piece: it knows neither the arena nor Strings.
//
// A C++ throw would allocate its exception object on the heap, and a
// calculation must never touch the heap; every object between the raise and
// the trap lives in the arena and has a trivial destructor, so a long jump
// back to the trap skips nothing.
#pragma once

#include <csetjmp>

namespace calc {

// Ends the calculation with `message`, which must outlive the trap.
[[noreturn]] void raise_text(const char* message);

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
