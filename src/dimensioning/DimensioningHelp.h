#pragma once
// The help of a dimensioning window: its help menu and its help boxes.

#include <array>

class wxFrame;
class wxMenu;
class wxMenuBar;
class wxMenuItem;

namespace slq {

// "Nápověda" with "O modulu" and the submenu "Dílčí části okna" of
// "Panel 1" to "Panel 5".
struct HelpMenu {
  wxMenuBar* bar;
  wxMenu* menu;
  wxMenuItem* module;
  wxMenu* parts;
  std::array<wxMenuItem*, 5> panels;
};
// Builds the menu bar and gives it to `frame`.
HelpMenu createHelpMenu(wxFrame* frame, long moduleId, long partsId,
                        const std::array<long, 5>& panelIds);

// A help box: its text and caption, UTF-8 literals shown through the
// translation lookup.
struct HelpText {
  const char* text;
  const char* caption;
};
void showHelp(const HelpText& help);

}  // namespace slq
