// page_texts OUT.json TOOLCHAIN: writes the texts the page shows, as JSON for
// web/build_site.mjs. A tool of the build machine; the web build names the
// toolchain that builds the page (its Emscripten version, as CMake found
// it), which the page's build line gives after the window's label. The
// link texts are split by the window's own split_link_text.
#include <cstdio>
#include <fstream>
#include <string>

#include "link_text.h"
#include "settings.h"
#include "shown_texts.h"

namespace {

// False for a text that is not plain ASCII, the one encoding that the page's
// UTF-8 and the window's Windows-1252 agree on.
bool append_json_string(std::string& json, const std::string& text) {
  json += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (c == '\n') {
      json += "\\n";
    } else if (c < 0x20 || c > 0x7e) {
      return false;
    } else {
      json += c;
    }
  }
  json += '"';
  return true;
}

bool append_text(std::string& json, const char* name, const std::string& text, bool is_link) {
  if (!append_json_string(json, name)) return false;
  json += ": ";
  if (!is_link) return append_json_string(json, text);
  LinkText link;
  split_link_text(text.c_str(), link);
  json += "{\"text\": ";
  if (!append_json_string(json, text)) return false;
  json += ", \"label\": ";
  if (!append_json_string(json, std::string(link.text, link.split))) return false;
  json += ", \"name\": ";
  if (!append_json_string(json, link.text + link.split)) return false;
  json += '}';
  return true;
}

// One JSON object, name to text or, for a link text, to {text, label, name}:
// its window text and what the window draws of it. False if a text is not
// plain ASCII.
bool page_texts_json(const std::string& toolchain, std::string& json) {
  json = "{\n";
  for (int i = 0; i < SHOWN_TEXT_COUNT; ++i) {
    const ShownText& shown = shown_texts[i];
    json += "  ";
    if (!append_text(json, shown.name, shown.text, shown.link)) return false;
    json += ",\n";
  }
  const std::string build_line = std::string(CALC_BUILD_LABEL) + ":" + toolchain;
  json += "  ";
  if (!append_text(json, "CALC_PAGE_BUILD_LINK_TEXT", build_line, true)) return false;
  json += "\n}\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: page_texts OUT.json TOOLCHAIN\n");
    return 2;
  }
  std::string json;
  if (!page_texts_json(argv[2], json)) {
    std::fprintf(stderr, "page_texts: a text is not plain ASCII\n");
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << json;
  out.close();
  if (!out) {
    std::fprintf(stderr, "page_texts: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
