// Real input as a person makes it: key presses and mouse actions injected
// with SendInput, which the system delivers like hardware events to the
// window under the pointer or with the keyboard focus.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

void press_key(WORD vk);
// Presses vk while `modifier` (VK_SHIFT, VK_CONTROL) is held down.
void press_key_with(WORD modifier, WORD vk);
// Types one character with the key (and Shift) that makes it in the
// current keyboard layout; false when no key makes it.
bool type_char(char c);

// Moves the pointer there with real mouse movement, so that the window
// under it sees WM_MOUSEMOVE first; false if the pointer did not get there.
bool move_pointer(POINT screen_point);
bool click_at(POINT screen_point);
bool double_click_at(POINT screen_point);
void wheel(int notches);  // positive: away from the user

}  // namespace e2e
