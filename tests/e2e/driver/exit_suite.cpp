// Closing the calculator window ends the program with exit code 1, by
// Escape and by the close box in the caption.
#include <string>

#include "calc_process.h"
#include "calculator_steps.h"
#include "suite.h"
#include "user_input.h"
#include "wait_until.h"
#include "window_query.h"

namespace e2e {

namespace {

const DWORD EXIT_CODE = 1;

void check_exit(CheckLog& log, const CalcProcess& calc, const std::string& how) {
  DWORD code = 0;
  const bool ended = calc.wait_for_exit(code);
  log.expect_true(how + " ends the program", ended, "it still runs");
  if (ended) log.expect_number(how + ": exit code", EXIT_CODE, static_cast<long>(code));
}

// The close box as the system paints it: the stretch of the caption row
// that the window reports as HTCLOSE.
bool find_close_box(HWND window, POINT& point) {
  const RECT rect = screen_rect(window);
  const int row = rect.top + GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
  int right = -1;
  for (int x = rect.right - 1; x > rect.left; --x) {
    DWORD_PTR hit = HTNOWHERE;
    SendMessageTimeoutA(window, WM_NCHITTEST, 0, MAKELPARAM(x, row), SMTO_ABORTIFHUNG, 2000, &hit);
    if (hit == HTCLOSE && right < 0) right = x;
    if (hit != HTCLOSE && right >= 0) {
      point = POINT{(x + 1 + right) / 2, row};
      return true;
    }
  }
  return false;
}

}  // namespace

void run_escape_exit_suite(Suite& suite, CalcProcess& calc) {
  focus_input_at_end(calc);
  press_key(VK_ESCAPE);
  check_exit(suite.log, calc, "Escape in the calculator window");
}

void run_close_box_exit_suite(Suite& suite, CalcProcess& calc) {
  POINT close_box;
  suite.log.require("the calculator window has a close box", find_close_box(calc.window(), close_box),
                    "no HTCLOSE area in the caption");
  click_at(close_box);
  check_exit(suite.log, calc, "the close box");
}

}  // namespace e2e
