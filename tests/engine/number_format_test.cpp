#include "number_text/number_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "exact_decimal_reference.h"
#include "math/double_bits.h"

namespace calc {
namespace {

std::string formatted(double value) {
  char out[FORMATTED_NUMBER_SIZE];
  const int length = format_number(value, out);
  EXPECT_EQ(length, static_cast<int>(std::strlen(out)));
  return out;
}

struct FormatCase {
  double value;
  const char* text;
};

TEST(NumberFormat, WritesThirteenSignificantDigits) {
  const FormatCase cases[] = {
      {0.0, "0."},
      {-0.0, "0."},
      {5.0, "5."},
      {-5.0, "-5."},
      {0.5, "0.5"},
      {0.05, "5.e-002"},
      {0.01, "1.e-002"},
      {1.0 / 3.0, "0.3333333333333"},
      {2.0 / 3.0, "0.6666666666667"},
      {10.0 / 3.0, "3.333333333333"},
      {3.141592653589793, "3.14159265359"},
      {0.1 + 0.2, "0.3"},
      {123456789.12345679, "123456789.1235"},
      {1.5e-7, "1.5e-007"},
      {-2.5e-5, "-2.5e-005"},
      {1e100, "1.e+100"},
      {1e-100, "1.e-100"},
      {1e21, "1.e+021"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(formatted(c.value), c.text) << c.text;
}

TEST(NumberFormat, ChoosesNotationByExponentBeforeRounding) {
  const FormatCase cases[] = {
      {1e11, "100000000000."},
      {1e12, "1000000000000"},  // 13 integer digits leave no room for a point
      {1234567890123.45, "1234567890123"},
      {1e13, "1.e+013"},
      {12345678901234.5, "1.234567890123e+013"},
      // The carry makes 14 digits but the notation stays fixed.
      {9999999999999.5, "10000000000000"},
      {999999999999.95, "999999999999.9"},  // the double lies below ...9.95
      {99999999999999.99, "1.e+014"},
      {0.99999999999999, "1."},
      {0.09999999999999999, "1.e-001"},
      {9.9999999999995e99, "1.e+100"},
      {9.9999999999995e-100, "1.e-099"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(formatted(c.value), c.text) << c.text;
}

// The digits are cut from the exact expansion, rounded to 17 and then to 13,
// each time half up. Correctly rounding to 13 (or to 18 first, as printf
// does) gives a different last digit for these values.
TEST(NumberFormat, RoundsTruncatedExpansionTwice) {
  const FormatCase cases[] = {
      {1.0000000237575, "1.000000023758"},                        // 1.00000002375749999...
      {from_bits(0x3FC56837A74E71CBull), "0.167242962544"},       // 0.16724296254404999945...
      {from_bits(0x4096D12D1D664254ull), "1460.294057462"},       // 1460.29405746249999499...
      {from_bits(0x41DCE50363FC4189ull), "1939082639.941"},       // 1939082639.94149999485...
      {from_bits(0x3F098EC8C7102969ull), "4.874754166202e-005"},  // 4.8747541662024999946...e-5
      {1e-14, "1.e-014"},  // 9.99999999999999998819...e-15: the carry out of the first digit comes at 17
  };
  for (const FormatCase& c : cases) EXPECT_EQ(formatted(c.value), c.text) << c.text;
}

TEST(NumberFormat, WritesRangeExtremes) {
  // -DBL_MAX gives the longest text, 20 characters.
  const FormatCase cases[] = {
      {DBL_MAX, "1.797693134862e+308"},      {-DBL_MAX, "-1.797693134862e+308"},
      {DBL_MIN, "2.225073858507e-308"},      {from_bits(0x000FFFFFFFFFFFFFull), "2.225073858507e-308"},
      {from_bits(1), "4.940656458412e-324"}, {-from_bits(1), "-4.940656458412e-324"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(formatted(c.value), c.text) << c.text;
}

TEST(NumberFormat, WritesNonFiniteValuesByBitPattern) {
  const struct {
    std::uint64_t bits;
    const char* text;
  } cases[] = {
      {0x7FF0000000000000ull, "1.#INF"},  {0xFFF0000000000000ull, "-1.#INF"},  {0xFFF8000000000000ull, "-1.#IND"},
      {0x7FF8000000000000ull, "1.#QNAN"}, {0xFFF8000000000001ull, "-1.#QNAN"}, {0xFFFFFFFFFFFFFFFFull, "-1.#QNAN"},
      {0x7FF0000000000001ull, "1.#SNAN"}, {0xFFF7FFFFFFFFFFFFull, "-1.#SNAN"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatted(from_bits(c.bits)), c.text) << std::hex << c.bits;
}

// Slow reference: the exact expansion written out in full, then the
// rounding rules applied to its digits as plain integers.
std::string exact_digits(double magnitude, int* exponent) {
  calc_test::ExactDecimal exact = calc_test::exact_decimal(magnitude);
  *exponent = exact.exponent;
  exact.digits.resize(18, '0');
  return exact.digits;
}

std::string reference_format(double value) {
  int exponent;
  const std::string exact = exact_digits(std::fabs(value), &exponent);
  unsigned long long d17 = std::stoull(exact.substr(0, 17)) + (exact[17] >= '5' ? 1 : 0);
  if (d17 == 100000000000000000ull) {
    d17 /= 10;
    ++exponent;
  }
  const std::string digits17 = std::to_string(d17);
  const int first_exponent = exponent;
  const std::string shown = std::to_string(std::stoull(digits17.substr(0, 13)) + (digits17[13] >= '5' ? 1 : 0));
  if (shown.size() == 14) ++exponent;
  std::string text = value < 0 ? "-" : "";
  const bool fixed = first_exponent >= 0 && first_exponent <= 13;
  if (fixed) {
    text += exponent == 0 ? "0" : shown.substr(0, exponent);
    if (first_exponent < 13) text += "." + shown.substr(exponent, 13 - first_exponent);
  } else {
    text += shown.substr(0, 1) + "." + shown.substr(1, 12);
  }
  if (text.find('.') != std::string::npos) text.erase(text.find_last_not_of('0') + 1);
  if (!fixed) {
    const int power = exponent - 1;
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%03d", power < 0 ? '-' : '+', power < 0 ? -power : power);
    text += tail;
  }
  return text;
}

// Random bit patterns cover every binade, denormals included; the listed
// values have exact digits 19 to 25 all 9 or all 0 after a long expansion,
// where a 25-digit rounded look-ahead would carry into the kept digits.
TEST(NumberFormat, MatchesExactReferenceForRandomDoubles) {
  std::vector<std::uint64_t> patterns = {0x17ED989D80C40DBFull, 0x1B2424BB9890D4D3ull, 0x64221E5D6E6BDF18ull,
                                         0x38D18C02125AB4A1ull, 0x189DEFC53D19E594ull, 0x479843FF079D6D03ull,
                                         0x0AC34C779AEF516Bull, 0x79D085A0C6580657ull};
  std::mt19937_64 random(20240611);
  while (patterns.size() < 100000) {
    const std::uint64_t bits = random();
    if ((bits & 0x7FF0000000000000ull) != 0x7FF0000000000000ull && (bits << 1) != 0) patterns.push_back(bits);
  }
  for (std::uint64_t bits : patterns) {
    const double value = from_bits(bits);
    char out[32];
    std::memset(out, 'X', sizeof out);
    const int length = format_number(value, out);
    ASSERT_LE(length, FORMATTED_NUMBER_SIZE - 1) << std::hex << bits;
    ASSERT_EQ(out[length], '\0');
    ASSERT_EQ(std::string(out + FORMATTED_NUMBER_SIZE, sizeof out - FORMATTED_NUMBER_SIZE),
              std::string(sizeof out - FORMATTED_NUMBER_SIZE, 'X'))
        << "wrote past the buffer";
    ASSERT_EQ(std::string(out), reference_format(value)) << std::hex << bits;
  }
}

}  // namespace
}  // namespace calc
