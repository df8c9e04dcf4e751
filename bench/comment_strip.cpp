#include "comment_strip.h"

std::string without_comments(const std::string& text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, 2, "/*") == 0) {
      std::size_t end = text.find("*/", i + 2);
      i = end == std::string::npos ? text.size() : end + 2;
      out += ' ';  // a comment separates tokens
    } else if (text.compare(i, 2, "//") == 0) {
      std::size_t end = text.find('\n', i + 2);
      i = end == std::string::npos ? text.size() : end + 1;
      out += ' ';
    } else {
      out += text[i++];
    }
  }
  return out;
}
