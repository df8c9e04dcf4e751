// The link controls, clicked where they are painted and pointed at, and the
// About box that the ":About" link opens. Opened web pages are seen through
// the stand-in browser that the harness registers, which logs each address.
#include <string>

#include "calc_process.h"
#include "calculator_steps.h"
#include "pointer_shapes.h"
#include "settings.h"
#include "suite.h"
#include "user_input.h"
#include "wait_until.h"
#include "web_pages.h"
#include "window_query.h"

namespace e2e {

namespace {

const char ABOUT_CAPTION[] = "About";

// The label is drawn from the control's left edge, the link after it, and
// the control is as wide as its text plus a 5-pixel margin: a few pixels in
// from the left is label, a few pixels left of the margin is link text.
POINT label_point(HWND link) {
  const RECT rect = screen_rect(link);
  return POINT{rect.left + 3, (rect.top + rect.bottom) / 2};
}

POINT link_text_point(HWND link) {
  const RECT rect = screen_rect(link);
  return POINT{rect.right - 8, (rect.top + rect.bottom) / 2};
}

BOOL CALLBACK count_visible(HWND window, LPARAM count) {
  if (IsWindowVisible(window)) ++*reinterpret_cast<long*>(count);
  return TRUE;
}

long visible_windows_of_thread(DWORD thread_id) {
  long count = 0;
  EnumThreadWindows(thread_id, count_visible, reinterpret_cast<LPARAM>(&count));
  return count;
}

HWND open_about(CheckLog& log, const CalcProcess& calc, const std::string& why) {
  click_at(center_of(screen_rect(calc.control(ids::ABOUT_LINK))));
  HWND about = calc.wait_for_window(ABOUT_CAPTION);
  log.require("a click on \":About\" opens the About box (" + why + ")", about != nullptr, "no About box");
  return about;
}

void check_closed(CheckLog& log, const CalcProcess& calc, const std::string& how) {
  log.expect_true(how + " closes the About box", calc.wait_until_closed(ABOUT_CAPTION), "it is still open");
  log.expect_true(how + ": the calculator window is enabled again",
                  wait_until([&] { return IsWindowEnabled(calc.window()) != FALSE; }), "it is disabled");
  log.expect_true(how + ": the program runs on", calc.running(), "it ended");
}

// A click on a label opens nothing; a click on the link text beside it
// opens exactly its address. The label click comes first, so a page that
// it wrongly opened would show up in the log before the link's.
void check_link(Suite& suite, HWND link, const std::string& name, const std::string& address) {
  const PageMark before_label = mark_pages(suite);
  click_at(label_point(link));
  expect_pages(suite, "a click on the label of " + name + " opens no web page", before_label, "");
  const PageMark before_link = mark_pages(suite);
  click_at(link_text_point(link));
  expect_pages(suite, "a click on the link text of " + name + " opens its web page", before_link, address + "\n");
}

// The link knows where its label ends as soon as its text is set, not from
// its first paint on. A hidden link cannot paint: given a text with a label,
// it takes its new width at once, and a press on the label opens nothing.
// The press is posted to the link, with the pointer's move before it, as
// real input comes; real input would not reach a hidden window.
void check_label_before_paint(CheckLog& log, const CalcProcess& calc) {
  HWND link = calc.control(ids::ABOUT_LINK);
  const RECT before = screen_rect(link);
  ShowWindow(link, SW_HIDE);
  set_window_text(link, "A label, then the link:About");
  const RECT after = screen_rect(link);
  log.expect_true("a hidden link takes the width of its new text at once",
                  after.right - after.left > 3 * (before.right - before.left),
                  std::to_string(before.right - before.left) + " pixels before, " +
                      std::to_string(after.right - after.left) + " after");
  const LPARAM on_label = MAKELPARAM(3, 4);
  PostMessageA(link, WM_MOUSEMOVE, 0, on_label);
  PostMessageA(link, WM_LBUTTONDOWN, MK_LBUTTON, on_label);
  PostMessageA(link, WM_LBUTTONUP, 0, on_label);
  const bool opened =
      wait_until([&] { return find_thread_window(calc.thread_id(), ABOUT_CAPTION) != nullptr; }, QUIET_MS);
  log.expect_true("a press on the label of a link that has not painted since its text was set opens nothing", !opened,
                  "it opened the About box");
  if (opened) {
    press_key(VK_ESCAPE);
    calc.wait_until_closed(ABOUT_CAPTION);
  }
  set_window_text(link, ":About");
  ShowWindow(link, SW_SHOWNA);
}

// The arrow over a label, the hand over its link text. The label comes
// first: the pointer arrives from ":About", where the hand shows, so a
// reading taken before the calculator saw the move cannot pass for the
// arrow, and the hand is then awaited from the arrow.
void check_pointer_over_links(CheckLog& log, const CalcProcess& calc) {
  const CalcPointers pointers = learn_pointers(log, calc, "for the links");
  if (!pointers.hand) return;
  HWND site = calc.control(ids::SITE_LINK);
  const std::string name = quoted(CALC_SITE_LINK_TEXT);
  const HCURSOR over_label = point_until(label_point(site), [&](HCURSOR shown) { return shown == pointers.arrow; });
  log.expect_text("over the label of " + name + " the pointer is the arrow", pointers.name(pointers.arrow),
                  pointers.name(over_label));
  const HCURSOR over_link = point_until(link_text_point(site), [&](HCURSOR shown) { return shown == pointers.hand; });
  log.expect_text("over the link text of " + name + " the pointer is the link hand", pointers.name(pointers.hand),
                  pointers.name(over_link));
}

void check_about_box(Suite& suite, const CalcProcess& calc) {
  CheckLog& log = suite.log;
  HWND about = open_about(log, calc, "to be closed by Enter");
  expect_focus(log, "\"ok\" has the focus in the About box", GetDlgItem(about, ids::OK), calc);
  log.expect_text("the About box shows the product name", "Sorvane/calc version 1.1",
                  window_text(FindWindowExA(about, nullptr, "Static", "Sorvane/calc version 1.1")));
  log.expect_true("the calculator window is disabled while the About box is open", !IsWindowEnabled(calc.window()),
                  "it is enabled");
  press_key(VK_RETURN);
  check_closed(log, calc, "Enter");

  about = open_about(log, calc, "to be closed by \"ok\"");
  click_at(center_of(screen_rect(GetDlgItem(about, ids::OK))));
  check_closed(log, calc, "a click on \"ok\"");

  about = open_about(log, calc, "to be closed by Escape");
  press_key(VK_ESCAPE);
  check_closed(log, calc, "Escape");
}

// The About box's links are the first that this run uses: the shell is
// loaded on the first one that opens a page.
void check_about_links(Suite& suite, const CalcProcess& calc) {
  HWND about = open_about(suite.log, calc, "for its links");
  expect_shell_loaded(suite, calc, false, "before any link was used");
  check_link(suite, GetDlgItem(about, ids::AUTHOR_LINK), quoted(CALC_AUTHOR_LINK_TEXT), CALC_AUTHOR_ADDRESS);
  expect_shell_loaded(suite, calc, true, "after a link opened a page");
  check_link(suite, GetDlgItem(about, ids::STORE_LINK), quoted(CALC_BUILD_LINK_TEXT), CALC_STORE_ADDRESS);
  suite.log.expect_true("the About box stays open while web pages open",
                        find_thread_window(calc.thread_id(), ABOUT_CAPTION) != nullptr, "it closed");
  press_key(VK_ESCAPE);
  check_closed(suite.log, calc, "Escape after the links");
}

}  // namespace

// Without the shell the browser registered for the web protocol opens the
// page, and nothing else shows.
void run_links_without_shell_suite(Suite& suite, CalcProcess& calc) {
  check_link(suite, calc.control(ids::SITE_LINK), quoted(CALC_SITE_LINK_TEXT) + " (without the shell)",
             CALC_SITE_ADDRESS);
  expect_shell_loaded(suite, calc, false, "after a link opened a page without the shell");
  suite.log.expect_number("without the shell the calculator shows no window besides its own", 1,
                          visible_windows_of_thread(calc.thread_id()));
}

void run_about_and_links_suite(Suite& suite, CalcProcess& calc) {
  check_about_box(suite, calc);
  check_label_before_paint(suite.log, calc);
  check_about_links(suite, calc);
  check_link(suite, calc.control(ids::SITE_LINK), quoted(CALC_SITE_LINK_TEXT), CALC_SITE_ADDRESS);
  check_pointer_over_links(suite.log, calc);
}

}  // namespace e2e
