#pragma once
// A fast reader for the XPM pictures compiled into the program. The toolkit's
// own XPM decoder looks every pixel up in a string map, which made the main
// window take several times as long to appear as a bare frame.

#include <wx/bitmap.h>
#include <wx/image.h>

namespace slq {

// Decodes XPM data with one or two characters per pixel and "#RRGGBB" or
// "None" colours; anything else goes to the toolkit's decoder.
wxImage imageFromXpm(const char* const* xpm);

inline wxBitmap bitmapFromXpm(const char* const* xpm) {
  return wxBitmap(imageFromXpm(xpm));
}

}  // namespace slq
