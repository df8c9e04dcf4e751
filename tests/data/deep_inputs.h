// The rows of deep_inputs.txt (its header says what they mean), read from
// the copy CMake compiles in.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "deep_inputs_text.h"
#include "sum_terms.h"

struct DeepInput {
  std::string name;
  std::string pattern;
  int largest;         // the largest n the arena admits
  std::string result;  // what build(largest) gives

  // The input of this shape with repetition count n.
  std::string build(int n) const {
    if (pattern == "<sum_of_terms>") return sum_of_terms(n);
    std::string text;
    for (std::size_t at = 0; at < pattern.size();) {
      const std::size_t open = pattern.find('[', at);
      if (open == std::string::npos) return text + pattern.substr(at);
      const std::size_t close = pattern.find(']', open);
      const std::size_t star = pattern.rfind('*', close);
      text += pattern.substr(at, open - at);
      const std::string piece = pattern.substr(open + 1, star - open - 1);
      const std::string count = pattern.substr(star + 1, close - star - 1);
      const int times = count == "n" ? n : std::atoi(count.c_str());
      for (int i = 0; i < times; ++i) text += piece;
      at = close + 1;
    }
    return text;
  }
};

namespace deep_inputs_detail {

inline std::string trimmed(const std::string& field) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return field.substr(first, field.find_last_not_of(' ') - first + 1);
}

inline std::vector<std::string> fields_of(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  for (std::size_t bar; (bar = line.find('|', at)) != std::string::npos; at = bar + 1) {
    fields.push_back(trimmed(line.substr(at, bar - at)));
  }
  fields.push_back(trimmed(line.substr(at)));
  return fields;
}

}  // namespace deep_inputs_detail

// The rows of a text in deep_inputs.txt's format, in order; a malformed row
// ends the program, as nothing could run on it.
inline std::vector<DeepInput> parse_deep_inputs(const std::string& text) {
  std::vector<DeepInput> all;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = deep_inputs_detail::fields_of(line);
    if (f.size() != 4 || std::atoi(f[2].c_str()) <= 0) std::abort();
    all.push_back({f[0], f[1], std::atoi(f[2].c_str()), f[3]});
  }
  return all;
}

// Every row of the compiled-in copy.
inline const std::vector<DeepInput>& deep_inputs() {
  static const std::vector<DeepInput> rows = parse_deep_inputs(DEEP_INPUTS_TEXT);
  return rows;
}

// The row called `name`; a missing one ends the program.
inline const DeepInput& deep_input(const std::string& name) {
  for (const DeepInput& row : deep_inputs()) {
    if (row.name == name) return row;
  }
  std::abort();
}
