// The exponential core shared by exp and pow.
#pragma once

#include <cstdint>

#include "exp_data.h"

namespace calc::math::detail {

// Makes exp_kernel's result negative.
constexpr std::uint32_t EXP_SIGN_BIAS = 0x800 << EXP_TABLE_BITS;

// sign*exp(x + xtail) for finite x, with |xtail| < 2^-8/N and
// |xtail| <= |x|; sign_bias is EXP_SIGN_BIAS or 0. Overflows to infinity
// and underflows through the subnormals to zero.
double exp_kernel(double x, double xtail, std::uint32_t sign_bias);

}  // namespace calc::math::detail
