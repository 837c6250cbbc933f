/*
 * Reads a GtkScrolledWindow's scroll-bar state. Anything else, or null, yields the defaults.
 */
#include "support/ScrollBars.h"

#include <wx/window.h>

#include <gtk/gtk.h>

namespace slq::test {

ScrollBarLook scrollBarsOf(wxWindow* scrolled) {
  ScrollBarLook look;
  GtkWidget* widget = scrolled ? scrolled->GetHandle() : nullptr;
  if (!widget || !GTK_IS_SCROLLED_WINDOW(widget)) return look;
  GtkScrolledWindow* window = GTK_SCROLLED_WINDOW(widget);
  look.overlay = gtk_scrolled_window_get_overlay_scrolling(window);
  GtkWidget* bar = gtk_scrolled_window_get_vscrollbar(window);
  // Mapped means actually shown; the width is read even for a hidden bar.
  look.verticalShown = bar && gtk_widget_get_mapped(bar);
  if (bar) look.verticalWidth = gtk_widget_get_allocated_width(bar);
  return look;
}

}  // namespace slq::test
