/*
 * Starts the program: prepares the process, registers every image handler, then creates the main
 * frame and shows it as the top window.
 */
#include "OrvenaApp.h"

#include <wx/image.h>

#include "common/model/ProcessSetup.h"
#include "shell/OrvenaMain.h"

wxIMPLEMENT_APP(OrvenaApp);

bool OrvenaApp::OnInit() {
  slq::prepareProcess();
  wxInitAllImageHandlers();
  auto* frame = new OrvenaFrame(nullptr, wxID_ANY);
  frame->Show();
  SetTopWindow(frame);
  return true;
}
