// The web pages that the calculator opened, as the stand-in browser that the
// harness registers logs them: one address per line.
#pragma once

#include <string>

#include "check_log.h"
#include "suite.h"

namespace e2e {

std::string read_url_log(const std::string& path);

// Marks where the log stands now; expect_pages then checks what came after.
struct PageMark {
  std::size_t size;
};
PageMark mark_pages(const Suite& suite);
// Waits until `expected` (addresses, each followed by a line feed) has
// arrived after the mark and nothing else does for a while.
bool expect_pages(Suite& suite, const std::string& what, const PageMark& mark, const std::string& expected);

}  // namespace e2e
