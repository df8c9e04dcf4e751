// The application icon as the program file holds it: group 133 has an image
// drawn for each size that Windows asks for at 96 to 192 DPI, all in the
// same palette, so that no size is left for Windows to scale.
#include <windows.h>

#include <cstring>
#include <string>

#include "calc_process.h"
#include "suite.h"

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

}  // namespace

void run_icon_suite(Suite& suite, CalcProcess&) {
  CheckLog& log = suite.log;
  HMODULE program = LoadLibraryExA(suite.config.calc_exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  log.require("the program file can be read for its resources", program != nullptr, "it cannot");
  HRSRC group = FindResourceA(program, MAKEINTRESOURCEA(ICON_GROUP), ICON_GROUP_TYPE);
  HGLOBAL loaded = group ? LoadResource(program, group) : nullptr;
  BYTE* directory = loaded ? static_cast<BYTE*>(LockResource(loaded)) : nullptr;
  if (!log.expect_true("the program holds icon group 133", directory != nullptr, "it does not")) {
    FreeLibrary(program);
    return;
  }
  std::string first_palette;
  for (int size : SIZES) {
    const std::string name = std::to_string(size) + " x " + std::to_string(size);
    const BITMAPINFOHEADER* image = image_for(program, directory, size);
    const long width = image ? image->biWidth : 0;
    log.expect_number("icon group 133 has an image of " + name, size, width);
    if (!image) continue;
    if (first_palette.empty()) first_palette = palette_of(image);
    log.expect_true("the " + name + " image has the palette of the others",
                    !first_palette.empty() && palette_of(image) == first_palette, "its colours differ");
  }
  FreeLibrary(program);
}

}  // namespace e2e
