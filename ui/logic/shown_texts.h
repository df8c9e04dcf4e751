// The texts of settings.h and calc_product.h that the page shows too, by the
// names its HTML uses for them: the site build writes them from this table,
// and the tests check the link texts in it.
#pragma once

struct ShownText {
  const char* name;  // the #define's name
  const char* text;
  bool link;  // a link control's window text: label, ':', clickable name
};

extern const ShownText shown_texts[];
extern const int SHOWN_TEXT_COUNT;
