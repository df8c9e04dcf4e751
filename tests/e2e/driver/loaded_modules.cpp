#include "loaded_modules.h"

#include <tlhelp32.h>

#include <algorithm>
#include <cctype>

namespace e2e {

namespace {

std::string lower_case(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::vector<std::string> loaded_modules(DWORD process_id) {
  std::vector<std::string> names;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process_id);
  if (snapshot == INVALID_HANDLE_VALUE) return names;
  MODULEENTRY32 module = {};
  module.dwSize = sizeof module;
  for (BOOL more = Module32First(snapshot, &module); more; more = Module32Next(snapshot, &module)) {
    names.push_back(lower_case(module.szModule));
  }
  CloseHandle(snapshot);
  std::sort(names.begin(), names.end());
  return names;
}

bool has_module(const std::vector<std::string>& modules, const std::string& name) {
  return std::binary_search(modules.begin(), modules.end(), name);
}

}  // namespace e2e
