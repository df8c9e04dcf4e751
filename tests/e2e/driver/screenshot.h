// Saves what the screen shows of a window, frame and caption included, as
// a 24-bit BMP file; the harness turns it into PNG.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

bool save_screenshot(HWND window, const std::string& bmp_path);

// What the screen shows in the rectangle, row by row from the top.
std::vector<COLORREF> screen_pixels(const RECT& rect);

// The system DPI that the calculator's dialogs are laid out for.
int screen_dpi();

}  // namespace e2e
