// calc-count: runs one benchmark row a given number of times through ours or
// muparser, and nothing else, so that bench/count_instructions.sh can take
// the difference of two callgrind runs as the instructions of the calls.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench_rows.h"
#include "calculate_text.h"
#include "muparser_peer.h"

namespace {

// Every row calc-count knows: the benchmark's, sum/475 (the longest sum
// the arena admits; calc-bench checks that on every run) and the worst
// shaped ones.
std::vector<BenchRow> all_rows() {
  std::vector<BenchRow> rows = bench_rows(475);
  rows.push_back(sum_row(475));
  for (BenchRow& row : worst_shaped_rows()) rows.push_back(std::move(row));
  return rows;
}

bool find_row(const std::string& name, BenchRow& found) {
  for (BenchRow& row : all_rows()) {
    if (row.name == name) {
      found = std::move(row);
      return true;
    }
  }
  return false;
}

int usage() {
  std::fputs(
      "usage: calc-count ours|muparser ROW CALLS\n"
      "       calc-count --rows    (each row's name and input bytes, tab-separated)\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--rows") == 0) {
    for (const BenchRow& row : all_rows()) std::printf("%s\t%zu\n", row.name.c_str(), row.ours.size());
    return 0;
  }
  if (argc != 4) return usage();
  const std::string engine = argv[1];
  BenchRow row;
  if (!find_row(argv[2], row)) return usage();
  const long calls = std::strtol(argv[3], nullptr, 10);
  const char* last = "";
  auto request = std::make_unique<CalcRequest>();
  MuparserPeer peer;
  if (engine == "ours") {
    // The first call fills the request; the others recalculate it, as the
    // benchmark's loop does.
    if (calls > 0) last = calculate_text(*request, row.ours.data(), row.ours.size(), true);
    for (long i = 1; i < calls; ++i) request->calculate();
  } else if (engine == "muparser") {
    for (long i = 0; i < calls; ++i) last = peer.calculate(row.peer);
  } else {
    return usage();
  }
  std::printf("%s\n", last);
  return 0;
}
