// The second dimensioning window's construction and site input: the frame,
// its panels and controls, the reference tables, the area rows, the
// development type with its split and its "Kontrola" boxes, driven through
// the real controls.

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/testing.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/Text.h"
#include "dimensioning/Dimenzovani.h"
#include "gui/DimenzovaniDriver.h"
#include "support/Dialogs.h"
#include "support/ScrollBars.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::dimenzovani;
using slq::test::ExpectMessage;
using Texts = std::vector<std::string>;

// System colours are known only once the toolkit runs.
wxColour menuColour() { return wxSystemSettings::GetColour(wxSYS_COLOUR_MENU); }
wxColour workspaceColour() {
  return wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE);
}
const wxColour kGrey(208, 208, 208);
const wxColour kBlue(80, 140, 255);
const wxColour kGreen(100, 230, 155);

class DimenzovaniInput : public slq::test::WindowTest {
 protected:
  const wxColour kMenu = menuColour();
  const wxColour kWorkspace = workspaceColour();
  Dimenzovani* open() { return new Dimenzovani(nullptr, 1); }

  static Texts rows1to7(Dimenzovani* w) {
    Texts texts;
    for (int r = 0; r < 7; ++r) texts.push_back(textOf(areaFields(w)[r]));
    return texts;
  }

  // Types a total and answers the boxes of the split, keeping their texts.
  static Texts typeTotal(Dimenzovani* w, const char* total) {
    Texts shown;
    wxTEST_DIALOG(type(w->TextCtrl1, total), RecordMessage(&shown).Optional(),
                  RecordMessage(&shown).Optional());
    return shown;
  }
};

// ---------------------------------------------------------------------------
// Construction

TEST_F(DimenzovaniInput, OpensHiddenAtItsPlaceWithItsSize) {
  Dimenzovani* w = open();
  EXPECT_FALSE(w->IsShown());
  EXPECT_EQ(w->GetParent(), nullptr);
  EXPECT_EQ(w->GetTitle(), slq::utf8("Dimenzování opatření HDV"));
  EXPECT_EQ(w->GetClientSize(), wxSize(1650, 900));
  EXPECT_EQ(w->GetPosition(), wxPoint(20, 20));
  EXPECT_EQ(w->GetBackgroundColour(),
            wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION));
  EXPECT_EQ(w->GetWindowStyleFlag() & wxDEFAULT_FRAME_STYLE,
            long(wxDEFAULT_FRAME_STYLE));
  EXPECT_NE(w->GetId(), 1);  // the id passed in is not used
  EXPECT_EQ(w->GetName(), "wxID_ANY");
  EXPECT_EQ(w->GetMenuBar(), w->MenuBar1);
  EXPECT_EQ(w->GetStatusBar(), w->StatusBar1);
  EXPECT_EQ(w->StatusBar1->GetFieldsCount(), 1);
  EXPECT_EQ(w->StatusBar1->GetStatusText(), "");
  EXPECT_EQ(w->StatusBar1->GetName(), "ID_STATUSBAR1");
}

TEST_F(DimenzovaniInput, PanelsAreFramedByTheirBoxes) {
  Dimenzovani* w = open();
  struct Box {
    wxStaticBox* box;
    const char* name;
    const char* caption;
    wxPoint position;
    wxSize size;
    wxColour background;
  };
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
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(b.box->GetName(), b.name);
    EXPECT_EQ(b.box->GetParent(), w);
    EXPECT_EQ(b.box->GetLabel(), slq::utf8(b.caption));
    EXPECT_EQ(b.box->GetPosition(), b.position);
    EXPECT_EQ(b.box->GetSize(), b.size);
    EXPECT_EQ(b.box->GetBackgroundColour(), b.background);
  }
  EXPECT_EQ(w->StaticBox5->GetFont().GetFaceName(), "Arial");
  EXPECT_EQ(w->StaticBox4->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
  // The panel numbers, at the top right of their panels.
  struct Number {
    wxStaticText* label;
    const char* digit;
    wxPoint position;
    wxColour background;
  };
  const Number numbers[] = {
      {w->StaticText61, "1", {796, 35}, kMenu},
      {w->StaticText60, "2", {796, 86}, kWorkspace},
      {w->StaticText63, "3", {1616, 35}, kGrey},
      {w->StaticText64, "4", {777, 685}, kBlue},
      {w->StaticText62, "5", {1337, 685}, kGreen},
  };
  for (const Number& n : numbers) {
    SCOPED_TRACE(n.digit);
    EXPECT_EQ(n.label->GetLabel(), n.digit);
    EXPECT_EQ(n.label->GetPosition(), n.position);
    EXPECT_EQ(n.label->GetBackgroundColour(), n.background);
    EXPECT_EQ(n.label->GetFont().GetPointSize(), 18);
    EXPECT_EQ(n.label->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
  }
}

TEST_F(DimenzovaniInput, ControlsStandAtTheirPlaces) {
  Dimenzovani* w = open();
  struct Place {
    wxWindow* control;
    const char* name;
    wxWindow* parent;
    wxPoint position;
    wxSize size;  // wxDefaultSize: natural
  };
  wxWindow* rows = w->ScrolledWindow1;
  const wxSize natural = wxDefaultSize;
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
    if (p.size != wxDefaultSize) {
      EXPECT_EQ(p.control->GetSize(), p.size);
    }
  }
  // 1 total area, 15 rows, 22 sizes, 11 results, 1 percentage.
  EXPECT_EQ(allTextFields(w).size(), 50u);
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

TEST_F(DimenzovaniInput, TheAreaRowsScrollVerticallyWithAVisibleBar) {
  Dimenzovani* w = open();
  int unitX = 0;
  int unitY = 0;
  w->ScrolledWindow1->GetScrollPixelsPerUnit(&unitX, &unitY);
  EXPECT_EQ(unitX, 2);
  EXPECT_EQ(unitY, 2);
  // 15 rows of 30 pixels: eight show at a time.
  EXPECT_EQ(w->ScrolledWindow1->GetVirtualSize().GetHeight(), 475);
  w->Show();
  slq::test::flushEvents();
  w->Update();
  const slq::test::ScrollBarLook look =
      slq::test::scrollBarsOf(w->ScrolledWindow1);
  EXPECT_FALSE(look.overlay);
  EXPECT_TRUE(look.verticalShown);
  EXPECT_GT(look.verticalWidth, 0);
}

TEST_F(DimenzovaniInput, StartsInTheInitialStateWithNothingChosen) {
  Dimenzovani* w = open();
  // Panel 1 and the total area.
  ASSERT_EQ(w->Choice1->GetCount(), 6u);
  EXPECT_EQ(w->Choice1->GetSelection(), 5);
  EXPECT_EQ(w->Choice1->GetString(0), slq::utf8("Bytové domy"));
  EXPECT_EQ(w->Choice1->GetString(4), slq::utf8("Rekreace a sport"));
  EXPECT_EQ(w->Choice1->GetString(5), slq::utf8("Vlastní"));
  EXPECT_EQ(textOf(w->TextCtrl1), "[m2]");
  EXPECT_FALSE(w->TextCtrl1->IsEnabled());
  EXPECT_TRUE(w->Button9->IsEnabled());
  EXPECT_TRUE(w->Button11->IsEnabled());
  // Area rows.
  for (int r = 0; r < 15; ++r) {
    SCOPED_TRACE(r + 1);
    EXPECT_EQ(textOf(areaFields(w)[r]), "---");
    EXPECT_TRUE(areaFields(w)[r]->IsEnabled());
    EXPECT_TRUE(categoryChoices(w)[r]->IsEnabled());
    EXPECT_EQ(categoryChoices(w)[r]->GetCount(), 12u);
    EXPECT_EQ(categoryChoices(w)[r]->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(slopeChoices(w)[r]->GetCount(), 3u);
    EXPECT_EQ(slopeChoices(w)[r]->GetSelection(), wxNOT_FOUND);
    EXPECT_TRUE(w->Nahrady[r].empty());
  }
  EXPECT_EQ(w->Kategorie_9->GetString(8),
            slq::utf8("Zeleň - smíšená, zahrady, uliční zeleň"));
  EXPECT_EQ(w->Sklon_4->GetString(1), "1 - 5 %");
  EXPECT_EQ(w->CheckListBox2->GetCount(), 0u);
  // Rainfall.
  ASSERT_EQ(w->Choice3->GetCount(), 23u);
  EXPECT_EQ(w->Choice3->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(w->Choice3->GetString(0), slq::utf8("Místní údaje"));
  EXPECT_EQ(w->Choice3->GetString(22),
            slq::utf8("Horské lokality nad 650 m n.m."));
  EXPECT_EQ(w->Choice3->GetFont().GetPointSize(), 8);
  EXPECT_FALSE(w->Grid2->IsEnabled());
  EXPECT_EQ(depths(w), Texts(17, ""));
  EXPECT_EQ(w->Grid2->GetCellValue(0, 0), "   ---");
  EXPECT_EQ(w->Grid2->GetCellValue(0, 9), "   ---");
  EXPECT_TRUE(w->Grid2->IsReadOnly(0, 0));
  EXPECT_TRUE(w->Grid2->IsReadOnly(0, 9));
  EXPECT_FALSE(w->Grid2->IsReadOnly(0, 3));
  EXPECT_EQ(w->StaticText9->GetLabel(),
            slq::utf8("Návrhové úhrny srážek (p = 0,2)"));
  EXPECT_FALSE(w->CheckBox1->IsChecked());
  EXPECT_EQ(w->CheckBox1->GetLabel(),
            slq::utf8("Zahrnout klimatickou změnu:"));
  EXPECT_FALSE(w->TextCtrl32->IsShown());
  EXPECT_EQ(textOf(w->TextCtrl32), "15");
  EXPECT_FALSE(w->StaticText58->IsShown());
  // Measures.
  ASSERT_EQ(w->CheckListBox1->GetCount(), 17u);
  EXPECT_EQ(w->CheckListBox1->GetString(7),
            slq::utf8("Soustředné povrchové vsakování"));
  EXPECT_EQ(w->CheckListBox1->GetString(9), slq::utf8("Vsakovací šachta"));
  EXPECT_EQ(w->CheckListBox1->GetString(12),
            slq::utf8("Tůň / mokřad v urbanizované krajině"));
  for (unsigned i = 0; i < 17; ++i)
    EXPECT_FALSE(w->CheckListBox1->IsChecked(i));
  // Results.
  for (wxTextCtrl* field : resultFields(w)) {
    EXPECT_EQ(textOf(field), "-") << field->GetName();
    EXPECT_TRUE(field->IsEnabled());
    EXPECT_TRUE(field->IsEditable());
  }
}

TEST_F(DimenzovaniInput, ReferenceTablesAreTheWindowsOwn) {
  Dimenzovani* w = open();
  EXPECT_EQ(w->soucinitel_odtoku.n_rows, 12u);
  EXPECT_EQ(w->soucinitel_odtoku.n_cols, 3u);
  EXPECT_EQ(w->soucinitel_odtoku(11, 0), 1.0);
  EXPECT_EQ(w->helsinki_green_factor(9), 2.2);
  EXPECT_EQ(w->Uhrn_Srazek_Mat.n_rows, 22u);
  EXPECT_EQ(w->Uhrn_Srazek_Mat(0, 2), 16.5);
  EXPECT_EQ(w->Uhrn_Srazek_Mat(21, 16), 178.8);
  EXPECT_EQ(w->mat_Naplo(5, 4), 7.0);
  EXPECT_EQ(w->LimKMZI(1, 0), 1.1);
  EXPECT_EQ(w->mat_HDV.n_rows, 20u);
  EXPECT_EQ(w->mat_HDV.n_cols, 6u);
  // The KMZI factor of the last row is this window's own.
  EXPECT_EQ(w->mat_HDV(19, 5), 0.8);
  EXPECT_EQ(w->mat_HDV(18, 5), 0.7);
  EXPECT_EQ(w->mat_HDV(17, 3), 0.4);
  EXPECT_EQ(arma::accu(arma::abs(w->mat_HDV.cols(0, 1))), 0.0);
  EXPECT_EQ(w->mat_ceny(11, 2), 16700.0);
  EXPECT_EQ(w->poradi_opatreni.n_elem, 17u);
  EXPECT_EQ(w->poradi_opatreni(16), 17.0);
  // Working matrices have their sizes; the placement builds the others.
  EXPECT_EQ(w->mat_Ared.n_rows, 15u);
  EXPECT_EQ(w->mat_Ared.n_cols, 8u);
  EXPECT_EQ(w->mat_Ared_HDV.n_rows, 15u);
  EXPECT_EQ(w->mat_obem_srazky.n_rows, 5u);
  EXPECT_EQ(w->mat_obem_srazky.n_cols, 17u);
  EXPECT_EQ(w->submat_HDV.n_elem, 0u);
  EXPECT_EQ(w->submat_Nahrady.n_elem, 0u);
  // Every window has its own copy.
  w->mat_Naplo(0, 0) = 99;
  EXPECT_EQ(open()->mat_Naplo(0, 0), 18.0);
}

TEST_F(DimenzovaniInput, MenusHoldTheHelpEntries) {
  Dimenzovani* w = open();
  ASSERT_EQ(w->MenuBar1->GetMenuCount(), 1u);
  EXPECT_EQ(w->MenuBar1->GetMenu(0), w->Menu1);
  EXPECT_EQ(w->MenuBar1->GetMenuLabelText(0), slq::utf8("Nápověda"));
  ASSERT_EQ(w->Menu1->GetMenuItemCount(), 2u);
  EXPECT_EQ(w->Menu1->FindItemByPosition(0), w->MenuItem1);
  EXPECT_EQ(w->MenuItem1->GetItemLabelText(), "O modulu");
  wxMenuItem* parts = w->Menu1->FindItemByPosition(1);
  EXPECT_EQ(parts->GetSubMenu(), w->MenuItem7);
  EXPECT_EQ(parts->GetItemLabelText(), slq::utf8("Dílčí části okna"));
  const wxMenuItem* panels[] = {w->MenuItem2, w->MenuItem3, w->MenuItem4,
                                w->MenuItem5, w->MenuItem6};
  ASSERT_EQ(w->MenuItem7->GetMenuItemCount(), 5u);
  for (int p = 0; p < 5; ++p) {
    EXPECT_EQ(w->MenuItem7->FindItemByPosition(p), panels[p]);
    EXPECT_EQ(panels[p]->GetItemLabelText(), wxString::Format("Panel %d", p + 1));
    EXPECT_EQ(panels[p]->GetHelp(), "");
    EXPECT_FALSE(panels[p]->IsCheckable());
  }
}

TEST_F(DimenzovaniInput, TwoWindowsKeepTheirInputsApart) {
  Dimenzovani* first = open();
  Dimenzovani* second = open();
  chooseType(first, 1);
  typeTotal(first, "250");
  choose(first->Choice3, 1);
  type(second->Plocha_9, "40");

  EXPECT_EQ(rows1to7(first), (Texts{"25", "45", "3", "133", "30", "0", "15"}));
  EXPECT_EQ(first->Grid2->GetCellValue(0, 3), "16.5");
  EXPECT_EQ(rows1to7(second), Texts(7, "---"));
  EXPECT_EQ(textOf(second->TextCtrl1), "40");
  EXPECT_EQ(second->Grid2->GetCellValue(0, 3), "");
  EXPECT_EQ(second->Choice1->GetSelection(), 5);
  EXPECT_EQ(second->CheckListBox2->GetCount(), 0u);

  first->Destroy();
  slq::test::flushEvents();
  type(second->Plocha_1, "10");
  EXPECT_EQ(textOf(second->TextCtrl1), "50");
}

TEST_F(DimenzovaniInput, SlopesAndSurfaceTicksRunNoHandler) {
  Dimenzovani* w = open();
  choose(w->Kategorie_2, 1);
  w->CheckListBox2->Check(0);
  // Choice events of a slope class and ticks of a surface reach no handler.
  choose(w->Sklon_2, 2);
  setTick(w->CheckListBox2, 0, false);
  EXPECT_EQ(itemsOf(w->CheckListBox2), Texts{"Komunikace - zpevněné"});
  EXPECT_EQ(textOf(w->TextCtrl1), "[m2]");
  for (wxTextCtrl* field : resultFields(w)) EXPECT_EQ(textOf(field), "-");
}

// ---------------------------------------------------------------------------
// Area rows

TEST_F(DimenzovaniInput, RowsAreSummedIntoTheTotalWhileItIsDisabled) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, const char*>> typed;  // row index, text
    const char* total;
  };
  const Case cases[] = {
      {"one row", {{2, "1200"}}, "1200"},
      {"a half rounds away from zero", {{2, "1200"}, {0, "300.5"}}, "1501"},
      {"a comma ends the number", {{0, "12,5"}}, "12"},
      {"no number", {{0, "abc"}, {1, "---"}}, "0"},
      {"a negative area lowers the sum", {{0, "100"}, {14, "-50"}}, "50"},
      {"single precision", {{0, "16777216"}, {1, "1"}}, "16777216"},
      {"not a number", {{0, "1e999"}, {1, "inf"}, {2, "0x10"}}, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dimenzovani* w = open();
    for (const auto& [row, text] : c.typed) type(areaFields(w)[row], text);
    EXPECT_EQ(textOf(w->TextCtrl1), c.total);
    w->Destroy();
  }
}

TEST_F(DimenzovaniInput, AChosenCategoryRebuildsTheReplaceableList) {
  Dimenzovani* w = open();
  choose(w->Kategorie_2, 1);
  choose(w->Kategorie_5, 1);
  choose(w->Kategorie_1, 0);
  const Texts paved = {"Komunikace - zpevněné", "Komunikace - zpevněné"};
  EXPECT_EQ(itemsOf(w->CheckListBox2), paved);
  for (int r = 0; r < 15; ++r)
    EXPECT_EQ(w->Nahrady[r],
              r == 1 || r == 4 ? slq::utf8("Komunikace - zpevněné") : "")
        << r;
  // Areas and slopes keep the list and its ticks.
  w->CheckListBox2->Check(1);
  type(w->Plocha_5, "300");
  choose(w->Sklon_5, 2);
  EXPECT_TRUE(w->CheckListBox2->IsChecked(1));
  // A row turned into roofs leaves the list; every tick goes.
  choose(w->Kategorie_2, 0);
  EXPECT_EQ(itemsOf(w->CheckListBox2), Texts{"Komunikace - zpevněné"});
  EXPECT_FALSE(w->CheckListBox2->IsChecked(0));
  EXPECT_EQ(w->Nahrady[1], "");
  EXPECT_EQ(w->Nahrady[4], slq::utf8("Komunikace - zpevněné"));
}

// ---------------------------------------------------------------------------
// Development type, total area and split

TEST_F(DimenzovaniInput, ATypePresetsRowsOneToSeven) {
  Dimenzovani* w = open();
  chooseType(w, 0);
  const int preset[] = {0, 1, 9, 8, 6, 10, 3};
  for (int r = 0; r < 7; ++r) {
    SCOPED_TRACE(r + 1);
    EXPECT_EQ(categoryChoices(w)[r]->GetSelection(), preset[r]);
    EXPECT_FALSE(areaFields(w)[r]->IsEnabled());
    EXPECT_FALSE(categoryChoices(w)[r]->IsEnabled());
    EXPECT_TRUE(slopeChoices(w)[r]->IsEnabled());
    EXPECT_EQ(textOf(areaFields(w)[r]), "---");
  }
  EXPECT_EQ(itemsOf(w->CheckListBox2),
            (Texts{"Komunikace - zpevněné", "Zeleň - zapojené stromy",
                   "Zeleň - smíšená, zahrady, uliční zeleň",
                   "Zeleň - trávníky", "Vodní plochy",
                   "Komunikace - nezpevněné"}));
  EXPECT_TRUE(w->TextCtrl1->IsEnabled());
  EXPECT_EQ(w->Nahr_Ploch, 0);
}

// Every split shows "Kontrola", then how the rounded rows meet the total.
TEST_F(DimenzovaniInput, SplitsByTheKeyAndReportsInItsBoxes) {
  struct Case {
    const char* name;
    int type;
    const char* total;
    Texts rows;
    Texts boxes;
  };
  const Texts kontrola = {"Kontrola"};
  const Case cases[] = {
      {"Bytové domy 10000", 0, "10000",
       {"1800", "2700", "400", "1900", "2900", "0", "300"}, kontrola},
      {"Bytové domy 10001: the rows give 10000", 0, "10001",
       {"1800", "2700", "400", "1900", "2900", "0", "300"},
       {"Kontrola", "Kontrola je mensi"}},
      // 0.5, 5.5, 5.5, 18.5, 15.5, 3.5 and 1 with halves away from zero.
      {"Rekreace a sport 50: the rows give 53", 4, "50",
       {"1", "6", "6", "19", "16", "4", "1"},
       {"Kontrola", "Kontrola je vetsi"}},
      {"Rodinné domy 250", 1, "250", {"25", "45", "3", "133", "30", "0", "15"},
       {"Kontrola", "Kontrola je vetsi"}},
      {"a fraction is never met", 3, "100.5",
       {"20", "39", "2", "15", "21", "0", "3"},
       {"Kontrola", "Kontrola je mensi"}},
      {"not a number", 2, "abc", Texts(7, "0"), kontrola},
      {"overflow reads as 0", 2, "1e999", Texts(7, "0"), kontrola},
      {"infinity reads as 0", 2, "inf", Texts(7, "0"), kontrola},
      {"hex reads as 0", 2, "0x10", Texts(7, "0"), kontrola},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dimenzovani* w = open();
    chooseType(w, c.type);
    EXPECT_EQ(typeTotal(w, c.total), c.boxes);
    EXPECT_EQ(rows1to7(w), c.rows);
    EXPECT_EQ(w->Nahr_Ploch, c.type);
    // Nothing outside rows 1..7 changes, and nothing is corrected.
    EXPECT_EQ(textOf(w->Plocha_8), "---");
    EXPECT_EQ(textOf(w->TextCtrl1), c.total);
    w->Destroy();
  }
}

TEST_F(DimenzovaniInput, TypingATotalSplitsAfterEveryKeystroke) {
  Dimenzovani* w = open();
  chooseType(w, 0);
  Texts shown;
  wxTEST_DIALOG(typeKeys(w->TextCtrl1, "10000"),
                RecordMessage(&shown).Optional(),
                RecordMessage(&shown).Optional(),
                RecordMessage(&shown).Optional(),
                RecordMessage(&shown).Optional(),
                RecordMessage(&shown).Optional(),
                RecordMessage(&shown).Optional(),
                RecordMessage(&shown).Optional());
  // "", "1" (all rows 0), "10", "100", "1000", "10000".
  EXPECT_EQ(shown, (Texts{"Kontrola", "Kontrola", "Kontrola je mensi",
                          "Kontrola", "Kontrola", "Kontrola", "Kontrola"}));
  EXPECT_EQ(rows1to7(w),
            (Texts{"1800", "2700", "400", "1900", "2900", "0", "300"}));
}

TEST_F(DimenzovaniInput, AnotherTypeSplitsTheTotalAgainAtOnce) {
  Dimenzovani* w = open();
  chooseType(w, 0);
  typeTotal(w, "10000");
  wxTEST_DIALOG(chooseType(w, 1), ExpectMessage("Kontrola"));
  EXPECT_EQ(rows1to7(w),
            (Texts{"1000", "1800", "100", "5300", "1200", "0", "600"}));
  EXPECT_EQ(w->Nahr_Ploch, 1);
}

TEST_F(DimenzovaniInput, RowsEightToFifteenStayTheUsersInPresetMode) {
  Dimenzovani* w = open();
  chooseType(w, 0);
  typeTotal(w, "1000");
  type(w->Plocha_9, "500");
  EXPECT_EQ(textOf(w->TextCtrl1), "1000");
  EXPECT_TRUE(w->Plocha_9->IsEnabled());
}

TEST_F(DimenzovaniInput, EditHandsRowsOneToSevenBack) {
  Dimenzovani* w = open();
  chooseType(w, 0);
  typeTotal(w, "1000");
  click(w->Button9);
  type(w->Plocha_2, "500");
  // 180 + 500 + 40 + 190 + 290 + 0 + 30
  EXPECT_EQ(textOf(w->TextCtrl1), "1230");
  EXPECT_EQ(w->Choice1->GetSelection(), 0);
  EXPECT_EQ(w->Nahr_Ploch, 0);
}

// The five states of the site input and the steps between them.
struct SiteState {
  const char* name;
  int choice;        // selection of the development-type choice
  bool rowsEnabled;  // areas and categories of rows 1..7
  bool totalEnabled;
  bool editEnabled;  // "Editovat"
};

enum class Step { Custom, Type, Edit, Clear, TypeTotal };

struct ModeCase {
  const char* name;
  std::vector<Step> steps;
  const char* state;
  const char* total;
  bool presetCategories;  // rows 1..7 on the preset categories
};

class DimenzovaniModes : public DimenzovaniInput,
                         public ::testing::WithParamInterface<int> {};

TEST_P(DimenzovaniModes, EveryStepLeadsToTheSpecifiedState) {
  const int t = GetParam();
  const SiteState states[] = {
      {"initial", 5, true, false, true},
      {"preset", t, false, true, true},
      {"edit", t, true, false, true},
      {"custom", 5, true, false, false},
      {"cleared preset", 5, false, false, true},
  };
  const ModeCase cases[] = {
      {"new window", {}, "initial", "[m2]", false},
      {"Editovat in the initial state", {Step::Edit}, "initial", "[m2]",
       false},
      {"Vymazat in the initial state", {Step::Clear}, "initial", "[m2]",
       false},
      {"a type", {Step::Type}, "preset", "[m2]", true},
      {"a type, a total", {Step::Type, Step::TypeTotal}, "preset", "1000",
       true},
      {"a type again", {Step::Type, Step::TypeTotal, Step::Type}, "preset",
       "1000", true},
      {"Vlastní after a type", {Step::Type, Step::TypeTotal, Step::Custom},
       "custom", "1000", true},
      {"Editovat in preset mode", {Step::Type, Step::TypeTotal, Step::Edit},
       "edit", "1000", true},
      {"Editovat twice", {Step::Type, Step::Edit, Step::Edit}, "edit", "[m2]",
       true},
      {"a type in edit mode", {Step::Type, Step::Edit, Step::Type}, "preset",
       "[m2]", true},
      {"Vymazat in edit mode", {Step::Type, Step::Edit, Step::Clear},
       "initial", "[m2]", false},
      {"Vymazat in preset mode", {Step::Type, Step::TypeTotal, Step::Clear},
       "cleared preset", "[m2]", false},
      {"Vymazat twice", {Step::Type, Step::Clear, Step::Clear},
       "cleared preset", "[m2]", false},
      {"Editovat after Vymazat", {Step::Type, Step::Clear, Step::Edit},
       "initial", "[m2]", false},
      {"a type after Vymazat", {Step::Type, Step::Clear, Step::Type},
       "preset", "[m2]", true},
      {"Vlastní after Vymazat", {Step::Type, Step::Clear, Step::Custom},
       "custom", "[m2]", false},
      {"Vymazat in custom mode", {Step::Custom, Step::Clear}, "custom",
       "[m2]", false},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Dimenzovani* w = open();
    for (Step step : c.steps) {
      switch (step) {
        case Step::Custom:
          chooseType(w, 5);
          break;
        case Step::Type: {
          Texts shown;  // a type after a type splits the total again
          wxTEST_DIALOG(chooseType(w, t), RecordMessage(&shown).Optional());
          break;
        }
        case Step::Edit:
          if (w->Button9->IsEnabled()) click(w->Button9);
          break;
        case Step::Clear:
          click(w->Button11);
          break;
        case Step::TypeTotal:
          typeTotal(w, "1000");
          break;
      }
    }
    const auto state = std::find_if(
        std::begin(states), std::end(states),
        [&](const SiteState& s) { return std::string(s.name) == c.state; });
    ASSERT_NE(state, std::end(states));
    EXPECT_EQ(w->Choice1->GetSelection(), state->choice);
    for (int r = 0; r < 7; ++r) {
      SCOPED_TRACE(r + 1);
      EXPECT_EQ(areaFields(w)[r]->IsEnabled(), state->rowsEnabled);
      EXPECT_EQ(categoryChoices(w)[r]->IsEnabled(), state->rowsEnabled);
      const int preset[] = {0, 1, 9, 8, 6, 10, 3};
      EXPECT_EQ(categoryChoices(w)[r]->GetSelection(),
                c.presetCategories ? preset[r] : wxNOT_FOUND);
    }
    for (int r = 7; r < 15; ++r) {
      EXPECT_TRUE(areaFields(w)[r]->IsEnabled());
      EXPECT_TRUE(categoryChoices(w)[r]->IsEnabled());
    }
    EXPECT_EQ(w->TextCtrl1->IsEnabled(), state->totalEnabled);
    EXPECT_EQ(w->Button9->IsEnabled(), state->editEnabled);
    EXPECT_EQ(textOf(w->TextCtrl1), c.total);
    w->Destroy();
  }
}

INSTANTIATE_TEST_SUITE_P(DimenzovaniEveryType, DimenzovaniModes,
                         ::testing::Values(0, 1, 2, 3, 4));

TEST_F(DimenzovaniInput, VymazatClearsEveryRowAndKeepsTheRest) {
  Dimenzovani* w = open();
  chooseType(w, 0);
  typeTotal(w, "1000");
  for (wxChoice* slope : slopeChoices(w)) slope->SetSelection(1);
  type(w->Plocha_12, "40");
  choose(w->Choice3, 1);
  setTick(w->CheckListBox1, 3, true);
  const Texts listBefore = itemsOf(w->CheckListBox2);
  click(w->Button11);
  for (int r = 0; r < 15; ++r) {
    SCOPED_TRACE(r + 1);
    EXPECT_EQ(textOf(areaFields(w)[r]), "---");
    EXPECT_EQ(categoryChoices(w)[r]->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(slopeChoices(w)[r]->GetSelection(), wxNOT_FOUND);
  }
  EXPECT_EQ(textOf(w->TextCtrl1), "[m2]");
  EXPECT_EQ(w->Choice1->GetSelection(), 5);
  EXPECT_EQ(w->Nahr_Ploch, 0);
  // The list keeps its items until the next rebuild; rainfall and measures
  // stay.
  EXPECT_EQ(itemsOf(w->CheckListBox2), listBefore);
  EXPECT_EQ(w->Grid2->GetCellValue(0, 3), "16.5");
  EXPECT_TRUE(w->CheckListBox1->IsChecked(3));
  EXPECT_TRUE(w->TextCtrl8->IsEnabled());
  // In the cleared preset state rows 8..15 still sum into the total.
  type(w->Plocha_12, "40");
  EXPECT_EQ(textOf(w->TextCtrl1), "40");
}

}  // namespace
