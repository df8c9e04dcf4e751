// The one memory block every calculation allocates from. Nothing is freed
// singly: `reset` at the start of the next calculation empties it as a whole.
#pragma once

#include <cstdint>

#include "calc_error.h"

namespace calc {

class ScratchArena {
 public:
  enum : std::int32_t { BLOCK_SIZE = 100000, RESERVE = 1000 };

  explicit ScratchArena(std::int32_t size);

  // Returns `n` bytes starting at a multiple of `alignment` (a power of two,
  // relative to the block's start), or raises the plain text
  // "expression too complex" when fewer than RESERVE bytes would stay free.
  // `n` is never negative; the test is written so that no sum can overflow.
  void* allocate(std::int32_t n, std::int32_t alignment = 1) {
    const std::int32_t start = (used + alignment - 1) & -alignment;
    if (n > capacity - RESERVE - start) raise_arena_exhausted();
    used = start + n;
    return base + start;
  }

  void reset() { used = 0; }

  std::int32_t used;
  char* base;
  std::int32_t capacity;
};

// Created by a static initializer before anything can calculate.
extern ScratchArena scratch_arena;

extern const char ARENA_EXHAUSTED[];

}  // namespace calc
