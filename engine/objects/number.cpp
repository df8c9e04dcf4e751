#include "objects/number.h"

#include "number_text/decimal_literal.h"
#include "number_text/literal_digits.h"
#include "objects/error_message.h"

namespace calc {

namespace {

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

// The text is a String's: the NUL at `length` ends every digit run.
Number::Number(StringPtr text, std::int32_t length) : value(0.0) {
  const char* const end = text.text() + length;
  LiteralDigits literal{};
  const char* p = literal.read(text.text());
  if (*p == '.') {
    const char* const fraction = p + 1;
    p = literal.read(fraction);
    literal.scale = static_cast<std::int32_t>(fraction - p);
  }
  std::int32_t exponent = 0;
  if ((p == end || read_short_exponent(p, end, &exponent)) && literal.exact_value(literal.scale + exponent, &value)) {
    return;
  }
  convert_in_full(text, length);
}

void Number::convert_in_full(StringPtr text, std::int32_t length) {
  if (!parse_decimal_literal(text.text(), length, &value)) raise_error(StringPtr::from_text("Invalid expression"));
}

StringPtr Number::to_string() const { return StringPtr::from_text("number"); }

}  // namespace calc
