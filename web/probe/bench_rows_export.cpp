// Test build only: the benchmark's rows (bench/bench_rows.cpp), so that the
// browser benchmark times exactly the inputs that calc-bench times natively.
#include <cstring>
#include <string>
#include <vector>

#include "bench_rows.h"
#include "calc_request.h"

namespace {

bool admitted(int terms) {
  static CalcRequest request;
  const std::string input = sum_of_terms(terms);
  if (input.size() >= CalcRequest::INPUT_SIZE) return false;
  std::memcpy(request.input, input.c_str(), input.size() + 1);
  request.degrees = 1;
  request.calculate();
  return std::strcmp(request.result, "expression too complex") != 0;
}

// The most terms of sum_of_terms() that the arena admits.
int largest_admitted_sum() {
  int low = 1, high = 2;
  while (admitted(high)) low = high, high *= 2;
  while (high - low > 1) {
    const int middle = low + (high - low) / 2;
    (admitted(middle) ? low : high) = middle;
  }
  return low;
}

std::vector<BenchRow>& rows() {
  static std::vector<BenchRow> all;
  if (all.empty()) {
    const int longest = largest_admitted_sum();
    all = bench_rows(longest);
    for (int terms : {longest / 8, longest / 4, longest / 2, longest}) all.push_back(sum_row(terms));
  }
  return all;
}

}  // namespace

extern "C" {
int probe_bench_row_count() { return static_cast<int>(rows().size()); }
const char* probe_bench_row_name(int index) { return rows()[index].name.c_str(); }
const char* probe_bench_row_text(int index) { return rows()[index].ours.c_str(); }
}
