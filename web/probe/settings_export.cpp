// Test build only: the compiled-in settings as the C++ compiler reads
// ui/settings.h, so that the tests can check the texts that build_site.mjs
// wrote into the page against them. The page itself has them in its HTML.
#include "link_text.h"
#include "settings.h"

namespace {

// In the order of the tests' setting numbers (tests/web/support/engine.mjs).
const char* const SETTINGS[] = {
    CALC_SITE_ADDRESS,     CALC_STORE_ADDRESS,    CALC_AUTHOR_ADDRESS, CALC_SITE_LINK_TEXT,
    CALC_BUILD_LINK_TEXT,  CALC_AUTHOR_LINK_TEXT, CALC_ABOUT_NOTICE,
};
const int SETTING_COUNT = sizeof SETTINGS / sizeof *SETTINGS;
LinkText link;

}  // namespace

extern "C" {

// A compiled-in setting by number, or "" for an unknown number.
const char* calc_setting(int number) {
  return number >= 0 && number < SETTING_COUNT ? SETTINGS[number] : "";
}

// A link setting as drawn: its text without ':' and where the link part
// begins (calc_link_split, in characters).
const char* calc_link_text(int number) {
  split_link_text(calc_setting(number), link);
  return link.text;
}
int calc_link_split() { return link.split; }

}  // extern "C"
