// The calculator window: dialog template 103 and its live recalculation.
#pragma once

#include <windows.h>

INT_PTR CALLBACK main_dialog_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Runs the engine on the input box's text and the angle unit, and shows the
// result text.
void recalculate(HWND window);
