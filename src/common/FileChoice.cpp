/*
 * Reads the chosen path straight from the GTK chooser behind a wx file dialog, keeping its bytes
 * unchanged.
 */
#include "common/FileChoice.h"

#include <gtk/gtk.h>
#include <wx/filedlg.h>

namespace slq {

std::string chosenFileBytes(const wxFileDialog& dialog) {
  gchar* name =
      gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog.GetHandle()));
  if (!name) return {};
  std::string bytes(name);
  g_free(name);
  return bytes;
}

}  // namespace slq
