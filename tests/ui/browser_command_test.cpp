#include "browser_command.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string path_of(const std::string& value) {
  return browser_program_path(value.data(), value.size());
}

TEST(BrowserProgramPath, TakesTheTextBeforeTheFirstDotWithoutQuotes) {
  const struct {
    std::string registered;
    std::string path;
  } cases[] = {
      {"\"C:\\Program Files\\Web\\browser.exe\" -url \"%1\"", "C:\\Program Files\\Web\\browser.exe"},
      {"C:\\Web\\browser.exe %1", "C:\\Web\\browser.exe"},
      {"\"C:\\Web\\browser\" %1", "C:\\Web\\browser %1.exe"},  // no dot: the whole value
      {"\"C:\\Web 2.0\\browser.exe\" %1", "C:\\Web 2.exe"},    // a dot in a folder cuts there
      {"", ".exe"},
  };
  for (const auto& c : cases) EXPECT_EQ(path_of(c.registered), c.path) << c.registered;
}

TEST(BrowserProgramPath, StopsAtTheValueSizeOrItsFirstNul) {
  const char unterminated[] = {'a', 'b', 'c', 'd'};
  EXPECT_EQ(browser_program_path(unterminated, 2), "ab.exe");
  const char with_nul[] = "ab\0cd.exe";
  EXPECT_EQ(browser_program_path(with_nul, sizeof with_nul), "ab.exe");
}

TEST(BrowserCommandLine, QuotesTheProgramAndAppendsTheAddress) {
  char out[100];
  ASSERT_TRUE(make_browser_command_line("C:\\Program Files\\b.exe", "https://x.example/", out,
                                        sizeof out));
  EXPECT_STREQ(out, "\"C:\\Program Files\\b.exe\" https://x.example/");
}

// "\"" + program + "\" " + address is program + address + 3 characters.
TEST(BrowserCommandLine, FitsExactlyOrIsNotMadeAtAll) {
  std::string address = "https://sorvane.example/";
  std::string fits(BROWSER_COMMAND_SIZE - 1 - 3 - address.size(), 'p');
  static char out[BROWSER_COMMAND_SIZE];
  ASSERT_TRUE(make_browser_command_line(fits, address.c_str(), out, sizeof out));
  EXPECT_EQ(std::strlen(out), BROWSER_COMMAND_SIZE - 1);

  std::memset(out, 'z', sizeof out);
  EXPECT_FALSE(make_browser_command_line(fits + "p", address.c_str(), out, sizeof out));
  EXPECT_EQ(out[0], '\0');
  EXPECT_EQ(out[1], 'z');  // nothing written past the first byte

  EXPECT_FALSE(make_browser_command_line("p", "a", out, 0));
}

}  // namespace
