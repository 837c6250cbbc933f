#include "common/XpmImage.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace slq {
namespace {

struct Colour {
  unsigned char red = 0, green = 0, blue = 0;
  bool transparent = false;
  bool defined = false;
};

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parses the colour of one "<chars> c <value>" line; false if unsupported.
bool parseColour(const char* spec, Colour& colour) {
  const char* key = std::strstr(spec, " c ");
  if (!key) key = std::strstr(spec, "\tc\t");
  if (!key) return false;
  const char* value = key + 3;
  while (*value == ' ' || *value == '\t') ++value;
  if (strncasecmp(value, "None", 4) == 0) {
    colour.transparent = true;
    colour.defined = true;
    return true;
  }
  if (value[0] != '#' || std::strlen(value) < 7) return false;
  int digits[6];
  for (int i = 0; i < 6; ++i)
    if ((digits[i] = hexValue(value[1 + i])) < 0) return false;
  colour.red = static_cast<unsigned char>(digits[0] * 16 + digits[1]);
  colour.green = static_cast<unsigned char>(digits[2] * 16 + digits[3]);
  colour.blue = static_cast<unsigned char>(digits[4] * 16 + digits[5]);
  colour.defined = true;
  return true;
}

unsigned keyOf(const char* chars, int perPixel) {
  const auto first = static_cast<unsigned char>(chars[0]);
  return perPixel == 1 ? first
                       : first << 8 | static_cast<unsigned char>(chars[1]);
}

bool decode(const char* const* xpm, wxImage& image) {
  int width = 0, height = 0, colours = 0, perPixel = 0;
  if (std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours,
                  &perPixel) != 4 ||
      width <= 0 || height <= 0 || colours <= 0 || perPixel < 1 ||
      perPixel > 2)
    return false;

  std::vector<Colour> palette(perPixel == 1 ? 256 : 65536);
  bool hasMask = false;
  for (int i = 1; i <= colours; ++i) {
    const char* line = xpm[i];
    if (static_cast<int>(std::strlen(line)) < perPixel) return false;
    Colour colour;
    if (!parseColour(line + perPixel - 1, colour)) return false;
    hasMask |= colour.transparent;
    palette[keyOf(line, perPixel)] = colour;
  }

  // A colour no pixel may use, to mark transparent pixels with.
  unsigned char maskRed = 254, maskGreen = 0, maskBlue = 254;
  image.Create(width, height, false);
  unsigned char* out = image.GetData();
  for (int y = 0; y < height; ++y) {
    const char* row = xpm[1 + colours + y];
    if (static_cast<int>(std::strlen(row)) < width * perPixel) return false;
    for (int x = 0; x < width; ++x, row += perPixel, out += 3) {
      const Colour& colour = palette[keyOf(row, perPixel)];
      if (!colour.defined) return false;
      if (colour.transparent) {
        out[0] = maskRed, out[1] = maskGreen, out[2] = maskBlue;
      } else {
        out[0] = colour.red, out[1] = colour.green, out[2] = colour.blue;
      }
    }
  }
  if (hasMask) {
    for (const Colour& colour : palette)
      if (colour.defined && !colour.transparent && colour.red == maskRed &&
          colour.green == maskGreen && colour.blue == maskBlue)
        return false;  // rare: let the toolkit pick a mask colour
    image.SetMaskColour(maskRed, maskGreen, maskBlue);
  }
  return true;
}

}  // namespace

wxImage imageFromXpm(const char* const* xpm) {
  wxImage image;
  if (decode(xpm, image)) return image;
  return wxImage(xpm);
}

}  // namespace slq
