// What a screen reader learns through oleacc (AccessibleObjectFromWindow,
// OBJID_CLIENT): the boxes named by their labels, the links as links named
// by their displayed text, whose default action does what a click does, the
// picker's list and the About box's icon by their names. And what it hears
// through an out-of-process WinEvent hook: the result, as a live region, once
// per pause in typing, after a client asked and never before. oleacc comes
// into the calculator only when a client asks.
#include <oleacc.h>

#include <string>

#include "calc_process.h"
#include "calculator_steps.h"
#include "loaded_modules.h"
#include "settings.h"
#include "suite.h"
#include "user_input.h"
#include "wait_until.h"
#include "web_pages.h"
#include "win_event_watch.h"
#include "window_query.h"

namespace e2e {

namespace {

const char ABOUT_CAPTION[] = "About";
const char PICKER_CAPTION[] = "Available functions";
const char OLEACC[] = "oleacc.dll";
// Longer than the calculator's pause after a change: a second announcement
// of one pause would come within it.
const DWORD PAUSE_WATCH_MS = 1500;

// One object, released when done.
class Accessible {
 public:
  explicit Accessible(HWND window) {
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&object_))))
      object_ = nullptr;
  }
  // The object that a WinEvent names, which may be a simple child of the
  // object returned.
  explicit Accessible(const SeenEvent& event) {
    VARIANT child;
    VariantInit(&child);
    if (FAILED(AccessibleObjectFromEvent(event.window, static_cast<DWORD>(event.object),
                                         static_cast<DWORD>(event.child), &object_, &child)))
      object_ = nullptr;
    child_ = child.vt == VT_I4 ? child.lVal : CHILDID_SELF;
    VariantClear(&child);
  }
  ~Accessible() {
    if (object_) object_->Release();
  }
  Accessible(const Accessible&) = delete;
  Accessible& operator=(const Accessible&) = delete;

  bool exists() const { return object_ != nullptr; }

  long role() const {
    VARIANT role;
    VariantInit(&role);
    if (!object_ || FAILED(object_->get_accRole(self(), &role))) return -1;
    const long value = role.vt == VT_I4 ? role.lVal : -1;
    VariantClear(&role);
    return value;
  }
  std::string name() const { return text(&IAccessible::get_accName); }
  std::string default_action() const { return text(&IAccessible::get_accDefaultAction); }
  bool do_default_action() const { return object_ && SUCCEEDED(object_->accDoDefaultAction(self())); }

 private:
  VARIANT self() const {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = child_;
    return child;
  }
  std::string text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) const {
    BSTR got = nullptr;
    if (!object_ || (object_->*get)(self(), &got) != S_OK || !got) return "(none)";
    char narrow[1024] = "";
    WideCharToMultiByte(CP_ACP, 0, got, -1, narrow, sizeof narrow, nullptr, nullptr);
    SysFreeString(got);
    return narrow;
  }

  IAccessible* object_ = nullptr;
  long child_ = CHILDID_SELF;
};

std::string role_name(long role) {
  switch (role) {
    case ROLE_SYSTEM_LINK: return "link";
    case ROLE_SYSTEM_TEXT: return "editable text";
    case ROLE_SYSTEM_CLIENT: return "client";
    default: return "role " + std::to_string(role);
  }
}

void check_box(CheckLog& log, HWND box, const std::string& name) {
  Accessible object(box);
  log.require("the box " + quoted(name) + " has an accessible object", object.exists(), "none");
  log.expect_text("the box is named by its label", name, object.name());
  log.expect_text("the box " + quoted(name) + " has the text role", role_name(ROLE_SYSTEM_TEXT),
                  role_name(object.role()));
}

// The link's role, name and default action; the action itself is left to
// the caller, who knows what it should do.
void check_link(CheckLog& log, const Accessible& object, const std::string& name) {
  log.require("the link " + quoted(name) + " has an accessible object", object.exists(), "none");
  log.expect_text("the link " + quoted(name) + " has the link role", role_name(ROLE_SYSTEM_LINK),
                  role_name(object.role()));
  log.expect_text("the link is named by its displayed text", name, object.name());
  log.expect_text("the link " + quoted(name) + " has a default action", "Jump", object.default_action());
}

// The About box's one icon control, which has no id of its own.
HWND icon_of(HWND about) {
  for (HWND child = GetWindow(about, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) return child;
  return nullptr;
}

void check_about_link(CheckLog& log, const CalcProcess& calc) {
  Accessible object(calc.control(ids::ABOUT_LINK));
  check_link(log, object, "About");
  log.expect_true("the default action of \"About\" is accepted", object.do_default_action(), "it failed");
  HWND about = calc.wait_for_window(ABOUT_CAPTION);
  log.require("the default action of \"About\" opens the About box", about != nullptr, "no About box");

  Accessible icon(icon_of(about));
  log.expect_text("the About box's icon is named by the product", CALC_PRODUCT_NAME, icon.name());

  Accessible author(GetDlgItem(about, ids::AUTHOR_LINK));
  check_link(log, author, "Written by Sorvane Authors");
  PostMessageA(about, WM_COMMAND, IDCANCEL, 0);
  log.expect_true("the About box closes again", calc.wait_until_closed(ABOUT_CAPTION), "it is still open");
}

void check_site_link(Suite& suite, const CalcProcess& calc) {
  Accessible object(calc.control(ids::SITE_LINK));
  check_link(suite.log, object, "See the online version at Sorvane");
  const PageMark mark = mark_pages(suite);
  suite.log.expect_true("the default action of the site link is accepted", object.do_default_action(), "it failed");
  expect_pages(suite, "the default action of the site link opens its web page", mark,
               std::string(CALC_SITE_ADDRESS) + "\n");
}

// Keys pressed in one burst, as a fast typist does: no pause between them.
void type_burst(CheckLog& log, const CalcProcess& calc, const std::string& text) {
  const std::string expected = input_of(calc) + text;
  for (char c : text) type_char(c);
  log.require("typing " + quoted(text) + " in one burst reaches the input box",
              wait_until([&] { return input_of(calc) == expected; }), quoted(input_of(calc)));
}

// What a screen reader hears after a change: exactly one live-region event
// once the change is over, whose object reads as the new result.
void expect_one_announcement(CheckLog& log, WinEventWatch& watch, const CalcProcess& calc, const std::string& after) {
  watch.wait_for(1, WAIT_MS);
  watch.pump(PAUSE_WATCH_MS);
  log.expect_number(after + ": live-region events once it pauses", 1, static_cast<long>(watch.seen().size()));
  if (!watch.seen().empty()) {
    Accessible announced(watch.seen().front());
    log.expect_text(after + ": the live region reads as the result text", result_of(calc), announced.name());
  }
  watch.forget();
}

void expect_no_announcement(CheckLog& log, WinEventWatch& watch, const std::string& after) {
  watch.pump(PAUSE_WATCH_MS);
  log.expect_number(after + ": live-region events", 0, static_cast<long>(watch.seen().size()));
  watch.forget();
}

void check_picker_insertion(CheckLog& log, WinEventWatch& watch, const CalcProcess& calc) {
  click_control(calc, ids::FUNCTIONS);
  HWND picker = calc.wait_for_window(PICKER_CAPTION);
  log.require("\"Available Functions\" opens the picker", picker != nullptr, "no picker window");
  Accessible list(GetDlgItem(picker, ids::FUNCTION_LIST));
  log.expect_text("the picker's list is named for screen readers", "Available functions", list.name());
  expect_no_announcement(log, watch, "opening the picker");
  press_key(VK_RETURN);
  log.require("Enter in the picker closes it", calc.wait_until_closed(PICKER_CAPTION), "it is still open");
  expect_one_announcement(log, watch, calc, "an insertion by the picker");
}

// Each kind of change that recalculates: typing (a value and a message),
// deleting, a unit switch and a picker insertion.
void check_announcements(CheckLog& log, WinEventWatch& watch, const CalcProcess& calc) {
  focus_input_at_end(calc);
  log.require("the input box can be cleared", clear_input(calc), quoted(input_of(calc)));
  expect_one_announcement(log, watch, calc, "clearing the input");
  type_burst(log, calc, "sin(90)+x");
  expect_one_announcement(log, watch, calc, "typing \"sin(90)+x\" (a message)");
  press_key(VK_BACK);
  expect_one_announcement(log, watch, calc, "Backspace (a value)");
  click_control(calc, ids::RADIANS);
  expect_one_announcement(log, watch, calc, "switching to Radians");
  click_control(calc, ids::DEGREES);
  expect_one_announcement(log, watch, calc, "switching back to Degrees");
  check_picker_insertion(log, watch, calc);
  focus_input_at_end(calc);
  clear_input(calc);
}

}  // namespace

void run_accessibility_suite(Suite& suite, CalcProcess& calc) {
  CheckLog& log = suite.log;
  WinEventWatch live_regions(calc.process_id(), EVENT_OBJECT_LIVEREGIONCHANGED);
  log.require("a WinEvent hook on the calculator is set", live_regions.hooked(), "SetWinEventHook failed");
  focus_input_at_end(calc);
  type_burst(log, calc, "2+3");
  expect_no_announcement(log, live_regions, "typing before any client asked");
  log.expect_true("before any client asked, the calculator has not loaded oleacc",
                  !has_module(loaded_modules(calc.process_id()), OLEACC), "it has");
  // A screen reader that asks for the window alone, none of its controls.
  log.require("the calculator window has an accessible object", Accessible(calc.window()).exists(), "none");
  log.expect_true("once a client asked for the window, the calculator has loaded oleacc",
                  has_module(loaded_modules(calc.process_id()), OLEACC), "it has not");
  type_burst(log, calc, "*2");
  expect_one_announcement(log, live_regions, calc, "typing once a client asked for the window");
  check_box(log, calc.control(ids::INPUT), "Type any math expression here:");
  check_box(log, calc.control(ids::RESULT), "See result here:");
  check_about_link(log, calc);
  check_site_link(suite, calc);
  check_announcements(log, live_regions, calc);
}

}  // namespace e2e
