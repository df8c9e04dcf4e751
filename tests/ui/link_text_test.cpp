#include "link_text.h"

#include <gtest/gtest.h>

#include <string>

#include "settings.h"

namespace {

struct SplitCase {
  std::string window_text;
  std::string text;
  int split;
};

TEST(SplitLinkText, SeparatesLabelAndLink) {
  const SplitCase cases[] = {
      {":About", "About", 0},                        // all link
      {"Written by :Ann", "Written by Ann", 11},     // label and link
      {"no colon", "no colon", 8},                   // all label, empty link
      {"", "", 0},
      {"label:", "label", 5},                        // empty link part
      {"a:b:c", "abc", 2},                           // several: the last one splits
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

// The templates' link texts must each name one label and one link.
TEST(SplitLinkText, TheProgramsLinkTextsHaveALabelAndALink) {
  const struct {
    const char* window_text;
    const char* label;
  } links[] = {
      {CALC_SITE_LINK_TEXT, "See the online version at "},
      {CALC_BUILD_LINK_TEXT, "Built on Tuesday, April 3, 2001 using "},
      {CALC_AUTHOR_LINK_TEXT, "Written by "},
  };
  for (const auto& l : links) {
    LinkText link;
    split_link_text(l.window_text, link);
    EXPECT_EQ(std::string(link.text, link.split), l.label);
    EXPECT_GT(std::string(link.text).size(), std::string(l.label).size()) << l.window_text;
    EXPECT_EQ(std::string(l.window_text).find(':'), std::string(l.window_text).rfind(':'));
  }
}

}  // namespace
