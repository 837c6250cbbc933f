/*
 * Builds a frame's help menu bar, with module help and a submenu of five panel items that use the
 * caller's ids. It also shows a help box from a HelpText pair through showHelpBox.
 */
#include "dimensioning/DimensioningHelp.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include "common/MessageBoxes.h"
#include "common/Text.h"

namespace slq {

HelpMenu createHelpMenu(wxFrame* frame, long moduleId, long partsId,
                        const std::array<long, 5>& panelIds) {
  HelpMenu m{};
  m.bar = new wxMenuBar();
  m.menu = new wxMenu();
  m.module = new wxMenuItem(m.menu, moduleId, translated("O modulu"),
                            wxEmptyString, wxITEM_NORMAL);
  m.menu->Append(m.module);
  m.parts = new wxMenu();
  // Item p gets panelIds[p] and the label "Panel p + 1", looked up through wxGetTranslation.
  for (size_t p = 0; p < panelIds.size(); ++p) {
    const wxString label = wxString::Format("Panel %zu", p + 1);
    m.panels[p] = new wxMenuItem(m.parts, panelIds[p], wxGetTranslation(label),
                                 wxEmptyString, wxITEM_NORMAL);
    m.parts->Append(m.panels[p]);
  }
  m.menu->Append(partsId, translated(u8"Dílčí části okna"), m.parts,
                 wxEmptyString);
  m.bar->Append(m.menu, translated(u8"Nápověda"));
  // From here on the frame owns the bar. The returned pointers only let the caller reach its
  // items.
  frame->SetMenuBar(m.bar);
  return m;
}

void showHelp(const HelpText& help) { showHelpBox(help.text, help.caption); }

}  // namespace slq
