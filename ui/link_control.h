// The link control, window class "my_class": a plain label followed by a
// blue (in high contrast, hot-tracking coloured), underlined link part. A press on the link part (a click, or Enter or
// Space while it has the focus) sends the parent a WM_COMMAND with the
// control's id, as a push button does.
#pragma once

#include <windows.h>

#include "link_text.h"

// The pointing hand shown over link parts, and by the picker after a choice.
extern HCURSOR link_cursor;

// Reads the link colours, loads the hand cursor and registers "my_class"; needed before any dialog
// template that holds a link is created.
void register_link_class();

// Reads the link colours for the contrast setting again and repaints this
// thread's windows. Only top-level windows hear of a colour or setting change
// (WM_SYSCOLORCHANGE, WM_SETTINGCHANGE); the calculator window passes it on.
void update_link_colours();

LRESULT CALLBACK link_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The control's window text split into its label and link part; the shown
// text is the window text without its ':'.
void read_link_text(HWND link, LinkText& text);

// What a click on the link part does, at once.
void press_link(HWND link);
// The same, later, from the link's message loop.
void post_link_press(HWND link);
