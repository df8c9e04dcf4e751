#include "calc_process.h"

#include <vector>

#include "check_log.h"
#include "wait_until.h"
#include "window_query.h"

namespace e2e {

const char CALCULATOR_CAPTION[] = "Sorvane/calc 1.1";

namespace {

// A fresh Wine process needs a few seconds for its first window on a cold
// machine.
const DWORD START_TIMEOUT_MS = 20000;

struct ProcessWindowSearch {
  DWORD process_id;
  std::string caption;
  HWND found;
  DWORD thread_id;
};

BOOL CALLBACK match_process_window(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<ProcessWindowSearch*>(context);
  DWORD process_id = 0;
  const DWORD thread_id = GetWindowThreadProcessId(window, &process_id);
  char caption[256] = {0};
  GetWindowTextA(window, caption, sizeof caption);
  if (process_id != search->process_id || !IsWindowVisible(window) || search->caption != caption) return TRUE;
  search->found = window;
  search->thread_id = thread_id;
  return FALSE;
}

}  // namespace

CalcProcess::CalcProcess(const std::string& exe_path, const std::string& caption) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  std::vector<char> command_line(exe_path.begin(), exe_path.end());
  command_line.insert(command_line.begin(), '"');
  command_line.push_back('"');
  command_line.push_back('\0');
  if (!CreateProcessA(exe_path.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process_)) {
    throw Abort("cannot start " + exe_path + " (error " + std::to_string(GetLastError()) + ")");
  }
  ProcessWindowSearch search{process_.dwProcessId, caption, nullptr, 0};
  wait_until(
      [&] {
        EnumWindows(match_process_window, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
      },
      START_TIMEOUT_MS);
  if (!search.found) {
    TerminateProcess(process_.hProcess, 99);
    throw Abort("no window with the caption " + quoted(caption) + " appeared");
  }
  window_ = search.found;
  thread_id_ = search.thread_id;
  bring_to_front();
}

CalcProcess::~CalcProcess() {
  if (running()) {
    TerminateProcess(process_.hProcess, 99);
    WaitForSingleObject(process_.hProcess, WAIT_MS);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

HWND CalcProcess::focus() const { return focus_of_thread(thread_id_); }

HWND CalcProcess::wait_for_window(const std::string& caption) const {
  HWND found = nullptr;
  wait_until([&] { return (found = find_thread_window(thread_id_, caption)) != nullptr; });
  return found;
}

bool CalcProcess::wait_until_closed(const std::string& caption) const {
  return wait_until([&] { return find_thread_window(thread_id_, caption) == nullptr; });
}

bool CalcProcess::running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

bool CalcProcess::wait_for_exit(DWORD& exit_code) const {
  if (WaitForSingleObject(process_.hProcess, WAIT_MS) != WAIT_OBJECT_0) return false;
  return GetExitCodeProcess(process_.hProcess, &exit_code) != 0;
}

void CalcProcess::bring_to_front() const {
  SetForegroundWindow(window_);
  wait_until([&] { return GetForegroundWindow() == window_; }, 1000);
}

}  // namespace e2e
