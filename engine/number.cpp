#include "number.h"

#include <cfloat>
#include <cstdint>

#include "calc_error.h"
#include "decimal_literal.h"

namespace calc {

namespace {

// The value of the digit `c`, or something above 9 for any other byte.
unsigned digit_value(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; }

// Most literals are short: digits and an optional fraction whose digits as
// an integer stay within 2^53, and an exponent that leaves a scale within
// 10^-22..10^22. Their digits and the power of ten are then exact doubles,
// so one IEEE multiplication or division rounds correctly and gives the
// value the full conversion would. Returns false for every other text,
// which the full conversion then reads (or rejects). Only where double
// arithmetic is really double (not the x87 stack).
bool convert_short_literal(const char* text, std::int32_t length, double* value) {
#if FLT_EVAL_METHOD == 0
  static const double POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  // 19 digits cannot overflow 64 bits; 2^53 and below are exact doubles.
  enum : int { MAX_DIGITS = 19, MAX_SCALE = 22, MAX_EXPONENT_DIGITS = 4 };
  const std::uint64_t EXACT_LIMIT = std::uint64_t{1} << 53;
  // The text is a String's: the NUL at `length` ends every digit run.
  const char* p = text;
  const char* const end = text + length;
  std::uint64_t digits = 0;
  unsigned d;
  while ((d = digit_value(*p)) <= 9) {
    digits = digits * 10 + d;
    ++p;
  }
  std::int32_t count = static_cast<std::int32_t>(p - text);
  std::int32_t scale = 0;
  if (*p == '.') {
    const char* const fraction = ++p;
    while ((d = digit_value(*p)) <= 9) {
      digits = digits * 10 + d;
      ++p;
    }
    scale = static_cast<std::int32_t>(fraction - p);
    count += static_cast<std::int32_t>(p - fraction);
  }
  if (count == 0 || count > MAX_DIGITS || digits > EXACT_LIMIT) return false;
  if (p < end) {
    if (*p != 'e' && *p != 'E') return false;
    ++p;
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '+' || *p == '-')) ++p;
    if (p == end || end - p > MAX_EXPONENT_DIGITS) return false;
    std::int32_t exponent = 0;
    for (; p < end; ++p) {
      if ((d = digit_value(*p)) > 9) return false;
      exponent = exponent * 10 + static_cast<std::int32_t>(d);
    }
    scale += negative ? -exponent : exponent;
  }
  if (scale < -MAX_SCALE || scale > MAX_SCALE) return false;
  const double exact_digits = static_cast<double>(static_cast<std::int64_t>(digits));
  *value = scale < 0 ? exact_digits / POWERS_OF_TEN[-scale] : exact_digits * POWERS_OF_TEN[scale];
  return true;
#else
  (void)text;
  (void)length;
  (void)value;
  return false;
#endif
}

}  // namespace

Number::Number(StringPtr text) : Number(text, text.str->length()) {}

Number::Number(StringPtr text, std::int32_t length) : value(0.0) {
  if (convert_short_literal(text.text(), length, &value)) return;
  if (!parse_decimal_literal(text.text(), length, &value)) raise_error(StringPtr::from_text("Invalid expression"));
}

StringPtr Number::to_string() const { return StringPtr::from_text("number"); }

}  // namespace calc
