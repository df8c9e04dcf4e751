#include "number_format.h"

#include <cstdint>
#include <cstring>

#include "double_bits.h"
#include "leading_digits.h"

namespace calc {

namespace {

enum : int {
  RESULT_DIGITS = 13,       // shown
  FIXED_MAX_EXPONENT = 13,  // larger exponents switch to exponential notation
  LOW_DIGITS = 7,           // the shown digits are written in two 32-bit halves
};

const std::uint64_t SIGN_BIT = 0x8000000000000000ull;
const std::uint64_t EXPONENT_MASK = 0x7FF0000000000000ull;
const std::uint64_t FRACTION_MASK = 0x000FFFFFFFFFFFFFull;
const std::uint64_t QUIET_BIT = 0x0008000000000000ull;
const std::uint64_t INDEFINITE_NAN = 0xFFF8000000000000ull;
const std::uint64_t SEVENTEEN_DIGITS = 100000000000000000ull;  // 10^17
const std::uint64_t THIRTEEN_DIGITS = 10000000000000ull;       // 10^13
const std::uint32_t LOW_DIGITS_UNIT = 10000000u;               // 10^7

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
  char digit[RESULT_DIGITS + 1];
  int count;     // 13, or 14 after a carry out of the first digit
  int exponent;  // after that carry
};

void write_digits(std::uint32_t x, char* out, int count) {
  for (int i = count - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + x % 10);
    x /= 10;
  }
}

ShownDigits round_to_shown_digits(LeadingDigits x) {
  const std::uint64_t shown_value = (x.digits + 5000) / 10000;
  ShownDigits shown;
  shown.count = RESULT_DIGITS;
  shown.exponent = x.exponent;
  if (shown_value == THIRTEEN_DIGITS) {
    shown.count = RESULT_DIGITS + 1;
    ++shown.exponent;
  }
  const auto high = static_cast<std::uint32_t>(shown_value / LOW_DIGITS_UNIT);
  const auto low = static_cast<std::uint32_t>(shown_value - std::uint64_t{high} * LOW_DIGITS_UNIT);
  write_digits(high, shown.digit, shown.count - LOW_DIGITS);
  write_digits(low, shown.digit + shown.count - LOW_DIGITS, LOW_DIGITS);
  return shown;
}

// Removes fraction zeros before `end`; the point itself stays.
int trim_fraction_zeros(const char* text, int end) {
  while (text[end - 1] == '0') --end;
  return end;
}

int write_fixed(const ShownDigits& shown, int first_exponent, char* out, int length) {
  if (shown.exponent == 0) {
    out[length++] = '0';
  } else {
    std::memcpy(out + length, shown.digit, shown.exponent);
    length += shown.exponent;
  }
  const int fraction_digits = RESULT_DIGITS - first_exponent;
  if (fraction_digits > 0) {
    out[length++] = '.';
    std::memcpy(out + length, shown.digit + shown.exponent, fraction_digits);
    length = trim_fraction_zeros(out, length + fraction_digits);
  }
  return length;
}

int write_exponential(const ShownDigits& shown, char* out, int length) {
  out[length++] = shown.digit[0];
  out[length++] = '.';
  std::memcpy(out + length, shown.digit + 1, RESULT_DIGITS - 1);
  length = trim_fraction_zeros(out, length + RESULT_DIGITS - 1);
  const int power = shown.exponent - 1;
  const int magnitude = power < 0 ? -power : power;
  out[length++] = 'e';
  out[length++] = power < 0 ? '-' : '+';
  out[length++] = static_cast<char>('0' + magnitude / 100);
  out[length++] = static_cast<char>('0' + magnitude / 10 % 10);
  out[length++] = static_cast<char>('0' + magnitude % 10);
  return length;
}

int format_finite(double value, char* out) {
  const LeadingDigits digits = round_to_seventeen(leading_digits(value < 0 ? -value : value));
  // The notation follows the exponent before the 13-digit rounding.
  const int first_exponent = digits.exponent;
  const ShownDigits shown = round_to_shown_digits(digits);
  int length = 0;
  if (value < 0) out[length++] = '-';
  if (first_exponent >= 0 && first_exponent <= FIXED_MAX_EXPONENT) {
    length = write_fixed(shown, first_exponent, out, length);
  } else {
    length = write_exponential(shown, out, length);
  }
  out[length] = '\0';
  return length;
}

}  // namespace

int format_number(double value, char* out) {
  const std::uint64_t bits = as_bits(value);
  if ((bits & EXPONENT_MASK) == EXPONENT_MASK) return format_non_finite(bits, out);
  if ((bits & ~SIGN_BIT) == 0) return write_text(out, "0.");  // no sign on -0
  return format_finite(value, out);
}

}  // namespace calc
