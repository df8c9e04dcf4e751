// What every test suite of the driver gets: where things are and where the
// checks go. Control ids are the calculator's published ones, written out
// here on purpose: a program that used other ids would fail these tests.
#pragma once

#include <string>

#include "check_log.h"

namespace e2e {

struct DriverConfig {
  std::string calc_exe;          // Windows path of sorvane-calc.exe
  std::string screenshot_dir;    // where calculator-DPI.bmp, picker-DPI.bmp, about-DPI.bmp go
  std::string url_log;           // file that the stand-in browser appends each opened address to
  std::string plain_dialog_exe;  // Windows path of plain-dialog.exe, the start-up yardstick
  // A copy of sorvane-calc.exe for which the harness makes shell32.dll
  // impossible to load, so that web pages open through the registry.
  std::string calc_without_shell_exe;
  // Only the caption icon and the screenshots: for the runs at other DPIs
  // than the first.
  bool screenshots_only = false;
  // Windows path of e2e-high-contrast.dll, which the high-contrast suite
  // puts into the calculator.
  std::string high_contrast_dll;
  // While working on one suite: its name as the run prints it after "--";
  // every other suite is left out.
  std::string only;
};

struct Suite {
  CheckLog& log;
  const DriverConfig& config;
};

namespace ids {
const int OK = 1;
const int CANCEL = 2;
const int INPUT = 1000;
const int RESULT = 1001;
const int FUNCTIONS = 1002;
const int RADIANS = 1003;
const int DEGREES = 1004;
const int FUNCTION_LIST = 1007;
const int SITE_LINK = 1008;
const int ABOUT_LINK = 1009;
// The About box reuses the link ids for its own two links.
const int STORE_LINK = 1008;
const int AUTHOR_LINK = 1009;
}  // namespace ids

class CalcProcess;

// Each suite drives one running calculator and leaves it with the
// calculator window on top and nothing else open.
void run_calculator_window_suite(Suite& suite, CalcProcess& calc);
void run_function_picker_suite(Suite& suite, CalcProcess& calc);
void run_about_and_links_suite(Suite& suite, CalcProcess& calc);
void run_accessibility_suite(Suite& suite, CalcProcess& calc);
void run_screenshot_suite(Suite& suite, CalcProcess& calc);
// Reads the program file's icon group; the running program is not used.
void run_icon_suite(Suite& suite, CalcProcess& calc);
// What the calculator window's caption shows of it, at the run's DPI.
void run_caption_icon_suite(Suite& suite, CalcProcess& calc);
// From a fresh start, with the keyboard alone.
void run_keyboard_suite(Suite& suite, CalcProcess& calc);
// For the copy that cannot load the shell.
void run_links_without_shell_suite(Suite& suite, CalcProcess& calc);
// Right after the start, before any link was used.
void run_start_up_dlls_suite(Suite& suite, CalcProcess& calc);
// Whether the calculator has loaded the shell by now.
void expect_shell_loaded(Suite& suite, const CalcProcess& calc, bool loaded, const std::string& when);
// These end the program themselves.
void run_escape_exit_suite(Suite& suite, CalcProcess& calc);
void run_close_box_exit_suite(Suite& suite, CalcProcess& calc);
// Starts a calculator of its own, under a high-contrast colour scheme.
void run_high_contrast_suite(Suite& suite);
// Starts a calculator of its own for each close request it tries.
void run_close_request_exit_suite(Suite& suite);

}  // namespace e2e
