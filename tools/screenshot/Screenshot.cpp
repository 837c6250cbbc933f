// Shows the main window on the current (usually virtual) display, saves a
// picture of it to the file named on the command line and ends.

#include <cstdio>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/timer.h>

#include "common/model/ProcessSetup.h"
#include "shell/OrvenaMain.h"

namespace {

class ScreenshotApp : public wxApp {
 public:
  bool OnInit() override {
    slq::prepareProcess();
    if (argc < 2) {
      std::fprintf(stderr, "usage: slq_screenshot OUTPUT.png\n");
      return false;
    }
    m_output = argv[1];
    wxInitAllImageHandlers();
    m_frame = new OrvenaFrame(nullptr, wxID_ANY);
    m_frame->Show();
    // Give the X server time to map and paint the window.
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { capture(); });
    m_timer.StartOnce(1500);
    return true;
  }

 private:
  void capture() {
    m_frame->Update();
    const wxRect area = m_frame->GetScreenRect();
    wxBitmap bitmap(area.GetSize());
    {
      wxScreenDC screen;
      wxMemoryDC memory(bitmap);
      memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
    }
    const bool saved = bitmap.ConvertToImage().SaveFile(m_output, wxBITMAP_TYPE_PNG);
    if (!saved) std::fprintf(stderr, "cannot write %s\n", m_output.utf8_str().data());
    m_exitCode = saved ? 0 : 1;
    m_frame->Destroy();
  }

  int OnExit() override { return m_exitCode; }

  OrvenaFrame* m_frame = nullptr;
  wxTimer m_timer;
  wxString m_output;
  int m_exitCode = 1;
};

}  // namespace

wxIMPLEMENT_APP(ScreenshotApp);
