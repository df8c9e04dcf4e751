// The digits of a number literal as one integer, read as the lexer goes over
// them, so that most literals get their value without the full conversion.
#pragma once

#include <cstdint>

#include "number_text/decimal_literal.h"

namespace calc {

// The digits of a literal's integer part and fraction read as one integer,
// as the lexer's number step or the Number's text constructor read them.
// Most literals are short enough for their value to follow from these
// exactly. Value-initialize it (`LiteralDigits x{}`) to start from no digits.
struct LiteralDigits {
  std::uint64_t digits;  // wraps past 19 digits, which `count` then tells
  std::int32_t count;    // digits read, leading zeros included
  std::int32_t scale;    // the power of ten of the last digit: minus the fraction's length

  // The value of the digit `c`, or something above 9 for any other byte.
  static unsigned digit_value(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; }

  // Reads the digits from `p` on (a NUL ends the run) and returns where they end.
  const char* read(const char* p) {
    const char* const begin = p;
    std::uint64_t n = digits;
    unsigned d;
    while ((d = digit_value(*p)) <= 9) {
      n = n * 10 + d;
      ++p;
    }
    digits = n;
    count += static_cast<std::int32_t>(p - begin);
    return p;
  }

  // The value of the digits times 10^power when one IEEE operation gives
  // it exactly rounded (exact_scaled_integer), as the full conversion would;
  // false for every other literal. 19 digits cannot wrap 64 bits.
  bool exact_value(std::int32_t power, double* value) const {
    enum : std::int32_t { MAX_DIGITS = 19 };
    return count > 0 && count <= MAX_DIGITS && exact_scaled_integer(digits, power, value);
  }
};

}  // namespace calc
