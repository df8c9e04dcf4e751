// Derives tests/data/deep_inputs.txt from the engine: for each row, the
// largest n whose input the arena admits and the result there, so that the
// limits are measured, never copied by hand.
//
//   derive-deep-inputs FILE           check; fails when a row differs from what the engine gives
//   derive-deep-inputs --write FILE   rewrite every row's n and result in place
//   derive-deep-inputs --print FILE   print the derived rows
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "calculate_text.h"
#include "deep_inputs.h"

namespace {

const char TOO_COMPLEX[] = "expression too complex";
const int MOST_REPEATS = 1 << 14;  // past any row: the input field holds 9999 characters

std::string calc(const std::string& input) {
  CalcRequest request;
  return calculate_text(request, input.data(), input.size(), true);
}

bool admitted(const DeepInput& shape, int n) { return calc(shape.build(n)) != TOO_COMPLEX; }

// The largest n before the first one that is too complex, or 0 when n = 1
// already is or no n up to MOST_REPEATS is. Every shape only grows with n, so a doubling and a
// halving search find it.
int largest_admitted(const DeepInput& shape) {
  int low = 1;  // admitted, or the shape is wrong
  if (!admitted(shape, low)) return 0;
  int high = 2;
  while (admitted(shape, high)) {
    low = high;
    high *= 2;
    if (high > MOST_REPEATS) return 0;
  }
  while (high - low > 1) {
    const int middle = low + (high - low) / 2;
    (admitted(shape, middle) ? low : high) = middle;
  }
  return low;
}

// `line` with its n and result fields replaced.
std::string rewritten(const std::string& line, int largest, const std::string& result) {
  std::size_t second_bar = line.find('|', line.find('|') + 1);
  return line.substr(0, second_bar) + "| " + std::to_string(largest) + " | " + result;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[1] : "--check";
  const char* path = argc == 3 ? argv[2] : argc == 2 ? argv[1] : nullptr;
  if (!path || (mode != "--check" && mode != "--write" && mode != "--print")) {
    std::fprintf(stderr, "usage: derive-deep-inputs [--write | --print] tests/data/deep_inputs.txt\n");
    return 2;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "derive-deep-inputs: cannot read %s\n", path);
    return 2;
  }
  std::stringstream whole;
  whole << in.rdbuf();
  const std::string text = whole.str();

  std::string derived_text;
  int faults = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    const bool has_newline = end < text.size();
    at = end + 1;
    const std::vector<DeepInput> rows = parse_deep_inputs(line);
    if (!rows.empty()) {
      const DeepInput& row = rows.front();
      const int largest = largest_admitted(row);
      if (largest == 0) {
        std::fprintf(stderr, "derive-deep-inputs: %s: n = 1 is too complex, or no n up to %d is\n", row.name.c_str(),
                     MOST_REPEATS);
        return 1;
      }
      const std::string result = calc(row.build(largest));
      if (mode == "--print") std::printf("%s | %d | %s\n", row.name.c_str(), largest, result.c_str());
      if (largest != row.largest || result != row.result) {
        ++faults;
        if (mode == "--check") {
          std::printf("derive-deep-inputs: %s: the file says %d, %s; the engine gives %d, %s\n", row.name.c_str(),
                      row.largest, row.result.c_str(), largest, result.c_str());
        }
        line = rewritten(line, largest, result);
      }
    }
    derived_text += line + (has_newline ? "\n" : "");
  }

  if (mode == "--write") {
    std::ofstream(path, std::ios::binary) << derived_text;
    std::printf("derive-deep-inputs: %d rows rewritten\n", faults);
    return 0;
  }
  if (mode == "--check") {
    if (faults) {
      std::printf("derive-deep-inputs: %d rows differ (--write rewrites them)\n", faults);
      return 1;
    }
    std::printf("derive-deep-inputs: every row is what the engine gives\n");
  }
  return 0;
}
