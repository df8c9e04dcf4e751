#include "pointer_shapes.h"

#include <cstdio>

#include "suite.h"
#include "user_input.h"
#include "wait_until.h"
#include "window_query.h"

namespace e2e {

namespace {

const int MAX_MOVES = 12;
// How long one move is given to reach the calculator's message loop.
const DWORD MOVE_SETTLE_MS = 300;

// A point of the calculator's own client area that no control covers.
bool background_point(const CalcProcess& calc, POINT& point) {
  RECT client;
  GetClientRect(calc.window(), &client);
  const POINT corners[] = {
      {client.right - 4, client.bottom - 4}, {4, client.bottom - 4}, {client.right - 4, 4}, {4, 4}};
  for (POINT corner : corners) {
    if (ChildWindowFromPointEx(calc.window(), corner, CWP_SKIPINVISIBLE) != calc.window()) continue;
    point = corner;
    ClientToScreen(calc.window(), &point);
    return true;
  }
  return false;
}

// A click whose effect is seen (the focus arriving in the input box) has
// been taken by the calculator, and with it the pointer shape it set. Off
// the box's centre, where other steps click: a second click there would be
// a double-click, which does not move the focus.
HCURSOR ibeam_after_click(CheckLog& log, const CalcProcess& calc) {
  HWND input = calc.control(ids::INPUT);
  if (calc.focus() == input) {
    press_key(VK_TAB);
    log.require("Tab moves the focus out of the input box", wait_until([&] { return calc.focus() != input; }),
                "it stayed");
  }
  const RECT box = screen_rect(input);
  click_at(POINT{box.left + (box.right - box.left) / 4, (box.top + box.bottom) / 2});
  wait_until([&] { return calc.focus() == input; });
  log.require("a click gives the input box the focus", calc.focus() == input, describe(calc.focus()));
  return shown_pointer();
}

}  // namespace

std::string CalcPointers::name(HCURSOR pointer) const {
  if (!pointer) return "no pointer";
  if (pointer == hand) return "the link hand";
  if (pointer == arrow) return "the arrow";
  if (pointer == ibeam) return "the I-beam";
  char handle[32];
  std::snprintf(handle, sizeof handle, "%p", static_cast<void*>(pointer));
  return std::string("another pointer (") + handle + ")";
}

HCURSOR shown_pointer() {
  CURSORINFO info = {};
  info.cbSize = sizeof info;
  return GetCursorInfo(&info) ? info.hCursor : nullptr;
}

HCURSOR point_until(POINT point, const std::function<bool(HCURSOR)>& shape) {
  for (int move = 0; move < MAX_MOVES; ++move) {
    move_pointer(POINT{point.x + move % 2, point.y});
    if (move > 0 && wait_until([&] { return shape(shown_pointer()); }, MOVE_SETTLE_MS)) break;
  }
  return shown_pointer();
}

// Each step starts from a shape other than the one it waits for, so a
// reading taken before the calculator saw the move cannot pass.
CalcPointers learn_pointers(CheckLog& log, const CalcProcess& calc, const std::string& why) {
  CalcPointers pointers{nullptr, nullptr, nullptr};
  pointers.ibeam = ibeam_after_click(log, calc);
  log.require("a pointer is shown over the input box (" + why + ")", pointers.ibeam != nullptr, "GetCursorInfo failed");

  POINT background;
  log.require("the calculator window has background beside its controls", background_point(calc, background),
              "controls cover all four corners");
  pointers.arrow = point_until(background, [&](HCURSOR shown) { return shown != pointers.ibeam; });
  log.require("the pointer over the background differs from the I-beam over the input box (" + why + ")",
              pointers.arrow != pointers.ibeam, "the same pointer over both");

  const HCURSOR over_about = point_until(center_of(screen_rect(calc.control(ids::ABOUT_LINK))), [&](HCURSOR shown) {
    return shown != pointers.arrow && shown != pointers.ibeam;
  });
  if (log.expect_true("over \":About\" the pointer is the link hand, neither the arrow nor the I-beam (" + why + ")",
                      over_about != pointers.arrow && over_about != pointers.ibeam, pointers.name(over_about)))
    pointers.hand = over_about;
  return pointers;
}

}  // namespace e2e
