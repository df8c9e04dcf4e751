#include "web_pages.h"

#include <cstdio>

#include <windows.h>

#include "wait_until.h"

namespace e2e {

namespace {

// A browser start goes through the shell and a new process: seconds.
const DWORD BROWSER_TIMEOUT_MS = 15000;
const DWORD BROWSER_QUIET_MS = 2500;

}  // namespace

std::string read_url_log(const std::string& path) {
  std::string text;
  if (FILE* in = std::fopen(path.c_str(), "rb")) {
    char chunk[512];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) text.append(chunk, got);
    std::fclose(in);
  }
  return text;
}

PageMark mark_pages(const Suite& suite) { return PageMark{read_url_log(suite.config.url_log).size()}; }

bool expect_pages(Suite& suite, const std::string& what, const PageMark& mark, const std::string& expected) {
  auto since_mark = [&] { return read_url_log(suite.config.url_log).substr(mark.size); };
  wait_until([&] { return since_mark().size() >= expected.size(); }, expected.empty() ? 0 : BROWSER_TIMEOUT_MS);
  Sleep(BROWSER_QUIET_MS);
  return suite.log.expect_text(what, expected, since_mark());
}

}  // namespace e2e
