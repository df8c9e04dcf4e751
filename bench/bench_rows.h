// The table of inputs that calc-bench times, each with its muparser twin.
#pragma once

#include <string>
#include <vector>

#include "sum_terms.h"

struct BenchRow {
  std::string name;     // benchmark and table label
  std::string ours;     // text given to CalcRequest::calculate (degrees)
  std::string peer;     // the same computation in muparser's syntax
  std::string message;  // empty: a value is expected; else the message's start
  bool peer_fails;      // muparser is expected to reject `peer`
};

// Input of the scaling rows and of the longest admitted sum.
BenchRow sum_row(int terms);

// The fixed rows; `longest_sum` is the largest term count the arena admits.
std::vector<BenchRow> bench_rows(int longest_sum);

// Inputs shaped to cost the most instructions for their length, ours only:
// every deepest input the arena admits, literals whose rounding needs all
// their digits, arguments of the largest size. No input of n bytes may cost
// more than 1,000 + 400 n instructions (bench/count_instructions.sh).
std::vector<BenchRow> worst_shaped_rows();
