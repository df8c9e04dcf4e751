// The program's instance handle, from which every dialog template, the icon
// and the cursor are loaded.
#pragma once

#include <windows.h>

extern HINSTANCE app_instance;
