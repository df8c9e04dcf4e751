// Constants and tables of log.
// Copyright (c) 2018, Arm Limited. SPDX-License-Identifier: MIT
// (ported from musl libc, src/math/log_data.h; see COPYRIGHT-musl)
#pragma once

namespace calc::math::detail {

constexpr int LOG_TABLE_BITS = 7;
constexpr int LOG_TABLE_SIZE = 1 << LOG_TABLE_BITS;

struct LogData {
  double ln2_hi;
  double ln2_lo;
  double poly[5];    // log1p(r) - r on |r| < 1/2N, from r^2 (the r term is 1)
  double poly1[11];  // log(1 + r) near 1, from r^2
  struct {
    double invc, logc;  // 1/c and log(c) for the c near the middle of subinterval i
  } tab[LOG_TABLE_SIZE];
  struct {
    double chi, clo;  // c as head and tail, so that z/c - 1 needs no FMA
  } tab2[LOG_TABLE_SIZE];
};

extern const LogData LOG_DATA;

}  // namespace calc::math::detail
