#include "number_text/exact_scaled_compare.h"

#include "number_text/powers_of_five.h"

namespace calc {

namespace {

enum : int {
  LIMB_BITS = 32,
  // Both sides stay below 2^62 * 2^785 or 2^53 * 5^341 < 2^846.
  LIMB_COUNT = 27,
  FIVES_PER_LIMB = 13,  // 5^13 < 2^32
};

// A natural number of up to LIMB_COUNT 32-bit limbs, least significant first.
struct BigNatural {
  std::uint32_t limb[LIMB_COUNT];
  int size;
};

BigNatural from_uint64(std::uint64_t x) {
  BigNatural n;
  n.limb[0] = static_cast<std::uint32_t>(x);
  n.limb[1] = static_cast<std::uint32_t>(x >> LIMB_BITS);
  n.size = n.limb[1] ? 2 : 1;
  return n;
}

void multiply_by(BigNatural* n, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (int i = 0; i < n->size; ++i) {
    const std::uint64_t product = static_cast<std::uint64_t>(n->limb[i]) * factor + carry;
    n->limb[i] = static_cast<std::uint32_t>(product);
    carry = product >> LIMB_BITS;
  }
  if (carry) n->limb[n->size++] = static_cast<std::uint32_t>(carry);
}

void multiply_by_power_of_five(BigNatural* n, int exponent) {
  for (; exponent >= FIVES_PER_LIMB; exponent -= FIVES_PER_LIMB) {
    multiply_by(n, static_cast<std::uint32_t>(SMALL_POWERS_OF_FIVE[FIVES_PER_LIMB]));
  }
  if (exponent > 0) multiply_by(n, static_cast<std::uint32_t>(SMALL_POWERS_OF_FIVE[exponent]));
}

void shift_left(BigNatural* n, int bits) {
  const int limbs = bits / LIMB_BITS;
  const int rest = bits % LIMB_BITS;
  std::uint32_t spill = 0;
  if (rest) {
    for (int i = 0; i < n->size; ++i) {
      const std::uint32_t limb = n->limb[i];
      n->limb[i] = limb << rest | spill;
      spill = limb >> (LIMB_BITS - rest);
    }
    if (spill) n->limb[n->size++] = spill;
  }
  if (limbs) {
    for (int i = n->size - 1; i >= 0; --i) n->limb[i + limbs] = n->limb[i];
    for (int i = 0; i < limbs; ++i) n->limb[i] = 0;
    n->size += limbs;
  }
}

// x * 2^twos * 5^fives.
BigNatural scaled(std::uint64_t x, int twos, int fives) {
  BigNatural n = from_uint64(x);
  multiply_by_power_of_five(&n, fives);
  shift_left(&n, twos);
  return n;
}

bool at_least(const BigNatural& a, const BigNatural& b) {
  if (a.size != b.size) return a.size > b.size;
  for (int i = a.size - 1; i >= 0; --i) {
    if (a.limb[i] != b.limb[i]) return a.limb[i] > b.limb[i];
  }
  return true;
}

int positive_part(int x) { return x > 0 ? x : 0; }

}  // namespace

bool scaled_at_least(std::uint64_t mantissa, int binary_exponent, int decimal_exponent, std::uint64_t bound) {
  // mantissa * 2^(b + d) * 5^d against bound, each power moved to the side
  // where its exponent is positive.
  const int twos = binary_exponent + decimal_exponent;
  const BigNatural value = scaled(mantissa, positive_part(twos), positive_part(decimal_exponent));
  const BigNatural limit = scaled(bound, positive_part(-twos), positive_part(-decimal_exponent));
  return at_least(value, limit);
}

}  // namespace calc
