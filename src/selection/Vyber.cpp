#include "selection/Vyber.h"

#include <wx/settings.h>

#include "common/FolderDialog.h"
#include "common/Text.h"

wxBEGIN_EVENT_TABLE(Vyber, wxFrame)
wxEND_EVENT_TABLE()

// Every window is opened the same way, so the requested id, position and
// size are ignored.
Vyber::Vyber(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&) {
  Create(parent, wxID_ANY, slq::translated("Výběr opatření HDV"),
         wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE, "wxID_ANY");
  SetClientSize(wxSize(1380, 495));
  Move(wxPoint(0, 0));
  SetBackgroundColour(
      wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION));

  DirDialog1 = slq::createFolderDialog(
      this, slq::translated("Zvolte složku s katalogem opatření HDV"));
}

Vyber::~Vyber() {}
