// muparser set up to understand the calculator's functions and constants,
// used as the yardstick for `calculate`.
#pragma once

#include <string>

#include <muParser.h>

class MuparserPeer {
 public:
  MuparserPeer();

  // Parses, evaluates and formats `expression` with "%.13g" into the result
  // text, or copies muparser's message there. One parser object is reused.
  const char* calculate(const std::string& expression);

  bool failed() const { return failed_; }
  double value() const { return value_; }

 private:
  mu::Parser parser_;
  char result_[200];
  double value_ = 0;
  bool failed_ = false;
};
