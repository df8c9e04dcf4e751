#include "scratch_arena.h"

#include <cstdlib>

#include "calc_error.h"

namespace calc {

const char ARENA_EXHAUSTED[] = "expression too complex";

// malloc's alignment covers every record the engine builds; the block is
// never released, it lives as long as the process.
ScratchArena::ScratchArena(std::int32_t size)
    : used(0), base(static_cast<char*>(std::malloc(size))), capacity(base ? size : 0) {}

void* ScratchArena::allocate(std::int32_t n, std::int32_t alignment) {
  const std::int64_t start = (static_cast<std::int64_t>(used) + alignment - 1) & ~static_cast<std::int64_t>(alignment - 1);
  if (start + n + RESERVE > capacity) raise_arena_exhausted();
  used = static_cast<std::int32_t>(start + n);
  return base + start;
}

ScratchArena scratch_arena(ScratchArena::BLOCK_SIZE);

}  // namespace calc
