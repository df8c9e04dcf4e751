// Compiled-in settings: where the links lead and the names they show.
// Plain #defines only: the resource compiler reads this file too. The texts
// that the dialog templates use are single literals, since Microsoft's rc does
// not join adjacent ones; the About notice is set from code.
#ifndef CALC_UI_SETTINGS_H
#define CALC_UI_SETTINGS_H

#include "calc_product.h"  // the name, version and build line

#define CALC_SITE_ADDRESS "https://sorvane.example/"
#define CALC_STORE_ADDRESS "https://store.example/sorvane-calc"
#define CALC_AUTHOR_ADDRESS "https://sorvane.example/author"

// Texts of the link controls: label, ':', then the clickable name (the web
// site's name, the author's name; the build line is calc_product.h's).
#define CALC_SITE_LINK_TEXT "See the online version at :Sorvane"
#define CALC_AUTHOR_LINK_TEXT "Written by :Sorvane Authors"

#define CALC_ABOUT_NOTICE                                                      \
  "Copyright (C) 2001 Sorvane Authors. All rights reserved.\n"                 \
  "\n"                                                                         \
  "This program is free of charge. You may use it for any purpose and pass "   \
  "it on to others in any medium, provided that you do not modify it.\n"       \
  "\n"                                                                         \
  "This program is provided as is, without any warranty of any kind, express " \
  "or implied. The authors accept no responsibility for any consequences of "  \
  "using it, nor for any damage, loss of data or other harm that its use may cause, whether direct or indirect."

#endif
