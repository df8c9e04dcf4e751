// The expression engine's only public interface: one fixed-size record that
// carries an input text and the angle unit in, and the result text out.
#pragma once

class CalcRequest {
 public:
  enum : int { INPUT_SIZE = 10000, RESULT_SIZE = 200 };

  // Clears `input`; `result` and `degrees` are left for the caller and
  // `calculate` to fill.
  CalcRequest();

  // Tokenizes, parses, evaluates and formats `input` into `result`: the value
  // in the 13-digit format, "0" for no expression, or a one-line message.
  // Never throws.
  void calculate();

  char input[INPUT_SIZE];    // NUL-terminated, at most 9999 characters
  char result[RESULT_SIZE];  // NUL-terminated, at most 199 characters
  unsigned char degrees;     // 1: angles in degrees, 0: radians
};
