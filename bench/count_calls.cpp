// calc-count: runs one benchmark row a given number of times through ours or
// muparser, and nothing else, so that bench/count_instructions.sh can take
// the difference of two callgrind runs as the instructions of the calls.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "bench_rows.h"
#include "calculate_text.h"
#include "muparser_peer.h"

namespace {

// The rows of the instruction table; sum/475 is the longest sum the arena
// admits (calc-bench checks that on every run).
bool find_row(const std::string& name, BenchRow& found) {
  if (name == "sum/475") {
    found = sum_row(475);
    return true;
  }
  for (const BenchRow& row : bench_rows(475)) {
    if (row.name == name) {
      found = row;
      return true;
    }
  }
  return false;
}

int usage() {
  std::fputs("usage: calc-count ours|muparser ROW CALLS\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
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
