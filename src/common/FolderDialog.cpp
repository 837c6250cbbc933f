/*
 * Creates a folder dialog with an empty start path and makes sure it is a child of its owner.
 */
#include "common/FolderDialog.h"

namespace slq {

wxDirDialog* createFolderDialog(wxWindow* owner, const wxString& message) {
  auto* dialog = new wxDirDialog(owner, message, wxEmptyString,
                                 wxDD_DEFAULT_STYLE, wxDefaultPosition,
                                 wxDefaultSize, "wxDirDialog");
  // When the toolkit gave the dialog another parent, or none, it is detached from that parent
  // before owner adopts it.
  if (wxWindow* chosen = dialog->GetParent(); chosen != owner) {
    if (chosen) chosen->RemoveChild(dialog);
    owner->AddChild(dialog);
  }
  dialog->SetName("wxDirDialog");
  return dialog;
}

}  // namespace slq
