#include "support/Rendering.h"

#include <wx/window.h>

#include <cstdint>
#include <cstring>

#include "common/ToolkitFunction.h"

namespace slq::test {

namespace {

struct Allocation {
  int x, y, width, height;
};
using GetParent = void* (*)(void*);
using GetAllocation = void (*)(void*, Allocation*);
using Draw = void (*)(void*, void*);
using CreateSurface = void* (*)(int, int, int);
using CreateContext = void* (*)(void*);
using ObjectCall = void (*)(void*);
using GetData = unsigned char* (*)(void*);
using GetStride = int (*)(void*);

constexpr int kArgb32 = 0;  // CAIRO_FORMAT_ARGB32

}  // namespace

wxImage renderContainerOf(wxWindow* child) {
  const auto parentOf = toolkitFunction<GetParent>("gtk_widget_get_parent");
  const auto allocationOf =
      toolkitFunction<GetAllocation>("gtk_widget_get_allocation");
  const auto draw = toolkitFunction<Draw>("gtk_widget_draw");
  const auto createSurface =
      toolkitFunction<CreateSurface>("cairo_image_surface_create");
  const auto createContext = toolkitFunction<CreateContext>("cairo_create");
  const auto destroyContext = toolkitFunction<ObjectCall>("cairo_destroy");
  const auto flush = toolkitFunction<ObjectCall>("cairo_surface_flush");
  const auto destroySurface =
      toolkitFunction<ObjectCall>("cairo_surface_destroy");
  const auto dataOf = toolkitFunction<GetData>("cairo_image_surface_get_data");
  const auto strideOf =
      toolkitFunction<GetStride>("cairo_image_surface_get_stride");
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
