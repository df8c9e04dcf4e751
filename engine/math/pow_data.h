// Constants and the log table of pow.
// Copyright (c) 2018, Arm Limited. SPDX-License-Identifier: MIT
// (ported from musl libc, src/math/pow_data.h; see COPYRIGHT-musl)
#pragma once

namespace calc::math::detail {

constexpr int POW_LOG_TABLE_BITS = 7;
constexpr int POW_LOG_TABLE_SIZE = 1 << POW_LOG_TABLE_BITS;

struct PowLogData {
  double ln2_hi;
  double ln2_lo;
  double poly[7];  // log1p(r) - r, from r^2 (the r term is 1), scaled as evaluated
  struct {
    // 1/c, log(c) rounded to a multiple of 2^-43 and the rest of log(c);
    // pad is unused but makes the rows 32 bytes.
    double invc, pad, logc, logctail;
  } tab[POW_LOG_TABLE_SIZE];
};

extern const PowLogData POW_LOG_DATA;

}  // namespace calc::math::detail
