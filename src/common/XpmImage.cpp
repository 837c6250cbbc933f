/*
 * Decodes XPM data straight into a wxImage's RGB buffer, and hands the data to the toolkit's own
 * decoder when it cannot. decode reads the header and fills a palette indexed by the one or two
 * characters of a pixel. decodeRow then maps each row through that palette. kListed marks the
 * characters the picture defines, so an undefined character fails its row. Transparent pixels take
 * kMaskColour, which is set as the mask at the end. Any false from decode sends imageFromXpm to
 * wxImage(xpm).
 */
#include "common/XpmImage.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace slq {
namespace {

// A palette entry: the colour as 0xRRGGBB, with kListed set for the
// characters the picture defines.
using Entry = std::uint32_t;
// The flag sits above the 24 colour bits, so a zero entry means the colour lines never defined
// that character.
constexpr Entry kListed = 1u << 24;
// A colour no pixel may use, to mark transparent pixels with.
constexpr Entry kMaskColour = 0xFE00FE;

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parses the colour of one "<chars> c <value>" line; false if unsupported.
bool parseColour(const char* spec, Entry& colour, bool& transparent) {
  // The colour value starts three characters after the key, past " c " or the tab form.
  const char* key = std::strstr(spec, " c ");
  if (!key) key = std::strstr(spec, "\tc\t");
  if (!key) return false;
  const char* value = key + 3;
  while (*value == ' ' || *value == '\t') ++value;
  // "None" matches in any letter case.
  transparent = strncasecmp(value, "None", 4) == 0;
  if (transparent) {
    colour = kMaskColour;
    return true;
  }
  // Needs '#' and at least six more characters; "#1A2B3C" builds 0x1A2B3C, shifting four bits per
  // hex digit.
  if (value[0] != '#' || std::strlen(value) < 7) return false;
  colour = 0;
  for (int i = 1; i <= 6; ++i) {
    const int digit = hexValue(value[i]);
    if (digit < 0) return false;
    colour = colour << 4 | static_cast<Entry>(digit);
  }
  return true;
}

// Two characters give a 16-bit key, with the first character in the high byte, so keys index a
// table of 256 or 65536 entries.
unsigned keyOf(const char* chars, int perPixel) {
  const auto first = static_cast<unsigned char>(chars[0]);
  return perPixel == 1 ? first
                       : first << 8 | static_cast<unsigned char>(chars[1]);
}

// Writes one row of pixels; false if it uses a character the palette lacks.
template <int perPixel>
bool decodeRow(const char* row, int width, const Entry* palette,
               unsigned char* out) {
  // ANDing in each entry keeps kListed only while every pixel's character was defined.
  Entry listed = kListed;
  for (int x = 0; x < width; ++x, row += perPixel, out += 3) {
    const Entry entry = palette[keyOf(row, perPixel)];
    listed &= entry;
    out[0] = static_cast<unsigned char>(entry >> 16);
    out[1] = static_cast<unsigned char>(entry >> 8);
    out[2] = static_cast<unsigned char>(entry);
  }
  return listed != 0;
}

bool decode(const char* const* xpm, wxImage& image) {
  int width = 0, height = 0, colours = 0, perPixel = 0;
  // The header holds width, height, colour count and characters per pixel; more than two per pixel
  // is left to the toolkit.
  if (std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours,
                  &perPixel) != 4 ||
      width <= 0 || height <= 0 || colours <= 0 || perPixel < 1 ||
      perPixel > 2)
    return false;

  // The table covers every possible key, and an undefined character reads as 0.
  std::vector<Entry> palette(perPixel == 1 ? 256 : 65536, 0);
  bool hasMask = false, maskColourUsed = false;
  for (int i = 1; i <= colours; ++i) {
    const char* line = xpm[i];
    // The search starts at the last key character, so a key containing ' ' or 'c' cannot be taken
    // for the " c " separator.
    if (static_cast<int>(std::strlen(line)) < perPixel) return false;
    Entry colour = 0;
    bool transparent = false;
    if (!parseColour(line + perPixel - 1, colour, transparent)) return false;
    hasMask |= transparent;
    // An opaque colour equal to the mask colour would be masked out with the transparent pixels.
    maskColourUsed |= !transparent && colour == kMaskColour;
    // A duplicated key keeps the colour from its last line.
    palette[keyOf(line, perPixel)] = colour | kListed;
  }
  if (hasMask && maskColourUsed)
    return false;  // rare: let the toolkit pick a mask colour

  // No clearing is needed, because every byte is written.
  image.Create(width, height, false);
  unsigned char* out = image.GetData();
  const size_t rowBytes = 3 * static_cast<size_t>(width);
  for (int y = 0; y < height; ++y, out += rowBytes) {
    const char* row = xpm[1 + colours + y];
    // Short rows are rejected before decodeRow reads width * perPixel characters.
    if (static_cast<int>(std::strlen(row)) < width * perPixel) return false;
    const bool complete = perPixel == 1
                              ? decodeRow<1>(row, width, palette.data(), out)
                              : decodeRow<2>(row, width, palette.data(), out);
    if (!complete) return false;
  }
  if (hasMask)
    image.SetMaskColour(kMaskColour >> 16, (kMaskColour >> 8) & 0xFF,
                        kMaskColour & 0xFF);
  return true;
}

}  // namespace

wxImage imageFromXpm(const char* const* xpm) {
  wxImage image;
  if (decode(xpm, image)) return image;
  // A failure may leave the image partly filled; that image is dropped here.
  return wxImage(xpm);
}

}  // namespace slq
