#include "common/DocumentOpener.h"

#include <utility>

#include <wx/utils.h>

namespace slq {
namespace {

// xdg-open receives the path as one argument: no shell sees it.
void launchWithDesktop(const wxString& path) {
  wxLaunchDefaultApplication(path);
}

DocumentLauncher& currentLauncher() {
  static DocumentLauncher launcher = launchWithDesktop;
  return launcher;
}

}  // namespace

void openDocument(const wxString& path) { currentLauncher()(path); }

DocumentLauncher replaceDocumentLauncher(DocumentLauncher launcher) {
  return std::exchange(currentLauncher(), std::move(launcher));
}

}  // namespace slq
