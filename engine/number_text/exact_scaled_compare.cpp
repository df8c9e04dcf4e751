#include "number_text/exact_scaled_compare.h"

#include "number_text/powers_of_five.h"

namespace calc {

namespace {

enum : int { FIVES_PER_LIMB = 13 };  // 5^13 < 2^32

void multiply_by_power_of_five(BigNatural* n, int exponent) {
  for (; exponent >= FIVES_PER_LIMB; exponent -= FIVES_PER_LIMB) {
    n->multiply_add(static_cast<std::uint32_t>(SMALL_POWERS_OF_FIVE[FIVES_PER_LIMB]), 0);
  }
  if (exponent > 0) n->multiply_add(static_cast<std::uint32_t>(SMALL_POWERS_OF_FIVE[exponent]), 0);
}

void shift_left(BigNatural* n, int bits) {
  const int limbs = bits / BigNatural::LIMB_BITS;
  const int rest = bits % BigNatural::LIMB_BITS;
  std::uint32_t spill = 0;
  if (rest) {
    for (int i = 0; i < n->size; ++i) {
      const std::uint32_t limb = n->limb[i];
      n->limb[i] = limb << rest | spill;
      spill = limb >> (BigNatural::LIMB_BITS - rest);
    }
    if (spill) n->limb[n->size++] = spill;
  }
  if (limbs) {
    for (int i = n->size - 1; i >= 0; --i) n->limb[i + limbs] = n->limb[i];
    for (int i = 0; i < limbs; ++i) n->limb[i] = 0;
    n->size += limbs;
  }
}

int compare(const BigNatural& a, const BigNatural& b) {
  if (a.size != b.size) return a.size > b.size ? 1 : -1;
  for (int i = a.size - 1; i >= 0; --i) {
    if (a.limb[i] != b.limb[i]) return a.limb[i] > b.limb[i] ? 1 : -1;
  }
  return 0;
}

// Scales `n` by 2^twos * 5^fives where those are positive.
void scale_up(BigNatural* n, int twos, int fives) {
  if (fives > 0) multiply_by_power_of_five(n, fives);
  if (twos > 0) shift_left(n, twos);
}

}  // namespace

void BigNatural::assign(std::uint64_t x) {
  limb[0] = static_cast<std::uint32_t>(x);
  limb[1] = static_cast<std::uint32_t>(x >> LIMB_BITS);
  size = limb[1] ? 2 : 1;
}

void BigNatural::multiply_add(std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (int i = 0; i < size; ++i) {
    const std::uint64_t product = static_cast<std::uint64_t>(limb[i]) * factor + carry;
    limb[i] = static_cast<std::uint32_t>(product);
    carry = product >> LIMB_BITS;
  }
  if (carry) limb[size++] = static_cast<std::uint32_t>(carry);
}

int compare_scaled(BigNatural* a, int twos, int fives, BigNatural* b) {
  scale_up(a, twos, fives);
  scale_up(b, -twos, -fives);
  return compare(*a, *b);
}

bool scaled_at_least(std::uint64_t mantissa, int binary_exponent, int decimal_exponent, std::uint64_t bound) {
  // mantissa * 2^(b + d) * 5^d against bound.
  BigNatural value;
  BigNatural limit;
  value.assign(mantissa);
  limit.assign(bound);
  return compare_scaled(&value, binary_exponent + decimal_exponent, decimal_exponent, &limit) >= 0;
}

}  // namespace calc
