#include "OrvenaApp.h"

#include <clocale>

#include <wx/image.h>

#include "shell/OrvenaMain.h"

wxIMPLEMENT_APP(OrvenaApp);

bool OrvenaApp::OnInit() {
  // Texts are UTF-8; numbers stay in the classic "C" form whatever the
  // user's locale says.
  std::setlocale(LC_CTYPE, "C.UTF-8");
  wxInitAllImageHandlers();
  auto* frame = new OrvenaFrame(nullptr, wxID_ANY);
  frame->Show();
  SetTopWindow(frame);
  return true;
}
