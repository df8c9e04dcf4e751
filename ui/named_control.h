// A name for screen readers on a control of a system class that has none of
// its own to give: the picker's list (the platform names a list box by its
// own window text, or by a label before it, and it has neither) and the
// About box's icon (whose window text is the icon's resource number).
#pragma once

#include <windows.h>

// Writes the control's name into `name`, `size` bytes with the zero.
using NameReader = void (*)(HWND control, char* name, int size);

// From now on the control answers WM_GETOBJECT with its standard object
// named by `read_name`, asked at each request.
void name_control(HWND control, NameReader read_name);
