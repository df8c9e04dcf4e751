// Records taken in one arena step (ArenaRun) must land where single steps
// would put them and run out of room at the same fill level, or the limits
// the user sees move.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "objects/arena_run.h"
#include "objects/error_trap.h"
#include "objects/object_list.h"
#include "objects/string_builder.h"
#include "objects/string_object.h"

namespace calc {
namespace {

struct Step {
  std::int32_t bytes;
  std::int32_t alignment;
};

// Where each step starts, or empty when the arena ran out of room; the last
// entry is the fill level afterwards.
using Placement = std::vector<std::int32_t>;

Placement step_by_step(std::int32_t fill, const std::vector<Step>& steps) {
  scratch_arena.reset();
  scratch_arena.used = fill;
  Placement starts;
  const char* message = run_trapped([&] {
    for (const Step& step : steps) {
      starts.push_back(static_cast<std::int32_t>(
          static_cast<char*>(scratch_arena.allocate(step.bytes, step.alignment)) - scratch_arena.base));
    }
  });
  if (message) return {};
  starts.push_back(scratch_arena.used);
  return starts;
}

Placement as_one_run(std::int32_t fill, const std::vector<Step>& steps) {
  scratch_arena.reset();
  scratch_arena.used = fill;
  Placement starts;
  ArenaRun run;
  for (const Step& step : steps) starts.push_back(run.place(step.bytes, step.alignment));
  if (run_trapped([&] { EXPECT_EQ(run.take(), scratch_arena.base); })) return {};
  starts.push_back(scratch_arena.used);
  return starts;
}

// Every fill level the arena can reach, for runs shaped like the engine's:
// a token (lexeme buffers, a String and its text, a Number, a Node), a list
// and its slot, and name Strings back to back.
TEST(ArenaRun, PlacesLikeSingleStepsAtEveryFillLevel) {
  const std::vector<std::vector<Step>> runs = {
      {{10, 1}, {20, 1}, {16, 8}, {12, 1}, {16, 8}, {32, 8}},
      {{24, 8}, {8, 8}},
      {{16, 8}, {4, 1}, {16, 8}, {8, 1}, {16, 8}, {1, 1}},
      {{10, 1}, {32, 8}},
  };
  const std::int32_t usable = ScratchArena::BLOCK_SIZE - ScratchArena::RESERVE;
  for (const std::vector<Step>& steps : runs) {
    std::int32_t fitting = 0;
    for (std::int32_t fill = 0; fill <= usable; ++fill) {
      const Placement expected = step_by_step(fill, steps);
      ASSERT_EQ(as_one_run(fill, steps), expected) << "fill " << fill << ", run of " << steps.size();
      fitting += !expected.empty();
    }
    EXPECT_GT(fitting, usable - 200) << "run of " << steps.size();  // and the last levels did run out
    EXPECT_LT(fitting, usable) << "run of " << steps.size();
  }
}

// The single steps of the cost rule that the engine's records take as one
// run: the oracles of String::make, ObjectList::make and
// StringBuilder::charge_buffers.
void string_step_by_step(std::int32_t length) {
  scratch_arena.allocate(sizeof(String), ARENA_RECORD_ALIGNMENT);  // the record
  scratch_arena.allocate(length + 1);                              // its characters and NUL
}
void object_list_step_by_step() {
  scratch_arena.allocate(sizeof(ObjectList), ARENA_RECORD_ALIGNMENT);   // the record
  scratch_arena.allocate(sizeof(Ref<Object>), ARENA_RECORD_ALIGNMENT);  // its first slot
}
// The buffers of a builder to which `length` characters are appended one by
// one: the first, and a twice as large one whenever a character and the NUL
// no longer fit.
void builder_buffers_step_by_step(std::int32_t length) {
  std::int32_t capacity = StringBuilder::INITIAL_CAPACITY;
  scratch_arena.allocate(capacity);
  for (std::int32_t appended = 1; appended <= length; ++appended) {
    if (appended + 1 > capacity) {
      capacity *= 2;
      scratch_arena.allocate(capacity);
    }
  }
}

// The records that use a run, against the same records made step by step.
// Eight fill levels cover every rounding; the last ones the edge.
TEST(ArenaRun, RecordsTakeTheBytesOfTheirSingleSteps) {
  const std::int32_t usable = ScratchArena::BLOCK_SIZE - ScratchArena::RESERVE;
  const char text[] = "abcdefghijklmnopqrstuvwxyz";
  auto used_after = [](std::int32_t fill, auto make) {
    scratch_arena.reset();
    scratch_arena.used = fill;
    return run_trapped(make) ? -1 : scratch_arena.used;
  };
  for (std::int32_t fill : {0, 1, 2, 3, 4, 5, 6, 7, usable - 60, usable - 41, usable - 40, usable - 17}) {
    for (std::int32_t length = 0; length <= 26; ++length) {
      const std::int32_t single = used_after(fill, [&] { string_step_by_step(length); });
      EXPECT_EQ(used_after(fill, [&] { String::make(text, length); }), single) << fill << ", " << length;
      String* made = nullptr;
      used_after(fill, [&] { made = String::make(text, length); });
      if (single >= 0) {
        EXPECT_EQ(std::string(made->text()), std::string(text, length));
        EXPECT_EQ(made->text(), reinterpret_cast<char*>(made) + sizeof(String));
      }

      const std::int32_t builder = used_after(fill, [&] { builder_buffers_step_by_step(length); });
      EXPECT_EQ(used_after(fill,
                           [&] {
                             ArenaRun run;
                             StringBuilder::charge_buffers(run, length);
                             run.take();
                           }),
                builder)
          << fill << ", " << length;
    }
    EXPECT_EQ(used_after(fill, [] { ObjectList::make(); }), used_after(fill, [] { object_list_step_by_step(); }))
        << fill;
  }
}

}  // namespace
}  // namespace calc
