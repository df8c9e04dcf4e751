#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "objects/arena_run.h"
#include "objects/error_trap.h"
#include "objects/number.h"
#include "objects/object_list.h"
#include "objects/scratch_arena.h"
#include "objects/string_builder.h"
#include "objects/string_object.h"

namespace calc {
namespace {

class ArenaTest : public ::testing::Test {
 protected:
  void SetUp() override { scratch_arena.reset(); }
};

std::string raised_text(void (*action)()) {
  const char* message = run_trapped(action);
  return message ? message : "nothing raised";
}

TEST_F(ArenaTest, KeepsTheLastThousandBytesFree) {
  scratch_arena.used = 98000;
  EXPECT_EQ(raised_text([] { scratch_arena.allocate(1001); }), "expression too complex");
  EXPECT_EQ(scratch_arena.used, 98000);
  char* block = static_cast<char*>(scratch_arena.allocate(1000));
  EXPECT_EQ(block, scratch_arena.base + 98000);
  EXPECT_EQ(scratch_arena.used, 99000);
  EXPECT_EQ(raised_text([] { scratch_arena.allocate(1); }), "expression too complex");
}

TEST_F(ArenaTest, ResetMakesTheWholeBlockAvailableAgain) {
  scratch_arena.used = 99000;
  scratch_arena.reset();
  EXPECT_EQ(scratch_arena.used, 0);
  static void* block = nullptr;
  EXPECT_EQ(raised_text([] { block = scratch_arena.allocate(99000); }), "nothing raised");
  EXPECT_EQ(block, scratch_arena.base);
  EXPECT_EQ(scratch_arena.used, 99000);
}

TEST_F(ArenaTest, AlignedRequestsStartOnTheirBoundary) {
  scratch_arena.allocate(3);
  void* record = scratch_arena.allocate(16, 8);
  EXPECT_EQ(static_cast<char*>(record) - scratch_arena.base, 8);
  EXPECT_EQ(scratch_arena.used, 24);
}

// A lexeme's buffers: 10 bytes, doubled while the characters and the NUL do
// not fit.
TEST_F(ArenaTest, LexemeBuffersDoubleWhileTheTextDoesNotFit) {
  const struct {
    std::int32_t length;
    std::int32_t bytes;
  } cases[] = {{0, 10}, {9, 10}, {10, 10 + 20}, {19, 10 + 20}, {20, 10 + 20 + 40}, {100, 10 + 20 + 40 + 80 + 160}};
  for (const auto& c : cases) {
    scratch_arena.reset();
    ArenaRun run;
    StringBuilder::charge_buffers(run, c.length);
    run.take();
    EXPECT_EQ(scratch_arena.used, c.bytes) << c.length;
  }
}

TEST_F(ArenaTest, ConcatAndFromObject) {
  EXPECT_STREQ(StringPtr::from_text("n=").concat(-12).text(), "n=-12");
  EXPECT_STREQ(StringPtr::from_text("").concat(0).text(), "0");
  EXPECT_STREQ(StringPtr::from_text("").concat(-2147483647 - 1).text(), "-2147483648");
  EXPECT_STREQ(StringPtr::from_text("ab").concat(StringPtr::from_text("cd")).text(), "abcd");
  EXPECT_STREQ(StringPtr::from_object(nullptr).text(), "null");
  String& s = *StringPtr::from_text("same").str;
  EXPECT_EQ(StringPtr::from_object(&s).str, &s);
}

TEST_F(ArenaTest, NumberTextConstructor) {
  EXPECT_EQ(Number(StringPtr::from_text("2."), 2).value, 2.0);
  EXPECT_EQ(Number(StringPtr::from_text("1E+3"), 4).value, 1000.0);
  EXPECT_EQ(raised_text([] { Number n(StringPtr::from_text("1e+"), 3); }), "Invalid expression");
  EXPECT_EQ(raised_text([] { Number n(StringPtr::from_text("."), 1); }), "Invalid expression");
}

// Short copies are a few overlapping moves: every length writes its bytes
// and none around them, an empty copy none at all.
TEST(CopyChars, WritesExactlyItsLength) {
  const char source[] = "abcdefghijklmnopqrstuvwxyz";
  for (std::int32_t n = 0; n <= 24; ++n) {
    char buffer[32];
    std::memset(buffer, '#', sizeof buffer);
    copy_chars(buffer + 1, source + 1, n);
    EXPECT_EQ(std::string(buffer, sizeof buffer), "#" + std::string(source + 1, n) + std::string(31 - n, '#')) << n;
  }
}

}  // namespace
}  // namespace calc
