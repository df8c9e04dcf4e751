// How a link control's window text becomes what it draws: the text without
// its ':' and the number of leading characters that form the plain label.
#pragma once

#include <cstddef>

struct LinkText {
  enum : int { TEXT_SIZE = 1000 };
  char text[TEXT_SIZE];  // window text without ':', NUL-terminated
  int split;             // characters of text before the link part
};

// Copies window_text without its ':' characters (at most 999 characters are
// kept). The label ends at the last ':'; without one, the whole text is label.
void split_link_text(const char* window_text, LinkText& out);
