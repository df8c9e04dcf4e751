// The digits are the integer part of the value times a power of ten. From
// about 10^-10 to 10^18 that power's five part fits 64 bits and the product
// is exact. Elsewhere it is a 192-bit product of the mantissa and the power's
// 128 leading bits, which are at most 3 units of their last bit too small, so
// the product falls short of the exact one by less than 3 * mantissa < 2^64;
// only when its fraction is closer than that to the next integer (about one
// double in 2^57, or a value whose scaled expansion ends there exactly) does
// the exact comparison decide.
#include "number_text/leading_digits.h"

#include "math/double_bits.h"
#include "number_text/bit_count.h"
#include "number_text/exact_scaled_compare.h"
#include "number_text/powers_of_five.h"
#include "number_text/wide_multiply.h"

namespace calc {

namespace {

const std::uint64_t FRACTION_MASK = 0x000FFFFFFFFFFFFFull;
const std::uint64_t EIGHTEEN_DIGITS = 1000000000000000000ull;  // 10^18

enum : int {
  FRACTION_BITS = 52,
  LOG10_2_SCALED = 78913,  // floor(log10(2) * 2^18)
  LOG10_2_SHIFT = 18,
  LOG_OFFSET = 1100,  // makes the shifted product positive for every exponent
};

// magnitude = mantissa * 2^exponent with mantissa in [2^52, 2^53), denormals
// included.
struct BinaryValue {
  std::uint64_t mantissa;
  int exponent;
};

BinaryValue binary_value(double magnitude) {
  const std::uint64_t bits = as_bits(magnitude);
  const int biased_exponent = static_cast<int>(bits >> FRACTION_BITS);
  const std::uint64_t fraction = bits & FRACTION_MASK;
  if (biased_exponent != 0) return {fraction | (FRACTION_MASK + 1), biased_exponent - 1075};
  const int shift = FRACTION_BITS + 1 - bit_length(fraction);
  return {fraction << shift, -1074 - shift};
}

// floor(e * log10(2)), exact for |e| <= 1100.
int floor_log10_of_power_of_two(int e) {
  return ((e * LOG10_2_SCALED + (LOG_OFFSET << LOG10_2_SHIFT)) >> LOG10_2_SHIFT) - LOG_OFFSET;
}

// floor(magnitude * 10^scale) for 0 <= scale <= 27 (magnitudes from about
// 10^-10 to 10^18), where 5^scale fits 64 bits and the product is exact.
std::uint64_t exactly_scaled(const BinaryValue& value, int scale) {
  const Uint128 product = multiply_wide(value.mantissa, SMALL_POWERS_OF_FIVE[scale]);
  // The product is below 2^116 and the result at least 2^56, so the shift
  // stays below 60; a left shift only happens for a product below 2^61.
  const int shift = -(value.exponent + scale);
  if (shift <= 0) return product.low << -shift;
  return product.high << (64 - shift) | product.low >> shift;
}

// floor(magnitude * 10^scale) for any scale, from the 128 leading bits of
// 5^scale, with the exact comparison for the close calls.
std::uint64_t approximately_scaled(const BinaryValue& value, int scale) {
  const PowerOfFive power = power_of_five(scale);
  // mantissa * power: 179 to 181 bits in three words.
  const Uint128 low = multiply_wide(value.mantissa, power.low);
  Uint128 high = multiply_wide(value.mantissa, power.high);
  high.low += low.high;
  high.high += high.low < low.high;
  // The scaled value is that product times 2^-shift, 119 <= shift <= 124.
  const int shift = -(value.exponent + scale + power.binary_exponent);
  const int high_shift = shift - 64;
  const std::uint64_t scaled = high.high << (64 - high_shift) | high.low >> high_shift;
  const std::uint64_t fraction_mask = (std::uint64_t{1} << high_shift) - 1;
  const std::uint64_t error_bound = 3 * value.mantissa;
  if ((high.low & fraction_mask) == fraction_mask && low.low > 0 - error_bound &&
      scaled_at_least(value.mantissa, value.exponent, scale, scaled + 1)) {
    return scaled + 1;
  }
  return scaled;
}

}  // namespace

LeadingDigits leading_digits(double magnitude) {
  const BinaryValue value = binary_value(magnitude);
  // 10^k <= magnitude < 2 * 10^(k + 1), so the scaled value
  // magnitude * 10^(17 - k) lies in [10^17, 2 * 10^18).
  const int k = floor_log10_of_power_of_two(value.exponent + FRACTION_BITS);
  const int scale = 17 - k;
  const std::uint64_t scaled =
      scale >= 0 && scale < POWER_OF_FIVE_BLOCK ? exactly_scaled(value, scale) : approximately_scaled(value, scale);
  if (scaled >= EIGHTEEN_DIGITS) return {scaled / 10, k + 2};
  return {scaled, k + 1};
}

}  // namespace calc
