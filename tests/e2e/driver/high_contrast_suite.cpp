// The link colours under a high-contrast scheme: pure blue while the system
// reports high contrast off, the scheme's hot-tracking colour (text,
// underline and focus mark) once it reports it on and tells the calculator
// by WM_SETTINGCHANGE or WM_SYSCOLORCHANGE.
//
// Wine applies a colour scheme from HKCU\Control Panel\Colors to a program
// started after it is written, but cannot report high contrast on: the
// calculator's own SystemParametersInfoA is made to, by e2e-high-contrast.dll
// (high_contrast_switch.h), which a message hook puts into it.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calc_process.h"
#include "calculator_steps.h"
#include "high_contrast_switch.h"
#include "screenshot.h"
#include "suite.h"
#include "user_input.h"
#include "wait_until.h"
#include "window_query.h"

namespace e2e {

namespace {

const char COLOURS_KEY[] = "Control Panel\\Colors";
// A black high-contrast scheme, with a hot-tracking colour that nothing else
// of the window uses.
const std::pair<const char*, const char*> SCHEME[] = {
    {"ButtonFace", "0 0 0"},           {"Window", "0 0 0"},
    {"ButtonText", "255 255 255"},     {"WindowText", "255 255 255"},
    {"HotTrackingColor", "255 255 0"},
};
const DWORD HOT_TRACKING = 0xFFFF00;  // 255 255 0, as a 32-bit screen copy holds it
const DWORD PURE_BLUE = 0x0000FF;

// Writes the scheme for the programs started from now on, and puts back
// what was there when it ends.
class SchemeInRegistry {
 public:
  SchemeInRegistry() {
    if (RegCreateKeyExA(HKEY_CURRENT_USER, COLOURS_KEY, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key_, nullptr) !=
        ERROR_SUCCESS) {
      key_ = nullptr;
      return;
    }
    for (const auto& colour : SCHEME) {
      char old[64] = {0};
      DWORD size = sizeof old - 1;
      const bool had =
          RegQueryValueExA(key_, colour.first, nullptr, nullptr, reinterpret_cast<BYTE*>(old), &size) == ERROR_SUCCESS;
      saved_.push_back({colour.first, had ? std::string(old) : std::string(), had});
      if (!set(colour.first, colour.second)) written_ = false;
    }
  }
  ~SchemeInRegistry() {
    if (!key_) return;
    for (const Saved& value : saved_) {
      if (value.existed) {
        set(value.name, value.text.c_str());
      } else {
        RegDeleteValueA(key_, value.name);
      }
    }
    RegCloseKey(key_);
  }
  SchemeInRegistry(const SchemeInRegistry&) = delete;
  SchemeInRegistry& operator=(const SchemeInRegistry&) = delete;

  bool written() const { return key_ && written_; }

 private:
  struct Saved {
    const char* name;
    std::string text;
    bool existed;
  };
  bool set(const char* name, const char* text) {
    return RegSetValueExA(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                          static_cast<DWORD>(std::strlen(text) + 1)) == ERROR_SUCCESS;
  }
  HKEY key_ = nullptr;
  std::vector<Saved> saved_;
  bool written_ = true;
};

// The DLL in the calculator, and the event by which it reports high
// contrast on or off.
class HighContrastSwitch {
 public:
  HighContrastSwitch(const std::string& dll_path, const CalcProcess& calc)
      : on_(CreateEventA(nullptr, TRUE, FALSE, HIGH_CONTRAST_ON_EVENT)),
        patched_(CreateEventA(nullptr, TRUE, FALSE, HIGH_CONTRAST_PATCHED_EVENT)),
        dll_(LoadLibraryA(dll_path.c_str())) {
    FARPROC hook = dll_ ? GetProcAddress(dll_, HIGH_CONTRAST_HOOK_NAME) : nullptr;
    if (!hook || !on_ || !patched_) return;
    hook_ = SetWindowsHookExA(WH_GETMESSAGE, reinterpret_cast<HOOKPROC>(reinterpret_cast<void (*)()>(hook)), dll_,
                              calc.thread_id());
    // The hook runs, and patches, when the calculator takes a message.
    if (hook_) PostMessageA(calc.window(), WM_NULL, 0, 0);
  }
  ~HighContrastSwitch() {
    if (hook_) UnhookWindowsHookEx(hook_);
    if (dll_) FreeLibrary(dll_);
    for (HANDLE event : {on_, patched_})
      if (event) CloseHandle(event);
  }
  HighContrastSwitch(const HighContrastSwitch&) = delete;
  HighContrastSwitch& operator=(const HighContrastSwitch&) = delete;

  bool in_place() const { return hook_ && WaitForSingleObject(patched_, WAIT_MS) == WAIT_OBJECT_0; }
  void turn(bool on) const {
    if (on) {
      SetEvent(on_);
    } else {
      ResetEvent(on_);
    }
  }

 private:
  HANDLE on_;
  HANDLE patched_;
  HMODULE dll_;
  HHOOK hook_ = nullptr;
};

// The colours that the control shows, each with its number of pixels.
std::map<DWORD, long> colours_of(HWND control) {
  std::map<DWORD, long> counts;
  for (COLORREF pixel : screen_pixels(screen_rect(control))) ++counts[pixel & 0xFFFFFF];
  return counts;
}

std::string hex(DWORD colour) {
  char text[16];
  std::snprintf(text, sizeof text, "#%06lX", static_cast<unsigned long>(colour));
  return text;
}

std::string listed(const std::map<DWORD, long>& colours) {
  std::string text;
  for (const auto& colour : colours)
    text += (text.empty() ? "" : ", ") + hex(colour.first) + " x" + std::to_string(colour.second);
  return text;
}

// ":About" is all link: it shows its background (the scheme's black) and
// the link colour, nothing else. Returns how many pixels had the link colour.
long expect_link_colour(CheckLog& log, const CalcProcess& calc, const std::string& what, DWORD link) {
  HWND about = calc.control(ids::ABOUT_LINK);
  std::map<DWORD, long> seen;
  const auto only_background_and_link = [&] {
    seen = colours_of(about);
    return seen.size() == 2 && seen.count(0) == 1 && seen.count(link) == 1;
  };
  const bool shown = wait_until(only_background_and_link);
  log.expect_true(what + ": \":About\" shows only the black background and " + hex(link), shown, listed(seen));
  return seen.count(link) ? seen[link] : 0;
}

void send(const CalcProcess& calc, UINT message, WPARAM wparam) {
  DWORD_PTR ignored;
  SendMessageTimeoutA(calc.window(), message, wparam, 0, SMTO_ABORTIFHUNG, WAIT_MS, &ignored);
}

void check_link_colours(Suite& suite, const CalcProcess& calc) {
  CheckLog& log = suite.log;
  expect_link_colour(log, calc, "high contrast reported off", PURE_BLUE);
  HighContrastSwitch high_contrast(suite.config.high_contrast_dll, calc);
  log.require("the calculator's SystemParametersInfoA can be made to report high contrast", high_contrast.in_place(),
              "the hook DLL did not patch it");

  high_contrast.turn(true);
  send(calc, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST);
  const long unfocused = expect_link_colour(log, calc, "high contrast on, then WM_SETTINGCHANGE", HOT_TRACKING);
  focus_input_at_end(calc);
  press_key_with(VK_SHIFT, VK_TAB);
  log.require("Shift+Tab from the input box focuses \":About\"",
              wait_until([&] { return calc.focus() == calc.control(ids::ABOUT_LINK); }), describe(calc.focus()));
  const long focused = expect_link_colour(log, calc, "high contrast on, \":About\" focused", HOT_TRACKING);
  log.expect_true("the focus mark adds pixels of " + hex(HOT_TRACKING), focused > unfocused,
                  std::to_string(unfocused) + " without the focus, " + std::to_string(focused) + " with it");

  press_key(VK_TAB);
  high_contrast.turn(false);
  send(calc, WM_SYSCOLORCHANGE, 0);
  expect_link_colour(log, calc, "high contrast off again, then WM_SYSCOLORCHANGE", PURE_BLUE);
}

}  // namespace

void run_high_contrast_suite(Suite& suite) {
  SchemeInRegistry scheme;
  suite.log.require("a high-contrast colour scheme can be written for new programs", scheme.written(),
                    "the registry refused it");
  CalcProcess calc(suite.config.calc_exe);
  check_link_colours(suite, calc);
}

}  // namespace e2e
