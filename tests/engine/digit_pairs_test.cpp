// The fixed-point digit writer against plain division: every six-digit
// value, and eight-digit values over the whole range (where the rounded-up
// reciprocal's error is largest at the top).
#include "number_text/digit_pairs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace calc {
namespace {

std::string divided_digits(std::uint32_t x, int count) {
  std::string digits(count, '0');
  for (int i = count - 1; i >= 0; --i, x /= 10) digits[i] = static_cast<char>('0' + x % 10);
  return digits;
}

template <int pairs>
void expect_digits(std::uint32_t x) {
  char out[2 * pairs];
  write_digit_pairs<pairs>(x, out);
  ASSERT_EQ(std::string(out, sizeof out), divided_digits(x, 2 * pairs)) << x;
}

TEST(DigitPairs, WritesEverySixDigitValue) {
  for (std::uint32_t x = 0; x < 1000000; ++x) expect_digits<3>(x);
}

TEST(DigitPairs, WritesEightDigitValues) {
  for (std::uint32_t x = 0; x < 100000000; x += 97) expect_digits<4>(x);
  for (std::uint32_t x = 99000000; x < 100000000; ++x) expect_digits<4>(x);
  for (std::uint32_t x = 1; x < 100000000; x *= 10) {
    expect_digits<4>(x - 1);
    expect_digits<4>(x);
  }
}

TEST(DigitPairs, WritesSmallerWidths) {
  for (std::uint32_t x = 0; x < 100; ++x) expect_digits<1>(x);
  for (std::uint32_t x = 0; x < 10000; ++x) expect_digits<2>(x);
}

}  // namespace
}  // namespace calc
