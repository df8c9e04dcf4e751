// One run of the real sorvane-calc.exe (or of another dialog program): started
// as a user would start it, and never left behind, whatever happens to the
// test.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

extern const char CALCULATOR_CAPTION[];

class CalcProcess {
 public:
  // Starts the program and waits for its main window, by default the
  // calculator window; throws Abort when either fails.
  explicit CalcProcess(const std::string& exe_path, const std::string& caption = CALCULATOR_CAPTION);
  ~CalcProcess();  // terminates the program if it is still running
  CalcProcess(const CalcProcess&) = delete;
  CalcProcess& operator=(const CalcProcess&) = delete;

  HWND window() const { return window_; }
  HWND control(int id) const { return GetDlgItem(window_, id); }
  DWORD thread_id() const { return thread_id_; }
  DWORD process_id() const { return process_.dwProcessId; }
  HWND focus() const;

  // A visible top-level window of the program with this caption, waited for.
  HWND wait_for_window(const std::string& caption) const;
  // Waits until no such window is shown any more.
  bool wait_until_closed(const std::string& caption) const;

  bool running() const;
  // Waits for the program to end; false on time-out.
  bool wait_for_exit(DWORD& exit_code) const;

  // Makes the calculator the foreground window again, as a click on it would.
  void bring_to_front() const;

 private:
  PROCESS_INFORMATION process_ = {};
  DWORD thread_id_ = 0;
  HWND window_ = nullptr;
};

}  // namespace e2e
