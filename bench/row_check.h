// Guards the benchmark's meaning: each row must give the value or message
// it was written for, and muparser must compute the same value.
#pragma once

#include <string>

#include "bench_rows.h"

// Empty when the row behaves as intended, else what went wrong.
std::string check_row(const BenchRow& row);
