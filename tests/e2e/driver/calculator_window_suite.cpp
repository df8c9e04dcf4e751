// The calculator window on its own: its state at start, live recalculation
// while typing, the angle unit buttons, Enter, clearing and long input.
#include <string>

#include "calc_process.h"
#include "calculator_steps.h"
#include "clipboard.h"
#include "engine_oracle.h"
#include "screenshot.h"
#include "suite.h"
#include "user_input.h"
#include "wait_until.h"
#include "window_query.h"

namespace e2e {

namespace {

void check_start_state(CheckLog& log, const CalcProcess& calc) {
  log.expect_true("at start Degrees is checked", degrees_checked(calc), "Degrees unchecked");
  log.expect_true("at start Radians is unchecked", !is_checked(calc.window(), ids::RADIANS), "Radians checked");
  expect_focus(log, "at start the input box has the focus", calc.control(ids::INPUT), calc);
  log.expect_text("at start the result box is empty", "", result_of(calc));
}

// Texts the engine is known to give, so that a wrong engine cannot pass by
// agreeing with itself: an unfinished input shows its message.
void check_typing(CheckLog& log, const CalcProcess& calc) {
  static const char* const sum[] = {"1.", "1.", "3.", "3.", "7."};
  type_checked(log, calc, "1+2*3", "", "", sum);
  clear_input(calc);
  static const char* const sine[] = {
      "variable \"s\" unknown",   "variable \"si\" unknown", "variable \"sin\" unknown",
      "The function sin expects 1 variables", "5.233595624294e-002", "0.5", "0.5"};
  type_checked(log, calc, "sin(30)", "", "", sine);
}

void click_unit(const CalcProcess& calc, int id) {
  click_control(calc, id);
  wait_until([&] { return is_checked(calc.window(), id); });
}

// The two buttons are separate groups: the window itself keeps them
// exclusive, and a click on the checked one still recalculates.
void check_units(CheckLog& log, const CalcProcess& calc) {
  const std::string input = input_of(calc);
  const std::string in_radians = engine_result(input, false);
  const std::string in_degrees = engine_result(input, true);

  click_unit(calc, ids::RADIANS);
  log.expect_true("clicking Radians checks it", is_checked(calc.window(), ids::RADIANS), "Radians unchecked");
  log.expect_true("clicking Radians unchecks Degrees", !degrees_checked(calc), "Degrees still checked");
  log.expect_text("clicking Radians recalculates " + quoted(input), in_radians, result_of(calc));

  set_window_text(calc.control(ids::RESULT), STALE_RESULT);
  click_unit(calc, ids::RADIANS);
  wait_until([&] { return result_of(calc) != STALE_RESULT; }, QUIET_MS);
  log.expect_text("clicking the checked Radians again recalculates", in_radians, result_of(calc));
  log.expect_true("Degrees stays unchecked", !degrees_checked(calc), "Degrees checked");

  click_unit(calc, ids::DEGREES);
  log.expect_true("clicking Degrees checks it", degrees_checked(calc), "Degrees unchecked");
  log.expect_true("clicking Degrees unchecks Radians", !is_checked(calc.window(), ids::RADIANS), "Radians still checked");
  log.expect_text("clicking Degrees recalculates " + quoted(input), in_degrees, result_of(calc));

  set_window_text(calc.control(ids::RESULT), STALE_RESULT);
  click_unit(calc, ids::DEGREES);
  wait_until([&] { return result_of(calc) != STALE_RESULT; }, QUIET_MS);
  log.expect_text("clicking the checked Degrees again recalculates", in_degrees, result_of(calc));
  log.expect_true("Radians stays unchecked", !is_checked(calc.window(), ids::RADIANS), "Radians checked");
}

// There is no default button: Enter in the input box must change nothing.
void check_enter(CheckLog& log, const CalcProcess& calc) {
  focus_input_at_end(calc);
  const std::string input = input_of(calc);
  set_window_text(calc.control(ids::RESULT), STALE_RESULT);
  press_key(VK_RETURN);
  Sleep(QUIET_MS);
  log.require("Enter in the input box leaves the program running", calc.running(), "the program ended");
  log.require("Enter leaves the calculator window open", IsWindowVisible(calc.window()) != FALSE,
              "the window is gone");
  log.expect_text("Enter leaves the input unchanged", input, input_of(calc));
  log.expect_text("Enter does not recalculate", STALE_RESULT, result_of(calc));
  expect_focus(log, "Enter leaves the focus in the input box", calc.control(ids::INPUT), calc);
}

void check_clearing(CheckLog& log, const CalcProcess& calc) {
  focus_input_at_end(calc);
  log.expect_true("Home, Shift+End, Delete empties the input box", clear_input(calc), quoted(input_of(calc)));
  log.expect_text("an empty input box shows \"0\"", "0", result_of(calc));
}

// A paste longer than the engine takes: only the first 9999 characters
// count. Blanks, then "78" as the 9999th and 10000th characters: the cut
// input is 7, the whole one would be 78.
void check_long_paste(CheckLog& log, const CalcProcess& calc) {
  focus_input_at_end(calc);
  clear_input(calc);
  const std::string pasted = std::string(9998, ' ') + "78";
  if (!put_text_on_clipboard(pasted)) {
    log.fail("pasting 10000 characters", "the clipboard could not be filled");
    return;
  }
  press_key_with(VK_CONTROL, 'V');
  if (!log.expect_true("Ctrl+V pastes 10000 characters into the input box",
                       wait_until([&] { return input_of(calc).size() == pasted.size(); }),
                       std::to_string(input_of(calc).size()) + " characters"))
    return;
  log.expect_text("a 10000-character input is calculated on its first 9999", "7.", result_of(calc));
  clear_input(calc);
}

void save_calculator_screenshot(Suite& suite, const CalcProcess& calc) {
  focus_input_at_end(calc);
  clear_input(calc);
  type_checked(suite.log, calc, "sqrt(2)*power(3,4)+sin(30)");
  suite.log.expect_true("screenshot of the calculator window",
                        save_screenshot(calc.window(), suite.config.screenshot_dir + "\\calculator.bmp"),
                        "could not be saved in " + suite.config.screenshot_dir);
}

}  // namespace

void run_calculator_window_suite(Suite& suite, CalcProcess& calc) {
  check_start_state(suite.log, calc);
  check_typing(suite.log, calc);
  check_units(suite.log, calc);
  check_enter(suite.log, calc);
  check_clearing(suite.log, calc);
  save_calculator_screenshot(suite, calc);
  check_long_paste(suite.log, calc);
}

}  // namespace e2e
