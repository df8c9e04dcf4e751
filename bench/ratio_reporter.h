// Console output as usual, plus a markdown table that sets every row of
// ours beside the same row of muparser.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

struct TableRow {
  std::string name;  // the benchmark name without "ours/" or "muparser/"
  std::size_t chars;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;

  void print_table(std::ostream& out, const std::vector<TableRow>& rows) const;

 private:
  struct Timing {
    double cpu_ns;
    bool is_median;
  };
  void record(const Run& run);

  std::map<std::string, Timing> timings_;  // by full benchmark name
};
