// Entry point of the window tests: a wx application without a main loop of
// its own, in which every stray assert, log box or modal dialog becomes a
// test failure instead of a hang.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/modalhook.h>

#include "common/model/ProcessSetup.h"

namespace {

class TestApp : public wxApp {
 public:
  bool OnInit() override {
    wxInitAllImageHandlers();
    return true;
  }
};

void failOnAssert(const wxString& file, int line, const wxString& function,
                  const wxString& condition, const wxString& message) {
  ADD_FAILURE_AT(file.utf8_str(), line)
      << "wx assertion in " << function.utf8_str() << ": "
      << condition.utf8_str() << " " << message.utf8_str();
}

// Installed first, so it sees only the dialogs that no wxTEST_DIALOG expects.
class UnexpectedDialogHook : public wxModalDialogHook {
 protected:
  int Enter(wxDialog* dialog) override {
    ADD_FAILURE() << "unexpected modal dialog \""
                  << dialog->GetTitle().utf8_str() << "\"";
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
};

}  // namespace

int main(int argc, char** argv) {
  slq::prepareProcess();  // as the program runs
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();  // no display needed

  // Logs go to stderr, so a failing start says why.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  wxApp::SetInstance(new TestApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    fprintf(stderr, "cannot start the toolkit: is there a display?\n");
    return 2;
  }
  // The toolkit's start puts a log window in place, which would gather the
  // messages and show them in a modal box at the end.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  wxSetAssertHandler(failOnAssert);
  UnexpectedDialogHook safetyNet;
  safetyNet.Register();

  const int result = RUN_ALL_TESTS();

  safetyNet.Unregister();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}
