#pragma once
// Fixture for tests that build real windows under Xvfb.

#include <cstddef>
#include <vector>

#include <gtest/gtest.h>
#include <wx/toplevel.h>

namespace slq::test {

// Top-level windows that exist right now, in creation order.
std::vector<wxTopLevelWindow*> topLevelWindows();

// Those of them that are of type Window.
template <typename Window>
std::vector<Window*> windowsOf() {
  std::vector<Window*> found;
  for (wxTopLevelWindow* window : topLevelWindows())
    if (auto* w = dynamic_cast<Window*>(window)) found.push_back(w);
  return found;
}

// Lets pending events and deferred destruction run.
void flushEvents();

// Destroys `window` at once rather than at the next idle time, so a test
// that opens one window after another holds only one at a time.
void destroyNow(wxWindow* window);

// The toolkit's own top-level windows that exist right now: those of wx's
// windows and dialogs, the popups of their choices, and any left behind by
// windows that are gone.
std::size_t toolkitWindowCount();

// Destroys every top-level window, so tests never see each other's windows.
class WindowTest : public ::testing::Test {
 protected:
  void TearDown() override;
};

// A window opened the way the main window opens it (no parent, id 1, default
// position and size) and not yet shown.
template <typename Window>
class NewWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    w = new Window(nullptr, 1, wxDefaultPosition, wxDefaultSize);
  }
  Window* w = nullptr;
};

}  // namespace slq::test
