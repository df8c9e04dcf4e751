#include <gtest/gtest.h>

#include <cstring>
#include <string>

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

TEST_F(ArenaTest, BuilderDoublesItsBufferWhenFull) {
  StringBuilder builder;
  for (int i = 0; i < 9; ++i) builder.append_char('a');
  EXPECT_EQ(builder.capacity(), 10);
  builder.append_char('b');
  EXPECT_EQ(builder.capacity(), 20);
  EXPECT_STREQ(builder.buffer(), "aaaaaaaaab");
  EXPECT_STREQ(builder.to_string().text(), "aaaaaaaaab");
}

TEST_F(ArenaTest, AppendingALongTextDoublesStepByStep) {
  const StringPtr text = StringPtr::from_text(std::string(100, 'x').c_str());
  StringBuilder builder;
  const std::int32_t before = scratch_arena.used;
  builder.append(text);
  EXPECT_EQ(builder.capacity(), 160);
  EXPECT_EQ(builder.length(), 100);
  EXPECT_EQ(scratch_arena.used - before, 20 + 40 + 80 + 160);
}

TEST_F(ArenaTest, InsertShiftsLaterElements) {
  Number a(1), b(2), x(9);
  ObjectList& front = *new ObjectList();
  front.push(&a);
  front.push(&b);
  front.insert(&x, 0);
  ObjectList& back = *new ObjectList();
  back.push(&a);
  back.push(&b);
  back.insert(&x, 2);
  ASSERT_EQ(front.count(), 3);
  EXPECT_EQ(front.get(0), &x);
  EXPECT_EQ(front.get(1), &a);
  EXPECT_EQ(front.get(2), &b);
  EXPECT_EQ(back.get(0), &a);
  EXPECT_EQ(back.get(1), &b);
  EXPECT_EQ(back.get(2), &x);
}

TEST_F(ArenaTest, StringsEqualOnlyOtherStringsWithTheSameCharacters) {
  String& sin = *StringPtr::from_text("sin").str;
  EXPECT_TRUE(sin.equals(*StringPtr::from_text("sin").str));
  EXPECT_FALSE(sin.equals(*StringPtr::from_text("SIN").str));
  EXPECT_FALSE(sin.equals(*StringPtr::from_text("sin ").str));
  EXPECT_FALSE(sin.equals(*StringPtr::from_text("si").str));
  EXPECT_FALSE(sin.equals(Number(0)));
  EXPECT_TRUE(sin.equals_text("sin"));
}

TEST_F(ArenaTest, EqualsTextCostsOneStringPerComparison) {
  String& name = *StringPtr::from_text("1234567").str;  // ends on a record boundary
  const std::int32_t before = scratch_arena.used;
  name.equals_text("atan2");
  EXPECT_EQ(scratch_arena.used - before, 16 + 6);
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
  EXPECT_EQ(Number(StringPtr::from_text("2.")).value, 2.0);
  EXPECT_EQ(Number(StringPtr::from_text("1E+3")).value, 1000.0);
  EXPECT_EQ(raised_text([] { Number n(StringPtr::from_text("1e+")); }), "Invalid expression");
  EXPECT_EQ(raised_text([] { Number n(StringPtr::from_text(".")); }), "Invalid expression");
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
