#include "objects/scratch_arena.h"

#include <cstdlib>

#include "objects/error_trap.h"

namespace calc {

const char ARENA_EXHAUSTED[] = "expression too complex";

// malloc's alignment covers every record the engine builds; the block is
// never released, it lives as long as the process.
ScratchArena::ScratchArena(std::int32_t size)
    : used(0), base(static_cast<char*>(std::malloc(size))), capacity(base ? size : 0), usable(capacity - RESERVE) {}

ScratchArena scratch_arena(ScratchArena::BLOCK_SIZE);

void raise_arena_exhausted() { raise_text(ARENA_EXHAUSTED); }

}  // namespace calc
