// What a screen reader learns through oleacc (AccessibleObjectFromWindow,
// OBJID_CLIENT): the boxes named by their labels, the links as links named
// by their displayed text, whose default action does what a click does.
// oleacc comes into the calculator only when a client asks.
#include <oleacc.h>

#include <string>

#include "calc_process.h"
#include "loaded_modules.h"
#include "settings.h"
#include "suite.h"
#include "wait_until.h"
#include "web_pages.h"
#include "window_query.h"

namespace e2e {

namespace {

const char ABOUT_CAPTION[] = "About";
const char OLEACC[] = "oleacc.dll";

// One object, released when done.
class Accessible {
 public:
  explicit Accessible(HWND window) {
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&object_))))
      object_ = nullptr;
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
  static VARIANT self() {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = CHILDID_SELF;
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

void check_about_link(CheckLog& log, const CalcProcess& calc) {
  Accessible object(calc.control(ids::ABOUT_LINK));
  check_link(log, object, "About");
  log.expect_true("the default action of \"About\" is accepted", object.do_default_action(), "it failed");
  HWND about = calc.wait_for_window(ABOUT_CAPTION);
  log.require("the default action of \"About\" opens the About box", about != nullptr, "no About box");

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

}  // namespace

void run_accessibility_suite(Suite& suite, CalcProcess& calc) {
  CheckLog& log = suite.log;
  log.expect_true("before any client asked, the calculator has not loaded oleacc",
                  !has_module(loaded_modules(calc.process_id()), OLEACC), "it has");
  check_box(log, calc.control(ids::INPUT), "Type any math expression here:");
  check_box(log, calc.control(ids::RESULT), "See result here:");
  check_about_link(log, calc);
  log.expect_true("once a client asked a link, the calculator has loaded oleacc",
                  has_module(loaded_modules(calc.process_id()), OLEACC), "it has not");
  check_site_link(suite, calc);
}

}  // namespace e2e
