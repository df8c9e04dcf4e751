#include "browser_command.h"

#include <cstring>

namespace {

// A result that does not fit leaves out empty.
bool give_up(char* out, std::size_t out_size) {
  if (out_size > 0) out[0] = '\0';
  return false;
}

}  // namespace

bool browser_program_path(const char* value, std::size_t value_size, char* out,
                          std::size_t out_size) {
  static const char EXTENSION[] = ".exe";
  if (out_size < sizeof EXTENSION) return give_up(out, out_size);
  // The extension and the NUL must still fit after the copied characters.
  const std::size_t limit = out_size - sizeof EXTENSION;
  std::size_t length = 0;
  for (std::size_t i = 0; i < value_size && value[i] != '\0' && value[i] != '.'; ++i) {
    if (value[i] == '"') continue;
    if (length == limit) return give_up(out, out_size);
    out[length++] = value[i];
  }
  std::memcpy(out + length, EXTENSION, sizeof EXTENSION);
  return true;
}

bool make_browser_command_line(const char* program, const char* address, char* out,
                               std::size_t out_size) {
  const std::size_t program_length = std::strlen(program);
  const std::size_t address_length = std::strlen(address);
  // Measured first (3: the two quotes and the space), so that a line that
  // does not fit writes nothing but the NUL.
  if (program_length + address_length + 3 >= out_size) return give_up(out, out_size);
  out[0] = '"';
  std::memcpy(out + 1, program, program_length);
  std::memcpy(out + 1 + program_length, "\" ", 2);
  std::memcpy(out + 3 + program_length, address, address_length + 1);
  return true;
}
