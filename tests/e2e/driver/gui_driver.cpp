// e2e-gui-driver: starts the real sorvane-calc.exe and uses it as a person
// would, with key presses and mouse clicks, checking what its windows show.
// Prints one PASS or FAIL line per check and ends with "N passed, N failed".
//
// Usage: e2e-gui-driver --calc EXE --calc-without-shell EXE --plain-dialog EXE
//                       --high-contrast-dll DLL --screenshots DIR --url-log FILE
//                       [--screenshots-only yes] [--only SUITE]
#include <cstdio>
#include <cstring>
#include <string>

#include <objbase.h>
#include <windows.h>

#include "calc_process.h"
#include "check_log.h"
#include "suite.h"

namespace {

using e2e::CalcProcess;
using e2e::Suite;

bool parse_arguments(int argc, char** argv, e2e::DriverConfig& config) {
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--calc") == 0) {
      config.calc_exe = argv[i + 1];
    } else if (std::strcmp(argv[i], "--screenshots") == 0) {
      config.screenshot_dir = argv[i + 1];
    } else if (std::strcmp(argv[i], "--url-log") == 0) {
      config.url_log = argv[i + 1];
    } else if (std::strcmp(argv[i], "--calc-without-shell") == 0) {
      config.calc_without_shell_exe = argv[i + 1];
    } else if (std::strcmp(argv[i], "--screenshots-only") == 0) {
      config.screenshots_only = std::strcmp(argv[i + 1], "yes") == 0;
    } else if (std::strcmp(argv[i], "--high-contrast-dll") == 0) {
      config.high_contrast_dll = argv[i + 1];
    } else if (std::strcmp(argv[i], "--only") == 0) {
      config.only = argv[i + 1];
    } else if (std::strcmp(argv[i], "--plain-dialog") == 0) {
      config.plain_dialog_exe = argv[i + 1];
    } else {
      return false;
    }
  }
  return argc % 2 == 1 && !config.calc_exe.empty() && !config.screenshot_dir.empty() && !config.url_log.empty() &&
         !config.plain_dialog_exe.empty() && !config.calc_without_shell_exe.empty() &&
         !config.high_contrast_dll.empty();
}

using SuiteFunction = void (*)(Suite&, CalcProcess&);

bool wanted(const Suite& suite, const char* name) { return suite.config.only.empty() || suite.config.only == name; }

// A suite that cannot go on ends its own part of the run only; the program
// it drove is terminated when its CalcProcess goes out of scope.

void run_guarded(Suite& suite, const char* name, SuiteFunction run, CalcProcess& calc) {
  if (!wanted(suite, name)) return;
  std::printf("-- %s\n", name);
  try {
    suite.log.require(std::string("the calculator window is open before: ") + name,
                      calc.running() && IsWindowVisible(calc.window()), "it is gone");
    run(suite, calc);
  } catch (const e2e::Abort& abort) {
    std::printf("     (%s stopped: %s)\n", name, abort.what());
  }
}

// One program start for the suites that keep it running, ended by Escape,
// and one more that is ended by the close box.
void run_all(Suite& suite) {
  try {
    CalcProcess calc(suite.config.calc_exe);
    run_guarded(suite, "caption icon", e2e::run_caption_icon_suite, calc);
    run_guarded(suite, "screenshots", e2e::run_screenshot_suite, calc);
  } catch (const e2e::Abort& abort) {
    suite.log.fail("starting the calculator for its pictures", abort.what());
  }
  if (suite.config.screenshots_only) return;
  try {
    CalcProcess calc(suite.config.calc_exe);
    run_guarded(suite, "keyboard alone", e2e::run_keyboard_suite, calc);
  } catch (const e2e::Abort& abort) {
    suite.log.fail("starting the calculator for the keyboard", abort.what());
  }
  try {
    CalcProcess calc(suite.config.calc_exe);
    run_guarded(suite, "DLLs at start-up", e2e::run_start_up_dlls_suite, calc);
    run_guarded(suite, "application icon", e2e::run_icon_suite, calc);
    run_guarded(suite, "calculator window", e2e::run_calculator_window_suite, calc);
    run_guarded(suite, "function picker", e2e::run_function_picker_suite, calc);
    run_guarded(suite, "About box and links", e2e::run_about_and_links_suite, calc);
    run_guarded(suite, "screen readers", e2e::run_accessibility_suite, calc);
    run_guarded(suite, "Escape", e2e::run_escape_exit_suite, calc);
  } catch (const e2e::Abort& abort) {
    suite.log.fail("starting the calculator", abort.what());
  }
  try {
    CalcProcess calc(suite.config.calc_exe);
    run_guarded(suite, "close box", e2e::run_close_box_exit_suite, calc);
  } catch (const e2e::Abort& abort) {
    suite.log.fail("starting the calculator again", abort.what());
  }
  if (wanted(suite, "high contrast")) {
    std::printf("-- high contrast\n");
    try {
      e2e::run_high_contrast_suite(suite);
    } catch (const e2e::Abort& abort) {
      std::printf("     (high contrast stopped: %s)\n", abort.what());
    }
  }
  if (wanted(suite, "close requests")) {
    std::printf("-- close requests\n");
    e2e::run_close_request_exit_suite(suite);
  }
  try {
    CalcProcess calc(suite.config.calc_without_shell_exe);
    run_guarded(suite, "links without the shell", e2e::run_links_without_shell_suite, calc);
  } catch (const e2e::Abort& abort) {
    suite.log.fail("starting the calculator that cannot load the shell", abort.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Sees the system DPI as the calculator (DPI-aware by its manifest) does,
  // and talks to its accessible objects through COM.
  SetProcessDPIAware();
  CoInitialize(nullptr);
  e2e::DriverConfig config;
  if (!parse_arguments(argc, argv, config)) {
    std::fprintf(stderr,
                 "usage: e2e-gui-driver --calc EXE --calc-without-shell EXE --plain-dialog EXE "
                 "--high-contrast-dll DLL --screenshots DIR --url-log FILE [--screenshots-only yes] [--only SUITE]\n");
    return 2;
  }
  e2e::CheckLog log;
  Suite suite{log, config};
  run_all(suite);
  return log.finish();
}
