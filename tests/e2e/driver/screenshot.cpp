#include "screenshot.h"

#include <cstdio>

#include "wait_until.h"

namespace e2e {

namespace {

// Without a window manager Wine at times leaves the caption of the active
// window painted inactive (it follows the X focus, which nobody manages
// here). The picture is of the window as it is, the active one: its caption
// is asked to paint itself so, and the picture waits for that.
const DWORD CAPTION_TIMEOUT_MS = 3000;

bool caption_painted_active(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  HDC screen = GetDC(nullptr);
  const COLORREF left_end =
      GetPixel(screen, rect.left + GetSystemMetrics(SM_CXDLGFRAME) + 1, rect.top + GetSystemMetrics(SM_CYDLGFRAME) + 1);
  ReleaseDC(nullptr, screen);
  return left_end == GetSysColor(COLOR_ACTIVECAPTION);
}

bool write_bmp(const std::string& path, const BITMAPINFOHEADER& header, const void* pixels, DWORD pixel_bytes) {
  BITMAPFILEHEADER file = {};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + pixel_bytes;
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                       std::fwrite(&header, sizeof header, 1, out) == 1 &&
                       std::fwrite(pixels, pixel_bytes, 1, out) == 1;
  return std::fclose(out) == 0 && written;
}

// Copies the screen's `rect` into a DIB section of `bit_count` bits a pixel
// (rows bottom-up as BMP files store them, or top-down) and hands its header
// and pixels to `use` while they exist; false where the copy failed.
template <typename Use>
bool use_screen_copy(const RECT& rect, WORD bit_count, bool bottom_up, Use use) {
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return false;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = bottom_up ? height : -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = bit_count;
  info.bmiHeader.biCompression = BI_RGB;

  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  void* pixels = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  bool copied = false;
  if (bitmap) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    if (BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY)) {
      GdiFlush();
      copied = use(info.bmiHeader, pixels);
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return copied;
}

}  // namespace

bool save_screenshot(HWND window, const std::string& bmp_path) {
  // A dialog just opened may not have painted its controls yet (the picker's
  // list fills itself after the frame): paint them all now, before the copy.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  if (GetForegroundWindow() == window && !caption_painted_active(window)) {
    DWORD_PTR ignored;
    SendMessageTimeoutA(window, WM_NCACTIVATE, TRUE, 0, SMTO_ABORTIFHUNG, CAPTION_TIMEOUT_MS, &ignored);
    wait_until([&] { return caption_painted_active(window); }, CAPTION_TIMEOUT_MS);
  }
  RECT rect;
  if (!GetWindowRect(window, &rect)) return false;
  return use_screen_copy(rect, 24, true, [&](const BITMAPINFOHEADER& header, const void* pixels) {
    const DWORD stride = (static_cast<DWORD>(header.biWidth) * 3 + 3) & ~3u;
    return write_bmp(bmp_path, header, pixels, stride * static_cast<DWORD>(header.biHeight));
  });
}

std::vector<COLORREF> screen_pixels(const RECT& rect) {
  std::vector<COLORREF> pixels;
  use_screen_copy(rect, 32, false, [&](const BITMAPINFOHEADER& header, const void* bits) {
    const DWORD* row = static_cast<const DWORD*>(bits);
    pixels.assign(row, row + static_cast<std::size_t>(header.biWidth) * -header.biHeight);
    return true;
  });
  return pixels;
}

int screen_dpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

}  // namespace e2e
