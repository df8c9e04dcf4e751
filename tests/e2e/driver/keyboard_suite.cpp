// The calculator with the keyboard alone, from a fresh start: the tab order,
// the unit buttons by the arrow keys and Space with the results following,
// the picker and the About box opened and closed, every link followed by
// Enter or Space, and the focus rectangle that a focused link draws.
#include <algorithm>
#include <string>
#include <vector>

#include "calc_process.h"
#include "calculator_steps.h"
#include "engine_oracle.h"
#include "screenshot.h"
#include "settings.h"
#include "suite.h"
#include "user_input.h"
#include "wait_until.h"
#include "web_pages.h"
#include "window_query.h"

namespace e2e {

namespace {

const char PICKER_CAPTION[] = "Available functions";
const char ABOUT_CAPTION[] = "About";

void move_focus(CheckLog& log, const CalcProcess& calc, bool backwards, HWND expected, const std::string& what) {
  if (backwards) {
    press_key_with(VK_SHIFT, VK_TAB);
  } else {
    press_key(VK_TAB);
  }
  wait_until([&] { return calc.focus() == expected; });
  expect_focus(log, what, expected, calc);
}

// The rectangle that the focus adds to a link: where its pixels with the
// focus differ from those without. Empty when nothing differs or when the
// difference is not the outline of a rectangle.
struct Outline {
  bool found = false;
  int left = 0, top = 0, right = 0, bottom = 0;
};

Outline focus_outline(const std::vector<COLORREF>& without, const std::vector<COLORREF>& with, int width) {
  Outline box;
  if (without.size() != with.size() || width <= 0) return box;
  box.left = width;
  box.top = static_cast<int>(with.size()) / width;
  for (std::size_t i = 0; i < with.size(); ++i) {
    if (with[i] == without[i]) continue;
    const int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width;
    box.found = true;
    box.left = std::min(box.left, x), box.right = std::max(box.right, x);
    box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
  }
  if (!box.found) return box;
  int on_top_edge = 0;
  for (std::size_t i = 0; i < with.size(); ++i) {
    if (with[i] == without[i]) continue;
    const int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width;
    if (x != box.left && x != box.right && y != box.top && y != box.bottom)
      box.found = false;  // inside: not an outline
    if (y == box.top) ++on_top_edge;
  }
  // A dotted line: at least every other pixel of the top edge.
  if (on_top_edge * 2 < box.right - box.left) box.found = false;
  return box;
}

std::string describe(const Outline& box) {
  if (!box.found) return "no rectangle";
  return "a rectangle from x " + std::to_string(box.left) + " to " + std::to_string(box.right) + ", y " +
         std::to_string(box.top) + " to " + std::to_string(box.bottom);
}

// A link with the focus outlines its link part, and only that: for a link
// with a label the rectangle starts right of the control's middle (the
// labels here are longer than their link texts); for one that is all link,
// at its left edge. The mark goes when the focus does.
class FocusMarkCheck {
 public:
  // Takes the link as it looks without the focus, once a just-opened
  // window has finished painting it.
  FocusMarkCheck(HWND link, const std::string& name, bool has_label)
      : name_(name), has_label_(has_label), rect_(screen_rect(link)) {
    wait_until([&] {
      std::vector<COLORREF> before = screen_pixels(rect_);
      Sleep(150);
      without_ = screen_pixels(rect_);
      return without_ == before;
    });
  }

  void check_focused(CheckLog& log) {
    const int width = rect_.right - rect_.left;
    Outline box;
    wait_until([&] { return (box = focus_outline(without_, screen_pixels(rect_), width)).found; });
    const bool placed = box.found && box.right >= width - 8 && (has_label_ ? box.left > width / 2 : box.left <= 1);
    log.expect_true("the focused link " + name_ + " draws a focus rectangle around its link part", placed,
                    describe(box) + " in a control " + std::to_string(width) + " pixels wide");
  }

  void check_unfocused(CheckLog& log) {
    log.expect_true("the focus rectangle of " + name_ + " goes with the focus",
                    wait_until([&] { return screen_pixels(rect_) == without_; }), "the link looks focused still");
  }

 private:
  std::string name_;
  bool has_label_;
  RECT rect_;
  std::vector<COLORREF> without_;
};

void check_tab_order(CheckLog& log, const CalcProcess& calc) {
  FocusMarkCheck site(calc.control(ids::SITE_LINK), quoted(CALC_SITE_LINK_TEXT), true);
  FocusMarkCheck about(calc.control(ids::ABOUT_LINK), "\":About\"", false);
  move_focus(log, calc, false, calc.control(ids::RESULT), "Tab: input box, then the result box");
  move_focus(log, calc, false, calc.control(ids::FUNCTIONS), "Tab: then \"Available Functions\"");
  move_focus(log, calc, false, calc.control(ids::DEGREES), "Tab: then the checked unit, Degrees");
  move_focus(log, calc, false, calc.control(ids::SITE_LINK), "Tab: then the site link");
  site.check_focused(log);
  move_focus(log, calc, false, calc.control(ids::ABOUT_LINK), "Tab: then \":About\"");
  site.check_unfocused(log);
  about.check_focused(log);
  move_focus(log, calc, false, calc.control(ids::INPUT), "Tab: then the input box again");
  about.check_unfocused(log);
}

void expect_unit(CheckLog& log, const CalcProcess& calc, int unit, const std::string& how) {
  const bool degrees = unit == ids::DEGREES;
  const char* name = degrees ? "Degrees" : "Radians";
  wait_until([&] { return is_checked(calc.window(), unit) && calc.focus() == calc.control(unit); });
  expect_focus(log, how + " moves the focus to " + name, calc.control(unit), calc);
  log.expect_true(how + " checks " + name, is_checked(calc.window(), unit), "unchecked");
  log.expect_true(how + " unchecks the other unit", !is_checked(calc.window(), degrees ? ids::RADIANS : ids::DEGREES),
                  "both are checked");
  const std::string input = input_of(calc);
  log.expect_text(how + " recalculates " + quoted(input) + " in " + name, engine_result(input, degrees),
                  result_of(calc));
}

// Arrow keys move within the two unit buttons and check the one they reach;
// Tab leaves the group and comes back to the checked one.
void check_units(CheckLog& log, const CalcProcess& calc) {
  move_focus(log, calc, true, calc.control(ids::ABOUT_LINK), "Shift+Tab: from the input box to \":About\"");
  move_focus(log, calc, true, calc.control(ids::SITE_LINK), "Shift+Tab: then the site link");
  move_focus(log, calc, true, calc.control(ids::DEGREES), "Shift+Tab: then Degrees");
  press_key(VK_DOWN);
  expect_unit(log, calc, ids::RADIANS, "Down on Degrees");
  move_focus(log, calc, false, calc.control(ids::SITE_LINK), "Tab from Radians: the site link");
  move_focus(log, calc, true, calc.control(ids::RADIANS), "Shift+Tab back: the checked unit, Radians");
  press_key(VK_DOWN);
  expect_unit(log, calc, ids::DEGREES, "Down on Radians (the group ends there)");
  set_window_text(calc.control(ids::RESULT), STALE_RESULT);
  press_key(VK_SPACE);
  wait_until([&] { return result_of(calc) != STALE_RESULT; });
  expect_unit(log, calc, ids::DEGREES, "Space on the checked Degrees");
  press_key(VK_UP);
  expect_unit(log, calc, ids::RADIANS, "Up on Degrees");
  press_key(VK_UP);
  expect_unit(log, calc, ids::DEGREES, "Up on Radians");
}

// Opened from "Available Functions" by Space, then by Enter; closed by
// Escape, which leaves the input as it was.
void check_picker(CheckLog& log, const CalcProcess& calc) {
  const std::string input = input_of(calc);
  move_focus(log, calc, true, calc.control(ids::FUNCTIONS), "Shift+Tab from Degrees: \"Available Functions\"");
  for (WORD key : {static_cast<WORD>(VK_SPACE), static_cast<WORD>(VK_RETURN)}) {
    const std::string how = key == VK_SPACE ? "Space" : "Enter";
    press_key(key);
    log.require(how + " on \"Available Functions\" opens the picker", calc.wait_for_window(PICKER_CAPTION) != nullptr,
                "no picker");
    press_key(VK_ESCAPE);
    log.require("Escape closes the picker", calc.wait_until_closed(PICKER_CAPTION), "it is still open");
    wait_until([&] { return calc.focus() == calc.control(ids::INPUT); });
    expect_focus(log, "after the picker the input box has the focus", calc.control(ids::INPUT), calc);
    log.expect_text("the closed picker left the input as it was", input, input_of(calc));
    if (key == VK_SPACE) {
      move_focus(log, calc, false, calc.control(ids::RESULT), "Tab: the result box");
      move_focus(log, calc, false, calc.control(ids::FUNCTIONS), "Tab: \"Available Functions\"");
    }
  }
}

HWND open_about_by_key(CheckLog& log, const CalcProcess& calc, WORD key, const std::string& how) {
  press_key(key);
  HWND about = calc.wait_for_window(ABOUT_CAPTION);
  log.require(how + " on \":About\" opens the About box", about != nullptr, "no About box");
  wait_until([&] { return calc.focus() == GetDlgItem(about, ids::OK); });
  expect_focus(log, "\"ok\" has the focus in the About box", GetDlgItem(about, ids::OK), calc);
  return about;
}

void follow_by_key(Suite& suite, WORD key, const std::string& name, const std::string& address) {
  const PageMark mark = mark_pages(suite);
  press_key(key);
  expect_pages(
      suite, std::string(key == VK_SPACE ? "Space" : "Enter") + " on the focused link " + name + " opens its web page",
      mark, address + "\n");
}

// In the About box Enter on a focused link follows the link and leaves the
// box open; Enter on "ok" closes it.
void check_about_box(Suite& suite, const CalcProcess& calc) {
  CheckLog& log = suite.log;
  move_focus(log, calc, true, calc.control(ids::ABOUT_LINK), "Shift+Tab from the input box: \":About\"");
  HWND about = open_about_by_key(log, calc, VK_RETURN, "Enter");
  HWND store = GetDlgItem(about, ids::STORE_LINK);
  FocusMarkCheck store_mark(store, quoted(CALC_BUILD_LINK_TEXT), true);
  move_focus(log, calc, false, store, "Tab in the About box: from \"ok\" to the build link");
  store_mark.check_focused(log);
  follow_by_key(suite, VK_RETURN, quoted(CALC_BUILD_LINK_TEXT), CALC_STORE_ADDRESS);
  log.expect_true("Enter on a link leaves the About box open", find_thread_window(calc.thread_id(), ABOUT_CAPTION),
                  "it closed");
  move_focus(log, calc, false, GetDlgItem(about, ids::AUTHOR_LINK), "Tab: then the author link");
  follow_by_key(suite, VK_RETURN, quoted(CALC_AUTHOR_LINK_TEXT), CALC_AUTHOR_ADDRESS);
  follow_by_key(suite, VK_SPACE, quoted(CALC_AUTHOR_LINK_TEXT), CALC_AUTHOR_ADDRESS);
  move_focus(log, calc, false, GetDlgItem(about, ids::OK), "Tab: then \"ok\" again");
  press_key(VK_RETURN);
  log.expect_true("Enter on \"ok\" closes the About box", calc.wait_until_closed(ABOUT_CAPTION), "it is still open");

  wait_until([&] { return calc.focus() == calc.control(ids::ABOUT_LINK); });
  expect_focus(log, "after the About box \":About\" has the focus again", calc.control(ids::ABOUT_LINK), calc);
  open_about_by_key(log, calc, VK_SPACE, "Space");
  press_key(VK_ESCAPE);
  log.expect_true("Escape closes the About box", calc.wait_until_closed(ABOUT_CAPTION), "it is still open");
}

void check_site_link(Suite& suite, const CalcProcess& calc) {
  wait_until([&] { return calc.focus() == calc.control(ids::ABOUT_LINK); });
  move_focus(suite.log, calc, true, calc.control(ids::SITE_LINK), "Shift+Tab from \":About\": the site link");
  follow_by_key(suite, VK_RETURN, quoted(CALC_SITE_LINK_TEXT), CALC_SITE_ADDRESS);
}

}  // namespace

void run_keyboard_suite(Suite& suite, CalcProcess& calc) {
  CheckLog& log = suite.log;
  expect_focus(log, "at start the input box has the focus", calc.control(ids::INPUT), calc);
  type_checked(log, calc, "sin(30)");
  check_tab_order(log, calc);
  check_units(log, calc);
  check_picker(log, calc);
  check_about_box(suite, calc);
  check_site_link(suite, calc);
}

}  // namespace e2e
