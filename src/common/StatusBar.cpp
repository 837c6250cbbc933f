/*
 * Builds a one-field status bar and attaches it to its frame.
 */
#include "common/StatusBar.h"

#include <wx/frame.h>
#include <wx/statusbr.h>

namespace slq {

wxStatusBar* attachStatusBar(wxFrame* frame, long id, int width) {
  auto* bar = new wxStatusBar(frame, id, 0, "ID_STATUSBAR1");
  const int widths[] = {width};
  const int styles[] = {wxSB_NORMAL};
  // Both arrays hold one entry each, matching the field count of one.
  bar->SetFieldsCount(1, widths);
  bar->SetStatusStyles(1, styles);
  frame->SetStatusBar(bar);
  return bar;
}

}  // namespace slq
