#include "link_text.h"

#include <gtest/gtest.h>

#include <string>

#include "shown_texts.h"

namespace {

struct SplitCase {
  std::string window_text;
  std::string text;
  int split;
};

TEST(SplitLinkText, SeparatesLabelAndLink) {
  const SplitCase cases[] = {
      {":About", "About", 0},                     // all link
      {"Written by :Ann", "Written by Ann", 11},  // label and link
      {"no colon", "no colon", 8},                // all label, empty link
      {"", "", 0},
      {"label:", "label", 5},  // empty link part
      {"a:b:c", "abc", 2},     // several: the last one splits
      {"a::", "a", 1},
  };
  for (const SplitCase& c : cases) {
    LinkText link;
    split_link_text(c.window_text.c_str(), link);
    EXPECT_EQ(link.text, c.text) << c.window_text;
    EXPECT_EQ(link.split, c.split) << c.window_text;
  }
}

TEST(SplitLinkText, KeepsAt999CharactersAndTheSplitInsideThem) {
  LinkText link;
  std::string long_label(1200, 'a');
  split_link_text((long_label + ":link").c_str(), link);
  EXPECT_EQ(std::string(link.text), std::string(999, 'a'));
  EXPECT_EQ(link.split, 999);

  std::string near_end = std::string(990, 'b') + ":" + std::string(20, 'c');
  split_link_text(near_end.c_str(), link);
  EXPECT_EQ(std::string(link.text), std::string(990, 'b') + std::string(9, 'c'));
  EXPECT_EQ(link.split, 990);
}

// Every link text that the window or the page shows: one ':', the label
// before it and a clickable name after it.
TEST(SplitLinkText, EveryShownLinkTextIsALabelAndAName) {
  int links = 0;
  for (int i = 0; i < SHOWN_TEXT_COUNT; ++i) {
    const ShownText& shown = shown_texts[i];
    if (!shown.link) continue;
    ++links;
    const std::string text = shown.text;
    const std::size_t colon = text.find(':');
    ASSERT_NE(colon, std::string::npos) << shown.name;
    EXPECT_EQ(text.rfind(':'), colon) << shown.name;
    LinkText link;
    split_link_text(shown.text, link);
    EXPECT_EQ(std::string(link.text, link.split), text.substr(0, colon)) << shown.name;
    EXPECT_EQ(std::string(link.text + link.split), text.substr(colon + 1)) << shown.name;
    EXPECT_NE(text.substr(colon + 1), "") << shown.name;
  }
  EXPECT_GT(links, 0);
}

}  // namespace
