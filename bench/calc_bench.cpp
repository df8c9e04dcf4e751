// calc-bench: `calculate` and muparser on the same rows, then the ratio
// table. Every row is checked for its intended value or message first, so
// a change in the engine cannot silently turn a row into a different case.
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench_rows.h"
#include "calculate_text.h"
#include "muparser_peer.h"
#include "ratio_reporter.h"
#include "row_check.h"
#include "sum_limit.h"

namespace {

void time_ours(benchmark::State& state, const std::string& input) {
  auto request = std::make_unique<CalcRequest>();
  calculate_text(*request, input.data(), input.size(), true);  // fills it; the loop recalculates
  for (auto _ : state) {
    request->calculate();
    benchmark::DoNotOptimize(request->result);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * input.size());
  state.SetComplexityN(static_cast<int64_t>(input.size()));
}

void time_muparser(benchmark::State& state, const std::string& input) {
  MuparserPeer peer;
  for (auto _ : state) benchmark::DoNotOptimize(peer.calculate(input));
  state.SetBytesProcessed(state.iterations() * input.size());
  state.SetComplexityN(static_cast<int64_t>(input.size()));
}

void register_row(const BenchRow& row) {
  benchmark::RegisterBenchmark(("ours/" + row.name).c_str(), time_ours, row.ours);
  benchmark::RegisterBenchmark(("muparser/" + row.name).c_str(), time_muparser, row.peer);
}

void register_scaling(const std::vector<int>& terms) {
  auto* ours = benchmark::RegisterBenchmark(
      "ours/sum", [](benchmark::State& s) { time_ours(s, sum_of_terms(static_cast<int>(s.range(0)))); });
  auto* peer = benchmark::RegisterBenchmark(
      "muparser/sum", [](benchmark::State& s) { time_muparser(s, sum_of_terms(static_cast<int>(s.range(0)))); });
  for (int n : terms) {
    ours->Arg(n);
    peer->Arg(n);
  }
  ours->Complexity(benchmark::oN);
  peer->Complexity(benchmark::oN);
}

bool rows_are_valid(const std::vector<BenchRow>& rows) {
  bool valid = true;
  for (const BenchRow& row : rows) {
    std::string problem = check_row(row);
    if (problem.empty()) continue;
    std::cerr << "row " << row.name << ": " << problem << "\n";
    valid = false;
  }
  return valid;
}

std::string cpu_model() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  while (std::getline(cpuinfo, line)) {
    if (line.compare(0, 10, "model name") == 0) return line.substr(line.find(':') + 2);
  }
  return "unknown CPU";
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  int longest = largest_admitted_sum();
  std::vector<BenchRow> rows = bench_rows(longest);
  std::vector<int> terms = scaling_terms(longest);
  std::vector<BenchRow> sums;
  for (int n : terms) sums.push_back(sum_row(n));
  if (!rows_are_valid(rows) || !rows_are_valid(sums)) return 1;

  for (const BenchRow& row : rows) register_row(row);
  register_scaling(terms);

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::vector<TableRow> table;
  for (const BenchRow& row : rows) table.push_back(TableRow{row.name, row.ours.size()});
  for (const BenchRow& row : sums) table.push_back(TableRow{row.name, row.ours.size()});
  std::cout << "\nMeasured on " << cpu_model() << "; CPU time per calculation; "
            << "the longest sum the arena admits has " << longest << " terms.\n";
  reporter.print_table(std::cout, table);
  return 0;
}
