#include "support/Windows.h"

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

void WindowTest::TearDown() {
  for (wxTopLevelWindow* window : topLevelWindows()) window->Destroy();
  flushEvents();
}

}  // namespace slq::test
