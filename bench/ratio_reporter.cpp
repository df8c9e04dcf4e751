#include "ratio_reporter.h"

#include <cstdio>
#include <sstream>

namespace {

const char DEBUG_WARNING[] = "***WARNING*** Library was built as DEBUG";

}  // namespace

// The console's context, with Google Benchmark's "Library was built as
// DEBUG" warning explained: Debian builds libbenchmark without NDEBUG
// (its CMake build type is None), so the library keeps its own asserts
// though it is compiled with -O2; the code timed is ours, built -O3.
bool RatioReporter::ReportContext(const Context& context) {
  std::ostream& out = GetErrorStream();
  std::ostringstream context_text;
  SetErrorStream(&context_text);
  const bool go_on = ConsoleReporter::ReportContext(context);
  SetErrorStream(&out);
  std::istringstream lines(context_text.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(DEBUG_WARNING, 0) == 0) {
      out << "note: Debian's libbenchmark is built without NDEBUG, so it calls itself a DEBUG build;"
             " it is optimized, and the timed code is this project's own Release build.\n";
    } else {
      out << line << '\n';
    }
  }
  return go_on;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) record(run);
}

// With --benchmark_repetitions the median stands for the row; a single
// run stands for itself. BigO and RMS lines are left to the console.
void RatioReporter::record(const Run& run) {
  if (run.error_occurred) return;
  std::string name = run.run_name.str();
  bool is_median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
  if (run.run_type == Run::RT_Aggregate && !is_median) return;
  auto found = timings_.find(name);
  if (found != timings_.end() && found->second.is_median) return;
  timings_[name] = Timing{run.GetAdjustedCPUTime(), is_median};
}

namespace {

std::string cell(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

void RatioReporter::print_table(std::ostream& out, const std::vector<TableRow>& rows) const {
  out << "\n| row | chars | ours ns | muparser ns | ours / muparser "
         "| ours ns/char | ours MiB/s |\n"
      << "|---|---:|---:|---:|---:|---:|---:|\n";
  for (const TableRow& row : rows) {
    auto ours = timings_.find("ours/" + row.name);
    auto peer = timings_.find("muparser/" + row.name);
    if (ours == timings_.end()) continue;  // filtered out
    double ns = ours->second.cpu_ns;
    double chars = static_cast<double>(row.chars);
    out << "| " << row.name << " | " << row.chars << " | " << cell("%.0f", ns) << " | "
        << (peer == timings_.end() ? "n/a" : cell("%.0f", peer->second.cpu_ns)) << " | "
        << (peer == timings_.end() ? "n/a" : cell("%.3f", ns / peer->second.cpu_ns)) << " | "
        << cell("%.2f", ns / chars) << " | " << cell("%.1f", chars / ns * 1e9 / (1024.0 * 1024.0)) << " |\n";
  }
}
