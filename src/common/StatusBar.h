#pragma once

class wxFrame;
class wxStatusBar;

namespace slq {

// Gives `frame` a status bar of one field of the given width (negative:
// proportional) in the normal style, named after its id "ID_STATUSBAR1".
wxStatusBar* attachStatusBar(wxFrame* frame, long id, int width);

}  // namespace slq
