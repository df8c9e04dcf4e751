// Test build only: the benchmark's rows (bench/bench_rows.cpp), so that the
// browser benchmark times exactly the inputs that calc-bench times natively.
#include <vector>

#include "bench_rows.h"
#include "sum_limit.h"

namespace {

std::vector<BenchRow>& rows() {
  static std::vector<BenchRow> all;
  if (all.empty()) {
    const int longest = largest_admitted_sum();
    all = bench_rows(longest);
    for (int terms : scaling_terms(longest)) all.push_back(sum_row(terms));
  }
  return all;
}

}  // namespace

extern "C" {
int probe_bench_row_count() { return static_cast<int>(rows().size()); }
const char* probe_bench_row_name(int index) { return rows()[index].name.c_str(); }
const char* probe_bench_row_text(int index) { return rows()[index].ours.c_str(); }
}
