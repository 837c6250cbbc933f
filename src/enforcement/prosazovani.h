#pragma once
// Enforcement-tools window: ranks the legal, planning and economic tools for
// a site and opens their documents from the catalogue folder.

#include <wx/dirdlg.h>
#include <wx/frame.h>
#include <wx/string.h>

class prosazovani : public wxFrame {
 public:
  prosazovani(wxWindow* parent, wxWindowID id = wxID_ANY,
              const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize);
  ~prosazovani() override;

  // Asked for when the catalogue folder turns out to be missing.
  wxDirDialog* DirDialog1;

  // Catalogue folder, set by the opener after construction.
  wxString myDIRPath;
  // File name and full path of the last tool document requested.
  wxString myFILE;
  wxString myPath;

  wxDECLARE_EVENT_TABLE();
};
