// Conversion of a number literal's text to a double, correctly rounded and
// locale independent; no heap allocation.
#pragma once

namespace calc {

// Converts `text[0..length)` (a lexeme of digits, '.', e/E and a sign after the
// exponent letter) to the nearest double. Returns false when the text is not
// entirely one decimal number (then *value is untouched). Overflow gives +inf;
// a non-zero value whose magnitude rounded to 53 bits is below 2^-1022 gives 0.
bool parse_decimal_literal(const char* text, int length, double* value);

}  // namespace calc
