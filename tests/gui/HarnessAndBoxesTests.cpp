#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include "common/MessageBoxes.h"
#include "common/Text.h"
#include "support/Dialogs.h"

namespace {

// Checks the presentation every box of the program shares.
class ExpectPlainBox
    : public wxExpectModalBase<wxMessageDialog, ExpectPlainBox> {
 public:
  ExpectPlainBox(const char* text, const char* caption)
      : m_text(text), m_caption(caption) {}

 protected:
  int OnInvoked(wxMessageDialog* dialog) const override {
    EXPECT_EQ(slq::bytesOf(dialog->GetMessage()), m_text);
    EXPECT_EQ(slq::bytesOf(dialog->GetCaption()), m_caption);
    const long style = dialog->GetMessageDialogStyle();
    EXPECT_EQ(style & (wxOK | wxYES_NO | wxCANCEL | wxHELP), wxOK);
    EXPECT_TRUE(style & wxCENTRE);
    EXPECT_EQ(style & wxICON_MASK, wxICON_INFORMATION);
    EXPECT_EQ(dialog->GetParent(), nullptr);
    return wxID_OK;
  }

 private:
  const char* m_text;
  const char* m_caption;
};

TEST(MessageBoxes, HelpBoxShowsItsOwnCaption) {
  wxTEST_DIALOG(slq::showHelpBox("Nápověda k položce:\n\n Plocha [m2]",
                                 "Nápověda k položce"),
                ExpectPlainBox("Nápověda k položce:\n\n Plocha [m2]",
                               "Nápověda k položce"));
}

TEST(MessageBoxes, ErrorBoxHasTheDefaultCaption) {
  wxTEST_DIALOG(slq::showErrorBox("Nekompletní zadání!"),
                ExpectPlainBox("Nekompletní zadání!", "Message"));
  wxTEST_DIALOG(slq::showErrorBox(slq::utf8("Zvolené opatření HDV nebylo nalezeno.")),
                slq::test::ExpectMessage(
                    slq::utf8("Zvolené opatření HDV nebylo nalezeno.")));
}

void showUnexpectedBox() { wxMessageBox("stray box"); }
void failAnAssertion() { wxFAIL_MSG("deliberate"); }

TEST(Harness, UnexpectedModalDialogFailsTheTestInsteadOfHanging) {
  EXPECT_NONFATAL_FAILURE(showUnexpectedBox(), "unexpected modal dialog");
}

TEST(Harness, WxAssertionFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(failAnAssertion(), "deliberate");
}

// A log window would gather the toolkit's errors and show them in a box at
// the end of the run, after the safety net is gone, and hang it.
TEST(Harness, LogsGoToStandardErrorAndNeverIntoABox) {
  EXPECT_NE(dynamic_cast<wxLogStderr*>(wxLog::GetActiveTarget()), nullptr);
  wxLogError("a deliberate error, written to stderr");
  wxLog::FlushActive();  // a log window would show its box here
}

}  // namespace
