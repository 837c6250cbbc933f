#include "support/Dialogs.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/utils.h>

namespace slq::test {

ExpectMessage::ExpectMessage(const wxString& text, const wxString& caption)
    : m_text(text), m_caption(caption) {
  m_description = "message box \"" + text + "\"";
}

int ExpectMessage::OnInvoked(wxMessageDialog* dialog) const {
  EXPECT_EQ(dialog->GetMessage().utf8_string(), m_text.utf8_string());
  EXPECT_EQ(dialog->GetCaption().utf8_string(), m_caption.utf8_string());
  EXPECT_EQ(dialog->GetMessageDialogStyle() & (wxYES_NO | wxCANCEL), 0);
  return wxID_OK;
}

ExpectFolderDialog::ExpectFolderDialog(bool confirmed, const wxString& path)
    : m_confirmed(confirmed), m_path(path) {
  m_description = confirmed ? "confirmed folder dialog" : "cancelled folder dialog";
}

ExpectFolderDialog ExpectFolderDialog::confirm(const wxString& path) {
  return ExpectFolderDialog(true, path);
}

ExpectFolderDialog ExpectFolderDialog::cancel() {
  return ExpectFolderDialog(false, wxString());
}

int ExpectFolderDialog::OnInvoked(wxDirDialog* dialog) const {
  if (!m_confirmed) return wxID_CANCEL;
  // The native chooser never appears, so set what GetPath() will report.
  dialog->wxDirDialogBase::SetPath(m_path);
  return wxID_OK;
}

ExpectFileDialog::ExpectFileDialog(long kind, bool confirmed,
                                   const wxString& path)
    : m_kind(kind), m_confirmed(confirmed), m_path(path) {
  m_description = wxString(kind == wxFD_SAVE ? "save" : "open") +
                  (confirmed ? " dialog confirmed with " + path
                             : wxString(" dialog cancelled"));
}

ExpectFileDialog ExpectFileDialog::confirm(long kind, const wxString& path) {
  return ExpectFileDialog(kind, true, path);
}

ExpectFileDialog ExpectFileDialog::cancel(long kind) {
  return ExpectFileDialog(kind, false, wxString());
}

void choosePath(wxFileDialog* dialog, const wxString& path) {
  // GTK's chooser reads its folder in the background and can only select a
  // file once it lists it; a file written after the folder was read shows
  // up later still. So the path is set again until the chooser reports it.
  for (int attempt = 0; attempt < 100 && dialog->GetPath() != path;
       ++attempt) {
    dialog->SetPath(path);
    for (int i = 0; i < 50 && dialog->GetPath() != path; ++i) {
      wxTheApp->Yield(true);
      wxMilliSleep(2);
    }
  }
  EXPECT_EQ(dialog->GetPath().utf8_string(), path.utf8_string());
}

int ExpectFileDialog::OnInvoked(wxFileDialog* dialog) const {
  EXPECT_EQ(dialog->GetWindowStyle() & (wxFD_OPEN | wxFD_SAVE), m_kind);
  if (!m_confirmed) return wxID_CANCEL;
  choosePath(dialog, m_path);
  return wxID_OK;
}

}  // namespace slq::test
