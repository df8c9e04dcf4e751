// The DLLs that another process has loaded, as the system's module list
// shows them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

// File names in lower case (such as "shell32.dll"), sorted; empty when the
// list cannot be read.
std::vector<std::string> loaded_modules(DWORD process_id);

bool has_module(const std::vector<std::string>& modules, const std::string& name);

}  // namespace e2e
