#include "result_text.h"

#include <cstring>

namespace calc {

namespace {

const char ELLIPSIS[] = "...";
enum : int { ELLIPSIS_LENGTH = sizeof ELLIPSIS - 1, KEPT_TAIL = 46 };

// Copies `message` into `out` with "%%" collapsed; returns the length it
// would have, writing at most `room` characters.
int collapse_percents(const char* message, char* out, int room) {
  int length = 0;
  for (const char* p = message; *p; ++p) {
    if (p[0] == '%' && p[1] == '%') ++p;
    if (length < room) out[length] = *p;
    ++length;
  }
  return length;
}

}  // namespace

void write_message(const char* message, char* out, int size) {
  const int room = size - 1;
  const int length = collapse_percents(message, out, room);
  if (length <= room) {
    out[length] = '\0';
    return;
  }
  // Too long: the head is already in place; append "..." and the tail.
  const int head = room - ELLIPSIS_LENGTH - KEPT_TAIL;
  std::memcpy(out + head, ELLIPSIS, ELLIPSIS_LENGTH);
  char tail[KEPT_TAIL];
  int written = 0;
  int position = 0;
  for (const char* p = message; *p; ++p) {
    if (p[0] == '%' && p[1] == '%') ++p;
    if (position++ >= length - KEPT_TAIL) tail[written++] = *p;
  }
  std::memcpy(out + head + ELLIPSIS_LENGTH, tail, KEPT_TAIL);
  out[room] = '\0';
}

}  // namespace calc
