// A literal's value must not depend on the route it takes: the lexer's digit
// run, the text constructor's own short path and the full conversion all
// give the same double, for short literals (exact shortcut) and long ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine_test_support.h"
#include "number_text/decimal_literal.h"
#include "objects/number.h"

namespace calc {
namespace {

std::uint64_t bits_of(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

double full_conversion(const std::string& text) {
  double value = -1.0;
  EXPECT_TRUE(parse_decimal_literal(text.c_str(), static_cast<int>(text.size()), &value)) << text;
  return value;
}

double through_text_constructor(const std::string& text) {
  scratch_arena.reset();
  return Number(StringPtr::from_text(text.c_str()), static_cast<std::int32_t>(text.size())).value;
}

double through_lexer(const std::string& text) {
  calc_test::FreshParse fresh;
  if (const char* message = fresh.tokenize(text)) {
    ADD_FAILURE() << text << ": " << message;
    return -1.0;
  }
  const Node& token = *fresh.token(0);
  EXPECT_EQ(token.kind, NUMBER) << text;
  EXPECT_EQ(fresh.token(1)->kind, EOF_TOKEN) << text;
  return static_cast<const Number*>(token.left.ptr)->value;
}

// Literals of 1 to 22 digits with a point anywhere (or none) and an optional
// exponent, around the limits of the exact shortcut: 2^53, 19 digits, 10^22.
std::string random_literal(std::uint32_t& state) {
  auto next = [&state](std::uint32_t range) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % range;
  };
  const std::uint32_t length = 1 + next(22);
  std::string digits;
  for (std::uint32_t i = 0; i < length; ++i) digits += static_cast<char>('0' + (next(4) == 0 ? 9 : next(10)));
  const std::uint32_t point = next(length + 2);
  std::string text = point > length ? digits : digits.substr(0, point) + "." + digits.substr(point);
  if (text == ".") text = "0.";
  if (next(3) == 0) text += std::string(next(2) ? "e" : "E") + (next(2) ? "-" : "+") + std::to_string(next(30));
  return text;
}

TEST(NumberLiterals, EveryRouteGivesTheFullConversionsDouble) {
  std::uint32_t state = 2024;
  for (int i = 0; i < 20000; ++i) {
    const std::string text = random_literal(state);
    const std::uint64_t expected = bits_of(full_conversion(text));
    ASSERT_EQ(bits_of(through_text_constructor(text)), expected) << text;
    ASSERT_EQ(bits_of(through_lexer(text)), expected) << text;
  }
}

TEST(NumberLiterals, EdgesOfTheExactShortcut) {
  const char* const cases[] = {
      "9007199254740992",
      "9007199254740993",
      "9007199254740993.0",
      "1234567890123456789",
      "12345678901234567890",
      "0.0000000000000000000001",
      "1e22",
      "1e23",
      "123456789012345.6e7",
      "4.35",
      "0.1",
      "8.6e-17",
      "0000000000000000000000012",
      "9e-22",
      "9e-23",
      "18446744073709551617",
      "5.",
      "0.5",
      "2.e1",
      // Exponents too long for the short path: their digits overflow 32 bits.
      "1e4294967297",
      "1e-4294967295",
  };
  for (const char* text : cases) {
    const std::uint64_t expected = bits_of(full_conversion(text));
    EXPECT_EQ(bits_of(through_text_constructor(text)), expected) << text;
    EXPECT_EQ(bits_of(through_lexer(text)), expected) << text;
  }
}

}  // namespace
}  // namespace calc
