// What only the second dimensioning window has: its panels framed by boxes,
// its controls and menus, and its rainfall grid as a new window shows it.
// What both windows share is in DimensioningInputTests.cpp.

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

#include "common/Text.h"
#include "dimensioning/Dimenzovani.h"
#include "gui/DimenzovaniDriver.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::dimenzovani;
using Texts = std::vector<std::string>;

// System colours are known only once the toolkit runs.
wxColour menuColour() { return wxSystemSettings::GetColour(wxSYS_COLOUR_MENU); }
wxColour workspaceColour() {
  return wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE);
}
// Fixed RGB values. wxColour equality compares each channel exactly, so even a one-unit change in
// a panel's colour fails the tests that use these.
const wxColour kGrey(208, 208, 208);
const wxColour kBlue(80, 140, 255);
const wxColour kGreen(100, 230, 155);

// Each test opens its own window with the same arguments as WindowFacts<Dimenzovani>::open and
// customSite, so every test starts from a window as the constructor leaves it.
class DimenzovaniInput : public slq::test::WindowTest {
 protected:
  // These are members rather than namespace constants because a namespace-scope const is set
  // during static initialisation, before the toolkit runs. Fixture members are read each time a
  // test's fixture is built.
  const wxColour kMenu = menuColour();
  const wxColour kWorkspace = workspaceColour();
  Dimenzovani* open() { return new Dimenzovani(nullptr, 1); }
};

// ---------------------------------------------------------------------------
// Construction

TEST_F(DimenzovaniInput, PanelsAreFramedByTheirBoxes) {
  // Each row of the table holds one frame's expected name, caption, geometry and background, and
  // one loop checks all the rows.
  Dimenzovani* w = open();
  struct Box {
    wxStaticBox* box;
    const char* name;
    const char* caption;
    wxPoint position;
    wxSize size;
    wxColour background;
  };
  // A box given an empty caption shows no title. The two result boxes carry captions, and their
  // colours match the number labels checked below.
  const Box boxes[] = {
      {w->StaticBox3, "ID_STATICBOX3", "", {1380, 675}, {260, 138}, kGreen},
      {w->StaticBox7, "ID_STATICBOX7", "", {10, 24}, {810, 50}, kMenu},
      {w->StaticBox5, "ID_STATICBOX5", "", {10, 75}, {810, 500}, kWorkspace},
      {w->StaticBox4, "ID_STATICBOX4", "Výsledky bez HDV", {290, 675},
       {510, 138}, kBlue},
      {w->StaticBox2, "ID_STATICBOX2", "Výsledky po přidání HDV", {850, 675},
       {510, 138}, kGreen},
      {w->StaticBox1, "ID_STATICBOX1", "", {830, 24}, {810, 551}, kGrey},
  };
  // SCOPED_TRACE tags any failure with the box's name. EXPECT rather than ASSERT lets one bad box
  // still leave the others checked.
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(b.box->GetName(), b.name);
    // Every frame belongs to the window itself, not to the scrolled row panel.
    EXPECT_EQ(b.box->GetParent(), w);
    // Captions with Czech diacritics go through slq::utf8 before comparing, as every accented text
    // in these tests does.
    EXPECT_EQ(b.box->GetLabel(), slq::utf8(b.caption));
    EXPECT_EQ(b.box->GetPosition(), b.position);
    EXPECT_EQ(b.box->GetSize(), b.size);
    EXPECT_EQ(b.box->GetBackgroundColour(), b.background);
  }
  // Font face and weight are checked on only one box each.
  EXPECT_EQ(w->StaticBox5->GetFont().GetFaceName(), "Arial");
  EXPECT_EQ(w->StaticBox4->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
  // The panel numbers, at the top right of their panels.
  struct Number {
    wxStaticText* label;
    const char* digit;
    wxPoint position;
    wxColour background;
  };
  // Each number sits inside the frame it labels and takes that frame's colour. For example, "3" at
  // (1616, 35) lies within StaticBox1, which spans x 830 to 1640 and y 24 to 575, so its
  // background is kGrey. Likewise "4" at (777, 685) lies within StaticBox4's x 290 to 800, so it
  // is kBlue.
  const Number numbers[] = {
      {w->StaticText61, "1", {796, 35}, kMenu},
      {w->StaticText60, "2", {796, 86}, kWorkspace},
      {w->StaticText63, "3", {1616, 35}, kGrey},
      {w->StaticText64, "4", {777, 685}, kBlue},
      {w->StaticText62, "5", {1337, 685}, kGreen},
  };
  // All five numbers share one font: 18 point, bold.
  for (const Number& n : numbers) {
    SCOPED_TRACE(n.digit);
    EXPECT_EQ(n.label->GetLabel(), n.digit);
    EXPECT_EQ(n.label->GetPosition(), n.position);
    EXPECT_EQ(n.label->GetBackgroundColour(), n.background);
    EXPECT_EQ(n.label->GetFont().GetPointSize(), 18);
    EXPECT_EQ(n.label->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
  }
}

// Control names are checked as they stand, and they often differ from the member's number. For
// example, Plocha_1 carries "ID_TEXTCTRL16" and Choice1 carries "ID_CHOICE33".
TEST_F(DimenzovaniInput, ControlsStandAtTheirPlaces) {
  Dimenzovani* w = open();
  struct Place {
    wxWindow* control;
    const char* name;
    wxWindow* parent;
    wxPoint position;
    wxSize size;  // wxDefaultSize: natural
  };
  // Area-row controls are children of the scrolled panel, so their positions are relative to it.
  // Row n stands at y = 30·(n−1): row 15 at 420, far below the panel's 240-pixel height, reachable
  // only by scrolling.
  wxWindow* rows = w->ScrolledWindow1;
  const wxSize natural = wxDefaultSize;
  // A sample of the controls, such as rows 1, 2, 3 and 15 rather than every row, chosen to pin the
  // layout of each panel.
  const Place places[] = {
      // Panel 1 and the total area.
      {w->StaticText18, "ID_STATICTEXT18", w, {60, 45}, natural},
      {w->Choice1, "ID_CHOICE33", w, {445, 40}, {305, 24}},
      {w->StaticText21, "ID_STATICTEXT21", w, {60, 100}, natural},
      {w->TextCtrl1, "ID_TEXTCTRL1", w, {610, 95}, {140, 25}},
      {w->Button1, "ID_BUTTON1", w, {17, 95}, {25, 25}},
      {w->Button11, "ID_BUTTON11", w, {75, 395}, {125, 25}},
      {w->Button9, "ID_BUTTON9", w, {215, 395}, {125, 25}},
      // Area rows.
      {w->ScrolledWindow1, "ID_SCROLLEDWINDOW1", w, {70, 150}, {740, 240}},
      {w->Plocha_1, "ID_TEXTCTRL16", rows, {5, 0}, {90, 25}},
      {w->Plocha_2, "ID_TEXTCTRL2", rows, {5, 30}, {90, 25}},
      {w->Plocha_15, "ID_TEXTCTRL22", rows, {5, 420}, {90, 25}},
      {w->Kategorie_1, "ID_CHOICE4", rows, {110, 0}, {475, 25}},
      {w->Kategorie_2, "ID_CHOICE1", rows, {110, 30}, {475, 25}},
      {w->Kategorie_3, "ID_CHOICE6", rows, {110, 60}, {475, 25}},
      {w->Kategorie_15, "ID_CHOICE18", rows, {110, 420}, {475, 25}},
      {w->Sklon_1, "ID_CHOICE5", rows, {605, 0}, {75, 25}},
      {w->Sklon_2, "ID_CHOICE19", rows, {605, 30}, {75, 25}},
      {w->Sklon_15, "ID_CHOICE32", rows, {605, 420}, {75, 25}},
      {w->Button2, "ID_BUTTON2", w, {17, 240}, {25, 25}},
      {w->StaticText11, "ID_STATICTEXT11", w, {16, 75}, natural},
      {w->StaticText12, "ID_STATICTEXT12", w, {75, 125}, natural},
      {w->StaticText13, "ID_STATICTEXT13", w, {180, 125}, natural},
      {w->StaticText14, "ID_STATICTEXT14", w, {675, 125}, natural},
      // Rainfall.
      {w->StaticText6, "ID_STATICTEXT6", w, {60, 430}, natural},
      {w->Choice3, "ID_CHOICE3", w, {610, 425}, {140, 25}},
      {w->Button12, "ID_BUTTON12", w, {17, 425}, {25, 25}},
      {w->StaticText9, "ID_STATICTEXT9", w, {28, 471}, natural},
      {w->Grid2, "ID_GRID2", w, {28, 495}, {772, 40}},
      {w->TextCtrl32, "ID_TEXTCTRL47", w, {760, 468}, {40, 25}},
      {w->CheckBox1, "ID_CHECKBOX1", w, {530, 471}, natural},
      {w->Button8, "ID_BUTTON8", w, {500, 468}, {25, 25}},
      {w->StaticText58, "ID_STATICTEXT58", w, {802, 471}, natural},
      // Measures.
      {w->StaticText59, "ID_STATICTEXT59", w, {866, 26}, natural},
      {w->CheckListBox1, "ID_CHECKLISTBOX1", w, {866, 45}, {350, 150}},
      {w->StaticText19, "ID_STATICTEXT19", w, {1252, 26}, natural},
      {w->CheckListBox2, "ID_CHECKLISTBOX2", w, {1252, 45}, {350, 150}},
      {w->StaticText2, "ID_STATICTEXT2", w, {886, 225}, natural},
      {w->TextCtrl2, "ID_TEXTCTRL23", w, {1006, 245}, {75, 25}},
      {w->TextCtrl7, "ID_TEXTCTRL28", w, {1006, 540}, {75, 25}},
      {w->TextCtrl36, "ID_TEXTCTRL51", w, {1257, 380}, {75, 25}},
      {w->StaticText41, "ID_STATICTEXT41", w, {1137, 470}, natural},
      {w->TextCtrl25, "ID_TEXTCTRL40", w, {1508, 370}, {75, 25}},
      {w->StaticText51, "ID_STATICTEXT51", w, {1388, 385}, natural},
      {w->TextCtrl28, "ID_TEXTCTRL43", w, {1508, 545}, {75, 25}},
      // Results and costs.
      {w->Button13, "ID_BUTTON13", w, {552, 600}, {550, 50}},
      {w->TextCtrl10, "ID_TEXTCTRL10", w, {630, 690}, {140, 25}},
      {w->TextCtrl21, "ID_TEXTCTRL36", w, {630, 720}, {140, 25}},
      {w->TextCtrl12, "ID_TEXTCTRL12", w, {630, 780}, {140, 25}},
      {w->TextCtrl31, "ID_TEXTCTRL46", w, {1190, 720}, {140, 25}},
      {w->TextCtrl29, "ID_TEXTCTRL44", w, {1190, 780}, {140, 25}},
      {w->TextCtrl30, "ID_TEXTCTRL45", w, {1480, 720}, {115, 25}},
      {w->TextCtrl33, "ID_TEXTCTRL48", w, {1480, 780}, {115, 25}},
      {w->StaticText23, "ID_STATICTEXT23", w, {310, 695}, natural},
      {w->StaticText15, "ID_STATICTEXT15", w, {870, 785}, natural},
      {w->StaticText43, "ID_STATICTEXT43", w, {1430, 695}, natural},
      {w->StaticText65, "ID_STATICTEXT65", w, {1600, 785}, natural},
      {w->Button3, "ID_BUTTON3", w, {812, 690}, {25, 25}},
      {w->Button7, "ID_BUTTON7", w, {1390, 690}, {25, 25}},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(p.control->GetName(), p.name);
    EXPECT_EQ(p.control->GetParent(), p.parent);
    EXPECT_EQ(p.control->GetPosition(), p.position);
    // Controls left at their natural size are checked only for position, since their size depends
    // on the label text and the platform's font.
    if (p.size != wxDefaultSize) {
      EXPECT_EQ(p.control->GetSize(), p.size);
    }
  }
  // 1 total area, 15 rows, 22 sizes, 11 results, 1 percentage.
  EXPECT_EQ(allTextFields(w).size(), 50u);
  // The large calculation button, and a sample of labels whose backgrounds must match the frame or
  // panel they sit on. StaticText25 and StaticText67 appear only here.
  EXPECT_EQ(w->Button13->GetFont().GetPointSize(), 14);
  EXPECT_EQ(w->Button13->GetFont().GetFaceName(), "Arial");
  EXPECT_EQ(w->StaticText23->GetBackgroundColour(), kBlue);
  EXPECT_EQ(w->StaticText25->GetBackgroundColour(), kGreen);
  EXPECT_EQ(w->StaticText67->GetBackgroundColour(), kGreen);
  EXPECT_EQ(w->StaticText18->GetBackgroundColour(), kMenu);
  EXPECT_EQ(w->StaticText12->GetBackgroundColour(), kWorkspace);
  EXPECT_EQ(w->StaticText2->GetBackgroundColour(), kGrey);
  EXPECT_EQ(w->ScrolledWindow1->GetBackgroundColour(), kWorkspace);
}

// The grid is disabled until a station is chosen. Its depth cells are empty, and columns 0 and 9
// hold read-only placeholders. That is why depthColumns skips 0 and 9, leaving 17 of the 19
// columns.
TEST_F(DimenzovaniInput, StartsWithAnEmptyDisabledRainfallGrid) {
  Dimenzovani* w = open();
  EXPECT_EQ(w->Choice3->GetFont().GetPointSize(), 8);
  EXPECT_FALSE(w->Grid2->IsEnabled());
  EXPECT_EQ(depths(w), Texts(17, ""));
  EXPECT_EQ(w->Grid2->GetCellValue(0, 0), "   ---");
  EXPECT_EQ(w->Grid2->GetCellValue(0, 9), "   ---");
  EXPECT_TRUE(w->Grid2->IsReadOnly(0, 0));
  EXPECT_TRUE(w->Grid2->IsReadOnly(0, 9));
  // Column 3 stays editable; it is the cell designDepth reads.
  EXPECT_FALSE(w->Grid2->IsReadOnly(0, 3));
  EXPECT_EQ(w->StaticText9->GetLabel(),
            slq::utf8("Návrhové úhrny srážek (p = 0,2)"));
  // The depths are read back into row 1 of this matrix.
  EXPECT_EQ(w->mat_obem_srazky.n_rows, 5u);
  EXPECT_EQ(w->mat_obem_srazky.n_cols, 17u);
}

// The menu bar has a single help menu with two entries: "O modulu" and a submenu with one entry
// per numbered panel.
TEST_F(DimenzovaniInput, MenusHoldTheHelpEntries) {
  Dimenzovani* w = open();
  ASSERT_EQ(w->MenuBar1->GetMenuCount(), 1u);
  EXPECT_EQ(w->MenuBar1->GetMenu(0), w->Menu1);
  EXPECT_EQ(w->MenuBar1->GetMenuLabelText(0), slq::utf8("Nápověda"));
  ASSERT_EQ(w->Menu1->GetMenuItemCount(), 2u);
  EXPECT_EQ(w->Menu1->FindItemByPosition(0), w->MenuItem1);
  EXPECT_EQ(w->MenuItem1->GetItemLabelText(), "O modulu");
  // The second entry is a submenu holder. Its submenu is compared with MenuItem7, so MenuItem7 is
  // a wxMenu despite its name, and the loop below walks its items.
  wxMenuItem* parts = w->Menu1->FindItemByPosition(1);
  EXPECT_EQ(parts->GetSubMenu(), w->MenuItem7);
  EXPECT_EQ(parts->GetItemLabelText(), slq::utf8("Dílčí části okna"));
  const wxMenuItem* panels[] = {w->MenuItem2, w->MenuItem3, w->MenuItem4,
                                w->MenuItem5, w->MenuItem6};
  ASSERT_EQ(w->MenuItem7->GetMenuItemCount(), 5u);
  // Labels run "Panel 1" to "Panel 5", matching the digits checked in PanelsAreFramedByTheirBoxes.
  for (int p = 0; p < 5; ++p) {
    EXPECT_EQ(w->MenuItem7->FindItemByPosition(p), panels[p]);
    EXPECT_EQ(panels[p]->GetItemLabelText(), wxString::Format("Panel %d", p + 1));
    // Panel entries carry no status-bar help and cannot be ticked; they are plain command items.
    EXPECT_EQ(panels[p]->GetHelp(), "");
    EXPECT_FALSE(panels[p]->IsCheckable());
  }
}

}  // namespace
