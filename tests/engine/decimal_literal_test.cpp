#include "number_text/decimal_literal.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "math/double_bits.h"

namespace calc {
namespace {

const double INF = std::numeric_limits<double>::infinity();

// The converted value, or a NaN sentinel when the text was rejected.
double parsed(const std::string& text) {
  double value = std::numeric_limits<double>::quiet_NaN();
  parse_decimal_literal(text.data(), static_cast<int>(text.size()), &value);
  return value;
}

// Bit patterns, so that +0 and -0 or neighbouring doubles never compare equal.
void expect_converts(const std::string& text, double expected) {
  EXPECT_EQ(as_bits(parsed(text)), as_bits(expected)) << text.substr(0, 80);
}

TEST(DecimalLiteral, ConvertsEveryLiteralShape) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"2", 2.0},
      {"2.", 2.0},
      {"2e0", 2.0},
      {".5", 0.5},
      {"1E+3", 1000.0},
      {"2.e1", 20.0},
      {"1.5e-3", 0.0015},
      {"0", 0.0},
      {"000", 0.0},
      {"0.0e5", 0.0},
      {"00012.5000", 12.5},
      {"0.1", 0.1},
      {"123456789.12345679", 123456789.12345679},
      {"3.1415926535897932384626433832795", 3.141592653589793},
      {"18446744073709551615", 18446744073709551615.0},
      {"9223372036854775807", 0x1p63},  // rounding up to 2^53 carries into the exponent
      {"1.7976931348623157e308", DBL_MAX},
      {"2.2250738585072014e-308", DBL_MIN},
      // 5 x 2^101: an integer of more digits than the shortcut takes, which
      // ends in a zero.
      {"12676506002282294014967032053760", 0x1.4p+103},
  };
  for (const auto& c : cases) expect_converts(c.text, c.value);
}

TEST(DecimalLiteral, RejectsTextThatIsNotOneNumber) {
  const char* const cases[] = {"",   ".",  "1e",    "1e+", "1e-", "1.e", ".e5", "e5",  "1.2.3",
                               "+1", "-1", "1e5e5", " 1",  "1 ",  "1x",  "2e",  "1,5", "1e+-5"};
  for (const char* text : cases) {
    double value = 42.0;
    EXPECT_FALSE(parse_decimal_literal(text, static_cast<int>(std::strlen(text)), &value)) << '"' << text << '"';
    EXPECT_EQ(value, 42.0) << "value changed for \"" << text << '"';
  }
  double value = 42.0;
  EXPECT_FALSE(parse_decimal_literal("12", 0, &value));
  EXPECT_TRUE(parse_decimal_literal("12", 1, &value));  // only the given length counts
  EXPECT_EQ(value, 1.0);
}

TEST(DecimalLiteral, ConvertsLexemesOfThousandsOfCharacters) {
  expect_converts("0." + std::string(5000, '0') + "1e5010", 1e9);
  expect_converts("0." + std::string(9000, '0') + "1", 0.0);
  expect_converts(std::string(9999, '9'), INF);
  expect_converts("1" + std::string(308, '0'), 1e308);
  const std::string ones = std::string(800, '1') + "e-1100";
  double nearest;
  std::from_chars(ones.data(), ones.data() + ones.size(), nearest);
  expect_converts(ones, nearest);
  // The digits beyond the first hundreds still decide a tie: 2^53 + 1 is
  // halfway between two doubles, anything above it rounds up.
  expect_converts("9007199254740993." + std::string(3000, '0'), 9007199254740992.0);
  expect_converts("9007199254740993." + std::string(3000, '0') + "1", 9007199254740994.0);
  expect_converts("1e99999999999999999999", INF);
  expect_converts("1e-99999999999999999999", 0.0);
  expect_converts("0e99999999999999999999", 0.0);
}

TEST(DecimalLiteral, OverflowGivesInfinity) {
  expect_converts("1e999", INF);
  expect_converts("1.7976931348623158e308", DBL_MAX);  // below the halfway point to 2^1024
  expect_converts("1.7976931348623159e308", INF);
}

// Literals that the usual shortcut (digits times a power of ten on the x87
// stack with 64-bit precision) rounds twice, and to the wrong neighbour.
TEST(DecimalLiteral, RoundsOnceWhereExtendedPrecisionWouldRoundTwice) {
  expect_converts("8282569733697053e5", from_bits(0x4446732FF07E3CBBull));
  expect_converts("8966534596570653e5", from_bits(0x44484DC881713637ull));
  expect_converts("8962201481777635e5", from_bits(0x44484AC6CA31E5C5ull));
}

// Where the first 19 digits times a 128-bit power of five cannot decide and
// all the digits are compared with a halfway point: ties, texts just off
// them, and the ends of the range.
TEST(DecimalLiteral, RoundsTheHardCasesExactly) {
  const struct {
    std::string text;
    std::uint64_t bits;
  } cases[] = {
      {"9007199254740993", 0x4340000000000000ull},  // 2^53 + 1, a tie: to even, down
      {"9007199254740995", 0x4340000000000002ull},  // a tie: to even, up
      {"9007199254740993.0000000000000000000001", 0x4340000000000001ull},
      {"9007199254740992.9999999999999999999999", 0x4340000000000000ull},
      {"4503599627370496.5", 0x4330000000000000ull},  // 2^52 + 1/2, a tie below the point
      {"4503599627370497.5", 0x4330000000000002ull},
      {"1e23", 0x44B52D02C7E14AF6ull},  // exactly halfway: to even
      {"100000000000000008388608", 0x44B52D02C7E14AF7ull},
      {"1.7976931348623157e308", 0x7FEFFFFFFFFFFFFFull},  // the largest double
      // 2^1024 - 2^970, halfway to 2^1024: below it the largest double, at it infinity.
      {"1.797693134862315807937289714053034150799e308", 0x7FEFFFFFFFFFFFFFull},
      {"1.7976931348623158079372897140530341508e308", 0x7FF0000000000000ull},
      {"2.2250738585072014e-308", 0x0010000000000000ull},  // the smallest normal
      {"2.2250738585072011e-308", 0},                      // its 53-bit rounding is below it
      {"4.9406564584124654e-324", 0},
      // Halfway points between two doubles cut to 25 digits, near both ends.
      {"1.000000000000000126855605e300", 0x7E37E43C8800759Cull},
      {"1.000000000000000107949552e-300", 0x01A56E1FC2F8F359ull},
      {"1.000000000000000126855605" + std::string(775, '0') + "1e300", 0x7E37E43C8800759Cull},
  };
  for (const auto& c : cases) expect_converts(c.text, from_bits(c.bits));
}

// Exact decimal expansion of a value that a long double holds exactly
// (every double, and every midpoint of two neighbouring doubles), padded with
// zeros far beyond the last significant digit.
std::string exact_text(long double value) {
  char text[1200];
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 1000);
  return std::string(text, end.ptr);
}

// The same text changed by one unit in its last (padding) digit.
std::string just_above(std::string text) {
  text[text.find('e') - 1] = '1';
  return text;
}

std::string just_below(std::string text) {
  std::size_t i = text.find('e') - 1;
  for (; text[i] == '0' || text[i] == '.'; --i) {
    if (text[i] == '0') text[i] = '9';
  }
  --text[i];
  return text;
}

bool long_double_holds_midpoints() { return std::numeric_limits<long double>::digits >= 64; }

TEST(DecimalLiteral, RoundsHalfwayTextsToEven) {
  if (!long_double_holds_midpoints()) GTEST_SKIP() << "needs an 80-bit long double";
  std::mt19937_64 random(7);
  for (int i = 0; i < 2000; ++i) {
    // Normal doubles, a quarter of them next to the bottom of the range.
    std::uint64_t bits = random() % 0x7FEFFFFFFFFFFFFFull + 0x0010000000000000ull;
    if (i % 4 == 0) bits = 0x0010000000000000ull + random() % (1ull << 54);
    if (bits >= 0x7FEFFFFFFFFFFFFFull) continue;
    const double low = from_bits(bits);
    const double high = from_bits(bits + 1);
    const std::string midpoint = exact_text((static_cast<long double>(low) + high) / 2);
    expect_converts(midpoint, (bits & 1) ? high : low);
    expect_converts(just_above(midpoint), high);
    expect_converts(just_below(midpoint), low);
    expect_converts(exact_text(low), low);
  }
}

// Midpoints cut to 20 to 40 digits lie within a unit of their last digit of
// a halfway point, so the 19 leading digits rarely decide: the exact
// comparison of all the digits does.
TEST(DecimalLiteral, RoundsCutMidpointsAsTheLibraryDoes) {
  if (!long_double_holds_midpoints()) GTEST_SKIP() << "needs an 80-bit long double";
  std::mt19937_64 random(19);
  for (int i = 0; i < 3000; ++i) {
    const std::uint64_t bits = random() % 0x7FE0000000000000ull + 0x0010000000000000ull;
    const std::string midpoint = exact_text((static_cast<long double>(from_bits(bits)) + from_bits(bits + 1)) / 2);
    const std::size_t e = midpoint.find('e');
    const std::string text = midpoint.substr(0, 2 + 20 + random() % 21) + midpoint.substr(e);
    double expected;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    expect_converts(text, expected);
  }
}

// Below 2^-1022 a literal gives 0, judged by its 53-bit rounding: the values
// from 2^-1022 * (1 - 2^-54) up round to 2^-1022 and stay.
TEST(DecimalLiteral, ValuesBelowSmallestNormalGiveZero) {
  if (!long_double_holds_midpoints()) GTEST_SKIP() << "needs an 80-bit long double";
  const long double smallest_normal = DBL_MIN;
  const std::string edge = exact_text(smallest_normal - std::ldexp(1.0L, -1076));
  expect_converts(edge, DBL_MIN);
  expect_converts(just_above(edge), DBL_MIN);
  expect_converts(just_below(edge), 0.0);
  // Rounded to the denormal grid these would be 2^-1022 or the largest denormal.
  expect_converts(exact_text(smallest_normal - std::ldexp(1.0L, -1075)), 0.0);
  expect_converts(exact_text(smallest_normal - std::ldexp(1.0L, -1074)), 0.0);
  expect_converts("2.2250738585072011e-308", 0.0);
  expect_converts("4.9406564584124654e-324", 0.0);
  expect_converts("1e-310", 0.0);
  expect_converts("1e-400", 0.0);
}

// std::from_chars is correctly rounded on this (SSE) build and serves as the
// reference wherever both conversions keep the value.
TEST(DecimalLiteral, AgreesWithLibraryOnRandomLiterals) {
  std::mt19937_64 random(11);
  int compared = 0;
  for (int i = 0; i < 30000; ++i) {
    std::string text;
    const int digits = 1 + static_cast<int>(random() % 25);
    const int point = static_cast<int>(random() % (digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point && random() % 2) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 4) text += "e" + std::to_string(static_cast<int>(random() % 640) - 330);
    double expected;
    const std::from_chars_result end = std::from_chars(text.data(), text.data() + text.size(), expected);
    ASSERT_EQ(end.ptr, text.data() + text.size()) << text;
    if (end.ec != std::errc() || (expected != 0 && expected < DBL_MIN)) continue;
    expect_converts(text, expected);
    ++compared;
  }
  EXPECT_GT(compared, 25000);
}

}  // namespace
}  // namespace calc
