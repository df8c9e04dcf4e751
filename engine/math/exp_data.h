// Constants and the 2^(k/N) table shared by exp and pow.
// Copyright (c) 2018, Arm Limited. SPDX-License-Identifier: MIT
// (ported from musl libc, src/math/exp_data.h; see COPYRIGHT-musl)
#pragma once

#include <cstdint>

namespace calc::math::detail {

constexpr int EXP_TABLE_BITS = 7;
constexpr int EXP_TABLE_SIZE = 1 << EXP_TABLE_BITS;

struct ExpData {
  double inv_ln2_n;    // N/ln2
  double shift;        // 0x1.8p52: adding it rounds to an integer
  double neg_ln2_hi_n; // -ln2/N, head and tail
  double neg_ln2_lo_n;
  double poly[4];      // coefficients of r^2 .. r^5 in exp(r)
  // 2^(k/N) ~= H[k]*(1 + T[k]): tab[2k] holds the bits of T[k] and
  // tab[2k+1] those of H[k] minus (k << 52)/N.
  std::uint64_t tab[2 * EXP_TABLE_SIZE];
};

extern const ExpData EXP_DATA;

}  // namespace calc::math::detail
