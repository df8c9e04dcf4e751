#include "write_message.h"

#include <cstring>

namespace calc {

namespace {

const char ELLIPSIS[] = "...";
enum : int { ELLIPSIS_LENGTH = sizeof ELLIPSIS - 1, KEPT_TAIL = 46 };

// Calls `show` for each character of `message` as the user sees it: the
// lexer doubles a '%' of the input, so "%%" stands for one.
template <class Show>
void for_each_shown(const char* message, Show show) {
  for (const char* p = message; *p; ++p) {
    if (p[0] == '%' && p[1] == '%') ++p;
    show(*p);
  }
}

}  // namespace

void write_message(const char* message, char* out, int size) {
  int length = 0;
  for_each_shown(message, [&length](char) { ++length; });
  const int room = size - 1;
  const bool fits = length <= room;
  const int head = fits ? length : room - ELLIPSIS_LENGTH - KEPT_TAIL;
  const int tail_start = fits ? length : length - KEPT_TAIL;
  int index = 0;
  for_each_shown(message, [&](char c) {
    if (index == head && !fits) {
      std::memcpy(out, ELLIPSIS, ELLIPSIS_LENGTH);
      out += ELLIPSIS_LENGTH;
    }
    if (index < head || index >= tail_start) *out++ = c;
    ++index;
  });
  *out = '\0';
}

}  // namespace calc
