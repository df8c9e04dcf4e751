// The link control, window class "my_class": a plain label followed by a
// blue, underlined link part. A press on the link part (a click, or Enter or
// Space while it has the focus) sends the parent a WM_COMMAND with the
// control's id, as a push button does.
#pragma once

#include <windows.h>

#include "link_text.h"

// The pointing hand shown over link parts, and by the picker after a choice.
extern HCURSOR link_cursor;

// Loads the hand cursor and registers "my_class"; needed before any dialog
// template that holds a link is created.
void register_link_class();

LRESULT CALLBACK link_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The control's window text split into its label and link part; the shown
// text is the window text without its ':'.
void read_link_text(HWND link, LinkText& text);

// What a click on the link part does, at once.
void press_link(HWND link);
// The same, later, from the link's message loop.
void post_link_press(HWND link);
