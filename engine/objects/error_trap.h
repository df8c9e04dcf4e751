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

// The compiler's own setjmp saves only the frame, stack and resume address,
// about a tenth of the instructions of the C library's, which every
// calculation pays once. WebAssembly carries longjmp with its own
// exception handling and has only the library's, and AddressSanitizer
// must see the jump (it intercepts only the library's) to clear the stack
// it leaves.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CALC_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CALC_ADDRESS_SANITIZER 1
#endif
#if (defined(__GNUC__) || defined(__clang__)) && !defined(__EMSCRIPTEN__) && !defined(CALC_ADDRESS_SANITIZER)
using JumpBuffer = void* [5];
#define CALC_SET_JUMP(buffer) __builtin_setjmp(buffer)
#define CALC_LONG_JUMP(buffer) __builtin_longjmp(buffer, 1)
#else
using JumpBuffer = std::jmp_buf;
#define CALC_SET_JUMP(buffer) setjmp(buffer)
#define CALC_LONG_JUMP(buffer) std::longjmp(buffer, 1)
#endif

// Ends the calculation with `message`, which must outlive the trap.
[[noreturn]] void raise_text(const char* message);

struct ErrorTrap {
  JumpBuffer landing;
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
  if (CALC_SET_JUMP(trap.landing) != 0) {
    current_trap = trap.outer;
    return raised_message;
  }
  body();
  current_trap = trap.outer;
  return nullptr;
}

}  // namespace calc
