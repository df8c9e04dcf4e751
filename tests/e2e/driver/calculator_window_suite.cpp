// The calculator window on its own: its state at start, live recalculation
// while typing, the angle unit buttons, Enter, clearing and long input.
#include <string>

#include "calc_process.h"
#include "calculator_steps.h"
#include "clipboard.h"
#include "engine_oracle.h"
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
  static const char* const sine[] = {"variable \"s\" unknown",
                                     "variable \"si\" unknown",
                                     "variable \"sin\" unknown",
                                     "The function sin expects 1 variables",
                                     "5.233595624294e-002",
                                     "0.5",
                                     "0.5"};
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
  log.expect_true("clicking Degrees unchecks Radians", !is_checked(calc.window(), ids::RADIANS),
                  "Radians still checked");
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
  log.require("Enter leaves the calculator window open", IsWindowVisible(calc.window()) != FALSE, "the window is gone");
  log.expect_text("Enter leaves the input unchanged", input, input_of(calc));
  log.expect_text("Enter does not recalculate", STALE_RESULT, result_of(calc));
  expect_focus(log, "Enter leaves the focus in the input box", calc.control(ids::INPUT), calc);
}

void check_clearing(CheckLog& log, const CalcProcess& calc) {
  focus_input_at_end(calc);
  log.expect_true("Home, Shift+End, Delete empties the input box", clear_input(calc), quoted(input_of(calc)));
  log.expect_text("an empty input box shows \"0\"", "0", result_of(calc));
}

// The box holds no more than the engine takes: a 20000-character paste is
// cut to its first 9999 characters as it is pasted, and what the box shows
// is what is calculated. Blanks, then "2+3" up to the 9999th character, then
// "*100" and more blanks: the kept text is 5, the whole one would be 302.
void check_long_paste(CheckLog& log, const CalcProcess& calc) {
  focus_input_at_end(calc);
  clear_input(calc);
  const std::string kept = std::string(9996, ' ') + "2+3";
  const std::string pasted = kept + "*100" + std::string(20000 - kept.size() - 4, ' ');
  if (!put_text_on_clipboard(pasted)) {
    log.fail("pasting 20000 characters", "the clipboard could not be filled");
    return;
  }
  press_key_with(VK_CONTROL, 'V');
  if (!log.expect_true("Ctrl+V of 20000 characters fills the input box",
                       wait_until([&] { return !input_of(calc).empty(); }), "it stayed empty"))
    return;
  Sleep(QUIET_MS);
  log.expect_number("the input box keeps the first 9999 characters of the paste", 9999,
                    static_cast<long>(input_of(calc).size()));
  log.expect_true("the text kept is the start of the paste", input_of(calc) == kept,
                  quoted(input_of(calc).substr(input_of(calc).size() > 20 ? input_of(calc).size() - 20 : 0)));
  log.expect_text("the result is that of the text shown", "5.", result_of(calc));
  press_key(VK_END);
  type_char('9');
  Sleep(QUIET_MS);
  log.expect_number("a key typed into the full box adds nothing", 9999, static_cast<long>(input_of(calc).size()));
  clear_input(calc);
}

}  // namespace

void run_calculator_window_suite(Suite& suite, CalcProcess& calc) {
  check_start_state(suite.log, calc);
  check_typing(suite.log, calc);
  check_units(suite.log, calc);
  check_enter(suite.log, calc);
  check_clearing(suite.log, calc);
  check_long_paste(suite.log, calc);
}

}  // namespace e2e
