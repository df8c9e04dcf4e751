// The exact test behind the number format's rare close calls, where the
// 128-bit scaled product cannot tell which side of an integer the value is.
#pragma once

#include <cstdint>

namespace calc {

// True when mantissa * 2^binary_exponent * 10^decimal_exponent >= bound,
// computed with exact integers. For mantissas below 2^53, binary exponents
// from -1126 to 971 and decimal exponents from -291 to 341 (every scaling of
// a double to 18 or 19 digits) with a bound below 2^62.
bool scaled_at_least(std::uint64_t mantissa, int binary_exponent, int decimal_exponent, std::uint64_t bound);

}  // namespace calc
