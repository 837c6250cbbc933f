#pragma once
// GTK3's themes give entries, choices and buttons natural heights of 34 to
// 38 pixels, more than the 25-pixel rows that the windows are laid out in.
// A window that opts in gets a little CSS that trims their padding, so the
// controls fit their places and their text stays whole.

class wxTopLevelWindow;

namespace slq {

// Applies the compact style to `window` and everything inside it. Does
// nothing where the toolkit is not GTK3.
void useCompactControls(wxTopLevelWindow* window);

}  // namespace slq
