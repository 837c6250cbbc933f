/*
 * Helpers behind the window-test fixture: they list wx's live top-level windows, skipping any
 * already being deleted, run pending events and idle work so that a deferred Destroy() really
 * happens, and count the toolkit's own top-level windows. TearDown destroys every listed window
 * and then flushes.
 */
#include "support/Windows.h"

#include <gtk/gtk.h>
#include <wx/app.h>

namespace slq::test {

std::vector<wxTopLevelWindow*> topLevelWindows() {
  std::vector<wxTopLevelWindow*> windows;
  for (wxWindow* window : wxTopLevelWindows) {
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(window);
        top && !top->IsBeingDeleted())
      windows.push_back(top);
  }
  return windows;
}

void flushEvents() {
  for (int i = 0; i < 3; ++i) {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();  // also deletes windows whose Destroy() is due
  }
}

void destroyNow(wxWindow* window) {
  window->Destroy();
  flushEvents();
}

std::size_t toolkitWindowCount() {
  GList* windows = gtk_window_list_toplevels();
  const std::size_t count = g_list_length(windows);
  g_list_free(windows);
  return count;
}

void WindowTest::TearDown() {
  for (wxTopLevelWindow* window : topLevelWindows()) window->Destroy();
  flushEvents();
}

}  // namespace slq::test
