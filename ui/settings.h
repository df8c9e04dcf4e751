// The texts that the window and the page show, and where their links lead:
// the one place both front ends take them from. The dialog templates use
// these names, the page's HTML names them in {{...}} (web/build_site.mjs).
// Plain #defines only: the resource compiler reads this file too. The texts
// that the dialog templates use are single literals, since Microsoft's rc does
// not join adjacent ones; the About notice is set from code.
#ifndef CALC_UI_SETTINGS_H
#define CALC_UI_SETTINGS_H

#include "calc_product.h"  // the name, version and build line

#define CALC_SITE_ADDRESS "https://sorvane.example/"
#define CALC_STORE_ADDRESS "https://store.example/sorvane-calc"
#define CALC_AUTHOR_ADDRESS "https://sorvane.example/author"

// The calculator window.
#define CALC_INPUT_LABEL "Type any math expression here:"
#define CALC_RESULT_LABEL "See result here:"
#define CALC_DEGREES_TEXT "Degrees"
#define CALC_RADIANS_TEXT "Radians"
#define CALC_FUNCTIONS_TEXT "Available Functions"

// The function picker and the About box.
#define CALC_PICKER_CAPTION "Available functions"
#define CALC_SELECT_TEXT "Select"
#define CALC_CLOSE_TEXT "Close"
#define CALC_ABOUT_CAPTION "About"
#define CALC_OK_TEXT "ok"

// Texts of the link controls: label, ':', then the clickable name (the web
// site's name, the author's name; the build line is calc_product.h's).
#define CALC_SITE_LINK_TEXT "See the online version at :Sorvane"
#define CALC_ABOUT_LINK_TEXT ":About"
#define CALC_AUTHOR_LINK_TEXT "Written by :Sorvane Authors"

// The page is the online version: its site link offers the Windows program
// instead, and its build line names its own toolchain, whose site it opens.
#define CALC_PAGE_SITE_LINK_TEXT "Get the Windows program at :Sorvane"
#define CALC_PAGE_TOOLCHAIN_ADDRESS "https://emscripten.org/"

#define CALC_ABOUT_NOTICE                                                                     \
  "Copyright (C) 2001 Sorvane Authors. All rights reserved.\n"                                \
  "\n"                                                                                        \
  "This program is free of charge. You may use it for any purpose and pass "                  \
  "it on to others in any medium, provided that you do not modify it.\n"                      \
  "\n"                                                                                        \
  "This program is provided as is, without any warranty of any kind, express "                \
  "or implied. The authors accept no responsibility for any consequences of "                 \
  "using it, nor for any damage, loss of data or other harm that its use may cause, whether " \
  "direct or indirect."

#endif
