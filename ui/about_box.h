// The About box, dialog template 136: icon, product name, notice and links.
#pragma once

#include <windows.h>

INT_PTR CALLBACK about_dialog_proc(HWND box, UINT message, WPARAM wparam, LPARAM lparam);
