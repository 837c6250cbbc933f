#include "common/CompactControls.h"

#include <wx/toplevel.h>

#if defined(__WXGTK3__)
#include <gtk/gtk.h>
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

GtkCssProvider* installStyle() {
  GdkScreen* screen = gdk_screen_get_default();
  if (!screen) return nullptr;
  GtkCssProvider* provider = gtk_css_provider_new();
  if (!gtk_css_provider_load_from_data(provider, kStyle, -1, nullptr)) {
    g_object_unref(provider);
    return nullptr;
  }
  // Above the theme, below the user's own settings. The provider lives as
  // long as the program.
  gtk_style_context_add_provider_for_screen(
      screen, GTK_STYLE_PROVIDER(provider),
      GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  return provider;
}

}  // namespace

void useCompactControls(wxTopLevelWindow* window) {
  static GtkCssProvider* const style = installStyle();
  if (!style || !window || !window->GetHandle()) return;
  gtk_widget_set_name(window->GetHandle(), kWidgetName);
}

#else

void useCompactControls(wxTopLevelWindow*) {}

#endif

}  // namespace slq
