#include "enforcement/prosazovani.h"

#include <wx/settings.h>

#include "common/FolderDialog.h"
#include "common/Text.h"

wxBEGIN_EVENT_TABLE(prosazovani, wxFrame)
wxEND_EVENT_TABLE()

// Every window is opened the same way, so the requested id, position and
// size are ignored.
prosazovani::prosazovani(wxWindow* parent, wxWindowID, const wxPoint&,
                         const wxSize&) {
  Create(parent, wxID_ANY, slq::translated("Nástroje prosazování"),
         wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE, "wxID_ANY");
  SetClientSize(wxSize(1380, 495));
  SetBackgroundColour(
      wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION));

  DirDialog1 = slq::createFolderDialog(
      this, slq::translated("Zvolte složku s katalogem opatření HDV"));
}

prosazovani::~prosazovani() {}
