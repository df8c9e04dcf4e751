#include "calculator_steps.h"

#include "engine_oracle.h"
#include "suite.h"
#include "user_input.h"
#include "wait_until.h"
#include "window_query.h"

namespace e2e {

const char STALE_RESULT[] = "(not recalculated)";

std::string input_of(const CalcProcess& calc) { return item_text(calc.window(), ids::INPUT); }
std::string result_of(const CalcProcess& calc) { return item_text(calc.window(), ids::RESULT); }
bool degrees_checked(const CalcProcess& calc) { return is_checked(calc.window(), ids::DEGREES); }

bool type_checked(CheckLog& log, const CalcProcess& calc, const std::string& typed, const std::string& head,
                  const std::string& tail, const char* const* known) {
  const bool degrees = degrees_checked(calc);
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const std::string expected_input = head + typed.substr(0, i + 1) + tail;
    const std::string step = "typing " + quoted(typed.substr(0, i + 1)) + " into " + quoted(head + tail);
    if (!type_char(typed[i])) {
      log.fail(step, "no key of the keyboard layout types " + quoted(typed.substr(i, 1)));
      return false;
    }
    if (!wait_until([&] { return input_of(calc) == expected_input; })) {
      log.expect_text(step + ": input box", expected_input, input_of(calc));
      return false;
    }
    const std::string result = result_of(calc);
    log.expect_text(step + ": result box for " + quoted(expected_input), engine_result(expected_input, degrees),
                    result);
    if (known && known[i]) log.expect_text(step + ": known result", known[i], result);
  }
  return true;
}

bool expect_focus(CheckLog& log, const std::string& what, HWND expected, const CalcProcess& calc) {
  if (!expected) {
    log.fail(what, "the control that should have the focus does not exist");
    return false;
  }
  return log.expect_text(what, describe(expected), describe(calc.focus()));
}

bool click_control(const CalcProcess& calc, int id) {
  return click_at(center_of(screen_rect(GetDlgItem(calc.window(), id))));
}

void focus_input_at_end(const CalcProcess& calc) {
  click_control(calc, ids::INPUT);
  wait_until([&] { return calc.focus() == calc.control(ids::INPUT); });
  press_key(VK_END);
}

bool clear_input(const CalcProcess& calc) {
  press_key(VK_HOME);
  press_key_with(VK_SHIFT, VK_END);
  press_key(VK_DELETE);
  return wait_until([&] { return input_of(calc).empty(); });
}

}  // namespace e2e
