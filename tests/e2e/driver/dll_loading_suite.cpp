// What the calculator loads: at start-up no DLL that the plain dialog (the
// calculator window's template without its code, with the same manifest)
// does not load too; the shell only once a link is used.
#include <string>
#include <vector>

#include "calc_process.h"
#include "loaded_modules.h"
#include "suite.h"
#include "wait_until.h"

namespace e2e {

namespace {

const char PLAIN_DIALOG_CAPTION[] = "Plain dialog";
const char SHELL[] = "shell32.dll";

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
  return text.empty() ? "(none)" : text;
}

// Some DLLs come only when the window first paints, after it is shown: the
// list is taken once it has stayed the same for a while.
std::vector<std::string> settled_modules(const CalcProcess& process) {
  std::vector<std::string> modules = loaded_modules(process.process_id());
  DWORD same_since = GetTickCount();
  wait_until([&] {
    std::vector<std::string> now = loaded_modules(process.process_id());
    if (now != modules) {
      modules = now;
      same_since = GetTickCount();
    }
    return GetTickCount() - same_since >= 2 * QUIET_MS;
  });
  return modules;
}

// The program file itself has another name in each process.
std::vector<std::string> dlls_of(const CalcProcess& process) {
  std::vector<std::string> dlls;
  for (const std::string& name : settled_modules(process)) {
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".exe") != 0) dlls.push_back(name);
  }
  return dlls;
}

}  // namespace

void run_start_up_dlls_suite(Suite& suite, CalcProcess& calc) {
  CheckLog& log = suite.log;
  const std::vector<std::string> calc_dlls = dlls_of(calc);
  log.require("the calculator's loaded DLLs can be listed", !calc_dlls.empty(), "the module list is empty");
  std::vector<std::string> plain_dlls;
  {
    CalcProcess plain(suite.config.plain_dialog_exe, PLAIN_DIALOG_CAPTION);
    plain_dlls = dlls_of(plain);
  }
  calc.bring_to_front();
  log.require("the plain dialog's loaded DLLs can be listed", !plain_dlls.empty(), "the module list is empty");
  std::vector<std::string> extra;
  for (const std::string& name : calc_dlls) {
    if (!has_module(plain_dlls, name)) extra.push_back(name);
  }
  log.expect_true("at start-up the calculator loads no DLL that the plain dialog does not", extra.empty(),
                  "it also loads " + joined(extra) + "; the plain dialog loads " + joined(plain_dlls));
  log.expect_true("at start-up the calculator has not loaded the shell", !has_module(calc_dlls, SHELL),
                  SHELL + std::string(" is loaded"));
}

void expect_shell_loaded(Suite& suite, const CalcProcess& calc, bool loaded, const std::string& when) {
  const bool seen = has_module(loaded_modules(calc.process_id()), SHELL);
  suite.log.expect_true(when + (loaded ? ", shell32.dll is loaded" : ", shell32.dll is not loaded"), seen == loaded,
                        SHELL + std::string(seen ? " is loaded" : " is not loaded"));
}

}  // namespace e2e
