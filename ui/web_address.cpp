#include "web_address.h"

#include <windows.h>

#include "browser_command.h"

namespace {

// Opens parent\name and closes parent whatever the outcome, so that the
// caller holds at most one key at a time.
HKEY open_subkey_closing_parent(HKEY parent, const char* name) {
  HKEY child = nullptr;
  LONG status = RegOpenKeyA(parent, name, &child);
  if (parent != HKEY_CLASSES_ROOT) RegCloseKey(parent);
  return status == ERROR_SUCCESS ? child : nullptr;
}

HKEY open_http_command_key() {
  static const char* const PATH[] = {"http", "shell", "open", "command"};
  HKEY key = HKEY_CLASSES_ROOT;
  for (const char* name : PATH) {
    key = open_subkey_closing_parent(key, name);
    if (key == nullptr) return nullptr;
  }
  return key;
}

// The registered command, or false when it cannot be read or is larger than
// the buffer.
bool read_http_command(char* value, DWORD& size) {
  HKEY command = open_http_command_key();
  if (command == nullptr) return false;
  LONG status =
      RegQueryValueExA(command, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(command);
  return status == ERROR_SUCCESS;
}

void start_registered_browser(const char* address) {
  char value[BROWSER_COMMAND_SIZE];
  DWORD size = sizeof value;
  if (!read_http_command(value, size)) return;
  char program[BROWSER_COMMAND_SIZE];
  if (!browser_program_path(value, size, program, sizeof program)) return;
  char command_line[BROWSER_COMMAND_SIZE];
  if (!make_browser_command_line(program, address, command_line, sizeof command_line)) return;
  WinExec(command_line, SW_SHOWDEFAULT);
}

using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);

// SHELL32 and the DLLs that it brings along are loaded the first time a link
// is used rather than at start-up, as most runs never open a web page. It is
// one of the system's known DLLs, so the plain name loads the system's copy.
// Once loaded it stays: the shell may go on working after its call returns.
ShellExecuteFunction shell_execute() {
  static ShellExecuteFunction function = nullptr;
  if (function == nullptr) {
    HMODULE shell = LoadLibraryA("shell32.dll");
    if (shell == nullptr) return nullptr;
    FARPROC found = GetProcAddress(shell, "ShellExecuteA");
    // Through void (*)(), the type that casts between function types go by
    // without a warning.
    function = reinterpret_cast<ShellExecuteFunction>(reinterpret_cast<void (*)()>(found));
  }
  return function;
}

// False when the shell cannot be loaded or cannot open the address.
bool shell_opens(const char* address) {
  ShellExecuteFunction open = shell_execute();
  if (open == nullptr) return false;
  HINSTANCE result = open(nullptr, "open", address, nullptr, nullptr, SW_SHOWMAXIMIZED);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace

void open_web_address(const char* address) {
  if (shell_opens(address)) return;
  start_registered_browser(address);
}
