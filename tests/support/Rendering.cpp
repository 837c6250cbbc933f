#include "support/Rendering.h"

#include <wx/window.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstring>

namespace slq::test {

namespace {

// GTK and cairo are loaded by the toolkit; their headers are not part of the
// build, so the few functions needed are looked up by name.
struct Allocation {
  int x, y, width, height;
};
using GetParent = void* (*)(void*);
using GetAllocation = void (*)(void*, Allocation*);
using Draw = void (*)(void*, void*);
using CreateSurface = void* (*)(int, int, int);
using CreateContext = void* (*)(void*);
using Destroy = void (*)(void*);
using GetData = unsigned char* (*)(void*);
using GetStride = int (*)(void*);

template <typename Function>
Function lookUp(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

constexpr int kArgb32 = 0;  // CAIRO_FORMAT_ARGB32

}  // namespace

wxImage renderContainerOf(wxWindow* child) {
  const auto parentOf = lookUp<GetParent>("gtk_widget_get_parent");
  const auto allocationOf = lookUp<GetAllocation>("gtk_widget_get_allocation");
  const auto draw = lookUp<Draw>("gtk_widget_draw");
  const auto createSurface =
      lookUp<CreateSurface>("cairo_image_surface_create");
  const auto createContext = lookUp<CreateContext>("cairo_create");
  const auto destroyContext = lookUp<Destroy>("cairo_destroy");
  const auto flush = lookUp<Destroy>("cairo_surface_flush");
  const auto destroySurface = lookUp<Destroy>("cairo_surface_destroy");
  const auto dataOf = lookUp<GetData>("cairo_image_surface_get_data");
  const auto strideOf = lookUp<GetStride>("cairo_image_surface_get_stride");
  if (!parentOf || !allocationOf || !draw || !createSurface || !createContext ||
      !destroyContext || !flush || !destroySurface || !dataOf || !strideOf ||
      !child || !child->GetHandle())
    return wxImage();

  void* container = parentOf(child->GetHandle());
  if (!container) return wxImage();
  Allocation area{};
  allocationOf(container, &area);
  if (area.width <= 0 || area.height <= 0) return wxImage();

  void* surface = createSurface(kArgb32, area.width, area.height);
  void* context = createContext(surface);
  draw(container, context);
  destroyContext(context);
  flush(surface);

  // ARGB32 is one native-endian 32-bit word per pixel; the painted area is
  // opaque, so alpha is not needed.
  wxImage image(area.width, area.height);
  const unsigned char* data = dataOf(surface);
  const int stride = strideOf(surface);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      std::uint32_t pixel;
      std::memcpy(&pixel, data + y * stride + 4 * x, sizeof pixel);
      image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF,
                   pixel & 0xFF);
    }
  }
  destroySurface(surface);
  return image;
}

}  // namespace slq::test
