#include "browser_command.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string path_of(const char* value, std::size_t size) {
  char out[BROWSER_COMMAND_SIZE];
  EXPECT_TRUE(browser_program_path(value, size, out, sizeof out)) << value;
  return out;
}

std::string path_of(const std::string& value) { return path_of(value.data(), value.size()); }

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
  EXPECT_EQ(path_of(unterminated, 2), "ab.exe");
  const char with_nul[] = "ab\0cd.exe";
  EXPECT_EQ(path_of(with_nul, sizeof with_nul), "ab.exe");
}

// The quotes are left out, so "ab.exe" needs 7 bytes with its NUL.
TEST(BrowserProgramPath, FitsExactlyOrIsNotMadeAtAll) {
  const char value[] = "\"ab.exe\" -url %1";
  char out[8];
  std::memset(out, 'z', sizeof out);
  ASSERT_TRUE(browser_program_path(value, sizeof value, out, 7));
  EXPECT_STREQ(out, "ab.exe");
  EXPECT_EQ(out[7], 'z');

  std::memset(out, 'z', sizeof out);
  EXPECT_FALSE(browser_program_path(value, sizeof value, out, 6));
  EXPECT_EQ(out[0], '\0');
  EXPECT_EQ(out[6], 'z');  // nothing written past the buffer

  EXPECT_FALSE(browser_program_path("", 0, out, 4));  // not even ".exe"
  EXPECT_EQ(out[0], '\0');
  EXPECT_FALSE(browser_program_path("a", 1, out, 0));
}

TEST(BrowserCommandLine, QuotesTheProgramAndAppendsTheAddress) {
  char out[100];
  ASSERT_TRUE(make_browser_command_line("C:\\Program Files\\b.exe", "https://x.example/", out, sizeof out));
  EXPECT_STREQ(out, "\"C:\\Program Files\\b.exe\" https://x.example/");
}

// "\"" + program + "\" " + address is program + address + 3 characters.
TEST(BrowserCommandLine, FitsExactlyOrIsNotMadeAtAll) {
  std::string address = "https://sorvane.example/";
  std::string fits(BROWSER_COMMAND_SIZE - 1 - 3 - address.size(), 'p');
  static char out[BROWSER_COMMAND_SIZE];
  ASSERT_TRUE(make_browser_command_line(fits.c_str(), address.c_str(), out, sizeof out));
  EXPECT_EQ(std::strlen(out), BROWSER_COMMAND_SIZE - 1);

  std::memset(out, 'z', sizeof out);
  EXPECT_FALSE(make_browser_command_line((fits + "p").c_str(), address.c_str(), out, sizeof out));
  EXPECT_EQ(out[0], '\0');
  EXPECT_EQ(out[1], 'z');  // nothing written past the first byte

  EXPECT_FALSE(make_browser_command_line("p", "a", out, 0));
}

}  // namespace
