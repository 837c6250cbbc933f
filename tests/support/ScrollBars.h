#pragma once

class wxWindow;

namespace slq::test {

// How the toolkit shows the scroll bars of a scrolled window.
struct ScrollBarLook {
  bool overlay = true;           // drawn over the content, only on demand
  bool verticalShown = false;    // the vertical bar is mapped
  int verticalWidth = 0;         // its width as laid out, in pixels
};

ScrollBarLook scrollBarsOf(wxWindow* scrolled);

}  // namespace slq::test
