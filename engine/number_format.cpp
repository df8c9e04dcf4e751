#include "number_format.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#include "bit_count.h"

namespace calc {

namespace {

enum : int {
  KEPT_DIGITS = 18,        // taken from the exact expansion, truncated
  ROUNDED_DIGITS = 17,     // after the first half-up rounding
  RESULT_DIGITS = 13,      // shown
  FIXED_MAX_EXPONENT = 13, // larger exponents switch to exponential notation
  PROBE_DIGITS = 25,       // cheap correctly rounded look-ahead
  EXACT_DIGITS = 770,      // no double's expansion has more than 767
  SCIENTIFIC_TEXT_SIZE = EXACT_DIGITS + 10,
};

const std::uint64_t SIGN_BIT = 0x8000000000000000ull;
const std::uint64_t EXPONENT_MASK = 0x7FF0000000000000ull;
const std::uint64_t FRACTION_MASK = 0x000FFFFFFFFFFFFFull;
const std::uint64_t QUIET_BIT = 0x0008000000000000ull;
const std::uint64_t INDEFINITE_NAN = 0xFFF8000000000000ull;

// A positive magnitude as 0.d0 d1 d2 ... x 10^exponent; digits hold 0..9.
struct DecimalDigits {
  unsigned char digit[PROBE_DIGITS];
  int count;
  int exponent;
};

std::uint64_t bits_of(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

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

// Rounds `magnitude` correctly to `precision` significant digits (to_chars
// is exact at any precision) and keeps the first `wanted` of them.
void round_to_precision(double magnitude, int precision, int wanted, DecimalDigits* result) {
  char text[SCIENTIFIC_TEXT_SIZE];
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, precision - 1);
  // The text is "d.ddd...e+XX": one digit, the point, precision - 1 digits.
  result->digit[0] = static_cast<unsigned char>(text[0] - '0');
  for (int i = 1; i < wanted; ++i) result->digit[i] = static_cast<unsigned char>(text[i + 1] - '0');
  result->count = wanted;
  const char* p = text + precision + 2;
  const bool negative_exponent = *p++ == '-';
  int exponent = 0;
  for (; p < written.ptr; ++p) exponent = exponent * 10 + (*p - '0');
  result->exponent = (negative_exponent ? -exponent : exponent) + 1;
}

// True when the exact decimal expansion has at most PROBE_DIGITS significant
// digits, so the rounded probe is the expansion itself.
bool has_short_expansion(std::uint64_t bits) {
  const int biased_exponent = static_cast<int>((bits & EXPONENT_MASK) >> 52);
  std::uint64_t mantissa = bits & FRACTION_MASK;
  int exponent = -1074;
  if (biased_exponent != 0) {
    mantissa |= FRACTION_MASK + 1;
    exponent = biased_exponent - 1075;
  }
  const int zeros = trailing_zero_bits(mantissa);
  mantissa >>= zeros;
  exponent += zeros;
  // An integer below 2^83 < 10^25; otherwise m * 2^-k = m * 5^k / 10^k has as
  // many digits as m * 5^k (bounds on log10 2 and log10 5 scaled by 10^5).
  if (exponent >= 0) return bit_length(mantissa) + exponent <= 83;
  return bit_length(mantissa) * 30103 + -exponent * 69898 <= PROBE_DIGITS * 100000;
}

bool all_zero(const unsigned char* digit, int count) {
  for (int i = 0; i < count; ++i) {
    if (digit[i] != 0) return false;
  }
  return true;
}

// The first KEPT_DIGITS digits of the exact expansion. The probe's digits are
// those unless its rounding carried into them, which leaves zeros behind them;
// only then (or for a truly zero run) the exact expansion is written out.
DecimalDigits truncated_digits(double magnitude) {
  DecimalDigits probe;
  round_to_precision(magnitude, PROBE_DIGITS, PROBE_DIGITS, &probe);
  const bool carry_possible = all_zero(probe.digit + KEPT_DIGITS, PROBE_DIGITS - KEPT_DIGITS);
  if (carry_possible && !has_short_expansion(bits_of(magnitude))) {
    round_to_precision(magnitude, EXACT_DIGITS, KEPT_DIGITS, &probe);
  }
  probe.count = KEPT_DIGITS;
  return probe;
}

// Rounds the digits half up to `keep` digits, looking at digit `keep` only.
// Returns true on a carry out of the first digit, which leaves a 1 followed
// by `keep` zeros.
bool round_half_up(unsigned char* digit, int keep) {
  if (digit[keep] < 5) return false;
  for (int i = keep - 1; i >= 0; --i) {
    if (digit[i] < 9) {
      ++digit[i];
      return false;
    }
    digit[i] = 0;
  }
  digit[0] = 1;
  digit[keep] = 0;
  return true;
}

// Step from the 18 truncated digits to at most 17, without trailing zeros.
void round_to_kept_digits(DecimalDigits* x) {
  if (round_half_up(x->digit, ROUNDED_DIGITS)) ++x->exponent;
  x->count = ROUNDED_DIGITS;
  while (x->digit[x->count - 1] == 0) --x->count;
}

// The shown digits: the 17 rounded once more, half up, to 13.
struct ShownDigits {
  char digit[RESULT_DIGITS + 1];
  int count;     // 13, or 14 after a carry out of the first digit
  int exponent;  // after that carry
};

ShownDigits round_to_shown_digits(DecimalDigits x) {
  for (int i = x.count; i < PROBE_DIGITS; ++i) x.digit[i] = 0;
  ShownDigits shown;
  shown.count = RESULT_DIGITS;
  shown.exponent = x.exponent;
  if (round_half_up(x.digit, RESULT_DIGITS)) {
    shown.count = RESULT_DIGITS + 1;
    ++shown.exponent;
  }
  for (int i = 0; i < shown.count; ++i) shown.digit[i] = static_cast<char>('0' + x.digit[i]);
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
  DecimalDigits digits = truncated_digits(value < 0 ? -value : value);
  round_to_kept_digits(&digits);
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
  const std::uint64_t bits = bits_of(value);
  if ((bits & EXPONENT_MASK) == EXPONENT_MASK) return format_non_finite(bits, out);
  if ((bits & ~SIGN_BIT) == 0) return write_text(out, "0.");  // no sign on -0
  return format_finite(value, out);
}

}  // namespace calc
