// Consecutive arena steps taken as one. This is where the records that follow
// one another (a String and its characters, a list and its first slot, a
// token's buffers and records) get their places: `place` returns where its
// step would start if it were taken alone right after the steps placed
// before it, and `take` claims them all with one bounds test. That test
// fails exactly when one of the single steps would have run out of room, and
// a run that fits leaves the arena as the single steps would, so the cost
// rule sees the same bytes either way.
//
// A step that is placed but never read (a buffer the rule prescribes that
// nobody fills, the String of a name comparison) is charged: it costs its
// bytes and is otherwise nothing.
#pragma once

#include <cstdint>

#include "objects/object.h"
#include "objects/scratch_arena.h"

namespace calc {

class ArenaRun {
 public:
  ArenaRun() : end_(scratch_arena.used) {}

  // The offset from the arena's base where this step starts.
  std::int32_t place(std::int32_t n, std::int32_t alignment) {
    const std::int32_t start = ScratchArena::aligned(end_, alignment);
    end_ = start + n;
    return start;
  }
  template <class Record>
  std::int32_t place_record() {
    return place(static_cast<std::int32_t>(sizeof(Record)), ARENA_RECORD_ALIGNMENT);
  }
  void charge(std::int32_t n, std::int32_t alignment) { place(n, alignment); }

  // Claims every step placed, or raises "expression too complex"; the
  // offsets `place` gave are from the returned base.
  char* take() const { return scratch_arena.take_through(end_); }

 private:
  // Where the last step placed ends. No sum overflows: a run places at most
  // a few times the input's length beyond the 99000 usable bytes.
  std::int32_t end_;
};

}  // namespace calc
