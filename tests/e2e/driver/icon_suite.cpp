// The application icon as the program file holds it: group 133 has an image
// drawn for each size that Windows asks for at 96 to 192 DPI, all in the
// same palette, so that no size is left for Windows to scale. The caption
// shows the image of the small-icon size as it is drawn.
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "calc_process.h"
#include "screenshot.h"
#include "suite.h"
#include "wait_until.h"
#include "window_query.h"

namespace e2e {

namespace {

const int ICON_GROUP = 133;
// RT_ICON and RT_GROUP_ICON, as the 8-bit resource functions take them.
const LPCSTR ICON_IMAGE_TYPE = MAKEINTRESOURCEA(3);
const LPCSTR ICON_GROUP_TYPE = MAKEINTRESOURCEA(14);
const int SIZES[] = {16, 20, 24, 32, 40, 48, 64};

// The colour table of an icon image: the bitmap header, then its entries.
std::string palette_of(const BITMAPINFOHEADER* image) {
  if (image->biBitCount > 8) return "";
  const DWORD entries = image->biClrUsed != 0 ? image->biClrUsed : 1u << image->biBitCount;
  const char* table = reinterpret_cast<const char*>(image) + image->biSize;
  return std::string(table, entries * sizeof(RGBQUAD));
}

// The image of the group that the platform picks for `size`, which must be
// one of exactly that size.
const BITMAPINFOHEADER* image_for(HMODULE program, BYTE* directory, int size) {
  const int id = LookupIconIdFromDirectoryEx(directory, TRUE, size, size, LR_DEFAULTCOLOR);
  HRSRC found = id != 0 ? FindResourceA(program, MAKEINTRESOURCEA(id), ICON_IMAGE_TYPE) : nullptr;
  HGLOBAL loaded = found ? LoadResource(program, found) : nullptr;
  return loaded ? static_cast<const BITMAPINFOHEADER*>(LockResource(loaded)) : nullptr;
}

class IconGroup {
 public:
  explicit IconGroup(const std::string& exe)
      : program_(LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {
    HRSRC group = program_ ? FindResourceA(program_, MAKEINTRESOURCEA(ICON_GROUP), ICON_GROUP_TYPE) : nullptr;
    HGLOBAL loaded = group ? LoadResource(program_, group) : nullptr;
    directory_ = loaded ? static_cast<BYTE*>(LockResource(loaded)) : nullptr;
  }
  ~IconGroup() {
    if (program_) FreeLibrary(program_);
  }
  IconGroup(const IconGroup&) = delete;
  IconGroup& operator=(const IconGroup&) = delete;

  bool readable() const { return program_ != nullptr; }
  bool found() const { return directory_ != nullptr; }
  const BITMAPINFOHEADER* image(int size) const { return image_for(program_, directory_, size); }

 private:
  HMODULE program_;
  BYTE* directory_ = nullptr;
};

const DWORD TRANSPARENT_PIXEL = 0xFFFFFFFF;
const DWORD RGB_BITS = 0x00FFFFFF;

// An image of up to 256 colours as the screen would show it, top row first:
// each pixel's palette colour (0x00RRGGBB, as RGBQUAD and a 32-bit screen
// copy both hold it), or TRANSPARENT_PIXEL where the mask lets the
// background through.
std::vector<DWORD> pixels_of(const BITMAPINFOHEADER* image) {
  const int width = image->biWidth, height = image->biHeight / 2, bits = image->biBitCount;
  const std::string palette = palette_of(image);
  if (palette.empty()) return {};
  const BYTE* colours = reinterpret_cast<const BYTE*>(image) + image->biSize + palette.size();
  const int colour_row = (width * bits + 31) / 32 * 4, mask_row = (width + 31) / 32 * 4;
  const BYTE* mask = colours + colour_row * height;
  std::vector<DWORD> pixels;
  for (int y = height - 1; y >= 0; --y) {  // bottom-up rows
    for (int x = 0; x < width; ++x) {
      if (mask[y * mask_row + x / 8] & (0x80 >> (x % 8))) {
        pixels.push_back(TRANSPARENT_PIXEL);
        continue;
      }
      const int bit = x * bits;
      const int index = (colours[y * colour_row + bit / 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
      DWORD colour = 0;
      std::memcpy(&colour, palette.data() + index * sizeof(RGBQUAD), sizeof colour);
      pixels.push_back(colour & RGB_BITS);
    }
  }
  return pixels;
}

// Whether the image's opaque pixels stand unchanged somewhere in `area`
// (pixels of width `area_width`, top row first).
bool shown_in(const std::vector<DWORD>& image, int size, const std::vector<COLORREF>& area, int area_width) {
  const int area_height = area_width > 0 ? static_cast<int>(area.size()) / area_width : 0;
  for (int top = 0; top + size <= area_height; ++top) {
    for (int left = 0; left + size <= area_width; ++left) {
      bool same = true;
      for (int i = 0; same && i < size * size; ++i) {
        const DWORD shown = area[(top + i / size) * area_width + left + i % size] & RGB_BITS;
        same = image[i] == TRANSPARENT_PIXEL || image[i] == shown;
      }
      if (same) return true;
    }
  }
  return false;
}

}  // namespace

// The left end of the caption, where the system draws the window's small
// icon, must show the image drawn for the small-icon size pixel for pixel.
void run_caption_icon_suite(Suite& suite, CalcProcess& calc) {
  CheckLog& log = suite.log;
  const int size = GetSystemMetrics(SM_CXSMICON);
  const std::string name = std::to_string(size) + " x " + std::to_string(size);
  IconGroup icons(suite.config.calc_exe);
  const BITMAPINFOHEADER* image = icons.found() ? icons.image(size) : nullptr;
  log.require("icon group 133 has an image of the small-icon size, " + name, image && image->biWidth == size,
              "it has none");
  const std::vector<DWORD> drawn = pixels_of(image);
  log.require("the " + name + " image has a palette", !drawn.empty(), "it has none");
  RECT caption = screen_rect(calc.window());
  caption.right = caption.left + 2 * GetSystemMetrics(SM_CXDLGFRAME) + 3 * size;
  caption.bottom = caption.top + 2 * GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION);
  const bool shown =
      wait_until([&] { return shown_in(drawn, size, screen_pixels(caption), caption.right - caption.left); });
  log.expect_true("at " + std::to_string(screen_dpi()) + " DPI the caption shows the " + name +
                      " image of icon group 133 pixel for pixel",
                  shown, "no such picture in the caption's left end");
}

void run_icon_suite(Suite& suite, CalcProcess&) {
  CheckLog& log = suite.log;
  IconGroup icons(suite.config.calc_exe);
  log.require("the program file can be read for its resources", icons.readable(), "it cannot");
  if (!log.expect_true("the program holds icon group 133", icons.found(), "it does not")) return;
  std::string first_palette;
  for (int size : SIZES) {
    const std::string name = std::to_string(size) + " x " + std::to_string(size);
    const BITMAPINFOHEADER* image = icons.image(size);
    const long width = image ? image->biWidth : 0;
    log.expect_number("icon group 133 has an image of " + name, size, width);
    if (!image) continue;
    if (first_palette.empty()) first_palette = palette_of(image);
    log.expect_true("the " + name + " image has the palette of the others",
                    !first_palette.empty() && palette_of(image) == first_palette, "its colours differ");
  }
}

}  // namespace e2e
