// Saves what the screen shows of a window, frame and caption included, as
// a 24-bit BMP file; the harness turns it into PNG.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

bool save_screenshot(HWND window, const std::string& bmp_path);

}  // namespace e2e
