#include "common/ScrollBars.h"

#include <wx/scrolwin.h>

#if defined(__WXGTK3__)
#include <gtk/gtk.h>
#endif

namespace slq {

void keepVerticalScrollBarVisible(wxScrolledWindow* window) {
  window->ShowScrollbars(wxSHOW_SB_DEFAULT, wxSHOW_SB_ALWAYS);
#if defined(__WXGTK3__)
  // A scrolled window of wxGTK is a GtkScrolledWindow around its canvas.
  GtkWidget* widget = window->GetHandle();
  if (widget && GTK_IS_SCROLLED_WINDOW(widget))
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget),
                                              FALSE);
#endif
}

}  // namespace slq
