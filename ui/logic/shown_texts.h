// Every text that the dialog templates show, and the page's own variants, by
// their names in settings.h and calc_product.h: the page's build writes its
// texts from this table, and the tests check the templates and the link
// texts against it.
#pragma once

struct ShownText {
  const char* name;  // the #define's name, which the page's HTML uses too
  const char* text;
  bool link;  // a link control's window text: label, ':', clickable name
};

extern const ShownText shown_texts[];
extern const int SHOWN_TEXT_COUNT;
