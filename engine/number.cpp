#include "number.h"

#include <cfloat>

#include "calc_error.h"
#include "decimal_literal.h"

namespace calc {

namespace {

// A literal whose digits as an integer stay within 2^53 and whose scale lies
// within 10^-22..10^22: the digits and the power of ten are exact doubles,
// so one IEEE multiplication or division rounds correctly and gives the value
// the full conversion would. False for every other literal. Only where double
// arithmetic is really double (not the x87 stack).
bool exact_short_value(const LiteralDigits& literal, std::int32_t scale, double* value) {
#if FLT_EVAL_METHOD == 0
  static const double POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  // 19 digits cannot wrap 64 bits; 2^53 and below are exact doubles.
  enum : std::int32_t { MAX_DIGITS = 19, MAX_SCALE = 22 };
  const std::uint64_t EXACT_LIMIT = std::uint64_t{1} << 53;
  if (literal.count == 0 || literal.count > MAX_DIGITS || literal.digits > EXACT_LIMIT) return false;
  if (scale < -MAX_SCALE || scale > MAX_SCALE) return false;
  const double digits = static_cast<double>(static_cast<std::int64_t>(literal.digits));
  *value = scale < 0 ? digits / POWERS_OF_TEN[-scale] : digits * POWERS_OF_TEN[scale];
  return true;
#else
  (void)literal;
  (void)scale;
  (void)value;
  return false;
#endif
}

// The scale a short exponent part "e[+-]digits" from `p` to `end` adds, or
// false when it is not one (then the full conversion decides).
bool read_short_exponent(const char* p, const char* end, std::int32_t* exponent) {
  enum : std::int32_t { MAX_EXPONENT_DIGITS = 4 };
  if (*p != 'e' && *p != 'E') return false;
  ++p;
  const bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  if (p == end || end - p > MAX_EXPONENT_DIGITS) return false;
  std::int32_t magnitude = 0;
  for (; p < end; ++p) {
    const unsigned d = LiteralDigits::digit_value(*p);
    if (d > 9) return false;
    magnitude = magnitude * 10 + static_cast<std::int32_t>(d);
  }
  *exponent = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

Number::Number(StringPtr text) : Number(text, text.str->length()) {}

// The text is a String's: the NUL at `length` ends every digit run.
Number::Number(StringPtr text, std::int32_t length) : value(0.0) {
  const char* const end = text.text() + length;
  LiteralDigits literal;
  const char* p = literal.read(text.text());
  if (*p == '.') {
    const char* const fraction = p + 1;
    p = literal.read(fraction);
    literal.scale = static_cast<std::int32_t>(fraction - p);
  }
  std::int32_t exponent = 0;
  if ((p == end || read_short_exponent(p, end, &exponent)) && exact_short_value(literal, literal.scale + exponent, &value)) {
    return;
  }
  convert_in_full(text, length);
}

Number::Number(StringPtr text, std::int32_t length, const LiteralDigits& read) : value(0.0) {
  if (!exact_short_value(read, read.scale, &value)) convert_in_full(text, length);
}

void Number::convert_in_full(StringPtr text, std::int32_t length) {
  if (!parse_decimal_literal(text.text(), length, &value)) raise_error(StringPtr::from_text("Invalid expression"));
}

StringPtr Number::to_string() const { return StringPtr::from_text("number"); }

}  // namespace calc
