// How long the benchmark's sums get: the calculator's limit and the lengths
// of the scaling rows below it. Needs only the engine, so that the web
// module's test build can give its benchmark the same rows.
#pragma once

#include <vector>

// The most terms of sum_of_terms() that calculate() takes without running
// out of arena: the "sum of decimals" row of tests/data/deep_inputs.txt,
// which the arena-limit tests check.
int largest_admitted_sum();

// Sums that double in length, up to the longest the arena admits; the
// fitted complexity shows whether time grows linearly with the input.
std::vector<int> scaling_terms(int longest);
