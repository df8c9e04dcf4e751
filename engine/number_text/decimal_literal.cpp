// Literals are converted here rather than by the C++ library because the
// library's shortcut for short literals multiplies on the x87 stack on 32-bit
// Windows and rounds twice there. Short literals take exact shortcuts; all
// others go through a long decimal that is scaled by powers of two until 53
// bits can be read off it (integer arithmetic only, as in the classic
// "simple decimal conversion"). That runs first with few digits, which is
// fast and almost always decides the rounding, and again with enough digits
// for any literal when it does not.
#include "number_text/decimal_literal.h"

#include "math/double_bits.h"
#include "number_text/bit_count.h"

#include <cstdint>
#include <cstring>

namespace calc {

namespace {

enum : int {
  MAX_DIGITS = 800,        // kept digits; more than any rounding decision needs
  QUICK_DIGITS = 40,       // kept digits in the first pass
  CLOSE_CALL_NINES = 19,   // a first-pass fraction of .4 and this many 9s is too close to call
  MAX_SHIFT = 28,          // largest power of two per step that 32-bit arithmetic allows
  SHIFT_GROWTH = 9,        // digits a multiplication by 2^28 can add
  EXPONENT_LIMIT = 100000, // a larger exponent is beyond the double range anyway
  MAX_POINT = 309,         // 0.d x 10^310 and above overflow
  MIN_POINT = -307,        // 0.d x 10^-308 and below is under 2^-1022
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

// 0.d0 d1 ... d(count-1) x 10^point with digits 0..9 and no trailing zeros;
// `truncated` says non-zero digits beyond the `limit` kept ones were dropped,
// so the value is a little larger than the digits show.
struct LongDecimal {
  unsigned char digit[MAX_DIGITS + SHIFT_GROWTH];
  int count;
  int point;
  int limit;
  bool truncated;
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

void append_digit(LongDecimal* x, int digit) {
  if (x->count < x->limit) {
    x->digit[x->count++] = static_cast<unsigned char>(digit);
  } else if (digit != 0) {
    x->truncated = true;
  }
}

void trim_trailing_zeros(LongDecimal* x) {
  while (x->count > 0 && x->digit[x->count - 1] == 0) --x->count;
  if (x->count == 0) x->point = 0;
}

// Leading zeros are skipped; integer digits after them move the point right,
// fraction zeros before the first significant digit move it left.
void load_decimal(const LiteralText& literal, int limit, LongDecimal* x) {
  x->count = 0;
  x->limit = limit;
  x->truncated = false;
  long long point = 0;
  for (const char* p = literal.integer_begin; p < literal.integer_end; ++p) {
    if (x->count == 0 && *p == '0') continue;
    append_digit(x, *p - '0');
    ++point;
  }
  for (const char* p = literal.fraction_begin; p < literal.fraction_end; ++p) {
    if (x->count == 0 && *p == '0') {
      --point;
      continue;
    }
    append_digit(x, *p - '0');
  }
  point += literal.exponent;
  if (point > MAX_POINT + 1) point = MAX_POINT + 1;
  if (point < MIN_POINT - 1) point = MIN_POINT - 1;
  x->point = static_cast<int>(point);
  trim_trailing_zeros(x);
}

// `mantissa` in [2^52, 2^53) times 2^(exponent - 52), with the literal rules
// for the range: overflow gives infinity, anything below the normals 0.
double make_double(std::uint64_t mantissa, int exponent) {
  if (exponent > MAX_EXPONENT) return from_bits(0x7FF0000000000000ull);
  if (exponent < MIN_EXPONENT) return 0.0;
  const std::uint64_t fraction = mantissa & ((std::uint64_t{1} << MANTISSA_BITS) - 1);
  return from_bits(static_cast<std::uint64_t>(exponent + 1023) << MANTISSA_BITS | fraction);
}

// Correctly rounded (ties to even) without floating-point arithmetic.
double double_from_integer(std::uint64_t n) {
  if (n == 0) return 0.0;
  const int bits = bit_length(n);
  if (bits <= MANTISSA_BITS + 1) return make_double(n << (MANTISSA_BITS + 1 - bits), bits - 1);
  const int dropped = bits - (MANTISSA_BITS + 1);
  std::uint64_t mantissa = n >> dropped;
  const std::uint64_t rest = n & ((std::uint64_t{1} << dropped) - 1);
  const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
  int exponent = bits - 1;
  if (rest > half || (rest == half && (mantissa & 1))) ++mantissa;
  if (mantissa >> (MANTISSA_BITS + 1)) {
    mantissa >>= 1;
    ++exponent;
  }
  return make_double(mantissa, exponent);
}

std::uint64_t digits_as_integer(const LongDecimal& x) {
  std::uint64_t n = 0;
  for (int i = 0; i < x.count; ++i) n = n * 10 + x.digit[i];
  return n;
}

// Exact shortcuts for literals of few digits; false when none applies.
bool convert_short_literal(const LongDecimal& x, double* value) {
  if (x.truncated || x.count > 19) return false;
  const int scale = x.point - x.count;  // value = digits x 10^scale
  if (scale >= 0 && x.point <= 19) {
    std::uint64_t n = digits_as_integer(x);
    for (int i = 0; i < scale; ++i) n *= 10;
    *value = double_from_integer(n);
    return true;
  }
  // Fifteen digits stay below 2^53.
  return x.count <= 15 && exact_scaled_integer(digits_as_integer(x), scale, value);
}

// x /= 2^shift for shift <= MAX_SHIFT; x must not be zero.
void divide_by_power_of_two(LongDecimal* x, int shift) {
  int read = 0;
  int write = 0;
  std::uint32_t n = 0;
  // Gather leading digits until the first quotient digit is non-zero.
  while ((n >> shift) == 0) {
    n = n * 10 + (read < x->count ? x->digit[read] : 0);
    ++read;
  }
  x->point -= read - 1;
  const std::uint32_t mask = (std::uint32_t{1} << shift) - 1;
  for (; read < x->count; ++read) {
    x->digit[write++] = static_cast<unsigned char>(n >> shift);
    n = (n & mask) * 10 + x->digit[read];
  }
  while (n > 0) {
    const int digit = static_cast<int>(n >> shift);
    if (write < x->limit) {
      x->digit[write++] = static_cast<unsigned char>(digit);
    } else if (digit != 0) {
      x->truncated = true;
    }
    n = (n & mask) * 10;
  }
  x->count = write;
  trim_trailing_zeros(x);
}

// x *= 2^shift for shift <= MAX_SHIFT. Digits come out least significant
// first, so they are written behind a gap of SHIFT_GROWTH and moved down.
void multiply_by_power_of_two(LongDecimal* x, int shift) {
  int write = x->count + SHIFT_GROWTH;
  std::uint32_t n = 0;
  for (int read = x->count - 1; read >= 0; --read) {
    n += static_cast<std::uint32_t>(x->digit[read]) << shift;
    const std::uint32_t quotient = n / 10;
    x->digit[--write] = static_cast<unsigned char>(n - 10 * quotient);
    n = quotient;
  }
  for (; n > 0; n /= 10) x->digit[--write] = static_cast<unsigned char>(n % 10);
  const int count = x->count + SHIFT_GROWTH - write;
  std::memmove(x->digit, x->digit + write, count);
  x->point += count - x->count;
  x->count = count;
  for (; x->count > x->limit; --x->count) {
    if (x->digit[x->count - 1] != 0) x->truncated = true;
  }
  trim_trailing_zeros(x);
}

// x *= 2^shift (negative: divided), in steps the arithmetic allows.
void scale_by_power_of_two(LongDecimal* x, int shift) {
  while (shift > 0) {
    const int step = shift < MAX_SHIFT ? shift : MAX_SHIFT;
    multiply_by_power_of_two(x, step);
    shift -= step;
  }
  while (shift < 0) {
    const int step = -shift < MAX_SHIFT ? -shift : MAX_SHIFT;
    divide_by_power_of_two(x, step);
    shift += step;
  }
}

// How far to shift while the decimal point is `places` digits away: small
// enough not to overshoot much, large enough to get there quickly.
int shift_for_point(int places) {
  static const int SHIFTS[] = {1, 3, 6, 9, 13, 16, 19, 23, 26};
  return places < static_cast<int>(sizeof SHIFTS / sizeof SHIFTS[0]) ? SHIFTS[places] : MAX_SHIFT;
}

// True when dropped digits might lift a fraction that reads just below one
// half to or above it (dropping only ever lowers the value). They weigh less
// than 10^-37 of the value (under one unit of the last kept digit in each of
// some 45 steps) and the integer part is below 2^54, so they cannot lift a
// fraction below .4 followed by CLOSE_CALL_NINES 9s to one half.
bool rounding_is_close_call(const LongDecimal& x) {
  if (!x.truncated || x.point < 0 || x.point >= x.count || x.digit[x.point] != 4) return false;
  for (int i = 1; i <= CLOSE_CALL_NINES; ++i) {
    if (x.point + i >= x.count || x.digit[x.point + i] != 9) return false;
  }
  return true;
}

// The integer part of x rounded to nearest, ties to even; the truncated tail
// breaks a tie upwards.
std::uint64_t rounded_integer(const LongDecimal& x) {
  std::uint64_t n = 0;
  int i = 0;
  for (; i < x.point && i < x.count; ++i) n = n * 10 + x.digit[i];
  for (; i < x.point; ++i) n *= 10;
  const int first_fraction = x.point < 0 ? -1 : x.point;
  if (first_fraction < 0 || first_fraction >= x.count) return n;
  const int digit = x.digit[first_fraction];
  const bool exactly_half = digit == 5 && first_fraction + 1 == x.count && !x.truncated;
  if (digit > 5 || (digit == 5 && !exactly_half) || (exactly_half && (n & 1))) ++n;
  return n;
}

// False when the digits kept do not decide the rounding.
bool convert_long_literal(LongDecimal* x, double* value) {
  // Scale into [1/2, 1), counting the powers of two.
  int exponent = 0;
  while (x->point > 0) {
    const int shift = shift_for_point(x->point);
    scale_by_power_of_two(x, -shift);
    exponent += shift;
  }
  while (x->point < 0 || (x->point == 0 && x->digit[0] < 5)) {
    const int shift = shift_for_point(-x->point);
    scale_by_power_of_two(x, shift);
    exponent -= shift;
  }
  // Now value = x * 2^exponent with x in [1/2, 1): read 53 bits.
  --exponent;
  scale_by_power_of_two(x, MANTISSA_BITS + 1);
  if (x->limit < MAX_DIGITS && rounding_is_close_call(*x)) return false;
  std::uint64_t mantissa = rounded_integer(*x);
  if (mantissa >> (MANTISSA_BITS + 1)) {
    mantissa >>= 1;
    ++exponent;
  }
  *value = make_double(mantissa, exponent);
  return true;
}

double convert(const LiteralText& literal) {
  LongDecimal x;
  load_decimal(literal, QUICK_DIGITS, &x);
  if (x.count == 0) return 0.0;
  if (x.point > MAX_POINT) return from_bits(0x7FF0000000000000ull);
  if (x.point < MIN_POINT) return 0.0;
  double value;
  if (convert_short_literal(x, &value) || convert_long_literal(&x, &value)) return value;
  load_decimal(literal, MAX_DIGITS, &x);
  convert_long_literal(&x, &value);
  return value;
}

}  // namespace

bool parse_decimal_literal(const char* text, int length, double* value) {
  LiteralText literal;
  if (!scan_literal(text, length, &literal)) return false;
  *value = convert(literal);
  return true;
}

}  // namespace calc
