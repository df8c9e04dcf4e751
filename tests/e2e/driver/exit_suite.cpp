// Closing the calculator window ends the program with exit code 1, by
// Escape, by the close box in the caption, and by a close request that comes
// in keyboard menu mode or while the picker or the About box is open.
#include <cstdio>
#include <cstring>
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
const char PICKER_CAPTION[] = "Available functions";
const char ABOUT_CAPTION[] = "About";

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

// The menu loop that Alt or Alt+Space starts: the thread's menu owner is the
// calculator window until the loop ends.
bool in_menu_mode(const CalcProcess& calc) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(calc.thread_id(), &info) && (info.flags & GUI_INMENUMODE) != 0 &&
         info.hwndMenuOwner == calc.window();
}

BOOL CALLBACK find_shown_menu(HWND window, LPARAM found) {
  char class_name[16] = {0};
  GetClassNameA(window, class_name, sizeof class_name);
  if (!IsWindowVisible(window) || std::strcmp(class_name, "#32768") != 0) return TRUE;
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;
}

// A popup menu of the calculator's thread, the system menu here, is shown.
bool menu_shown(const CalcProcess& calc) {
  bool found = false;
  EnumThreadWindows(calc.thread_id(), find_shown_menu, reinterpret_cast<LPARAM>(&found));
  return found;
}

enum class Before { ALT_SPACE_ESCAPE, ALT, PICKER_OPEN, ABOUT_OPEN };

struct CloseCase {
  const char* how;
  Before before;
  UINT message;  // posted to the calculator window, as a task manager does
  WPARAM wparam;
};

const CloseCase CLOSE_CASES[] = {
    {"Alt+Space, Escape, then WM_CLOSE", Before::ALT_SPACE_ESCAPE, WM_CLOSE, 0},
    {"Alt, then SC_CLOSE", Before::ALT, WM_SYSCOMMAND, SC_CLOSE},
    {"WM_CLOSE while the picker is open", Before::PICKER_OPEN, WM_CLOSE, 0},
    {"SC_CLOSE while the About box is open", Before::ABOUT_OPEN, WM_SYSCOMMAND, SC_CLOSE},
};

void prepare(CheckLog& log, const CalcProcess& calc, const CloseCase& c) {
  focus_input_at_end(calc);
  log.require(std::string(c.how) + ": the input box has the focus",
              wait_until([&] { return calc.focus() == calc.control(ids::INPUT); }), "it has not");
  switch (c.before) {
    case Before::ALT_SPACE_ESCAPE:
      // Once, on a loaded machine, the first Alt+Space showed no menu; the
      // menu is only the way into the state under test, so it gets a second.
      press_key_with(VK_MENU, VK_SPACE);
      if (!wait_until([&] { return menu_shown(calc); })) press_key_with(VK_MENU, VK_SPACE);
      log.require(std::string(c.how) + ": Alt+Space shows the system menu",
                  wait_until([&] { return menu_shown(calc); }), "no menu shown");
      press_key(VK_ESCAPE);
      break;
    case Before::ALT: press_key(VK_MENU); break;
    case Before::PICKER_OPEN:
      click_control(calc, ids::FUNCTIONS);
      log.require(std::string(c.how) + ": the picker opened", calc.wait_for_window(PICKER_CAPTION) != nullptr,
                  "no picker");
      return;
    case Before::ABOUT_OPEN:
      click_control(calc, ids::ABOUT_LINK);
      log.require(std::string(c.how) + ": the About box opened", calc.wait_for_window(ABOUT_CAPTION) != nullptr,
                  "no About box");
      return;
  }
  log.require(std::string(c.how) + ": the keys put the window in menu mode",
              wait_until([&] { return in_menu_mode(calc); }), "no menu loop runs");
}

}  // namespace

void run_close_request_exit_suite(Suite& suite) {
  for (const CloseCase& c : CLOSE_CASES) {
    try {
      CalcProcess calc(suite.config.calc_exe);
      prepare(suite.log, calc, c);
      PostMessageA(calc.window(), c.message, c.wparam, 0);
      check_exit(suite.log, calc, c.how);
    } catch (const Abort& abort) {
      std::printf("     (%s stopped: %s)\n", c.how, abort.what());
    }
  }
}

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
