// Literals are converted here rather than by the C++ library because the
// library's shortcut for short literals multiplies on the x87 stack on 32-bit
// Windows and rounds twice there, and because a literal below the normal
// range gives 0, not a denormal. Each step runs only where the one before it
// cannot decide: one exact IEEE operation for short literals; the first 19
// digits times the 128 leading bits of a power of five, which decides unless
// the product lies too close to a halfway point between two doubles; and,
// for those, an exact comparison of all the digits with that halfway point.
#include "number_text/decimal_literal.h"

#include "math/double_bits.h"
#include "number_text/bit_count.h"
#include "number_text/exact_scaled_compare.h"
#include "number_text/powers_of_five.h"
#include "number_text/wide_multiply.h"

#include <cstdint>

namespace calc {

namespace {

enum : int {
  KEPT_DIGITS = 19,         // the most that always fit 64 bits
  MAX_DIGITS = 800,         // a halfway point has at most 767; later digits only count as non-zero
  CHUNK_DIGITS = 9,         // 10^9 < 2^32
  EXPONENT_LIMIT = 100000,  // a larger exponent is beyond the double range anyway
  MAX_POINT = 309,          // 0.d x 10^310 and above overflow
  MIN_POINT = -307,         // 0.d x 10^-308 and below is under 2^-1022
  MANTISSA_BITS = 52,
  MIN_EXPONENT = -1022,
  MAX_EXPONENT = 1023,
};

// The parts of a literal: digits, an optional point, an optional exponent.
struct LiteralText {
  const char* integer_begin;
  const char* integer_end;
  const char* fraction_begin;
  const char* fraction_end;
  long long exponent;  // clamped to +-EXPONENT_LIMIT
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

const char* skip_digits(const char* p, const char* end) {
  while (p < end && is_digit(*p)) ++p;
  return p;
}

// Reads "[+-]digits" up to `end`; false unless that is all there is.
bool scan_exponent(const char* p, const char* end, long long* exponent) {
  const bool negative = p < end && *p == '-';
  if (p < end && (*p == '+' || *p == '-')) ++p;
  if (p == end) return false;
  long long magnitude = 0;
  for (; p < end; ++p) {
    if (!is_digit(*p)) return false;
    if (magnitude < EXPONENT_LIMIT) magnitude = magnitude * 10 + (*p - '0');
  }
  if (magnitude > EXPONENT_LIMIT) magnitude = EXPONENT_LIMIT;
  *exponent = negative ? -magnitude : magnitude;
  return true;
}

bool scan_literal(const char* text, int length, LiteralText* literal) {
  if (length <= 0) return false;
  const char* p = text;
  const char* end = text + length;
  literal->integer_begin = p;
  p = literal->integer_end = skip_digits(p, end);
  literal->fraction_begin = literal->fraction_end = p;
  if (p < end && *p == '.') {
    literal->fraction_begin = ++p;
    p = literal->fraction_end = skip_digits(p, end);
  }
  if (literal->integer_end == literal->integer_begin && literal->fraction_end == literal->fraction_begin) {
    return false;
  }
  literal->exponent = 0;
  if (p == end) return true;
  if (*p != 'e' && *p != 'E') return false;
  return scan_exponent(p + 1, end, &literal->exponent);
}

// The digit after `p` in reading order, the integer digits and then the
// fraction's; fraction_end after the last.
const char* next_digit(const LiteralText& literal, const char* p) {
  ++p;
  return p == literal.integer_end ? literal.fraction_begin : p;
}

// Where the digits start to count: value = 0.d1 d2 ... x 10^point, d1 the
// first non-zero digit (`first` is fraction_end when there is none).
struct Significand {
  const char* first;
  long long point;
};

Significand find_significand(const LiteralText& literal) {
  const char* p = literal.integer_begin;
  while (p != literal.integer_end && *p == '0') ++p;
  if (p != literal.integer_end) return {p, (literal.integer_end - p) + literal.exponent};
  const char* q = literal.fraction_begin;
  while (q != literal.fraction_end && *q == '0') ++q;
  return {q, literal.exponent - (q - literal.fraction_begin)};
}

bool nonzero_digit_from(const LiteralText& literal, const char* p) {
  for (; p != literal.fraction_end; p = next_digit(literal, p)) {
    if (*p != '0') return true;
  }
  return false;
}

// The first up to KEPT_DIGITS significant digits as an integer; `truncated`
// says non-zero digits follow them, so the value is a little larger.
struct LeadingDigits19 {
  std::uint64_t digits;
  int count;
  bool truncated;
};

LeadingDigits19 read_leading_digits(const LiteralText& literal, const char* p) {
  LeadingDigits19 lead = {0, 0, false};
  for (; p != literal.fraction_end && lead.count < KEPT_DIGITS; p = next_digit(literal, p)) {
    lead.digits = lead.digits * 10 + static_cast<std::uint64_t>(*p - '0');
    ++lead.count;
  }
  lead.truncated = nonzero_digit_from(literal, p);
  return lead;
}

enum Rounding { ROUND_DOWN, ROUND_UP, UNDECIDED };

// A value cut off to 53 bits, mantissa * 2^exponent with the mantissa in
// [2^52, 2^53), and which way it rounds.
struct Candidate {
  std::uint64_t mantissa;
  int exponent;
  Rounding rounding;
};

void add(Uint128* x, std::uint64_t y) {
  x->low += y;
  x->high += x->low < y;
}

// digits * 10^q cut off to 53 bits, for 0 < digits < 2^64 and -336 <= q <= 363;
// `truncated` digits are a little larger than `digits`, by less than one.
// The product with the power's 128 leading bits falls short of the exact
// value by less than `shortfall` units of its second word: its dropped
// third word, the power's deficit (under 4) times digits, and for truncated
// digits up to one unit of them times the power. The rounding is decided
// unless the cut-off part lies within that of one half.
Candidate scale_by_power_of_ten(std::uint64_t digits, int q, bool truncated) {
  const int shift = 64 - bit_length(digits);
  const std::uint64_t normalized = digits << shift;
  const PowerOfFive power = power_of_five(q);
  const Uint128 low = multiply_wide(normalized, power.low);
  Uint128 top = multiply_wide(normalized, power.high);  // then the top 128 bits, at least 2^126
  add(&top, low.high);
  const int cut = 10 + static_cast<int>(top.high >> 63);  // bits of the first word below the 53 kept
  Candidate candidate;
  candidate.mantissa = top.high >> cut;
  candidate.exponent = 128 + cut + power.binary_exponent + q - shift;

  Uint128 shortfall = {0, 5};
  if (truncated) {  // shift is at most 4 for 19 digits
    shortfall = {shift ? power.high >> (64 - shift) : 0, power.high << shift};
    add(&shortfall, (std::uint64_t{1} << shift) + 6);
  }
  const std::uint64_t rest_high = top.high & ((std::uint64_t{1} << cut) - 1);
  const std::uint64_t half_high = std::uint64_t{1} << (cut - 1);
  Uint128 rest_and_shortfall = {rest_high + shortfall.high, top.low};
  add(&rest_and_shortfall, shortfall.low);
  if (rest_high > half_high || (rest_high == half_high && top.low != 0)) {
    candidate.rounding = ROUND_UP;
  } else if (rest_and_shortfall.high < half_high ||
             (rest_and_shortfall.high == half_high && rest_and_shortfall.low == 0)) {
    candidate.rounding = ROUND_DOWN;
  } else {
    candidate.rounding = UNDECIDED;
  }
  return candidate;
}

// Decides the candidate's rounding by comparing the literal's digits (the
// first MAX_DIGITS of them, the rest only as non-zero or not) with the
// halfway point (2 mantissa + 1) * 2^(exponent - 1); a tie goes to even.
Rounding round_exactly(const LiteralText& literal, const Significand& significand, const Candidate& candidate) {
  BigNatural digits;
  digits.assign(0);
  int count = 0;
  const char* p = significand.first;
  while (p != literal.fraction_end && count < MAX_DIGITS) {
    std::uint32_t chunk = 0;
    std::uint32_t factor = 1;
    for (int i = 0; i < CHUNK_DIGITS && p != literal.fraction_end && count < MAX_DIGITS; ++i) {
      chunk = chunk * 10 + static_cast<std::uint32_t>(*p - '0');
      factor *= 10;
      ++count;
      p = next_digit(literal, p);
    }
    digits.multiply_add(factor, chunk);
  }
  BigNatural halfway;
  halfway.assign(2 * candidate.mantissa + 1);
  const int scale = static_cast<int>(significand.point) - count;
  int sign = compare_scaled(&digits, scale - (candidate.exponent - 1), scale, &halfway);
  if (sign == 0 && nonzero_digit_from(literal, p)) sign = 1;
  if (sign == 0) return (candidate.mantissa & 1) ? ROUND_UP : ROUND_DOWN;
  return sign > 0 ? ROUND_UP : ROUND_DOWN;
}

// `mantissa` in [2^52, 2^53) times 2^(exponent - 52), with the literal rules
// for the range: overflow gives infinity, anything below the normals 0.
double make_double(std::uint64_t mantissa, int exponent) {
  if (exponent > MAX_EXPONENT) return from_bits(0x7FF0000000000000ull);
  if (exponent < MIN_EXPONENT) return 0.0;
  const std::uint64_t fraction = mantissa & ((std::uint64_t{1} << MANTISSA_BITS) - 1);
  return from_bits(static_cast<std::uint64_t>(exponent + 1023) << MANTISSA_BITS | fraction);
}

double rounded(const Candidate& candidate) {
  std::uint64_t mantissa = candidate.mantissa + (candidate.rounding == ROUND_UP);
  int exponent = candidate.exponent + MANTISSA_BITS;
  if (mantissa >> (MANTISSA_BITS + 1)) {
    mantissa >>= 1;
    ++exponent;
  }
  return make_double(mantissa, exponent);
}

double convert(const LiteralText& literal) {
  const Significand significand = find_significand(literal);
  if (significand.first == literal.fraction_end) return 0.0;
  if (significand.point > MAX_POINT) return from_bits(0x7FF0000000000000ull);
  if (significand.point < MIN_POINT) return 0.0;
  const LeadingDigits19 lead = read_leading_digits(literal, significand.first);
  const int q = static_cast<int>(significand.point) - lead.count;  // value = digits x 10^q
  double value;
  if (!lead.truncated && exact_scaled_integer(lead.digits, q, &value)) return value;
  Candidate candidate = scale_by_power_of_ten(lead.digits, q, lead.truncated);
  if (candidate.rounding == UNDECIDED) candidate.rounding = round_exactly(literal, significand, candidate);
  return rounded(candidate);
}

}  // namespace

bool parse_decimal_literal(const char* text, int length, double* value) {
  LiteralText literal;
  if (!scan_literal(text, length, &literal)) return false;
  *value = convert(literal);
  return true;
}

}  // namespace calc
