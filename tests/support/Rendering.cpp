/*
 * Paints the GTK parent of a wx window onto an off-screen cairo surface and copies its pixels into
 * a wxImage. A null window, one without a native widget or parent, or a parent laid out with no
 * area each give an invalid image.
 */
#include "support/Rendering.h"

#include <wx/window.h>

#include <gtk/gtk.h>

#include <cstdint>
#include <cstring>

namespace slq::test {

wxImage renderContainerOf(wxWindow* child) {
  if (!child || !child->GetHandle()) return wxImage();
  GtkWidget* container = gtk_widget_get_parent(child->GetHandle());
  if (!container) return wxImage();
  GtkAllocation area{};
  gtk_widget_get_allocation(container, &area);
  if (area.width <= 0 || area.height <= 0) return wxImage();

  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.width, area.height);
  cairo_t* context = cairo_create(surface);
  gtk_widget_draw(container, context);
  cairo_destroy(context);
  // Flush so that all drawing has reached the surface's memory before it is read.
  cairo_surface_flush(surface);

  // ARGB32 is one native-endian 32-bit word per pixel; the painted area is
  // opaque, so alpha is not needed.
  wxImage image(area.width, area.height);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      std::uint32_t pixel;
      // A row is stride bytes long, which may exceed 4 times the width. Example: 0xFF336699 gives
      // red 0x33, green 0x66, blue 0x99.
      std::memcpy(&pixel, data + y * stride + 4 * x, sizeof pixel);
      image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF,
                   pixel & 0xFF);
    }
  }
  // The pixel data belongs to the surface, so it is freed only after the copy.
  cairo_surface_destroy(surface);
  return image;
}

}  // namespace slq::test
