#pragma once
// GTK measures a label's text again only once the widget's style is
// recomputed, so a label given a new font or a new text keeps the size of
// the old one and clips what no longer fits. These measure the text
// directly instead.

#include <wx/font.h>

class wxStaticText;

namespace slq {

// Sizes `label` to show all lines of its text, in its own font.
void fitLabelToText(wxStaticText* label);

// Gives `label` the font and a size that shows all its lines in it.
void setLabelFont(wxStaticText* label, const wxFont& font);

}  // namespace slq
