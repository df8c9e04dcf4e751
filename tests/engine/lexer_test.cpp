#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine_test_support.h"
#include "objects/number.h"

namespace calc {
namespace {

// The token list of `input` written as kind names, e.g. "NUMBER(1) PLUS EOF",
// or the message that tokenizing raised.
std::string tokens_of(const std::string& input) {
  calc_test::FreshParse fresh;
  if (const char* message = fresh.tokenize(input)) return message;
  std::string out;
  for (std::int32_t i = 0; i == 0 || fresh.token(i - 1)->kind != EOF_TOKEN; ++i) {
    const Node& token = *fresh.token(i);
    if (!out.empty()) out += ' ';
    char value[64];
    switch (token.kind) {
      case PLUS: out += "PLUS"; break;
      case MINUS: out += "MINUS"; break;
      case MULT: out += "MULT"; break;
      case DIV: out += "DIV"; break;
      case LEFT_PARENT: out += "LEFT_PARENT"; break;
      case RIGHT_PARENT: out += "RIGHT_PARENT"; break;
      case COMMA: out += "COMMA"; break;
      case EOF_TOKEN: out += "EOF"; break;
      case IDENTIFIER:
        out += std::string("IDENTIFIER(") + static_cast<const String*>(token.left.ptr)->text() + ")";
        break;
      case NUMBER:
        std::snprintf(value, sizeof value, "NUMBER(%.17g)", static_cast<const Number*>(token.left.ptr)->value);
        out += value;
        break;
      default: out += "?"; break;
    }
  }
  return out;
}

struct LexCase {
  const char* input;
  const char* tokens;
};

class LexerTable : public ::testing::TestWithParam<LexCase> {};

TEST_P(LexerTable, CutsInputIntoTokens) {
  EXPECT_EQ(tokens_of(GetParam().input), GetParam().tokens) << "input: " << GetParam().input;
}

const LexCase LEX_CASES[] = {
    {"", "EOF"},
    {"  \t\n ", "EOF"},
    {"=5", "NUMBER(5) EOF"},
    {"2=3", "NUMBER(2) NUMBER(3) EOF"},
    {"(),*+-/", "LEFT_PARENT RIGHT_PARENT COMMA MULT PLUS MINUS DIV EOF"},
    {"1\t+\t2", "NUMBER(1) PLUS NUMBER(2) EOF"},
    // comments
    {"1//c\n+2", "NUMBER(1) PLUS NUMBER(2) EOF"},
    {"1//c", "NUMBER(1) EOF"},
    {"1/*c*/+2", "NUMBER(1) PLUS NUMBER(2) EOF"},
    {"/*a*//*b*/7", "NUMBER(7) EOF"},
    {"/**/3", "NUMBER(3) EOF"},
    {"/*/", "EOF"},
    {"1/*", "NUMBER(1) EOF"},
    {"/* 2 ** 3 */4", "NUMBER(4) EOF"},
    {"8/", "NUMBER(8) DIV EOF"},
    {"a/*x*/b", "IDENTIFIER(a) IDENTIFIER(b) EOF"},
    // names
    {"a_1", "IDENTIFIER(a_1) EOF"},
    {"_", "IDENTIFIER(_) EOF"},
    {"pi2", "IDENTIFIER(pi2) EOF"},
    {"Pi", "IDENTIFIER(Pi) EOF"},
    {"2pi", "NUMBER(2) IDENTIFIER(pi) EOF"},
    {"0x10", "NUMBER(0) IDENTIFIER(x10) EOF"},
    // numbers
    {"1e5e5", "NUMBER(100000) IDENTIFIER(e5) EOF"},
    {"1.2.3", "NUMBER(1.2) NUMBER(0.29999999999999999) EOF"},
    {".5 5. 2.e1 1E+5 1.5e-3", "NUMBER(0.5) NUMBER(5) NUMBER(20) NUMBER(100000) NUMBER(0.0015) EOF"},
    {"1e999", "NUMBER(inf) EOF"},
    {"1e-999", "NUMBER(0) EOF"},
    {".", "Invalid expression"},
    {"1e", "Invalid expression"},
    {"1e+", "Invalid expression"},
    {"1.e", "Invalid expression"},
    {".e5", "Invalid expression"},
    {"2exp(1)", "Invalid expression"},
    {"1e#", "Invalid expression"},
    // unsupported characters
    {"#", "Unsupported char :\"#\""},
    {"%", "Unsupported char :\"%%\""},
    {"1\r\n", "Unsupported char :\"\r\""},
    {"\xe9", "Unsupported char :\"\xe9\""},
    {"(((#", "Unsupported char :\"#\""},
    {"1+2 ^ 3", "Unsupported char :\"^\""},
};

INSTANTIATE_TEST_SUITE_P(Lexer, LexerTable, ::testing::ValuesIn(LEX_CASES));

// Every byte outside blanks, letters, digits and ( ) * + , - . / = _ is
// rejected with itself quoted in the message.
TEST(Lexer, RejectsExactlyTheUnsupportedBytes) {
  const std::string accepted = "\t\n ()*+,-./=_";
  for (int byte = 1; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    const bool letter_or_digit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    const std::string message = tokens_of(std::string(1, c));
    if (letter_or_digit || accepted.find(c) != std::string::npos) {
      EXPECT_EQ(message.find("Unsupported"), std::string::npos) << "byte " << byte;
    } else {
      const std::string shown = c == '%' ? "%%" : std::string(1, c);
      EXPECT_EQ(message, "Unsupported char :\"" + shown + "\"") << "byte " << byte;
    }
  }
}

TEST(Lexer, ReadingPastTheEndKeepsYieldingEof) {
  calc_test::FreshParse fresh;
  ASSERT_EQ(fresh.tokenize("7"), nullptr);
  EXPECT_EQ(fresh.parser.next_token()->kind, EOF_TOKEN);
  EXPECT_EQ(fresh.parser.next_token()->kind, EOF_TOKEN);
}

}  // namespace
}  // namespace calc
