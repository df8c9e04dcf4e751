// The first 18 digits of the exact expansion, against the slow big-integer
// reference: every power of two and of ten, the range ends, denormals, values
// whose scaled expansion ends exactly (the close calls that need the exact
// comparison) and a million random bit patterns.
#include "number_text/leading_digits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "exact_decimal_reference.h"
#include "math/double_bits.h"
#include "number_text/exact_scaled_compare.h"
#include "number_text/wide_multiply.h"

namespace calc {
namespace {

using calc_test::exact_decimal;
using calc_test::ExactDecimal;

LeadingDigits reference_leading_digits(double magnitude) {
  ExactDecimal exact = exact_decimal(magnitude);
  exact.digits.resize(LEADING_DIGIT_COUNT, '0');
  return {std::stoull(exact.digits), exact.exponent};
}

void expect_reference_digits(const std::vector<double>& values) {
  int failures = 0;
  for (double value : values) {
    const LeadingDigits expected = reference_leading_digits(value);
    const LeadingDigits actual = leading_digits(value);
    if (actual.digits == expected.digits && actual.exponent == expected.exponent) continue;
    ADD_FAILURE() << std::hexfloat << value << std::defaultfloat << " (" << value << "): got " << actual.digits << "e"
                  << actual.exponent << ", exact " << expected.digits << "e" << expected.exponent;
    if (++failures == 20) return;
  }
}

std::vector<double> powers_of_two() {
  std::vector<double> values;
  for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));
  return values;
}

// The doubles nearest to 10^k and a few on either side.
std::vector<double> around_powers_of_ten() {
  std::vector<double> values;
  for (int k = -323; k <= 308; ++k) {
    const double nearest = std::strtod(("1e" + std::to_string(k)).c_str(), nullptr);
    const std::uint64_t bits = as_bits(nearest);
    for (std::uint64_t step = 0; step <= 3; ++step) {
      values.push_back(from_bits(bits + step));
      if (bits > step) values.push_back(from_bits(bits - step));
    }
  }
  return values;
}

std::vector<double> range_ends_and_denormals() {
  std::vector<double> values = {DBL_MAX,
                                DBL_MIN,
                                from_bits(1),
                                from_bits(2),
                                from_bits(3),
                                from_bits(0x000FFFFFFFFFFFFFull),
                                from_bits(0x0008000000000000ull),
                                from_bits(0x7FEFFFFFFFFFFFFEull),
                                1.0,
                                2.0,
                                0.5};
  std::mt19937_64 random(7);
  for (int i = 0; i < 2000; ++i) values.push_back(from_bits((random() & 0x000FFFFFFFFFFFFFull) | 1));
  for (int shift = 1; shift < 52; ++shift) values.push_back(from_bits((random() >> 12) >> shift | 1));
  return values;
}

// Integers head * 10^zeros with head * 5^zeros below 2^53, so exact
// doubles: from 10^18 up, scaled to 18 digits they are exact integers, which
// the 128-bit product only approaches from below.
std::vector<double> exactly_ending_integers() {
  std::vector<double> values;
  std::mt19937_64 random(11);
  std::uint64_t five_power = 1;
  for (int zeros = 1; zeros <= 22; ++zeros) {
    five_power *= 5;
    const std::uint64_t head_limit = (std::uint64_t{1} << 53) / five_power;
    for (int i = 0; i < 50; ++i) {
      const std::uint64_t head = random() % head_limit + 1;
      values.push_back(std::ldexp(static_cast<double>(head * five_power), zeros));
    }
    values.push_back(std::ldexp(static_cast<double>(five_power), zeros));  // 10^zeros
  }
  return values;
}

// Doubles whose exact digits 19 to 25 are all 9 or all 0 after a long
// expansion.
std::vector<double> searched_hard_cases() {
  const std::uint64_t patterns[] = {0x17ED989D80C40DBFull, 0x1B2424BB9890D4D3ull, 0x64221E5D6E6BDF18ull,
                                    0x38D18C02125AB4A1ull, 0x189DEFC53D19E594ull, 0x479843FF079D6D03ull,
                                    0x0AC34C779AEF516Bull, 0x79D085A0C6580657ull, 0x3FC56837A74E71CBull,
                                    0x4096D12D1D664254ull, 0x41DCE50363FC4189ull, 0x3F098EC8C7102969ull};
  std::vector<double> values;
  for (std::uint64_t bits : patterns) values.push_back(from_bits(bits));
  return values;
}

std::vector<double> random_doubles(int count, std::uint64_t seed) {
  std::vector<double> values;
  std::mt19937_64 random(seed);
  while (static_cast<int>(values.size()) < count) {
    const std::uint64_t bits = random() & 0x7FFFFFFFFFFFFFFFull;
    if ((bits >> 52) != 0x7FF && bits != 0) values.push_back(from_bits(bits));
  }
  return values;
}

TEST(LeadingDigits, MatchesExactExpansionAtPowersOfTwo) { expect_reference_digits(powers_of_two()); }

TEST(LeadingDigits, MatchesExactExpansionAroundPowersOfTen) { expect_reference_digits(around_powers_of_ten()); }

TEST(LeadingDigits, MatchesExactExpansionAtRangeEndsAndDenormals) {
  expect_reference_digits(range_ends_and_denormals());
}

TEST(LeadingDigits, MatchesExactExpansionOfIntegersEndingInZeros) {
  expect_reference_digits(exactly_ending_integers());
}

TEST(LeadingDigits, MatchesExactExpansionOfSearchedHardCases) { expect_reference_digits(searched_hard_cases()); }

TEST(LeadingDigits, WritesKnownDigits) {
  const struct {
    double value;
    std::uint64_t digits;
    int exponent;
  } cases[] = {
      // 0.1 is 0.1000000000000000055511..., 1e23 is 99999999999999991611392
      {1.0, 100000000000000000ull, 1},       {0.1, 100000000000000005ull, 0},
      {1e22, 100000000000000000ull, 23},     {1e23, 999999999999999916ull, 23},
      {DBL_MAX, 179769313486231570ull, 309}, {from_bits(1), 494065645841246544ull, -323},
  };
  for (const auto& c : cases) {
    const LeadingDigits digits = leading_digits(c.value);
    EXPECT_EQ(digits.digits, c.digits) << c.value;
    EXPECT_EQ(digits.exponent, c.exponent) << c.value;
  }
}

// The whole range of bit patterns; a separate test so that its run time
// shows on its own.
TEST(LeadingDigitsSweep, MatchesExactExpansionForAMillionRandomDoubles) {
  expect_reference_digits(random_doubles(1000000, 20240611));
}

// The exact comparison on its own, both sides of the truncated value:
// value * 10^scale against its floor and one above.
TEST(ExactScaledCompare, SeparatesTheFloorFromTheNextInteger) {
  std::vector<double> values = random_doubles(3000, 5);
  for (double v : exactly_ending_integers()) values.push_back(v);
  for (double v : range_ends_and_denormals()) values.push_back(v);
  for (double value : values) {
    const std::uint64_t bits = as_bits(value);
    std::uint64_t mantissa = bits & 0x000FFFFFFFFFFFFFull;
    int exponent = -1074;
    if ((bits >> 52) != 0) {
      mantissa |= 0x0010000000000000ull;
      exponent = static_cast<int>(bits >> 52) - 1075;
    }
    const LeadingDigits floor = reference_leading_digits(value);
    const int scale = LEADING_DIGIT_COUNT - floor.exponent;
    EXPECT_TRUE(scaled_at_least(mantissa, exponent, scale, floor.digits)) << value;
    EXPECT_FALSE(scaled_at_least(mantissa, exponent, scale, floor.digits + 1)) << value;
  }
}

// a * 2^twos * 5^fives against b where the two sides differ in their
// number of limbs or meet exactly; negative powers go to b.
TEST(ExactScaledCompare, ComparesAcrossLimbBoundaries) {
  const std::uint64_t five_to_27 = 7450580596923828125ull;
  const struct {
    std::uint64_t a;
    int twos;
    int fives;
    std::uint64_t b;
    int sign;
  } cases[] = {
      {0xFFFFFFFFull, 0, 0, 0x100000000ull, -1},
      {0x100000000ull, 0, 0, 0xFFFFFFFFull, 1},
      {1, 64, 0, ~0ull, 1},
      {~0ull, 0, 0, 1, 1},
      {1ull << 63, -63, 0, 1, 0},
      {1ull << 62, -63, 0, 1, -1},
      {1, 0, 27, five_to_27, 0},
      {1, 0, 27, five_to_27 + 1, -1},
      {five_to_27, 0, -27, 1, 0},
      {five_to_27, 0, -27, 2, -1},
      {3, 100, 30, 1, 1},
      {1, -100, -30, 3, -1},
  };
  for (const auto& c : cases) {
    BigNatural a;
    BigNatural b;
    a.assign(c.a);
    b.assign(c.b);
    EXPECT_EQ(compare_scaled(&a, c.twos, c.fives, &b), c.sign)
        << c.a << " * 2^" << c.twos << " * 5^" << c.fives << " vs " << c.b;
  }
}

TEST(WideMultiply, PortableProductMatchesTheCompilers) {
  const std::uint64_t edges[] = {0, 1, 0xFFFFFFFFull, 0x100000000ull, 0x8000000000000000ull, ~0ull};
  std::vector<std::pair<std::uint64_t, std::uint64_t>> pairs;
  for (std::uint64_t a : edges) {
    for (std::uint64_t b : edges) pairs.emplace_back(a, b);
  }
  std::mt19937_64 random(3);
  for (int i = 0; i < 10000; ++i) pairs.emplace_back(random(), random() >> (i % 64));
  for (const auto& p : pairs) {
    const Uint128 portable = multiply_wide_portable(p.first, p.second);
    const Uint128 product = multiply_wide(p.first, p.second);
    EXPECT_EQ(portable.high, product.high) << p.first << " * " << p.second;
    EXPECT_EQ(portable.low, product.low) << p.first << " * " << p.second;
    // Low word and high word checked independently: modular product, and
    // the high word from long double arithmetic is too coarse, so use the
    // schoolbook identity (a * b) mod 2^64.
    EXPECT_EQ(portable.low, p.first * p.second);
  }
  const Uint128 largest = multiply_wide_portable(~0ull, ~0ull);  // (2^64 - 1)^2 = 2^128 - 2^65 + 1
  EXPECT_EQ(largest.high, ~0ull - 1);
  EXPECT_EQ(largest.low, 1u);
}

}  // namespace
}  // namespace calc
