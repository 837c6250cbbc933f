#include "selection/Vyber.h"

#include <wx/settings.h>

#include "common/Text.h"

wxBEGIN_EVENT_TABLE(Vyber, wxFrame)
wxEND_EVENT_TABLE()

namespace {

// A hidden frame cannot parent a dialog, so GTK's folder chooser takes the
// application's shown top window, or none, and is not listed as anyone's
// child. Left so, it would outlive its window and point at a main window that
// may close first; as a child of its window it is destroyed with it.
void adoptFolderDialog(wxWindow* owner, wxDirDialog* dialog) {
  if (wxWindow* chosen = dialog->GetParent(); chosen != owner) {
    if (chosen) chosen->RemoveChild(dialog);
    owner->AddChild(dialog);
  }
  dialog->SetName("wxDirDialog");
}

}  // namespace

// Every window is opened the same way, so the requested id, position and
// size are ignored.
Vyber::Vyber(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&) {
  Create(parent, wxID_ANY, slq::translated("Výběr opatření HDV"),
         wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE, "wxID_ANY");
  SetClientSize(wxSize(1380, 495));
  Move(wxPoint(0, 0));
  SetBackgroundColour(
      wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION));

  DirDialog1 = new wxDirDialog(
      this, slq::translated("Zvolte složku s katalogem opatření HDV"),
      wxEmptyString, wxDD_DEFAULT_STYLE, wxDefaultPosition, wxDefaultSize,
      "wxDirDialog");
  adoptFolderDialog(this, DirDialog1);
}

Vyber::~Vyber() {}
