// Records every check of the run as a PASS or FAIL line, with what was
// expected and what the window showed, and closes with the totals.
#pragma once

#include <stdexcept>
#include <string>

namespace e2e {

// Thrown when a step cannot go on (a window never appeared, the program is
// gone); the suite that hit it stops, the others still run.
struct Abort : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class CheckLog {
 public:
  // Each returns whether the check passed.
  bool expect_text(const std::string& what, const std::string& expected, const std::string& seen);
  bool expect_number(const std::string& what, long expected, long seen);
  bool expect_true(const std::string& what, bool ok, const std::string& seen_when_failed);

  void fail(const std::string& what, const std::string& why);

  // Like expect_true, but a failure stops the current suite.
  void require(const std::string& what, bool ok, const std::string& seen_when_failed);

  // Prints "N passed, N failed"; returns the process exit status.
  int finish() const;

 private:
  void pass(const std::string& what);

  int passed_ = 0;
  int failed_ = 0;
};

// Shows a text the way it is compared: quoted, control characters escaped,
// long runs shortened, so that a FAIL line stays one readable line.
std::string quoted(const std::string& text);

}  // namespace e2e
