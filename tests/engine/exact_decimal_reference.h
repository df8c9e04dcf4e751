// Slow exact reference for the number format's digits: the whole decimal
// expansion of a double, from plain big-integer arithmetic. A double is
// m * 2^e; for e < 0 that is m * 5^-e / 10^-e, so its expansion is the
// decimal integer m * 5^-e with the point moved -e places.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "math/double_bits.h"

namespace calc_test {

// The significant digits of the exact expansion of a positive finite double
// (no leading zeros, trailing zeros of an integer kept), and the exponent
// with magnitude = 0.digits x 10^exponent.
struct ExactDecimal {
  std::string digits;
  int exponent;
};

inline ExactDecimal exact_decimal(double magnitude) {
  const std::uint64_t bits = calc::as_bits(magnitude);
  const int biased = static_cast<int>(bits >> 52);
  std::uint64_t mantissa = bits & 0x000FFFFFFFFFFFFFull;
  int e = -1074;
  if (biased != 0) {
    mantissa |= 0x0010000000000000ull;
    e = biased - 1075;
  }
  std::vector<std::uint32_t> limbs = {static_cast<std::uint32_t>(mantissa), static_cast<std::uint32_t>(mantissa >> 32)};
  auto multiply = [&limbs](std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry) limbs.push_back(static_cast<std::uint32_t>(carry));
  };
  int twos = e > 0 ? e : 0;
  for (; twos >= 31; twos -= 31) multiply(1u << 31);
  multiply(1u << twos);
  int fives = e < 0 ? -e : 0;
  for (; fives >= 13; fives -= 13) multiply(1220703125u);  // 5^13
  for (; fives > 0; --fives) multiply(5);
  // Nine decimal digits at a time, least significant group first.
  std::vector<std::uint32_t> groups;
  while (!limbs.empty()) {
    std::uint64_t remainder = 0;
    for (std::size_t i = limbs.size(); i-- > 0;) {
      const std::uint64_t part = remainder << 32 | limbs[i];
      limbs[i] = static_cast<std::uint32_t>(part / 1000000000u);
      remainder = part % 1000000000u;
    }
    groups.push_back(static_cast<std::uint32_t>(remainder));
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
  }
  std::string digits = std::to_string(groups.back());
  for (std::size_t i = groups.size() - 1; i-- > 0;) {
    const std::string group = std::to_string(groups[i]);
    digits += std::string(9 - group.size(), '0') + group;
  }
  const int point_shift = e < 0 ? -e : 0;
  return {digits, static_cast<int>(digits.size()) - point_shift};
}

}  // namespace calc_test
