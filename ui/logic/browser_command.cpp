#include "browser_command.h"

#include <cstring>

std::string browser_program_path(const char* value, std::size_t value_size) {
  std::string path;
  for (std::size_t i = 0; i < value_size && value[i] != '\0' && value[i] != '.'; ++i) {
    if (value[i] != '"') path += value[i];
  }
  return path + ".exe";
}

bool make_browser_command_line(const std::string& program, const char* address,
                               char* out, std::size_t out_size) {
  std::string line = "\"" + program + "\" " + address;
  if (out_size == 0) return false;
  if (line.size() >= out_size) {
    out[0] = '\0';
    return false;
  }
  std::memcpy(out, line.c_str(), line.size() + 1);
  return true;
}
