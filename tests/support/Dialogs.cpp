#include "support/Dialogs.h"

#include <gtk/gtk.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/utils.h>

#include "common/FileChoice.h"
#include "support/FileNames.h"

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
                                   const std::string& bytes)
    : m_kind(kind), m_confirmed(confirmed), m_path(bytes) {
  m_description = wxString(kind == wxFD_SAVE ? "save" : "open") +
                  (confirmed ? " dialog confirmed with " +
                                   pathFromBytes(bytes)
                             : wxString(" dialog cancelled"));
}

ExpectFileDialog ExpectFileDialog::confirm(long kind,
                                           const std::string& bytes) {
  return ExpectFileDialog(kind, true, bytes);
}

ExpectFileDialog ExpectFileDialog::cancel(long kind) {
  return ExpectFileDialog(kind, false, {});
}

namespace {

// Sets the path in GTK's own chooser, which holds it as bytes. A save
// chooser takes the name as typed text and the folder apart; an open
// chooser selects the file.
void setChooserPath(wxFileDialog* dialog, const std::string& bytes) {
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog->GetHandle());
  if (!(dialog->GetWindowStyle() & wxFD_SAVE)) {
    gtk_file_chooser_set_filename(chooser, bytes.c_str());
    return;
  }
  const std::size_t slash = bytes.rfind('/');
  gtk_file_chooser_set_current_folder(chooser,
                                      bytes.substr(0, slash).c_str());
  gtk_file_chooser_set_current_name(chooser,
                                    bytes.substr(slash + 1).c_str());
}

}  // namespace

void choosePath(wxFileDialog* dialog, const std::string& bytes) {
  // GTK's chooser reads its folder in the background and can only select a
  // file once it lists it; a file written after the folder was read shows
  // up later still. So the path is set again until the chooser reports it.
  for (int attempt = 0;
       attempt < 100 && slq::chosenFileBytes(*dialog) != bytes; ++attempt) {
    setChooserPath(dialog, bytes);
    for (int i = 0; i < 50 && slq::chosenFileBytes(*dialog) != bytes; ++i) {
      wxTheApp->Yield(true);
      wxMilliSleep(2);
    }
  }
  EXPECT_EQ(slq::chosenFileBytes(*dialog), bytes);
}

int ExpectFileDialog::OnInvoked(wxFileDialog* dialog) const {
  EXPECT_EQ(dialog->GetWindowStyle() & (wxFD_OPEN | wxFD_SAVE), m_kind);
  if (!m_confirmed) return wxID_CANCEL;
  choosePath(dialog, m_path);
  return wxID_OK;
}

}  // namespace slq::test
