// The dimensioning window's inputs: construction, area rows, development
// type with its key split and rounding correction, replaceable surfaces,
// design rainfall and climate change, driven through the real controls.

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/model/NumberText.h"
#include "dimensioning/Dimenz.h"
#include "gui/DimenzDriver.h"
#include "support/Dialogs.h"
#include "support/ScrollBars.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::dimenz;
using slq::test::ExpectMessage;
using Texts = std::vector<std::string>;

constexpr const char* kPresetListItems[] = {
    "Komunikace - zpevněné",
    "Zeleň - zapojené stromy",
    "Zeleň - smíšená, zahrady, uliční zeleň",
    "Zeleň - trávníky",
    "Vodní plochy",
    "Komunikace - nezpevněné"};

class DimenzInput : public slq::test::WindowTest {
 protected:
  Dimenz* open() { return new Dimenz(nullptr, 1); }

  static Texts rows1to7(Dimenz* w) {
    Texts texts;
    for (int r = 0; r < 7; ++r) texts.push_back(textOf(areaFields(w)[r]));
    return texts;
  }
};

// Counts the text events a field delivers, without taking them from the
// window's own handlers.
class TextEventCounter {
 public:
  explicit TextEventCounter(wxTextCtrl* field) : m_field(field) {
    m_field->Bind(wxEVT_TEXT, &TextEventCounter::onText, this);
  }
  ~TextEventCounter() {
    m_field->Unbind(wxEVT_TEXT, &TextEventCounter::onText, this);
  }
  int count() const { return m_count; }

 private:
  void onText(wxCommandEvent& event) {
    ++m_count;
    event.Skip();
  }
  wxTextCtrl* m_field;
  int m_count = 0;
};

// ---------------------------------------------------------------------------
// Construction

TEST_F(DimenzInput, OpensHiddenAtTheOriginWithItsWorkingSize) {
  Dimenz* w = open();
  EXPECT_FALSE(w->IsShown());
  EXPECT_EQ(w->GetParent(), nullptr);
  EXPECT_EQ(w->GetClientSize(), wxSize(1680, 930));
  EXPECT_EQ(w->GetPosition(), wxPoint(0, 0));
  EXPECT_EQ(w->GetTitle(), "");
  EXPECT_EQ(w->GetBackgroundColour(),
            wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION));
  EXPECT_EQ(w->GetWindowStyleFlag() & wxDEFAULT_FRAME_STYLE,
            long(wxDEFAULT_FRAME_STYLE));
  EXPECT_NE(w->GetId(), 1);  // the id passed in is not used
  int unitX = 0;
  int unitY = 0;
  w->ScrolledWindow1->GetScrollPixelsPerUnit(&unitX, &unitY);
  EXPECT_EQ(unitX, 2);
  EXPECT_EQ(unitY, 2);
  EXPECT_EQ(w->GetMenuBar(), w->MenuBar1);
  EXPECT_EQ(w->GetStatusBar(), w->StatusBar1);
  EXPECT_EQ(w->StatusBar1->GetFieldsCount(), 1);
  EXPECT_EQ(w->StatusBar1->GetStatusText(), "");
}

TEST_F(DimenzInput, PanelsStandAtTheirPlacesWithTheirColours) {
  Dimenz* w = open();
  struct Expected {
    wxPanel* panel;
    const char* name;
    wxPoint position;
    wxSize size;
  };
  const Expected panels[] = {
      {w->Panel1, "ID_PANEL1", {10, 24}, {810, 52}},
      {w->Panel2, "ID_PANEL2", {10, 75}, {810, 500}},
      {w->Panel3, "ID_PANEL3", {830, 24}, {810, 551}},
      {w->Panel4, "ID_PANEL4", {290, 675}, {510, 163}},
      {w->Panel5, "ID_PANEL5", {850, 675}, {510, 163}},
      {w->Panel6, "ID_PANEL6", {1380, 675}, {260, 138}},
  };
  for (const Expected& e : panels) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(e.panel->GetName(), e.name);
    EXPECT_EQ(e.panel->GetParent(), w->ScrolledWindow1);
    EXPECT_EQ(e.panel->GetPosition(), e.position);
    EXPECT_EQ(e.panel->GetSize(), e.size);
  }
  EXPECT_EQ(w->Panel1->GetBackgroundColour(),
            wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
  EXPECT_EQ(w->Panel2->GetBackgroundColour(),
            wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE));
  EXPECT_EQ(w->Panel3->GetBackgroundColour(), wxColour(208, 208, 208));
  EXPECT_EQ(w->Panel4->GetBackgroundColour(), wxColour(80, 140, 255));
  EXPECT_EQ(w->Panel5->GetBackgroundColour(), wxColour(100, 230, 155));
  EXPECT_EQ(w->Panel6->GetBackgroundColour(), wxColour(100, 230, 155));
}

TEST_F(DimenzInput, ControlsAreNamedAfterTheirIdsAndCountAsSpecified) {
  Dimenz* w = open();
  EXPECT_EQ(w->Plocha_1->GetName(), "ID_TEXTCTRL1");
  EXPECT_EQ(w->Plocha_15->GetName(), "ID_TEXTCTRL15");
  EXPECT_EQ(w->Kategorie_1->GetName(), "ID_CHOICE3");
  EXPECT_EQ(w->Sklon_15->GetName(), "ID_CHOICE32");
  EXPECT_EQ(w->TextCtrl1->GetName(), "ID_TEXTCTRL18");
  EXPECT_EQ(w->TextCtrl2->GetName(), "ID_TEXTCTRL19");
  EXPECT_EQ(w->TextCtrl18->GetName(), "ID_TEXTCTRL33");
  EXPECT_EQ(w->TextCtrl25->GetName(), "ID_TEXTCTRL40");
  EXPECT_EQ(w->TextCtrl26->GetName(), "ID_TEXTCTRL41");
  EXPECT_EQ(w->TextCtrl37->GetName(), "ID_TEXTCTRL52");
  EXPECT_EQ(w->TextCtrl38->GetName(), "ID_TEXTCTRL53");
  EXPECT_EQ(w->StaticText53->GetName(), "ID_STATICTEXT53");
  EXPECT_EQ(w->StaticText73->GetName(), "ID_STATICTEXT73");
  EXPECT_EQ(w->CheckListBox2->GetName(), "ID_CHECKLISTBOX2");
  EXPECT_EQ(w->Button13->GetName(), "ID_BUTTON13");
  EXPECT_EQ(w->ScrolledWindow2->GetName(), "ID_SCROLLEDWINDOW2");
  EXPECT_EQ(allTextFields(w).size(), 53u);
  EXPECT_EQ(w->Plocha_3->GetParent(), w->ScrolledWindow2);
  EXPECT_EQ(w->Plocha_3->GetPosition(), wxPoint(5, 60));
  EXPECT_EQ(w->ScrolledWindow2->GetPosition(), wxPoint(70, 90));
  EXPECT_EQ(w->Kategorie_15->GetPosition(), wxPoint(125, 420));
  EXPECT_EQ(w->Sklon_2->GetSize(), wxSize(75, 25));
  EXPECT_EQ(w->TextCtrl16->GetPosition(), wxPoint(610, 35));
  EXPECT_EQ(w->TextCtrl16->GetSize(), wxSize(140, 25));
  EXPECT_EQ(w->TextCtrl21->GetPosition(), wxPoint(678, 300));
  EXPECT_EQ(w->Button7->GetPosition(), wxPoint(552, 600));
  EXPECT_EQ(w->Button7->GetSize(), wxSize(550, 50));
  EXPECT_EQ(w->Button8->GetSize(), wxSize(25, 25));
}

// Rows 9 to 15 lie below the edge of the rows' panel: its vertical scroll
// bar must show without the pointer over it.
TEST_F(DimenzInput, TheAreaRowsShowTheirScrollBar) {
  Dimenz* w = open();
  w->Show();
  slq::test::flushEvents();
  w->Update();
  const slq::test::ScrollBarLook look =
      slq::test::scrollBarsOf(w->ScrolledWindow2);
  EXPECT_FALSE(look.overlay);
  EXPECT_TRUE(look.verticalShown);
  EXPECT_GT(look.verticalWidth, 0);
}

TEST_F(DimenzInput, StartsInTheCustomTypeWithNothingDerivedYet) {
  Dimenz* w = open();
  ASSERT_EQ(w->Choice1->GetCount(), 6u);
  EXPECT_EQ(w->Choice1->GetSelection(), 5);
  EXPECT_EQ(w->Choice1->GetString(5), slq::utf8("Vlastní"));
  EXPECT_EQ(w->Choice1->GetString(0), slq::utf8("Bytové domy"));
  for (int r = 0; r < 15; ++r) {
    SCOPED_TRACE(r + 1);
    EXPECT_EQ(textOf(areaFields(w)[r]), "---");
    EXPECT_TRUE(areaFields(w)[r]->IsEnabled());
    EXPECT_EQ(categoryChoices(w)[r]->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(categoryChoices(w)[r]->GetCount(), 12u);
    EXPECT_EQ(slopeChoices(w)[r]->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(slopeChoices(w)[r]->GetCount(), 3u);
    EXPECT_TRUE(w->Nahrady[r].empty());
  }
  EXPECT_EQ(textOf(w->TextCtrl16), "[m2]");
  EXPECT_FALSE(w->TextCtrl16->IsEnabled());
  EXPECT_FALSE(w->Button2->IsEnabled());
  EXPECT_TRUE(w->Button1->IsEnabled());
  EXPECT_EQ(w->CheckListBox2->GetCount(), 0u);
  ASSERT_EQ(w->CheckListBox1->GetCount(), 17u);
  EXPECT_EQ(w->CheckListBox1->GetString(7),
            slq::utf8("Soustředné povrchové vsakování"));
  EXPECT_EQ(w->CheckListBox1->GetString(12),
            slq::utf8("Tůň / mokřad v urbanizované krajině"));
  for (unsigned i = 0; i < 17; ++i)
    EXPECT_FALSE(w->CheckListBox1->IsChecked(i));
  EXPECT_EQ(w->Choice2->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(w->Choice2->GetCount(), 23u);
  EXPECT_EQ(textOf(w->TextCtrl1), "---");
  EXPECT_FALSE(w->TextCtrl1->IsEnabled());
  EXPECT_FALSE(w->CheckBox1->IsChecked());
  EXPECT_FALSE(w->TextCtrl17->IsShown());
  EXPECT_FALSE(w->StaticText11->IsShown());
  EXPECT_EQ(textOf(w->TextCtrl17), "15");
  EXPECT_EQ(w->StaticText10->GetLabel(),
            slq::utf8("Návrhový úhrn srážek (t = 15 min, p = 0,2)"));
  for (wxTextCtrl* field : sizeFields(w)) EXPECT_FALSE(field->IsEnabled());
  EXPECT_EQ(textOf(w->TextCtrl2), "[m2]");
  EXPECT_EQ(textOf(w->TextCtrl3), "[m3]");
  for (wxTextCtrl* field : resultFields(w)) EXPECT_EQ(textOf(field), "-");
  EXPECT_EQ(textOf(w->TextCtrl37), "");
  EXPECT_EQ(textOf(w->TextCtrl38), "");
  EXPECT_EQ(w->mat_Ared.n_rows, 15u);
  EXPECT_EQ(w->mat_Ared.n_cols, 8u);
  EXPECT_EQ(w->mat_HDV.n_rows, 20u);
  EXPECT_EQ(w->submat_HDV.n_elem, 0u);
  EXPECT_EQ(w->poradi_opatreni(16), 17.0);
}

TEST_F(DimenzInput, ReferenceTablesAreTheWindowsOwnCopies) {
  Dimenz* w = open();
  EXPECT_EQ(w->soucinitel_odtoku(0, 1), 0.95);
  EXPECT_EQ(w->soucinitel_odtoku(11, 2), 1.0);
  EXPECT_EQ(w->helsinki_green_factor(9), 2.2);
  EXPECT_EQ(w->Uhrn_Srazek_Mat(0, 2), 16.5);
  EXPECT_EQ(w->mat_Naplo(6, 1), 6.0);
  EXPECT_EQ(w->mat_HDV(19, 5), 1.4);
  EXPECT_EQ(w->mat_ceny(11, 0), 16700.0);
  w->mat_Naplo(0, 0) = 99;
  Dimenz* other = open();
  EXPECT_EQ(other->mat_Naplo(0, 0), 18.0);
}

TEST_F(DimenzInput, TwoWindowsKeepTheirInputsApart) {
  Dimenz* first = open();
  Dimenz* second = open();
  chooseType(first, 1);
  type(first->TextCtrl16, "250");
  choose(first->Choice2, 1);
  type(second->Plocha_9, "40");

  EXPECT_EQ(rows1to7(first), (Texts{"25", "45", "3", "133", "30", "0", "15"}));
  EXPECT_EQ(textOf(first->Plocha_9), "---");
  EXPECT_EQ(rows1to7(second), Texts(7, "---"));
  EXPECT_EQ(textOf(second->TextCtrl16), "40");
  EXPECT_EQ(textOf(second->TextCtrl1), "---");
  EXPECT_EQ(second->Choice1->GetSelection(), 5);
  EXPECT_EQ(second->CheckListBox2->GetCount(), 0u);

  first->Destroy();
  slq::test::flushEvents();
  type(second->Plocha_1, "10");
  EXPECT_EQ(textOf(second->TextCtrl16), "50");
}

// ---------------------------------------------------------------------------
// Event chaining

TEST_F(DimenzInput, SettingAnAreaRunsTheRowSumOnceEvenForUnchangedText) {
  Dimenz* w = open();
  TextEventCounter total(w->TextCtrl16);
  type(w->Plocha_3, "---");  // the text it already shows
  EXPECT_EQ(total.count(), 1);
  EXPECT_EQ(textOf(w->TextCtrl16), "0");
  type(w->Plocha_3, "12.6");
  EXPECT_EQ(total.count(), 2);
  EXPECT_EQ(textOf(w->TextCtrl16), "13");
}

TEST_F(DimenzInput, SettingADisabledAreaFieldStillRunsTheRowSum) {
  Dimenz* w = open();
  chooseType(w, 0);
  click(w->Button1);  // "Vymazat": rows 1..7 stay locked, edit mode
  ASSERT_FALSE(w->Plocha_2->IsEnabled());
  ASSERT_FALSE(w->TextCtrl16->IsEnabled());
  TextEventCounter total(w->TextCtrl16);
  type(w->Plocha_2, "70");
  EXPECT_EQ(total.count(), 1);
  EXPECT_EQ(textOf(w->TextCtrl16), "70");
}

TEST_F(DimenzInput, InSplitModeAnAreaChangeLeavesTheTotalAlone) {
  Dimenz* w = open();
  chooseType(w, 0);
  type(w->TextCtrl16, "100");
  TextEventCounter total(w->TextCtrl16);
  type(w->Plocha_9, "55");
  EXPECT_EQ(total.count(), 0);
  EXPECT_EQ(textOf(w->TextCtrl16), "100");
  EXPECT_EQ(textOf(w->Plocha_9), "55");
}

TEST_F(DimenzInput, SelectingFromCodeRunsNoHandler) {
  Dimenz* w = open();
  w->Kategorie_3->SetSelection(1);
  w->Choice1->SetSelection(0);
  w->Choice2->SetSelection(1);
  w->CheckBox1->SetValue(true);
  w->CheckListBox1->Check(4);
  w->Sklon_3->SetSelection(2);
  EXPECT_EQ(w->CheckListBox2->GetCount(), 0u);
  EXPECT_FALSE(w->TextCtrl16->IsEnabled());
  EXPECT_FALSE(w->Button2->IsEnabled());
  EXPECT_EQ(textOf(w->TextCtrl1), "---");
  EXPECT_FALSE(w->TextCtrl17->IsShown());
  EXPECT_FALSE(w->TextCtrl8->IsEnabled());
  w->nastav_kategorie();
  EXPECT_EQ(itemsOf(w->CheckListBox2), Texts{"Komunikace - zpevněné"});
}

TEST_F(DimenzInput, AChosenCategoryRebuildsTheReplaceableList) {
  Dimenz* w = open();
  choose(w->Kategorie_4, 6);
  choose(w->Kategorie_9, 6);
  EXPECT_EQ(itemsOf(w->CheckListBox2),
            (Texts{"Zeleň - trávníky", "Zeleň - trávníky"}));
  w->CheckListBox2->Check(0);
  w->CheckListBox2->Check(1);
  choose(w->Kategorie_1, 1);  // a row that had no item
  EXPECT_EQ(
      itemsOf(w->CheckListBox2),
      (Texts{"Komunikace - zpevněné", "Zeleň - trávníky", "Zeleň - trávníky"}));
  for (unsigned i = 0; i < 3; ++i) EXPECT_FALSE(w->CheckListBox2->IsChecked(i));
  choose(w->Kategorie_1, 0);  // roofs are never offered
  EXPECT_EQ(itemsOf(w->CheckListBox2),
            (Texts{"Zeleň - trávníky", "Zeleň - trávníky"}));
  // Slopes and areas do not touch the list or its ticks.
  w->CheckListBox2->Check(1);
  choose(w->Sklon_4, 1);
  type(w->Plocha_4, "30");
  EXPECT_TRUE(w->CheckListBox2->IsChecked(1));
}

TEST_F(DimenzInput, StaleReplaceableNamesAreEmptiedAtEachRebuild) {
  Dimenz* w = open();
  choose(w->Kategorie_2, 1);
  EXPECT_EQ(w->Nahrady[1], slq::utf8("Komunikace - zpevněné"));
  choose(w->Kategorie_2, 0);  // now roofs: not offered
  EXPECT_TRUE(w->Nahrady[1].empty());
  choose(w->Kategorie_3, 6);
  click(w->Button1);  // clears the selections but does not rebuild
  EXPECT_EQ(w->Nahrady[2], slq::utf8("Zeleň - trávníky"));
  EXPECT_EQ(w->CheckListBox2->GetCount(), 1u);
  choose(w->Kategorie_5, 3);  // the next rebuild drops row 3's old name
  EXPECT_TRUE(w->Nahrady[2].empty());
  EXPECT_EQ(w->Nahrady[4], slq::utf8("Komunikace - nezpevněné"));
  EXPECT_EQ(itemsOf(w->CheckListBox2), Texts{"Komunikace - nezpevněné"});
}

// ---------------------------------------------------------------------------
// Modes: custom, development types, "Editovat", "Vymazat"

struct ModeState {
  bool rowsEnabled;       // area fields and categories of rows 1..7
  bool totalEnabled;      // the mode flag
  bool editEnabled;       // "Editovat"
  std::string total;      // text of the total-area field
  bool presetCategories;  // rows 1..7 show the preset categories
  bool presetList;        // the list offers the six preset surfaces
};

enum class Step { Custom, Type, Edit, Clear, TypeTotal };

struct ModeCase {
  const char* name;
  std::vector<Step> steps;
  ModeState expected;
};

class DimenzModes : public DimenzInput,
                    public ::testing::WithParamInterface<int> {};

TEST_P(DimenzModes, TransitionsLeaveTheSpecifiedState) {
  const int developmentType = GetParam();
  const ModeCase cases[] = {
      {"fresh", {}, {true, false, false, "[m2]", false, false}},
      {"type", {Step::Type}, {false, true, true, "[m2]", true, true}},
      {"type, custom",
       {Step::Type, Step::Custom},
       {true, false, false, "[m2]", true, true}},
      {"type, total, custom",
       {Step::Type, Step::TypeTotal, Step::Custom},
       {true, false, false, "1000", true, true}},
      {"type, edit",
       {Step::Type, Step::TypeTotal, Step::Edit},
       {true, false, true, "1000", true, true}},
      {"type, edit twice",
       {Step::Type, Step::Edit, Step::Edit},
       {true, false, true, "[m2]", true, true}},
      {"type, clear",
       {Step::Type, Step::TypeTotal, Step::Clear},
       {false, false, true, "[m2]", false, true}},
      {"type, clear, edit",
       {Step::Type, Step::Clear, Step::Edit},
       {true, false, true, "[m2]", false, true}},
      {"type, clear, type",
       {Step::Type, Step::Clear, Step::Type},
       {false, true, true, "[m2]", true, true}},
      {"custom, clear",
       {Step::Custom, Step::Clear},
       {true, false, false, "[m2]", false, false}},
      {"type, edit, type",
       {Step::Type, Step::TypeTotal, Step::Edit, Step::Type},
       {false, true, true, "1000", true, true}},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Dimenz* w = open();
    for (Step step : c.steps) {
      switch (step) {
        case Step::Custom:
          chooseType(w, 5);
          break;
        case Step::Type:
          chooseType(w, developmentType);
          break;
        case Step::Edit:
          click(w->Button2);
          break;
        case Step::Clear:
          click(w->Button1);
          break;
        case Step::TypeTotal:
          type(w->TextCtrl16, "1000");
          break;
      }
    }
    for (int r = 0; r < 7; ++r) {
      SCOPED_TRACE(r + 1);
      EXPECT_EQ(areaFields(w)[r]->IsEnabled(), c.expected.rowsEnabled);
      EXPECT_EQ(categoryChoices(w)[r]->IsEnabled(), c.expected.rowsEnabled);
      EXPECT_TRUE(slopeChoices(w)[r]->IsEnabled());
      const int preset[] = {0, 1, 9, 8, 6, 10, 3};
      EXPECT_EQ(categoryChoices(w)[r]->GetSelection(),
                c.expected.presetCategories ? preset[r] : wxNOT_FOUND);
    }
    for (int r = 7; r < 15; ++r) {
      EXPECT_TRUE(areaFields(w)[r]->IsEnabled());
      EXPECT_TRUE(categoryChoices(w)[r]->IsEnabled());
    }
    EXPECT_EQ(w->TextCtrl16->IsEnabled(), c.expected.totalEnabled);
    EXPECT_EQ(w->Button2->IsEnabled(), c.expected.editEnabled);
    EXPECT_EQ(textOf(w->TextCtrl16), c.expected.total);
    if (c.expected.presetList) {
      EXPECT_EQ(itemsOf(w->CheckListBox2), Texts(std::begin(kPresetListItems),
                                                 std::end(kPresetListItems)));
      EXPECT_EQ(w->Nahrady[0], "");
      EXPECT_EQ(w->Nahrady[1], slq::utf8("Komunikace - zpevněné"));
      EXPECT_EQ(w->Nahrady[6], slq::utf8("Komunikace - nezpevněné"));
    } else {
      EXPECT_EQ(w->CheckListBox2->GetCount(), 0u);
    }
    if (std::find(c.steps.begin(), c.steps.end(), Step::Type) !=
        c.steps.end()) {
      EXPECT_EQ(w->Nahr_Ploch, developmentType);
    }
    w->Destroy();
  }
}

INSTANTIATE_TEST_SUITE_P(DimenzEveryType, DimenzModes,
                         ::testing::Values(0, 1, 2, 3, 4));

TEST_F(DimenzInput, ApplyingAnyTypeClearsTheReplaceableTicks) {
  Dimenz* w = open();
  chooseType(w, 2);
  w->CheckListBox2->Check(3);
  chooseType(w, 2);  // the type already selected
  EXPECT_FALSE(w->CheckListBox2->IsChecked(3));
  w->CheckListBox2->Check(3);
  chooseType(w, 5);
  EXPECT_EQ(w->CheckListBox2->GetCount(), 6u);
  EXPECT_FALSE(w->CheckListBox2->IsChecked(3));
}

TEST_F(DimenzInput, ClearingInEditModePassesThroughThePartialSums) {
  Dimenz* w = open();
  type(w->Plocha_1, "100");
  type(w->Plocha_2, "50");
  choose(w->Kategorie_1, 1);
  choose(w->Sklon_1, 1);
  std::vector<std::string> totals;
  w->TextCtrl16->Bind(wxEVT_TEXT, [&](wxCommandEvent& event) {
    totals.push_back(textOf(w->TextCtrl16));
    event.Skip();
  });
  click(w->Button1);
  ASSERT_EQ(totals.size(), 16u);
  EXPECT_EQ(totals[0], "50");  // row 1 cleared, row 2 still counts
  EXPECT_EQ(totals[1], "0");
  EXPECT_EQ(totals[15], "[m2]");
  EXPECT_EQ(textOf(w->TextCtrl16), "[m2]");
  EXPECT_FALSE(w->TextCtrl16->IsEnabled());
  EXPECT_EQ(w->Kategorie_1->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(w->Sklon_1->GetSelection(), wxNOT_FOUND);
  for (wxTextCtrl* area : areaFields(w)) EXPECT_EQ(textOf(area), "---");
  // The list is not rebuilt by clearing.
  EXPECT_EQ(itemsOf(w->CheckListBox2), Texts{"Komunikace - zpevněné"});
}

TEST_F(DimenzInput, RowSumReadsNumbersTheWindowsWay) {
  Dimenz* w = open();
  type(w->Plocha_1, "100");
  type(w->Plocha_2, "0,5");
  type(w->Plocha_3, "slovo");
  EXPECT_EQ(textOf(w->TextCtrl16), "100");
  type(w->Plocha_1, "12.6");
  EXPECT_EQ(textOf(w->TextCtrl16), "13");
  type(w->Plocha_1, "---");
  EXPECT_EQ(textOf(w->TextCtrl16), "0");
  type(w->Plocha_4, "  7abc");
  type(w->Plocha_5, "1e3");
  EXPECT_EQ(textOf(w->TextCtrl16), "1007");
}

// ---------------------------------------------------------------------------
// Key split and rounding correction

struct SplitCase {
  int type;
  const char* total;
  Texts split;
  std::string correctedRow5;
};

TEST_F(DimenzInput, KeySplitAndCorrectionFollowTheKeyOfEachType) {
  const SplitCase cases[] = {
      {1, "250", {"25", "45", "3", "133", "30", "0", "15"}, "29"},
      {0, "50", {"9", "14", "2", "10", "15", "0", "2"}, "13"},
      {0, "10000", {"1800", "2700", "400", "1900", "2900", "0", "300"}, "2900"},
      {0, "2", {"0", "1", "0", "0", "1", "0", "0"}, "1"},
      {4, "250", {"3", "28", "28", "93", "78", "18", "5"}, "75"},
      {1, "250,7", {"25", "45", "3", "133", "30", "0", "15"}, "29"},
      // A negative share of 0 keeps its sign, as printf writes it.
      {1, "-250", {"-25", "-45", "-3", "-133", "-30", "-0", "-15"}, "-29"},
      {2, "[m2]", {"0", "0", "0", "0", "0", "0", "0"}, "0"},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(std::string(c.total) + " type " + std::to_string(c.type));
    Dimenz* w = open();
    chooseType(w, c.type);
    type(w->TextCtrl16, c.total);
    EXPECT_EQ(rows1to7(w), c.split);
    w->kontrola_rozpocti_plochu();
    Texts corrected = c.split;
    corrected[4] = c.correctedRow5;
    EXPECT_EQ(rows1to7(w), corrected);
    w->Destroy();
  }
}

TEST_F(DimenzInput, ChangingTheTypeInSplitModeSplitsAgainAtOnce) {
  Dimenz* w = open();
  chooseType(w, 0);
  type(w->TextCtrl16, "10000");
  chooseType(w, 1);
  EXPECT_EQ(rows1to7(w),
            (Texts{"1000", "1800", "100", "5300", "1200", "0", "600"}));
  chooseType(w, 0);
  type(w->TextCtrl16, "250");
  chooseType(w, 4);
  EXPECT_EQ(rows1to7(w), (Texts{"3", "28", "28", "93", "78", "18", "5"}));
  EXPECT_EQ(w->Nahr_Ploch, 4);
}

TEST_F(DimenzInput, TypingATotalSplitsAfterEveryKeystroke) {
  Dimenz* w = open();
  chooseType(w, 0);
  std::vector<Texts> splits;
  // Row 7 is the last row each split writes.
  w->Plocha_7->Bind(wxEVT_TEXT, [&](wxCommandEvent& event) {
    splits.push_back(rows1to7(w));
    event.Skip();
  });
  typeKeys(w->TextCtrl16, "250");
  const std::vector<Texts> expected = {
      {"0", "0", "0", "0", "0", "0", "0"},
      {"0", "1", "0", "0", "1", "0", "0"},
      {"5", "7", "1", "5", "7", "0", "1"},
      {"45", "68", "10", "48", "73", "0", "8"}};
  EXPECT_EQ(splits, expected);
}

TEST_F(DimenzInput, TypeChosenInEditModeLocksRowsWithTheirAreas) {
  Dimenz* w = open();
  type(w->Plocha_1, "120");
  type(w->Plocha_5, "80");
  chooseType(w, 3);
  EXPECT_EQ(textOf(w->Plocha_1), "120");
  EXPECT_EQ(textOf(w->Plocha_5), "80");
  EXPECT_EQ(textOf(w->TextCtrl16), "200");
  EXPECT_FALSE(w->Plocha_1->IsEnabled());
  // Going to "Vlastní" and back with the total locked does not split...
  chooseType(w, 5);
  chooseType(w, 3);
  EXPECT_EQ(textOf(w->Plocha_1), "120");
  // ...the next change of the total does.
  type(w->TextCtrl16, "1000");
  EXPECT_EQ(rows1to7(w), (Texts{"200", "390", "20", "150", "210", "0", "30"}));
}

TEST_F(DimenzInput, EditKeepsTheTypedTotalUntilAnAreaChanges) {
  Dimenz* w = open();
  chooseType(w, 1);
  type(w->TextCtrl16, "250");
  click(w->Button2);
  EXPECT_EQ(textOf(w->TextCtrl16), "250");
  EXPECT_EQ(w->Choice1->GetSelection(), 1);
  w->kontrola_rozpocti_plochu();  // edit mode: no correction
  EXPECT_EQ(textOf(w->Plocha_5), "30");
  type(w->Plocha_12, "4");
  EXPECT_EQ(textOf(w->TextCtrl16), "255");
}

TEST_F(DimenzInput, AnAreaInRowsEightToFifteenIsLeftToTheUserInSplitMode) {
  Dimenz* w = open();
  chooseType(w, 1);
  type(w->Plocha_8, "40");
  type(w->TextCtrl16, "250");
  w->kontrola_rozpocti_plochu();
  EXPECT_EQ(textOf(w->Plocha_8), "40");
  EXPECT_EQ(textOf(w->Plocha_5), "29");
}

TEST_F(DimenzInput, PresetWithoutATypeSplitsNothing) {
  // The measure-selection hand-over without a development type.
  Dimenz* w = open();
  w->Choice1->SetSelection(wxNOT_FOUND);
  w->nastav_def_ketegorie();
  EXPECT_TRUE(w->TextCtrl16->IsEnabled());
  EXPECT_EQ(w->Nahr_Ploch, -1);
  EXPECT_FALSE(w->Plocha_1->IsEnabled());
  type(w->TextCtrl16, "1000");
  EXPECT_EQ(rows1to7(w), Texts(7, "---"));
  w->kontrola_rozpocti_plochu();
  EXPECT_EQ(rows1to7(w), Texts(7, "---"));
  EXPECT_EQ(w->Nahr_Ploch, -1);
  chooseType(w, 0);  // the user picks a type: the split follows at once
  EXPECT_EQ(textOf(w->Plocha_1), "180");
}

TEST_F(DimenzInput, PresetWithATypeSelectsCategoriesAndSlopes) {
  Dimenz* w = open();
  w->Choice1->SetSelection(0);
  for (int r = 0; r < 7; ++r) {
    categoryChoices(w)[r]->SetSelection(std::array{0, 1, 9, 8, 6, 10, 3}[r]);
    slopeChoices(w)[r]->SetSelection(2);
  }
  w->nastav_def_ketegorie();
  EXPECT_TRUE(w->TextCtrl16->IsEnabled());
  EXPECT_EQ(textOf(w->TextCtrl16), "[m2]");
  EXPECT_EQ(rows1to7(w), Texts(7, "---"));
  EXPECT_EQ(w->Sklon_7->GetSelection(), 2);
  EXPECT_EQ(w->CheckListBox2->GetCount(), 6u);
}

TEST_F(DimenzInput, CorrectionEndsForTotalsTheRowsCannotMeet) {
  for (const char* total : {"250.5", "1e12", "16777217", "3.4e38", "0.4"}) {
    SCOPED_TRACE(total);
    Dimenz* w = open();
    chooseType(w, 0);
    type(w->TextCtrl16, total);
    w->kontrola_rozpocti_plochu();  // must return
    EXPECT_EQ(fieldShowingNonFinite(w), nullptr);
    for (const std::string& row : rows1to7(w)) EXPECT_FALSE(row.empty());
    w->Destroy();
  }
}

// ---------------------------------------------------------------------------
// Completeness check

TEST_F(DimenzInput, CompletenessCheckCountsRowsWithAnAreaButNoChoice) {
  Dimenz* w = open();
  EXPECT_EQ(w->kontrola_zadani_sklonu(), 0);
  type(w->Plocha_1, "100");
  w->Kategorie_1->SetSelection(2);
  EXPECT_EQ(w->kontrola_zadani_sklonu(), 1);  // no slope
  w->Kategorie_1->SetSelection(wxNOT_FOUND);
  EXPECT_EQ(w->kontrola_zadani_sklonu(), 1);  // neither: still once
  w->Kategorie_1->SetSelection(2);
  w->Sklon_1->SetSelection(0);
  EXPECT_EQ(w->kontrola_zadani_sklonu(), 0);

  struct AreaCase {
    const char* text;
    bool examined;
  };
  const AreaCase areas[] = {{"12,5", true}, {" 7", true},   {"1e3", true},
                            {"0,5", false}, {"-3", false},  {"0", false},
                            {"---", false}, {"", false},    {"nan", false},
                            {"inf", false}, {"0x10", false}};
  for (const AreaCase& a : areas) {
    SCOPED_TRACE(a.text);
    type(w->Plocha_2, a.text);
    EXPECT_EQ(w->kontrola_zadani_sklonu(), a.examined ? 1 : 0);
  }
  type(w->Plocha_2, "---");
  for (wxTextCtrl* area : areaFields(w)) type(area, "5");
  EXPECT_EQ(w->kontrola_zadani_sklonu(), 14);
  for (wxChoice* category : categoryChoices(w)) category->SetSelection(1);
  for (wxChoice* slope : slopeChoices(w)) slope->SetSelection(1);
  for (wxTextCtrl* area : areaFields(w)) type(area, "---");
  EXPECT_EQ(w->kontrola_zadani_sklonu(), 0);  // choices without areas
  for (wxChoice* slope : slopeChoices(w)) slope->SetSelection(wxNOT_FOUND);
  for (wxTextCtrl* area : areaFields(w)) type(area, "5");
  EXPECT_EQ(w->kontrola_zadani_sklonu(), 15);
}

TEST_F(DimenzInput, CompletenessCheckExaminesLockedRowsToo) {
  Dimenz* w = open();
  chooseType(w, 0);
  type(w->TextCtrl16, "10000");
  EXPECT_EQ(w->kontrola_zadani_sklonu(), 6);  // row 6 holds 0
  for (int r = 0; r < 7; ++r) slopeChoices(w)[r]->SetSelection(1);
  EXPECT_EQ(w->kontrola_zadani_sklonu(), 0);
}

// ---------------------------------------------------------------------------
// Area matrix

TEST_F(DimenzInput, AreaMatrixHoldsWhatTheRowsShow) {
  Dimenz* w = open();
  w->Nacti_data_Ared();
  for (int r = 0; r < 15; ++r) {
    EXPECT_EQ(w->mat_Ared(r, 0), 0.0);
    EXPECT_EQ(w->mat_Ared(r, 1), -1.0);
    EXPECT_EQ(w->mat_Ared(r, 2), -1.0);
    EXPECT_EQ(w->mat_Ared(r, 3), 0.0);
    EXPECT_EQ(w->mat_Ared(r, 6), 0.0);
  }
  EXPECT_EQ(w->dostupna_plocha_strechy, 0.0f);

  type(w->Plocha_1, "500");
  w->Kategorie_1->SetSelection(0);
  w->Sklon_1->SetSelection(1);
  type(w->Plocha_2, "120.5");
  w->Kategorie_2->SetSelection(0);  // roofs without a slope still count
  type(w->Plocha_3, "80.25");
  w->Sklon_3->SetSelection(2);  // a slope without a category: nothing
  type(w->Plocha_4, "-40");
  w->Kategorie_4->SetSelection(6);
  w->Sklon_4->SetSelection(1);
  w->Nacti_data_Ared();
  const double row1[] = {500, 0, 1, 0.95, 0, 0, 0, 0};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(w->mat_Ared(0, c), row1[c]);
  EXPECT_EQ(w->mat_Ared(1, 3), 0.0);
  EXPECT_EQ(w->mat_Ared(1, 6), 0.0);
  EXPECT_EQ(w->mat_Ared(2, 0), 80.25);
  EXPECT_EQ(w->mat_Ared(2, 3), 0.0);
  EXPECT_EQ(w->mat_Ared(3, 0), -40.0);
  EXPECT_EQ(w->mat_Ared(3, 3), 0.1);
  EXPECT_EQ(w->mat_Ared(3, 6), 1.1);
  EXPECT_EQ(w->dostupna_plocha_strechy, 620.5f);
}

TEST_F(DimenzInput, MeasureTableTakesOnlyEnabledSizeFields) {
  Dimenz* w = open();
  type(w->TextCtrl8, "300");
  type(w->TextCtrl9, "150");
  type(w->TextCtrl5, "500");
  w->napln_mat_HDV();
  EXPECT_EQ(w->mat_HDV(4, 0), 0.0);  // disabled fields count 0
  setTick(w->CheckListBox1, 4, true);
  setTick(w->CheckListBox1, 1, true);
  w->napln_mat_HDV();
  EXPECT_EQ(w->mat_HDV(4, 0), 300.0);
  EXPECT_EQ(w->mat_HDV(17, 0), 150.0);
  EXPECT_EQ(w->mat_HDV(4, 1), 0.0);
  EXPECT_EQ(w->mat_HDV(1, 1), 500.0);
  EXPECT_EQ(w->mat_HDV(1, 0), 0.0);  // "[m2]" reads 0
  EXPECT_EQ(w->mat_HDV(4, 3), 0.6);  // constant columns untouched
  setTick(w->CheckListBox1, 1, false);
  w->napln_mat_HDV();
  EXPECT_EQ(w->mat_HDV(1, 1), 0.0);
  EXPECT_EQ(textOf(w->TextCtrl5), "500");
}

// ---------------------------------------------------------------------------
// Design rainfall and climate change

TEST_F(DimenzInput, AStationFillsItsFifteenMinuteDepth) {
  Dimenz* w = open();
  const std::pair<int, const char*> stations[] = {
      {1, "16.5"}, {13, "20.6"}, {3, "16.0"}, {22, "17.0"}};
  for (const auto& [item, depth] : stations) {
    choose(w->Choice2, item);
    EXPECT_EQ(textOf(w->TextCtrl1), depth);
  }
  EXPECT_FALSE(w->TextCtrl1->IsEnabled());
  EXPECT_EQ(w->StaticText10->GetLabel(),
            slq::utf8("Návrhové úhrny srážek pro zvolenou stanici (t = 15 "
                      "min, p = 0,2)"));
}

TEST_F(DimenzInput, LocalRainfallIsTypedByTheUser) {
  Dimenz* w = open();
  choose(w->Choice2, 1);
  choose(w->Choice2, 0);
  EXPECT_TRUE(w->TextCtrl1->IsEnabled());
  EXPECT_EQ(textOf(w->TextCtrl1), "16.5");  // kept
  EXPECT_EQ(w->StaticText10->GetLabel(),
            slq::utf8("Zde doplňte místně příslušný údaj - Návrhový úhrn "
                      "srážek (t = 15 min, p = 0,2)"));
  type(w->TextCtrl1, "22.4");
  EXPECT_EQ(textOf(w->TextCtrl1), "22.4");
  choose(w->Choice2, 2);  // a station again: its depth, field stays enabled
  EXPECT_EQ(textOf(w->TextCtrl1), "16.7");
  EXPECT_TRUE(w->TextCtrl1->IsEnabled());
}

TEST_F(DimenzInput, ClimateChangeRaisesTheStationDepth) {
  Dimenz* w = open();
  choose(w->Choice2, 1);  // Brno, 16.5
  setTick(w->CheckBox1, true);
  EXPECT_TRUE(w->TextCtrl17->IsShown());
  EXPECT_TRUE(w->StaticText11->IsShown());
  EXPECT_EQ(textOf(w->TextCtrl17), "15");
  EXPECT_EQ(textOf(w->TextCtrl1), "19.0");
  EXPECT_EQ(w->mistni_udaj_srazky, 16.5f);
  typeKeys(w->TextCtrl17, "20");
  EXPECT_EQ(textOf(w->TextCtrl1), "19.8");
  type(w->TextCtrl17, "");
  EXPECT_EQ(textOf(w->TextCtrl1), "16.5");
  type(w->TextCtrl17, "1");
  EXPECT_EQ(textOf(w->TextCtrl1), "16.7");
  type(w->TextCtrl17, "10");
  EXPECT_EQ(textOf(w->TextCtrl1), "18.1");
  type(w->TextCtrl17, "-5");
  EXPECT_EQ(textOf(w->TextCtrl1), "16.5");
  setTick(w->CheckBox1, false);
  EXPECT_FALSE(w->TextCtrl17->IsShown());
  EXPECT_FALSE(w->StaticText11->IsShown());
  EXPECT_EQ(textOf(w->TextCtrl1), "16.5");
  EXPECT_EQ(textOf(w->TextCtrl17), "-5");
}

TEST_F(DimenzInput, ClimateChangeOnTheMountainStationShowsSinglePrecision) {
  Dimenz* w = open();
  choose(w->Choice2, 22);
  setTick(w->CheckBox1, true);
  EXPECT_EQ(textOf(w->TextCtrl1), "19.5");
}

TEST_F(DimenzInput, PercentAboveTwentyIsRefusedAndFallsBackToZero) {
  Dimenz* w = open();
  choose(w->Choice2, 1);
  setTick(w->CheckBox1, true);
  wxTEST_DIALOG(
      type(w->TextCtrl17, "20.5"),
      ExpectMessage(slq::utf8("Zadaná hodnota je mimo uvažovaný rozsah.")));
  EXPECT_EQ(textOf(w->TextCtrl17), "0");
  EXPECT_EQ(textOf(w->TextCtrl1), "16.5");
  EXPECT_TRUE(w->CheckBox1->IsChecked());
  setTick(w->CheckBox1, false);
  EXPECT_EQ(textOf(w->TextCtrl1), "16.5");
}

TEST_F(DimenzInput, ChangingTheStationDropsTheIncrease) {
  Dimenz* w = open();
  choose(w->Choice2, 1);
  setTick(w->CheckBox1, true);
  choose(w->Choice2, 13);
  EXPECT_FALSE(w->CheckBox1->IsChecked());
  EXPECT_FALSE(w->TextCtrl17->IsShown());
  EXPECT_EQ(textOf(w->TextCtrl1), "20.6");
  setTick(w->CheckBox1, true);
  choose(w->Choice2, 0);  // local: the raised value stays, unticked
  EXPECT_FALSE(w->CheckBox1->IsChecked());
  EXPECT_TRUE(w->TextCtrl1->IsEnabled());
  EXPECT_EQ(textOf(w->TextCtrl1), "23.7");
}

TEST_F(DimenzInput, TickingWithoutAStationOnlyAsksForOne) {
  Dimenz* w = open();
  wxTEST_DIALOG(
      setTick(w->CheckBox1, true),
      ExpectMessage(slq::utf8("Zvolte nejbližší srážkoměrnou stanici.")));
  EXPECT_TRUE(w->CheckBox1->IsChecked());
  EXPECT_FALSE(w->TextCtrl17->IsShown());
  EXPECT_EQ(textOf(w->TextCtrl1), "---");
  wxTEST_DIALOG(
      setTick(w->CheckBox1, false),
      ExpectMessage(slq::utf8("Zvolte nejbližší srážkoměrnou stanici.")));
  EXPECT_FALSE(w->CheckBox1->IsChecked());
  EXPECT_EQ(textOf(w->TextCtrl1), "---");
}

TEST_F(DimenzInput, ChoosingAStationAfterATickWithoutOneUnticks) {
  Dimenz* w = open();
  wxTEST_DIALOG(
      setTick(w->CheckBox1, true),
      ExpectMessage(slq::utf8("Zvolte nejbližší srážkoměrnou stanici.")));
  choose(w->Choice2, 1);
  EXPECT_FALSE(w->CheckBox1->IsChecked());
  EXPECT_EQ(textOf(w->TextCtrl1), "16.5");
}

TEST_F(DimenzInput, LocalRainfallIsRaisedFromTheSavedValueNeverCompounded) {
  Dimenz* w = open();
  choose(w->Choice2, 0);
  type(w->TextCtrl1, "20");
  setTick(w->CheckBox1, true);
  EXPECT_EQ(textOf(w->TextCtrl1), "23.0");
  type(w->TextCtrl17, "");
  EXPECT_EQ(textOf(w->TextCtrl1), "20.0");
  type(w->TextCtrl17, "1");
  EXPECT_EQ(textOf(w->TextCtrl1), "20.2");
  type(w->TextCtrl17, "10");
  EXPECT_EQ(textOf(w->TextCtrl1), "22.0");
  typeKeys(w->TextCtrl17, "15");
  EXPECT_EQ(textOf(w->TextCtrl1), "23.0");
  setTick(w->CheckBox1, false);
  EXPECT_EQ(textOf(w->TextCtrl1), "20.0");
}

// 12.5 x 1.18 = 14.75: the factor, rounded to single precision once, lies
// just below 1.18.
TEST_F(DimenzInput, EighteenPercentOnTwelveAndAHalfShowsFourteenSeven) {
  Dimenz* w = open();
  choose(w->Choice2, 0);
  type(w->TextCtrl1, "12.5");
  setTick(w->CheckBox1, true);
  type(w->TextCtrl17, "18");
  EXPECT_EQ(textOf(w->TextCtrl1), "14.7");
}

TEST_F(DimenzInput, LocalRainfallEdgeValues) {
  Dimenz* w = open();
  choose(w->Choice2, 0);
  setTick(w->CheckBox1, true);  // field still "---"
  EXPECT_EQ(textOf(w->TextCtrl1), "0.0");
  setTick(w->CheckBox1, false);
  EXPECT_EQ(textOf(w->TextCtrl1), "0.0");
  type(w->TextCtrl1, "-5");
  setTick(w->CheckBox1, true);
  EXPECT_EQ(textOf(w->TextCtrl1), "-5");
  type(w->TextCtrl17, "10");
  EXPECT_EQ(textOf(w->TextCtrl1), "-5");
  setTick(w->CheckBox1, false);
  EXPECT_EQ(textOf(w->TextCtrl1), "-5.0");
}

// ---------------------------------------------------------------------------
// Bad input

TEST_F(DimenzInput, BadTextsInEveryInputFieldShowNoNonFiniteNumber) {
  const char* bad[] = {"nan",    "inf", "0x10", "1e999", "-5",     "12,5",
                       "  7abc", "",    "-inf", "1e38",  "3.5e38", "-1e300"};
  // Rows in edit mode and in split mode, the total, local rainfall and
  // the percentage.
  Dimenz* edit = open();
  Dimenz* split = open();
  chooseType(split, 0);
  choose(split->Choice2, 0);
  setTick(split->CheckBox1, true);
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    for (wxTextCtrl* area : areaFields(edit)) type(area, text);
    EXPECT_EQ(fieldShowingNonFinite(edit, text), nullptr);
    EXPECT_EQ(edit->kontrola_zadani_sklonu(),
              slq::readNumber(text) > 0 ? 15 : 0);
    type(split->TextCtrl16, text);
    split->kontrola_rozpocti_plochu();
    type(split->Plocha_9, text);
    type(split->TextCtrl1, text);
    if (slq::readSingle(text) > 20) {
      wxTEST_DIALOG(
          type(split->TextCtrl17, text),
          ExpectMessage(slq::utf8("Zadaná hodnota je mimo uvažovaný rozsah.")));
    } else {
      type(split->TextCtrl17, text);
    }
    EXPECT_EQ(fieldShowingNonFinite(split, text), nullptr);
  }
}

}  // namespace
