// The fallback for opening a web address when the shell refuses: start the
// browser named by the command registered for the web protocol.
#pragma once

#include <cstddef>

// Both the registry value and the command line live in buffers of this many
// bytes, the terminating NUL included.
enum : std::size_t { BROWSER_COMMAND_SIZE = 10000 };

// Writes into out (out_size bytes) the browser's program path from a
// registered command such as "C:\Program Files\Web\browser.exe" -url "%1":
// everything before the first '.', without double quotes, then ".exe". The
// value ends at its first NUL or after value_size bytes, as a registry value
// need not be terminated. Returns false and leaves out empty if the path
// would not fit.
bool browser_program_path(const char* value, std::size_t value_size, char* out,
                          std::size_t out_size);

// Writes "\"program\" address" into out (out_size bytes) and returns true;
// returns false and leaves out empty if it would not fit.
bool make_browser_command_line(const char* program, const char* address, char* out,
                               std::size_t out_size);
