// Steps on the calculator window that several suites share: typing with a
// check after every character, clicking controls, clearing the input box.
#pragma once

#include <string>

#include "calc_process.h"
#include "check_log.h"

namespace e2e {

std::string input_of(const CalcProcess& calc);
std::string result_of(const CalcProcess& calc);
bool degrees_checked(const CalcProcess& calc);

// Types `typed` one key at a time where the caret is, between `head` and
// `tail` (the texts that stay before and after it). After every character
// the input box must read head + typed-so-far + tail and the result box
// must show the engine's text for it; where `known` is not empty its i-th
// line is also the text expected after the i-th character. False when a
// key went astray, after which typing stops.
bool type_checked(CheckLog& log, const CalcProcess& calc, const std::string& typed, const std::string& head = "",
                  const std::string& tail = "", const char* const* known = nullptr);

// Passes only when the expected control exists and has the focus.
bool expect_focus(CheckLog& log, const std::string& what, HWND expected, const CalcProcess& calc);

bool click_control(const CalcProcess& calc, int id);
// Gives the input box the focus with a click and puts the caret at its end.
void focus_input_at_end(const CalcProcess& calc);
// Selects the whole input with Home, Shift+End and deletes it.
bool clear_input(const CalcProcess& calc);

// A text no calculation yields: put into the result box, it shows whether
// something recalculated since.
extern const char STALE_RESULT[];

}  // namespace e2e
