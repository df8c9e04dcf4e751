// The one memory block every calculation allocates from. Nothing is freed
// singly: `reset` at the start of the next calculation empties it as a whole.
//
// The cost rule. Every step of a calculation takes its bytes here, in the
// order of the steps, and keeps them until the next reset. A calculation may
// use BLOCK_SIZE - RESERVE = 99000 bytes; the step that would pass that
// raises "expression too complex", so the longest admitted input of each
// shape is the one whose steps add up to at most 99000 bytes. Records (every
// Object: String 16 bytes, Number 16, ObjectList 24, Node 32; and list slot
// arrays, 8 bytes a slot) start at a multiple of 8, on every build; character
// blocks (a String's text and its NUL, a builder's buffer) are not aligned,
// so up to 7 bytes of padding follow one.
//
//   calculation   the token list (ObjectList and its 1 slot), the input
//                 String (length + 1 characters)
//   every token   a lexeme buffer of 10 bytes, whatever the token; a Node.
//                 A name or number first doubles the buffer (20, 40, ...)
//                 while its characters and a NUL do not fit, then makes
//                 its String, a number then its Number, before the Node. A
//                 full token list doubles its slot array (the old one stays
//                 behind).
//   tree          an operator: a Node; a prefix sign: a Number and two
//                 Nodes; a call: an ObjectList with 1 slot for each
//                 argument (the list is right-recursive; "f()" makes one),
//                 a doubled slot array whenever an argument is put in front
//                 of a full list, and the FUNC Node
//   evaluation    every lookup of a name takes a String of each built-in
//                 name it is compared with, in lookup order up to the match
//                 (all of them for an unknown name)
//   messages      a String per literal piece and per concatenation
//
// What an input of some shape costs follows from these steps alone, so no
// figure derived from them is written down: tests/data/deep_inputs.txt
// holds the largest admitted input of each shape, as
// tools/derive_deep_inputs.cpp measures it, and any change in these steps
// shows there as a moved limit the user sees. Some of these bytes are only
// charged (the lexeme buffer, the Strings of the name comparisons): the
// rule counts them, nothing reads them. Steps that follow one another are
// placed and taken together by an ArenaRun (objects/arena_run.h), which
// puts each where its own step would.
#pragma once

#include <cstdint>

namespace calc {

[[noreturn]] void raise_arena_exhausted();

class ScratchArena {
 public:
  enum : std::int32_t { BLOCK_SIZE = 100000, RESERVE = 1000 };

  explicit ScratchArena(std::int32_t size);

  // Where a step that needs `alignment` (a power of two, relative to the
  // block's start) begins when the arena is filled up to `offset`.
  static std::int32_t aligned(std::int32_t offset, std::int32_t alignment) {
    return (offset + alignment - 1) & -alignment;
  }

  // Returns `n` bytes starting at a multiple of `alignment`, or raises the
  // plain text "expression too complex" when fewer than RESERVE bytes would
  // stay free. `n` is never negative; the test is written so that no sum
  // can overflow.
  void* allocate(std::int32_t n, std::int32_t alignment = 1) {
    const std::int32_t start = aligned(used, alignment);
    if (n > usable - start) raise_arena_exhausted();
    used = start + n;
    return base + start;
  }

  // Takes everything up to offset `end` at once (ArenaRun), or raises as
  // allocate does.
  char* take_through(std::int32_t end) {
    if (end > usable) raise_arena_exhausted();
    used = end;
    return base;
  }

  void reset() { used = 0; }

  std::int32_t used;
  char* base;
  std::int32_t capacity;

 private:
  std::int32_t usable;  // capacity - RESERVE, kept for the test of every allocation (negative without a block)
};

// Created by a static initializer before anything can calculate.
extern ScratchArena scratch_arena;

extern const char ARENA_EXHAUSTED[];

}  // namespace calc
