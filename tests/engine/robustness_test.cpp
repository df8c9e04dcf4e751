// The longest, deepest and strangest inputs: each must end in a value or a
// message, never a crash, and must not disturb the next calculation.
#include <gtest/gtest.h>

#include <pthread.h>

#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "deep_inputs.h"
#include "engine_test_support.h"

namespace {

using calc_test::calc;
using calc_test::repeat;

void expect_probe_still_works(const std::string& after) {
  EXPECT_EQ(calc("1+2*3"), "7.") << "after input starting " << after.substr(0, 40);
}

// The deepest admitted input of each shape and the one past it
// (tests/data/deep_inputs.txt; arena_limits_test.cpp checks their results):
// neither may disturb the next calculation.
TEST(Robustness, DeepestInputsLeaveTheNextCalculationIntact) {
  for (const DeepInput& shape : deep_inputs()) {
    for (int n : {shape.largest, shape.largest + 1}) {
      const std::string input = shape.build(n);
      EXPECT_FALSE(calc(input).empty()) << shape.name;
      expect_probe_still_works(input);
    }
  }
}

TEST(Robustness, InputsAtTheLengthLimit) {
  const std::string cases[] = {
      repeat("(", 9999),
      repeat("-", 9998) + "1",
      repeat("1+", 4999) + "1",
      repeat("sin(", 2499) + "1",
      std::string(9999, 'a'),
      std::string(9999, '9'),
      "0." + std::string(9997, '0'),
      std::string(9999, ' '),
      "/*" + std::string(9997, '*'),
      repeat("1,", 4999),
      repeat(")", 9999),
      repeat("1e", 4999),
  };
  for (const std::string& input : cases) {
    const std::string result = calc(input);
    EXPECT_FALSE(result.empty()) << input.substr(0, 20);
    EXPECT_LE(result.size(), 199u);
    expect_probe_still_works(input);
  }
  EXPECT_EQ(calc(std::string(9999, '9')), "1.#INF");
  EXPECT_EQ(calc(std::string(9999, ' ')), "0");
}

TEST(Robustness, EveryByteAloneAndInContext) {
  for (int byte = 1; byte < 256; ++byte) {
    const std::string c(1, static_cast<char>(byte));
    for (const std::string& input : {c, "1+" + c, c + "(2", "sin(" + c + ")", "/*" + c}) {
      const std::string result = calc(input);
      EXPECT_FALSE(result.empty()) << "byte " << byte;
      expect_probe_still_works(input);
    }
  }
}

// Random token soup: deterministic, so a failure reproduces.
TEST(Robustness, RandomTokenSoup) {
  const char* const pieces[] = {"(",  ")",  ",",    "+",  "-",    "*",      "/",    "1",      "0",   ".",
                                "e",  "E",  "5e-3", "pi", "sin(", "atan2(", "log(", "power(", "x",   "/*",
                                "*/", "//", "\n",   " ",  "=",    "#",      "%",    "1e308",  "0/0", "\xff"};
  std::uint32_t state = 12345;
  auto next = [&state] { return state = state * 1664525u + 1013904223u; };
  for (int i = 0; i < 3000; ++i) {
    std::string input;
    const int length = static_cast<int>(next() % 120);
    for (int j = 0; j < length; ++j) input += pieces[(next() >> 8) % (sizeof pieces / sizeof *pieces)];
    const std::string first = calc(input);
    ASSERT_LE(first.size(), 199u);
    ASSERT_EQ(calc(input), first) << input;
    expect_probe_still_works(input);
  }
}

// Runs the deepest admitted inputs on a thread whose stack is painted first,
// and reports how much of it the recursion touched.
struct StackProbe {
  std::vector<std::string> inputs;
  std::size_t peak = 0;
};

const std::size_t PROBE_STACK = 16 << 20;
const unsigned char PAINT = 0xA5;

void* run_on_painted_stack(void* arg) {
  auto& probe = *static_cast<StackProbe*>(arg);
  for (const std::string& input : probe.inputs) calc(input);
  return nullptr;
}

std::size_t peak_stack_use(StackProbe& probe) {
  std::vector<unsigned char> stack(PROBE_STACK, PAINT);
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstack(&attr, stack.data(), stack.size());
  pthread_t thread;
  if (pthread_create(&thread, &attr, run_on_painted_stack, &probe) != 0) return PROBE_STACK;
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  std::size_t untouched = 0;
  while (untouched < stack.size() && stack[untouched] == PAINT) ++untouched;
  return stack.size() - untouched;
}

TEST(Robustness, DeepestRecursionFitsInOneMebibyteOfStack) {
  StackProbe probe;
  for (const DeepInput& shape : deep_inputs()) probe.inputs.push_back(shape.build(shape.largest));
  const std::size_t peak = peak_stack_use(probe);
  std::cout << "[ measured ] deepest admitted input used " << peak << " bytes of stack\n";
  RecordProperty("peak_stack_bytes", static_cast<int>(peak));
  EXPECT_LT(peak, std::size_t{1} << 20);
}

}  // namespace
