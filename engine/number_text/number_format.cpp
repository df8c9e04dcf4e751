#include "number_text/number_format.h"

#include <cstdint>
#include <cstring>

#include "math/double_bits.h"
#include "number_text/digit_pairs.h"
#include "number_text/leading_digits.h"

namespace calc {

namespace {

enum : int {
  RESULT_DIGITS = 13,       // shown
  FIXED_MAX_EXPONENT = 13,  // larger exponents switch to exponential notation
  // The 14 digits of the shown value (a leading 0 unless the rounding
  // carried) in two halves of 6 and 8.
  HIGH_PAIRS = 3,
  LOW_PAIRS = 4,
  // The fraction block starts at most 14 digits in and is 13 long.
  SHOWN_TEXT_SIZE = 2 * RESULT_DIGITS + 2,
  // A sign, at most 13 integer digits and the point before that block.
  COMPOSE_SIZE = 2 * RESULT_DIGITS + 2,
};

const std::uint64_t SIGN_BIT = 0x8000000000000000ull;
const std::uint64_t EXPONENT_MASK = 0x7FF0000000000000ull;
const std::uint64_t FRACTION_MASK = 0x000FFFFFFFFFFFFFull;
const std::uint64_t QUIET_BIT = 0x0008000000000000ull;
const std::uint64_t INDEFINITE_NAN = 0xFFF8000000000000ull;
const std::uint64_t SEVENTEEN_DIGITS = 100000000000000000ull;  // 10^17
const std::uint64_t THIRTEEN_DIGITS = 10000000000000ull;       // 10^13
const std::uint32_t LOW_DIGITS_UNIT = 100000000u;              // 10^(2 * LOW_PAIRS)

int write_text(char* out, const char* text) {
  const int length = static_cast<int>(std::strlen(text));
  std::memcpy(out, text, length + 1);
  return length;
}

int format_non_finite(std::uint64_t bits, char* out) {
  const bool negative = (bits & SIGN_BIT) != 0;
  const char* text;
  if ((bits & FRACTION_MASK) == 0) {
    text = "1.#INF";
  } else if (bits == INDEFINITE_NAN) {
    text = "1.#IND";
  } else {
    text = (bits & QUIET_BIT) ? "1.#QNAN" : "1.#SNAN";
  }
  int length = 0;
  if (negative) out[length++] = '-';
  return length + write_text(out + length, text);
}

// The 18 digits rounded half up to 17 (a carry out of the first digit leaves
// 1 followed by zeros and raises the exponent); the 17-digit string's
// trailing zeros play no part in what follows.
LeadingDigits round_to_seventeen(LeadingDigits x) {
  x.digits = (x.digits + 5) / 10;
  if (x.digits == SEVENTEEN_DIGITS) {
    x.digits /= 10;
    ++x.exponent;
  }
  return x;
}

// The shown digits: the 17 rounded once more, half up, to 13.
struct ShownDigits {
  // A '0' before 13 digits, or 14 digits; zeros after them, so that the
  // fraction can be copied as one whole block.
  char text[SHOWN_TEXT_SIZE];
  int first;     // index of the first shown digit in text
  int exponent;  // after a carry out of the first digit
};

ShownDigits round_to_shown_digits(LeadingDigits x) {
  const std::uint64_t shown_value = (x.digits + 5000) / 10000;
  ShownDigits shown;
  const auto high = static_cast<std::uint32_t>(shown_value / LOW_DIGITS_UNIT);
  write_digit_pairs<HIGH_PAIRS>(high, shown.text);
  write_digit_pairs<LOW_PAIRS>(static_cast<std::uint32_t>(shown_value - std::uint64_t{high} * LOW_DIGITS_UNIT),
                               shown.text + 2 * HIGH_PAIRS);
  std::memset(shown.text + RESULT_DIGITS + 1, '0', SHOWN_TEXT_SIZE - RESULT_DIGITS - 1);
  const bool carried = shown_value == THIRTEEN_DIGITS;
  shown.first = carried ? 0 : 1;
  shown.exponent = carried ? x.exponent + 1 : x.exponent;
  return shown;
}

// Removes fraction zeros before `end`; the point itself stays.
int trim_fraction_zeros(const char* text, int end) {
  while (text[end - 1] == '0') --end;
  return end;
}

// The writers copy fixed-size blocks into a text buffer of COMPOSE_SIZE
// bytes; whatever lands behind the end is overwritten or cut off.
int write_fixed(const ShownDigits& shown, int first_exponent, char* text, int length) {
  const char* digit = shown.text + shown.first;
  if (shown.exponent == 0) {
    text[length++] = '0';
  } else {
    std::memcpy(text + length, digit, RESULT_DIGITS + 1);
    length += shown.exponent;
  }
  const int fraction_digits = RESULT_DIGITS - first_exponent;
  if (fraction_digits > 0) {
    text[length++] = '.';
    std::memcpy(text + length, digit + shown.exponent, RESULT_DIGITS);
    length = trim_fraction_zeros(text, length + fraction_digits);
  }
  return length;
}

int write_exponential(const ShownDigits& shown, char* text, int length) {
  const char* digit = shown.text + shown.first;
  text[length++] = digit[0];
  text[length++] = '.';
  std::memcpy(text + length, digit + 1, RESULT_DIGITS - 1);
  length = trim_fraction_zeros(text, length + RESULT_DIGITS - 1);
  const int power = shown.exponent - 1;
  const int magnitude = power < 0 ? -power : power;
  text[length++] = 'e';
  text[length++] = power < 0 ? '-' : '+';
  text[length++] = static_cast<char>('0' + magnitude / 100);
  text[length++] = static_cast<char>('0' + magnitude / 10 % 10);
  text[length++] = static_cast<char>('0' + magnitude % 10);
  return length;
}

int format_finite(std::uint64_t bits, char* out) {
  const LeadingDigits digits = round_to_seventeen(leading_digits(from_bits(bits & ~SIGN_BIT)));
  // The notation follows the exponent before the 13-digit rounding.
  const int first_exponent = digits.exponent;
  const ShownDigits shown = round_to_shown_digits(digits);
  char text[COMPOSE_SIZE] = {};
  int length = 0;
  if (bits & SIGN_BIT) text[length++] = '-';
  if (first_exponent >= 0 && first_exponent <= FIXED_MAX_EXPONENT) {
    length = write_fixed(shown, first_exponent, text, length);
  } else {
    length = write_exponential(shown, text, length);
  }
  text[length] = '\0';
  std::memcpy(out, text, FORMATTED_NUMBER_SIZE);
  return length;
}

}  // namespace

int format_number(double value, char* out) {
  const std::uint64_t bits = as_bits(value);
  if ((bits & EXPONENT_MASK) == EXPONENT_MASK) return format_non_finite(bits, out);
  if ((bits & ~SIGN_BIT) == 0) return write_text(out, "0.");  // no sign on -0
  return format_finite(bits, out);
}

}  // namespace calc
