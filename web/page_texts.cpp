// The texts the page shows, as JSON for web/build_site.mjs, from a module
// that web/page_texts.mjs runs at build time. Compiled by the page's own
// toolchain, so that its build line names the compiler that built the page;
// the link texts are split by the window's own split_link_text.
#include <string>

#include "link_text.h"
#include "settings.h"
#include "shown_texts.h"

#define CALC_STRING(x) #x
#define CALC_VERSION_STRING(major, minor, tiny) CALC_STRING(major) "." CALC_STRING(minor) "." CALC_STRING(tiny)
#define CALC_PAGE_BUILD_LINK_TEXT \
  CALC_BUILD_LABEL ":Emscripten " CALC_VERSION_STRING(__EMSCRIPTEN_major__, __EMSCRIPTEN_minor__, __EMSCRIPTEN_tiny__)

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

bool append_text(std::string& json, const ShownText& shown) {
  if (!append_json_string(json, shown.name)) return false;
  json += ": ";
  if (!shown.link) return append_json_string(json, shown.text);
  static LinkText link;  // 1000 bytes: not on the stack
  split_link_text(shown.text, link);
  json += "{\"text\": ";
  if (!append_json_string(json, shown.text)) return false;
  json += ", \"label\": ";
  if (!append_json_string(json, std::string(link.text, link.split))) return false;
  json += ", \"name\": ";
  if (!append_json_string(json, link.text + link.split)) return false;
  json += '}';
  return true;
}

}  // namespace

extern "C" {

// One JSON object, name to text or, for a link text, to {text, label, name}:
// its window text and what the window draws of it; "" if a text is not plain
// ASCII.
const char* page_texts_json() {
  static std::string json;
  json = "{\n";
  const ShownText page_build_line = {"CALC_PAGE_BUILD_LINK_TEXT", CALC_PAGE_BUILD_LINK_TEXT, true};
  for (int i = 0; i <= SHOWN_TEXT_COUNT; ++i) {
    json += "  ";
    if (!append_text(json, i < SHOWN_TEXT_COUNT ? shown_texts[i] : page_build_line)) return "";
    json += i < SHOWN_TEXT_COUNT ? ",\n" : "\n";
  }
  json += "}\n";
  return json.c_str();
}

}  // extern "C"
