// The last bytes of the arena: a token whose records take one arena step
// where they all fit must run out of room, or fail, at the same step as the
// step-by-step rule says. The thresholds below are where each outcome
// changes as the free space shrinks byte by byte.
#include <gtest/gtest.h>

#include <string>

#include "objects/error_trap.h"
#include "objects/scratch_arena.h"
#include "syntax/parser.h"

namespace calc {
namespace {

// The outcome of tokenizing `text` after `filler` bytes of the arena are
// taken: "tokens", or the message raised.
std::string tokenize_after(const char* text, std::int32_t filler) {
  scratch_arena.reset();
  scratch_arena.allocate(filler);
  std::string outcome = "tokens";
  const char* message = run_trapped([&] {
    Parser parser;
    parser.tokenize(StringPtr::from_text(text));
  });
  return message ? message : outcome;
}

// The largest filler that still gives `outcome`.
std::int32_t last_filler_giving(const char* text, const std::string& outcome) {
  std::int32_t last = -1;
  for (std::int32_t filler = 98500; filler <= 99000; ++filler) {
    if (tokenize_after(text, filler) == outcome) last = filler;
  }
  return last;
}

TEST(ArenaEdge, TokensRunOutOfRoomAtTheSameStepAsOneByOne) {
  struct Case {
    const char* text;
    const char* outcome;
    std::int32_t last_filler;
  };
  const Case cases[] = {
      {"12", "tokens", 98800},
      {"1e", "Invalid expression", 98856},  // the Number's step comes before the Node's
      {"2.5e-3", "tokens", 98792},
      {"abc", "tokens", 98816},
      {"f(1)", "tokens", 98536},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(last_filler_giving(c.text, c.outcome), c.last_filler) << c.text;
    EXPECT_EQ(tokenize_after(c.text, c.last_filler + 1), "expression too complex") << c.text;
  }
}

}  // namespace
}  // namespace calc
