#pragma once
// GTK's overlay scroll bars appear only under the pointer, so a panel whose
// rows go on below its edge looks as if it ended there.

class wxScrolledWindow;

namespace slq {

// Gives `window` a classic vertical scroll bar that is always shown; the
// horizontal one appears only when the content is wider than the window.
void keepVerticalScrollBarVisible(wxScrolledWindow* window);

}  // namespace slq
