#include "common/CompactControls.h"

#include <wx/toplevel.h>

#if defined(__WXGTK3__)
#include "common/ToolkitFunction.h"
#endif

namespace slq {

#if defined(__WXGTK3__)
namespace {

// The style is scoped by a widget name given to the window, so windows that
// do not opt in keep the theme's look.
constexpr char kWidgetName[] = "slq-compact";
constexpr char kStyle[] =
    "#slq-compact entry {"
    "  min-height: 0; padding-top: 0; padding-bottom: 0;"
    "  padding-left: 4px; padding-right: 4px; }"
    "#slq-compact combobox button {"
    "  min-height: 0; padding-top: 0; padding-bottom: 0;"
    "  padding-left: 3px; padding-right: 1px; }"
    "#slq-compact combobox arrow { min-width: 10px; min-height: 10px; }"
    "#slq-compact button {"
    "  min-height: 0; min-width: 0; padding: 0 4px; }"
    "#slq-compact checkbutton { min-height: 0; padding-top: 0;"
    "  padding-bottom: 0; }";

using NewProvider = void* (*)();
using LoadProvider = int (*)(void*, const char*, long, void**);
using DefaultScreen = void* (*)();
using AddForScreen = void (*)(void*, void*, unsigned);
using SetWidgetName = void (*)(void*, const char*);

bool installStyle() {
  const auto newProvider = toolkitFunction<NewProvider>("gtk_css_provider_new");
  const auto load =
      toolkitFunction<LoadProvider>("gtk_css_provider_load_from_data");
  const auto screen = toolkitFunction<DefaultScreen>("gdk_screen_get_default");
  const auto add = toolkitFunction<AddForScreen>(
      "gtk_style_context_add_provider_for_screen");
  if (!newProvider || !load || !screen || !add || !screen()) return false;
  void* provider = newProvider();
  if (!provider || !load(provider, kStyle, -1, nullptr)) return false;
  // Above the theme (600), below the user's own settings (800). The
  // provider lives as long as the program.
  add(screen(), provider, 600);
  return true;
}

}  // namespace

void useCompactControls(wxTopLevelWindow* window) {
  static const bool installed = installStyle();
  const auto setName = toolkitFunction<SetWidgetName>("gtk_widget_set_name");
  if (!installed || !setName || !window || !window->GetHandle()) return;
  setName(window->GetHandle(), kWidgetName);
}

#else

void useCompactControls(wxTopLevelWindow*) {}

#endif

}  // namespace slq
