#include "check_log.h"

#include <cstdio>

namespace e2e {

namespace {

const std::size_t SHOWN_LENGTH = 120;

void append_escaped(std::string& out, unsigned char c) {
  if (c == '"' || c == '\\') {
    out += '\\';
    out += static_cast<char>(c);
  } else if (c < 32 || c >= 127) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02X", c);
    out += hex;
  } else {
    out += static_cast<char>(c);
  }
}

}  // namespace

std::string quoted(const std::string& text) {
  std::string out = "\"";
  const std::size_t shown = text.size() > SHOWN_LENGTH ? SHOWN_LENGTH : text.size();
  for (std::size_t i = 0; i < shown; ++i) append_escaped(out, static_cast<unsigned char>(text[i]));
  out += '"';
  if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " characters)";
  return out;
}

void CheckLog::pass(const std::string& what) {
  ++passed_;
  std::printf("PASS %s\n", what.c_str());
  std::fflush(stdout);
}

void CheckLog::fail(const std::string& what, const std::string& why) {
  ++failed_;
  std::printf("FAIL %s\n     %s\n", what.c_str(), why.c_str());
  std::fflush(stdout);
}

bool CheckLog::expect_text(const std::string& what, const std::string& expected, const std::string& seen) {
  if (expected == seen) {
    pass(what);
    return true;
  }
  fail(what, "expected " + quoted(expected) + ", the window showed " + quoted(seen));
  return false;
}

bool CheckLog::expect_number(const std::string& what, long expected, long seen) {
  if (expected == seen) {
    pass(what);
    return true;
  }
  fail(what, "expected " + std::to_string(expected) + ", seen " + std::to_string(seen));
  return false;
}

bool CheckLog::expect_true(const std::string& what, bool ok, const std::string& seen_when_failed) {
  if (ok) {
    pass(what);
    return true;
  }
  fail(what, seen_when_failed);
  return false;
}

void CheckLog::require(const std::string& what, bool ok, const std::string& seen_when_failed) {
  if (!expect_true(what, ok, seen_when_failed)) throw Abort(what);
}

int CheckLog::finish() const {
  std::printf("%d passed, %d failed\n", passed_, failed_);
  std::fflush(stdout);
  return failed_ == 0 && passed_ > 0 ? 0 : 1;
}

}  // namespace e2e
