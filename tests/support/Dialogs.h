#pragma once
// Expectations for the modal boxes a test provokes, used inside
// wxTEST_DIALOG(code, expectation...). Any box a test does not expect fails it.

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

namespace slq::test {

// A message box with exactly this text and caption, answered with OK.
class ExpectMessage
    : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
 public:
  explicit ExpectMessage(const wxString& text,
                         const wxString& caption = "Message");

 protected:
  int OnInvoked(wxMessageDialog* dialog) const override;

 private:
  wxString m_text;
  wxString m_caption;
};

// Any message box, answered with OK; for tests that drive many steps.
class AcceptAnyMessage
    : public wxExpectModalBase<wxMessageDialog, AcceptAnyMessage> {
 protected:
  int OnInvoked(wxMessageDialog*) const override { return wxID_OK; }
};

// A folder dialog, confirmed with `path` or cancelled.
class ExpectFolderDialog
    : public wxExpectModalBase<wxDirDialog, ExpectFolderDialog> {
 public:
  static ExpectFolderDialog confirm(const wxString& path);
  static ExpectFolderDialog cancel();

 protected:
  int OnInvoked(wxDirDialog* dialog) const override;

 private:
  ExpectFolderDialog(bool confirmed, const wxString& path);
  bool m_confirmed;
  wxString m_path;
};

// Chooses the file whose path is `bytes` in a file dialog, as the user
// would. GTK's chooser takes a path on its own time, so this waits until
// the dialog reports it.
void choosePath(wxFileDialog* dialog, const std::string& bytes);

// An open or a save dialog, confirmed with the path `bytes` (UTF-8 for a
// name that is) or cancelled.
class ExpectFileDialog
    : public wxExpectModalBase<wxFileDialog, ExpectFileDialog> {
 public:
  // `kind` is wxFD_OPEN or wxFD_SAVE.
  static ExpectFileDialog confirm(long kind, const std::string& bytes);
  static ExpectFileDialog cancel(long kind);

 protected:
  int OnInvoked(wxFileDialog* dialog) const override;

 private:
  ExpectFileDialog(long kind, bool confirmed, const std::string& bytes);
  long m_kind;
  bool m_confirmed;
  std::string m_path;
};

}  // namespace slq::test
