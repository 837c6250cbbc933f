/*
 * Sizes static labels by measuring all lines of their text with a screen device context in the
 * label's own font.
 */
#include "common/LabelFit.h"

#include <wx/dcscreen.h>
#include <wx/stattext.h>

namespace slq {

void fitLabelToText(wxStaticText* label) {
  wxScreenDC dc;
  dc.SetFont(label->GetFont());
  label->SetSize(dc.GetMultiLineTextExtent(label->GetLabel()));
}

void setLabelFont(wxStaticText* label, const wxFont& font) {
  label->SetFont(font);
  fitLabelToText(label);
}

}  // namespace slq
