#include "shown_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

const ShownText* find_shown_text(const std::string& name) {
  for (int i = 0; i < SHOWN_TEXT_COUNT; ++i)
    if (name == shown_texts[i].name) return &shown_texts[i];
  return nullptr;
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The page is written from the shown texts; a control of the dialog
// templates with a text of its own would be missing from it. So every
// caption and control text is a name of the shown texts (or empty, or an
// icon), and exactly the link controls use link texts.
TEST(ShownTexts, TheDialogTemplatesShowOnlyThem) {
  std::ifstream rc(CALC_DIALOGS_RC);
  ASSERT_TRUE(rc) << CALC_DIALOGS_RC;
  int texts = 0;
  for (std::string line; std::getline(rc, line);) {
    line = trimmed(line);
    const bool caption = line.rfind("CAPTION ", 0) == 0;
    if (!caption && line.rfind("CONTROL ", 0) != 0) continue;
    const std::string rest = line.substr(8);
    const std::string text = trimmed(rest.substr(0, caption ? std::string::npos : rest.find(',')));
    if (text == "\"\"" || text.rfind("IDI_", 0) == 0) continue;
    ++texts;
    const ShownText* shown = find_shown_text(text);
    ASSERT_NE(shown, nullptr) << line;
    EXPECT_EQ(shown->link, line.find("\"my_class\"") != std::string::npos) << line;
  }
  EXPECT_GT(texts, 10);
}

}  // namespace
