#pragma once
// Measure-selection window: ranks the stormwater measures for a site and
// opens their documents from the catalogue folder.

#include <wx/dirdlg.h>
#include <wx/frame.h>
#include <wx/string.h>

class Vyber : public wxFrame {
 public:
  Vyber(wxWindow* parent, wxWindowID id = wxID_ANY,
        const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize);
  ~Vyber() override;

  // Asked for when the catalogue folder turns out to be missing.
  wxDirDialog* DirDialog1;

  // Catalogue folder, set by the opener after construction.
  wxString myDIRPath;
  // File name and full path of the last measure document requested.
  wxString myFILE;
  wxString myPath;

  wxDECLARE_EVENT_TABLE();
};
