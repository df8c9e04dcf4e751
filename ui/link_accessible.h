// What screen readers see of a link control: an object with the link role,
// the displayed text as its name and a default action that presses the link.
// oleacc.dll is loaded at the first request, not at start-up.
#pragma once

#include <windows.h>

// The answer to WM_GETOBJECT for a link control.
LRESULT answer_link_object_request(HWND link, WPARAM wparam, LPARAM lparam);
