#include "link_text.h"

void split_link_text(const char* window_text, LinkText& out) {
  int length = 0;
  int split = -1;
  for (const char* p = window_text; *p != '\0' && length < LinkText::TEXT_SIZE - 1; ++p) {
    if (*p == ':') {
      // Counting in the displayed text keeps the split inside it even when
      // there are several colons.
      split = length;
    } else {
      out.text[length++] = *p;
    }
  }
  out.text[length] = '\0';
  out.split = split < 0 ? length : split;
}
