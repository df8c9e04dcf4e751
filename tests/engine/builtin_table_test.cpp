// README.md's list of the language's built-ins against the table the engine
// and the picker are built from.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string table_names(bool functions) {
  std::string names;
  const auto add = [&](const char* name, bool is_function) {
    if (is_function == functions) names += (names.empty() ? "" : " ") + std::string(name);
  };
#define CALC_FUNCTION(name, arity, computed_by, picker_entry, inserted) add(name, true);
#define CALC_CONSTANT(name, value, picker_entry, inserted) add(name, false);
#include "evaluation/builtins.def"
  return names;
}

// The names backticked in the second cell of the row "| <what> | ... |" of
// the README's language table, separated by blanks.
std::string readme_names(const std::string& what) {
  std::ifstream readme(CALC_README);
  const std::string head = "| " + what + " | ";
  std::string line;
  while (std::getline(readme, line) && line.compare(0, head.size(), head) != 0) {
  }
  const std::string cell = line.substr(head.size(), line.find(" |", head.size()) - head.size());
  std::string names;
  std::istringstream pieces(cell);
  std::string piece;
  while (std::getline(pieces, piece, '`')) {
    if (!std::getline(pieces, piece, '`')) break;
    names += (names.empty() ? "" : " ") + piece;
  }
  return names;
}

TEST(BuiltinTable, IsWhatTheReadmeLists) {
  EXPECT_EQ(readme_names("functions"), table_names(true));
  EXPECT_EQ(readme_names("constants"), table_names(false));
}

}  // namespace
