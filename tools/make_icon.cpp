// make_icon: turns pixel art kept as text into a Windows .ico or .cur file,
// so that the program's pictures stay readable, reviewable sources, and into
// the pixels from which the page's build draws its PNG icons.
//
//   make_icon icon   OUT.ico ART.txt [ART.txt ...]   one image per file, 16 colours
//   make_icon cursor OUT.cur ART.txt                 monochrome, needs a hotspot
//   make_icon pixels OUT.json ART.txt                {"width", "height", "rgba"}:
//                                                    RRGGBBAA hex per pixel, rows top first
//
// An art file holds, one per line ('#' starts a comment line):
//   size W H
//   colour C RRGGBB       the character C stands for that colour
//   colour C transparent  the character C lets the background show through
//   hotspot X Y           (cursors only) the pixel that points
//   pixels                followed by H lines of exactly W characters
//
// It runs on the build machine, so it uses nothing but the standard library.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Colour {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool transparent = false;
  bool operator==(const Colour& other) const {
    return red == other.red && green == other.green && blue == other.blue && transparent == other.transparent;
  }
};

struct Art {
  std::string name;
  int width = 0, height = 0;
  int hotspot_x = -1, hotspot_y = -1;
  std::map<char, Colour> legend;
  std::vector<std::string> rows;  // top row first

  const Colour& at(int x, int y) const { return legend.at(rows[y][x]); }
};

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

Colour parse_colour(const std::string& where, const std::string& word) {
  Colour colour;
  if (word == "transparent") {
    colour.transparent = true;
    return colour;
  }
  if (word.size() != 6 || word.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    fail(where, "colour must be RRGGBB or 'transparent', not '" + word + "'");
  unsigned long rgb = std::stoul(word, nullptr, 16);
  colour.red = static_cast<std::uint8_t>(rgb >> 16);
  colour.green = static_cast<std::uint8_t>(rgb >> 8);
  colour.blue = static_cast<std::uint8_t>(rgb);
  return colour;
}

void parse_header_line(Art& art, const std::string& where, const std::string& line) {
  std::istringstream words(line);
  std::string keyword;
  words >> keyword;
  if (keyword == "size") {
    if (!(words >> art.width >> art.height) || art.width <= 0 || art.height <= 0 || art.width > 256 || art.height > 256)
      fail(where, "size needs a width and a height from 1 to 256");
  } else if (keyword == "colour") {
    std::string symbol, value;
    if (!(words >> symbol >> value) || symbol.size() != 1) fail(where, "colour needs C and a value");
    if (!art.legend.emplace(symbol[0], parse_colour(where, value)).second)
      fail(where, "colour '" + symbol + "' defined twice");
  } else if (keyword == "hotspot") {
    if (!(words >> art.hotspot_x >> art.hotspot_y)) fail(where, "hotspot needs X and Y");
  } else {
    fail(where, "unknown keyword '" + keyword + "'");
  }
}

void check_art(const Art& art) {
  if (art.width == 0) fail(art.name, "no size line");
  if (static_cast<int>(art.rows.size()) != art.height)
    fail(art.name, "expected " + std::to_string(art.height) + " pixel rows, found " + std::to_string(art.rows.size()));
  for (int y = 0; y < art.height; ++y) {
    const std::string& row = art.rows[y];
    std::string where = art.name + ": pixel row " + std::to_string(y);
    if (static_cast<int>(row.size()) != art.width)
      fail(where, "has " + std::to_string(row.size()) + " characters, not " + std::to_string(art.width));
    for (char c : row)
      if (art.legend.count(c) == 0) fail(where, std::string("character '") + c + "' has no colour");
  }
}

Art read_art(const std::string& path) {
  std::ifstream in(path);
  if (!in) fail(path, "cannot be read");
  Art art;
  art.name = path;
  std::string line;
  bool in_pixels = false;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (in_pixels) {
      if (!line.empty()) art.rows.push_back(line);
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    if (line == "pixels") {
      in_pixels = true;
      continue;
    }
    parse_header_line(art, path + ":" + std::to_string(number), line);
  }
  check_art(art);
  return art;
}

// Little-endian output, the byte order of every field of these formats.
class Bytes {
 public:
  void u8(unsigned v) { data_.push_back(static_cast<char>(v & 0xFF)); }
  void u16(unsigned v) { u8(v), u8(v >> 8); }
  void u32(std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); }
  void append(const Bytes& other) { data_ += other.data_; }
  std::size_t size() const { return data_.size(); }
  const std::string& data() const { return data_; }

 private:
  std::string data_;
};

int row_bytes(int width, int bits) { return (width * bits + 31) / 32 * 4; }

// One device-independent bitmap as icons and cursors store it: the colour
// (XOR) image with its palette, then the 1-bit transparency (AND) mask, both
// bottom row first. pixel(x, y) gives the palette index.
template <typename PixelIndex>
Bytes make_image(const Art& art, int bits, const std::vector<Colour>& palette, PixelIndex pixel) {
  Bytes image;
  image.u32(40);
  image.u32(art.width);
  image.u32(art.height * 2);  // colour image and mask together
  image.u16(1);
  image.u16(bits);
  image.u32(0);  // uncompressed
  image.u32((row_bytes(art.width, bits) + row_bytes(art.width, 1)) * art.height);
  image.u32(0), image.u32(0), image.u32(0), image.u32(0);
  for (std::size_t i = 0; i < (1u << bits); ++i) {
    Colour colour = i < palette.size() ? palette[i] : Colour{};
    image.u8(colour.blue), image.u8(colour.green), image.u8(colour.red), image.u8(0);
  }
  for (int y = art.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(row_bytes(art.width, bits));
    for (int x = 0; x < art.width; ++x) {
      int bit = x * bits;
      row[bit / 8] |= static_cast<std::uint8_t>(pixel(x, y) << (8 - bits - bit % 8));
    }
    for (std::uint8_t b : row) image.u8(b);
  }
  for (int y = art.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(row_bytes(art.width, 1));
    for (int x = 0; x < art.width; ++x)
      if (art.at(x, y).transparent) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    for (std::uint8_t b : row) image.u8(b);
  }
  return image;
}

// A transparent pixel must be black in the colour image, so that the screen
// shows through unchanged where the mask lets it.
std::vector<Colour> icon_palette(const Art& art) {
  std::vector<Colour> palette;
  auto add = [&palette](const Colour& colour) {
    for (const Colour& known : palette)
      if (known == colour) return;
    palette.push_back(colour);
  };
  for (const auto& entry : art.legend) {
    Colour opaque = entry.second;
    opaque.transparent = false;
    add(opaque);
  }
  if (palette.size() > 16) fail(art.name, "more than 16 colours");
  return palette;
}

int palette_index(const std::vector<Colour>& palette, Colour colour) {
  colour.transparent = false;
  for (std::size_t i = 0; i < palette.size(); ++i)
    if (palette[i] == colour) return static_cast<int>(i);
  return 0;
}

Bytes icon_image(const Art& art) {
  std::vector<Colour> palette = icon_palette(art);
  return make_image(art, 4, palette, [&](int x, int y) {
    const Colour& colour = art.at(x, y);
    return palette_index(palette, colour.transparent ? Colour{} : colour);
  });
}

Bytes cursor_image(const Art& art) {
  const Colour black{}, white{255, 255, 255, false};
  for (const auto& entry : art.legend)
    if (!entry.second.transparent && !(entry.second == black) && !(entry.second == white))
      fail(art.name, "a monochrome cursor has only black, white and transparent");
  if (art.hotspot_x < 0 || art.hotspot_x >= art.width || art.hotspot_y < 0 || art.hotspot_y >= art.height)
    fail(art.name, "a cursor needs a hotspot inside the picture");
  return make_image(art, 1, {black, white}, [&](int x, int y) { return art.at(x, y) == white ? 1 : 0; });
}

// The file: a directory of entries, then the images. For a cursor the two
// fields that an icon uses for planes and bit count hold the hotspot.
Bytes make_file(bool cursor, const std::vector<Art>& arts) {
  std::vector<Bytes> images;
  for (const Art& art : arts) images.push_back(cursor ? cursor_image(art) : icon_image(art));
  Bytes file;
  file.u16(0);
  file.u16(cursor ? 2 : 1);
  file.u16(static_cast<unsigned>(arts.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(arts.size());
  for (std::size_t i = 0; i < arts.size(); ++i) {
    const Art& art = arts[i];
    file.u8(art.width == 256 ? 0 : art.width);
    file.u8(art.height == 256 ? 0 : art.height);
    file.u8(cursor ? 2 : 16);
    file.u8(0);
    file.u16(cursor ? art.hotspot_x : 1);
    file.u16(cursor ? art.hotspot_y : 4);
    file.u32(static_cast<std::uint32_t>(images[i].size()));
    file.u32(offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const Bytes& image : images) file.append(image);
  return file;
}

// Transparent pixels are transparent black, as in the icon's colour image.
std::string pixels_json(const Art& art) {
  static const char HEX[] = "0123456789abcdef";
  std::string rgba;
  for (int y = 0; y < art.height; ++y) {
    for (int x = 0; x < art.width; ++x) {
      const Colour& colour = art.at(x, y);
      const Colour shown = colour.transparent ? Colour{} : colour;
      for (unsigned v :
           {unsigned{shown.red}, unsigned{shown.green}, unsigned{shown.blue}, colour.transparent ? 0u : 255u}) {
        rgba += HEX[v >> 4];
        rgba += HEX[v & 0xF];
      }
    }
  }
  return "{\"width\": " + std::to_string(art.width) + ", \"height\": " + std::to_string(art.height) + ", \"rgba\": \"" +
         rgba + "\"}\n";
}

int usage() {
  std::fprintf(stderr,
               "usage: make_icon icon OUT.ico ART.txt [ART.txt ...]\n"
               "       make_icon cursor OUT.cur ART.txt\n"
               "       make_icon pixels OUT.json ART.txt\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return usage();
  std::string kind = argv[1];
  bool cursor = kind == "cursor";
  bool pixels = kind == "pixels";
  if (!cursor && !pixels && kind != "icon") return usage();
  if ((cursor || pixels) && argc != 4) return usage();
  try {
    std::vector<Art> arts;
    for (int i = 3; i < argc; ++i) arts.push_back(read_art(argv[i]));
    const std::string file = pixels ? pixels_json(arts[0]) : make_file(cursor, arts).data();
    std::ofstream out(argv[2], std::ios::binary);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    if (!out) fail(argv[2], "cannot be written");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_icon: %s\n", error.what());
    return 1;
  }
  return 0;
}
