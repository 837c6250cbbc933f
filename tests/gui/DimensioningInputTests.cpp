// The site input that both dimensioning windows share, tested once per
// window: the frame, the area rows and their sum, the replaceable surfaces,
// the development type with its key split, and the modes in which the rows
// and the total area take turns. WindowFacts says where the two differ.

#include <gtest/gtest.h>
#include <wx/settings.h>
#include <wx/testing.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "common/Text.h"
#include "gui/DimensioningWindows.h"
#include "support/ScrollBars.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::dimensioning;
using namespace slq::test::dimenz;
using namespace slq::test::dimenzovani;
using Texts = std::vector<std::string>;

// Empty typed fixture: all setup and teardown come from WindowTest, and the Window parameter only
// names the type that each test reaches as TypeParam.
template <typename Window>
class DimensioningInput : public slq::test::WindowTest {};

// Instantiates every TYPED_TEST below once for each window type in BothWindows, with WindowName
// turning each type into the readable suffix of the test names.
TYPED_TEST_SUITE(DimensioningInput, BothWindows, WindowName);

// Counts the text events a field delivers, without taking them from the
// window's own handlers.
class TextEventCounter {
 public:
  // Binds dynamically, so onText runs before the window's own handlers for the same event. The
  // field must outlive the counter, because the destructor unbinds through m_field.
  explicit TextEventCounter(wxTextCtrl* field) : m_field(field) {
    m_field->Bind(wxEVT_TEXT, &TextEventCounter::onText, this);
  }
  // Unbinds with the same handler and this pointer, so only this counter's binding is removed and
  // handlers of the window or other counters stay in place.
  ~TextEventCounter() {
    m_field->Unbind(wxEVT_TEXT, &TextEventCounter::onText, this);
  }
  // Counts only events delivered since construction, so a counter made after setup ignores the
  // window's earlier text changes.
  int count() const { return m_count; }

 private:
  // Skip is needed so the event goes on to the window's own wxEVT_TEXT handler. Without it the
  // counter would swallow the event and change the behaviour being measured.
  void onText(wxCommandEvent& event) {
    ++m_count;
    event.Skip();
  }
  wxTextCtrl* m_field;
  int m_count = 0;
};

// ---------------------------------------------------------------------------
// Construction

TYPED_TEST(DimensioningInput, OpensHiddenWithTheFrameOfItsKind) {
  using Facts = WindowFacts<TypeParam>;
  // Facts::open creates the window without showing it; the checks below describe its state before
  // any event has run.
  TypeParam* w = Facts::open();
  EXPECT_FALSE(w->IsShown());
  // A null parent means the window is top-level.
  EXPECT_EQ(w->GetParent(), nullptr);
  EXPECT_EQ(w->GetTitle(), slq::utf8(Facts::kTitle));
  EXPECT_EQ(w->GetClientSize(), Facts::clientSize());
  EXPECT_EQ(w->GetPosition(), Facts::position());
  // Compared against the system colour, so the expectation follows the current theme rather than
  // fixed RGB values.
  EXPECT_EQ(w->GetBackgroundColour(),
            wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION));
  // Masks the style so extra flags are allowed, but every bit of the default frame style must be
  // set.
  EXPECT_EQ(w->GetWindowStyleFlag() & wxDEFAULT_FRAME_STYLE,
            long(wxDEFAULT_FRAME_STYLE));
  EXPECT_NE(w->GetId(), 1);  // the id passed in is not used
  // The name is the literal string "wxID_ANY", not an id value.
  EXPECT_EQ(w->GetName(), "wxID_ANY");
  EXPECT_EQ(w->GetMenuBar(), w->MenuBar1);
  EXPECT_EQ(w->GetStatusBar(), w->StatusBar1);
  EXPECT_EQ(w->StatusBar1->GetName(), "ID_STATUSBAR1");
  // A single status field that starts empty.
  EXPECT_EQ(w->StatusBar1->GetFieldsCount(), 1);
  EXPECT_EQ(w->StatusBar1->GetStatusText(), "");
}

// Rows 9 to 15 lie below the edge of the rows' panel: its vertical scroll
// bar must show without the pointer over it.
TYPED_TEST(DimensioningInput, TheAreaRowsScrollVerticallyWithAVisibleBar) {
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  wxScrolledWindow* rows = Facts::rowPanel(w);
  // Plocha_1 is a child of the scrolled row panel, so the panel's scroll bars move the area rows.
  EXPECT_EQ(w->Plocha_1->GetParent(), rows);
  int unitX = 0;
  int unitY = 0;
  // Both scroll units are 2 pixels, so one scroll step moves the rows by 2 pixels.
  rows->GetScrollPixelsPerUnit(&unitX, &unitY);
  EXPECT_EQ(unitX, 2);
  EXPECT_EQ(unitY, 2);
  // 15 rows of 30 pixels: eight show at a time.
  EXPECT_EQ(rows->GetVirtualSize().GetHeight(), 475);
  // Scroll bars are only laid out once the window is shown and pending events are handled, so the
  // bar is inspected after Show, flushEvents and Update.
  w->Show();
  slq::test::flushEvents();
  w->Update();
  const slq::test::ScrollBarLook look = slq::test::scrollBarsOf(rows);
  // A non-overlay bar is one that stays drawn without the pointer over it, which is what the
  // leading comment requires.
  EXPECT_FALSE(look.overlay);
  EXPECT_TRUE(look.verticalShown);
  EXPECT_GT(look.verticalWidth, 0);
}

TYPED_TEST(DimensioningInput, StartsInTheCustomTypeWithNothingChosen) {
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  // Development type and total area.
  ASSERT_EQ(w->Choice1->GetCount(), 6u);
  // Index 5, "Vlastní", is the custom type. The other five indexes are the development types that
  // split the total.
  EXPECT_EQ(w->Choice1->GetSelection(), 5);
  EXPECT_EQ(w->Choice1->GetString(0), slq::utf8("Bytové domy"));
  EXPECT_EQ(w->Choice1->GetString(4), slq::utf8("Rekreace a sport"));
  EXPECT_EQ(w->Choice1->GetString(5), slq::utf8("Vlastní"));
  // The total shows the unit placeholder and is disabled, which is the summing mode: the rows feed
  // the total.
  EXPECT_EQ(textOf(Facts::total(w)), "[m2]");
  EXPECT_FALSE(Facts::total(w)->IsEnabled());
  // Whether "Editovat" starts enabled differs between the two windows, so the expected value comes
  // from WindowFacts.
  EXPECT_EQ(Facts::edit(w)->IsEnabled(), Facts::kEditEnabledAtStart);
  EXPECT_TRUE(Facts::clear(w)->IsEnabled());
  // Area rows.
  for (int r = 0; r < 15; ++r) {
    SCOPED_TRACE(r + 1);
    // Every one of the 15 rows starts with the "---" placeholder, no category or slope, and an
    // empty replaceable name in Nahrady.
    EXPECT_EQ(textOf(areaFields(w)[r]), "---");
    EXPECT_TRUE(areaFields(w)[r]->IsEnabled());
    EXPECT_TRUE(categoryChoices(w)[r]->IsEnabled());
    EXPECT_EQ(categoryChoices(w)[r]->GetCount(), 12u);
    EXPECT_EQ(categoryChoices(w)[r]->GetSelection(), wxNOT_FOUND);
    EXPECT_TRUE(slopeChoices(w)[r]->IsEnabled());
    EXPECT_EQ(slopeChoices(w)[r]->GetCount(), 3u);
    EXPECT_EQ(slopeChoices(w)[r]->GetSelection(), wxNOT_FOUND);
    EXPECT_TRUE(w->Nahrady[r].empty());
  }
  EXPECT_EQ(w->Kategorie_9->GetString(8),
            slq::utf8("Zeleň - smíšená, zahrady, uliční zeleň"));
  EXPECT_EQ(w->Sklon_4->GetString(1), "1 - 5 %");
  // The replaceable-surface list starts empty and is only filled once a category is chosen.
  EXPECT_EQ(w->CheckListBox2->GetCount(), 0u);
  // Rainfall and climate change.
  wxChoice* station = Facts::station(w);
  // 23 stations, none selected, so the design depth shows the window's own "no depth" text.
  ASSERT_EQ(station->GetCount(), 23u);
  EXPECT_EQ(station->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(station->GetString(0), slq::utf8("Místní údaje"));
  EXPECT_EQ(station->GetString(22),
            slq::utf8("Horské lokality nad 650 m n.m."));
  EXPECT_EQ(Facts::designDepth(w), Facts::kNoDepth);
  EXPECT_FALSE(w->CheckBox1->IsChecked());
  EXPECT_EQ(w->CheckBox1->GetLabel(), slq::utf8(Facts::kClimateCaption));
  // While the climate box is unticked, the percent field and its sign are hidden, though the field
  // already holds 15.
  EXPECT_FALSE(Facts::percent(w)->IsShown());
  EXPECT_EQ(textOf(Facts::percent(w)), "15");
  EXPECT_FALSE(Facts::percentSign(w)->IsShown());
  // Measures and results.
  ASSERT_EQ(w->CheckListBox1->GetCount(), 17u);
  EXPECT_EQ(w->CheckListBox1->GetString(7),
            slq::utf8("Soustředné povrchové vsakování"));
  EXPECT_EQ(w->CheckListBox1->GetString(9), slq::utf8("Vsakovací šachta"));
  EXPECT_EQ(w->CheckListBox1->GetString(12),
            slq::utf8("Tůň / mokřad v urbanizované krajině"));
  // None of the 17 measures is ticked at the start.
  for (unsigned i = 0; i < 17; ++i)
    EXPECT_FALSE(w->CheckListBox1->IsChecked(i));
  // Every result field starts at "-" and stays enabled and editable.
  for (wxTextCtrl* field : resultFields(w)) {
    EXPECT_EQ(textOf(field), "-") << field->GetName();
    EXPECT_TRUE(field->IsEnabled());
    EXPECT_TRUE(field->IsEditable());
  }
}

// Exact double comparisons are sound here because each expected literal is the same decimal as the
// table entry and parses to the same double.
TYPED_TEST(DimensioningInput, ReferenceTablesAreTheWindowsOwnCopies) {
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  EXPECT_EQ(w->soucinitel_odtoku.n_rows, 12u);
  EXPECT_EQ(w->soucinitel_odtoku.n_cols, 3u);
  // Armadillo indexing is (row, column), so this is the first category in the second slope column.
  EXPECT_EQ(w->soucinitel_odtoku(0, 1), 0.95);
  EXPECT_EQ(w->soucinitel_odtoku(11, 0), 1.0);
  EXPECT_EQ(w->soucinitel_odtoku(11, 2), 1.0);
  EXPECT_EQ(w->helsinki_green_factor(9), 2.2);
  EXPECT_EQ(w->Uhrn_Srazek_Mat.n_rows, 22u);
  EXPECT_EQ(w->Uhrn_Srazek_Mat(0, 2), 16.5);
  EXPECT_EQ(w->Uhrn_Srazek_Mat(21, 16), 178.8);
  EXPECT_EQ(w->mat_Naplo(6, 1), 6.0);
  EXPECT_EQ(w->mat_Naplo(5, 4), 7.0);
  EXPECT_EQ(w->LimKMZI(1, 0), 1.1);
  EXPECT_EQ(w->mat_HDV.n_rows, 20u);
  EXPECT_EQ(w->mat_HDV.n_cols, 6u);
  // The KMZI factor of the last row is each window's own.
  EXPECT_EQ(w->mat_HDV(19, 5), Facts::kRetentionRowFactor);
  EXPECT_EQ(w->mat_HDV(18, 5), 0.7);
  EXPECT_EQ(w->mat_HDV(17, 3), 0.4);
  // abs before accu, so negative and positive entries cannot cancel: the first two columns must be
  // all zero.
  EXPECT_EQ(arma::accu(arma::abs(w->mat_HDV.cols(0, 1))), 0.0);
  EXPECT_EQ(w->mat_ceny(11, 0), 16700.0);
  EXPECT_EQ(w->mat_ceny(11, 2), 16700.0);
  EXPECT_EQ(w->poradi_opatreni.n_elem, 17u);
  EXPECT_EQ(w->poradi_opatreni(16), 17.0);
  // Working matrices have their sizes; the placement builds the others.
  EXPECT_EQ(w->mat_Ared.n_rows, 15u);
  EXPECT_EQ(w->mat_Ared.n_cols, 8u);
  EXPECT_EQ(w->mat_Ared_HDV.n_rows, 15u);
  // submat_HDV and submat_Nahrady stay empty until the placement step builds them.
  EXPECT_EQ(w->submat_HDV.n_elem, 0u);
  EXPECT_EQ(w->submat_Nahrady.n_elem, 0u);
  // Every window has its own copy.
  w->mat_Naplo(0, 0) = 99;
  EXPECT_EQ(Facts::open()->mat_Naplo(0, 0), 18.0);
}

TYPED_TEST(DimensioningInput, TwoWindowsKeepTheirInputsApart) {
  using Facts = WindowFacts<TypeParam>;
  // Two windows are opened and kept alive together, so any state shared between them would show in
  // the second.
  TypeParam* first = Facts::open();
  TypeParam* second = Facts::open();
  chooseType(first, 1);
  boxesOfTotal(first, "250");
  choose(Facts::station(first), 1);
  type(second->Plocha_9, "40");

  // The first window holds the type-1 split of 250 (25+45+3+133+30+0+15) and depth 16.5 from
  // station 1. The second window's Plocha_9 did not touch it.
  EXPECT_EQ(presetRowTexts(first),
            (Texts{"25", "45", "3", "133", "30", "0", "15"}));
  EXPECT_EQ(textOf(first->Plocha_9), "---");
  EXPECT_EQ(Facts::designDepth(first), "16.5");
  EXPECT_EQ(presetRowTexts(second), Texts(7, "---"));
  // The second window sums only its own rows: 40 from Plocha_9.
  EXPECT_EQ(textOf(Facts::total(second)), "40");
  EXPECT_EQ(Facts::designDepth(second), Facts::kNoDepth);
  EXPECT_EQ(second->Choice1->GetSelection(), 5);
  EXPECT_EQ(second->CheckListBox2->GetCount(), 0u);

  // After the first window is destroyed, the second still updates its total, so its handlers do
  // not depend on the first window.
  slq::test::destroyNow(first);
  type(second->Plocha_1, "10");
  // 10 typed into row 1 plus the earlier 40 in row 9 gives 50.
  EXPECT_EQ(textOf(Facts::total(second)), "50");
}

// ---------------------------------------------------------------------------
// Events: what reaches a handler and what does not

TYPED_TEST(DimensioningInput,
           SettingAnAreaRunsTheRowSumOnceEvenForUnchangedText) {
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  // Counts text events on the total, each being one write of the row sum.
  TextEventCounter total(Facts::total(w));
  type(w->Plocha_3, "---");  // the text it already shows
  // One event even though the area text was already "---". The sum replaces "[m2]" with "0",
  // because "---" reads as 0.
  EXPECT_EQ(total.count(), 1);
  EXPECT_EQ(textOf(Facts::total(w)), "0");
  type(w->Plocha_3, "12.6");
  EXPECT_EQ(total.count(), 2);
  // 12.6 is rounded to the nearest whole number, giving 13.
  EXPECT_EQ(textOf(Facts::total(w)), "13");
}

TYPED_TEST(DimensioningInput, SettingADisabledAreaFieldStillRunsTheRowSum) {
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  chooseType(w, 0);
  // After type 0, clearing leaves rows 1..7 disabled while the total goes back to summing.
  click(Facts::clear(w));  // rows 1..7 stay locked, the total is summed
  ASSERT_FALSE(w->Plocha_2->IsEnabled());
  ASSERT_FALSE(Facts::total(w)->IsEnabled());
  TextEventCounter total(Facts::total(w));
  // Setting the text of a disabled field still raises its text event, so the sum runs. All other
  // rows are "---" after clearing, so the total becomes 70.
  type(w->Plocha_2, "70");
  EXPECT_EQ(total.count(), 1);
  EXPECT_EQ(textOf(Facts::total(w)), "70");
}

// Rows 8 to 15 stay the user's while the total is split over rows 1..7.
TYPED_TEST(DimensioningInput, InSplitModeAnAreaChangeLeavesTheTotalAlone) {
  using Facts = WindowFacts<TypeParam>;
  // Type 0 plus a total of 1000 puts the window in split mode, with the total enabled.
  TypeParam* w = Facts::open();
  chooseType(w, 0);
  boxesOfTotal(w, "1000");
  TextEventCounter total(Facts::total(w));
  EXPECT_TRUE(w->Plocha_9->IsEnabled());
  type(w->Plocha_9, "55");
  // No event on the total: in split mode a change in rows 8..15 does not replace the total with
  // the row sum.
  EXPECT_EQ(total.count(), 0);
  EXPECT_EQ(textOf(Facts::total(w)), "1000");
  EXPECT_EQ(textOf(w->Plocha_9), "55");
}

TYPED_TEST(DimensioningInput, SelectingFromCodeRunsNoHandler) {
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  // SetSelection, SetValue and Check made from code raise no wx events, so none of the handlers
  // below runs.
  w->Kategorie_3->SetSelection(1);
  w->Choice1->SetSelection(0);
  Facts::station(w)->SetSelection(1);
  w->CheckBox1->SetValue(true);
  w->CheckListBox1->Check(kGreenRoofs);
  w->Sklon_3->SetSelection(2);
  EXPECT_EQ(w->CheckListBox2->GetCount(), 0u);
  EXPECT_FALSE(Facts::total(w)->IsEnabled());
  EXPECT_EQ(Facts::edit(w)->IsEnabled(), Facts::kEditEnabledAtStart);
  EXPECT_EQ(Facts::designDepth(w), Facts::kNoDepth);
  EXPECT_FALSE(Facts::percent(w)->IsShown());
  // Measure indexes are 0-based in the list and 1-based for measureControls, hence the +1. The
  // controls stay disabled because no tick handler ran.
  for (wxWindow* control : Facts::measureControls(w, kGreenRoofs + 1))
    EXPECT_FALSE(control->IsEnabled()) << control->GetName();
  // Calling the list rebuild directly picks up the category set from code: row 3 with category 1
  // adds "Komunikace - zpevněné".
  w->nastav_kategorie();
  EXPECT_EQ(itemsOf(w->CheckListBox2), Texts{"Komunikace - zpevněné"});
}

TYPED_TEST(DimensioningInput, SlopesAndSurfaceTicksRunNoHandler) {
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  // choose, unlike SetSelection, reaches the category handler, which builds the list with one item
  // for row 2.
  choose(w->Kategorie_2, 1);
  w->CheckListBox2->Check(0);
  // Choice events of a slope class and ticks of a surface reach no handler.
  choose(w->Sklon_2, 2);
  setTick(w->CheckListBox2, 0, false);
  EXPECT_EQ(itemsOf(w->CheckListBox2), Texts{"Komunikace - zpevněné"});
  EXPECT_EQ(textOf(Facts::total(w)), "[m2]");
  for (wxTextCtrl* field : resultFields(w)) EXPECT_EQ(textOf(field), "-");
}

// ---------------------------------------------------------------------------
// Replaceable surfaces

TYPED_TEST(DimensioningInput, AChosenCategoryRebuildsTheReplaceableList) {
  TypeParam* w = WindowFacts<TypeParam>::open();
  // Rows 4 and 9 both get category 6. The list holds one item per row, so the same name appears
  // twice.
  choose(w->Kategorie_4, 6);
  choose(w->Kategorie_9, 6);
  EXPECT_EQ(itemsOf(w->CheckListBox2),
            (Texts{"Zeleň - trávníky", "Zeleň - trávníky"}));
  w->CheckListBox2->Check(0);
  w->CheckListBox2->Check(1);
  // A category on row 1 puts its item first, so the list follows row order. Every rebuild also
  // drops all ticks.
  choose(w->Kategorie_1, 1);  // a row that had no item
  EXPECT_EQ(
      itemsOf(w->CheckListBox2),
      (Texts{"Komunikace - zpevněné", "Zeleň - trávníky", "Zeleň - trávníky"}));
  for (unsigned i = 0; i < 3; ++i) EXPECT_FALSE(w->CheckListBox2->IsChecked(i));
  // Category 0 is roofs. It adds no item and leaves Nahrady empty for its row.
  choose(w->Kategorie_1, 0);  // roofs are never offered
  EXPECT_EQ(itemsOf(w->CheckListBox2),
            (Texts{"Zeleň - trávníky", "Zeleň - trávníky"}));
  // Nahrady is 0-based: rows 4 and 9 are entries 3 and 8, and every other entry must be empty.
  for (int r = 0; r < 15; ++r)
    EXPECT_EQ(w->Nahrady[r],
              r == 3 || r == 8 ? slq::utf8("Zeleň - trávníky") : wxString())
        << r;
  // Slopes and areas keep the list and its ticks.
  w->CheckListBox2->Check(1);
  // A slope or area change does not rebuild the list, so the tick on item 1 survives.
  choose(w->Sklon_4, 1);
  type(w->Plocha_4, "30");
  EXPECT_TRUE(w->CheckListBox2->IsChecked(1));
  // A row turned into roofs leaves the list; every tick goes.
  choose(w->Kategorie_4, 0);
  EXPECT_EQ(itemsOf(w->CheckListBox2), Texts{"Zeleň - trávníky"});
  EXPECT_FALSE(w->CheckListBox2->IsChecked(0));
  EXPECT_EQ(w->Nahrady[3], "");
  EXPECT_EQ(w->Nahrady[8], slq::utf8("Zeleň - trávníky"));
}

TYPED_TEST(DimensioningInput, StaleReplaceableNamesAreEmptiedAtEachRebuild) {
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  // Category 1 on row 2 stores its replaceable name in Nahrady[1].
  choose(w->Kategorie_2, 1);
  EXPECT_EQ(w->Nahrady[1], slq::utf8("Komunikace - zpevněné"));
  choose(w->Kategorie_2, 0);  // now roofs: not offered
  EXPECT_TRUE(w->Nahrady[1].empty());
  choose(w->Kategorie_3, 6);
  // Clearing resets the selections but not the list or Nahrady, so row 3's old name and the
  // one-item list remain.
  click(Facts::clear(w));  // clears the selections but does not rebuild
  EXPECT_EQ(w->Nahrady[2], slq::utf8("Zeleň - trávníky"));
  EXPECT_EQ(w->CheckListBox2->GetCount(), 1u);
  // A rebuild recomputes every Nahrady entry from the current selections. Row 3 has none after
  // clearing, so its name is dropped.
  choose(w->Kategorie_5, 3);  // the next rebuild drops row 3's old name
  EXPECT_TRUE(w->Nahrady[2].empty());
  EXPECT_EQ(w->Nahrady[4], slq::utf8("Komunikace - nezpevněné"));
  EXPECT_EQ(itemsOf(w->CheckListBox2), Texts{"Komunikace - nezpevněné"});
}

TYPED_TEST(DimensioningInput, ApplyingAnyTypeClearsTheReplaceableTicks) {
  TypeParam* w = WindowFacts<TypeParam>::open();
  chooseType(w, 2);
  // Type 2 gave the six preset surfaces; item 3 is ticked from code.
  w->CheckListBox2->Check(3);
  // The type already selected: the total "[m2]" is split again.
  EXPECT_EQ(boxesOfType(w, 2), splitBoxes<TypeParam>({"Kontrola"}));
  EXPECT_FALSE(w->CheckListBox2->IsChecked(3));
  w->CheckListBox2->Check(3);
  // "Vlastní" keeps the six preset items but still clears the tick.
  chooseType(w, 5);
  EXPECT_EQ(w->CheckListBox2->GetCount(), 6u);
  EXPECT_FALSE(w->CheckListBox2->IsChecked(3));
}

// ---------------------------------------------------------------------------
// Sum of the rows

TYPED_TEST(DimensioningInput, RowsAreSummedIntoTheTotalWhileItIsDisabled) {
  // One summing scenario: texts typed into rows given by 0-based index, and the total text
  // expected afterwards.
  struct Case {
    const char* name;
    std::vector<std::pair<int, const char*>> typed;  // row index, text
    const char* total;
  };
  // Area texts are read from their leading number, with blanks skipped and parsing stopped at a
  // comma or letter. For example "  7abc" gives 7 and "1e3" gives 1000, so 1007. 16777216 is 2^24,
  // beyond which a float cannot hold every integer, so adding 1 is lost.
  const Case cases[] = {
      {"one row", {{2, "1200"}}, "1200"},
      {"a half rounds away from zero", {{2, "1200"}, {0, "300.5"}}, "1501"},
      {"a fraction rounds to the nearest", {{0, "12.6"}}, "13"},
      {"a comma ends the number", {{0, "12,5"}}, "12"},
      {"a comma or a word first reads as 0",
       {{0, "100"}, {1, "0,5"}, {2, "slovo"}},
       "100"},
      {"no number", {{0, "abc"}, {1, "---"}}, "0"},
      {"blanks before, letters after and an exponent",
       {{3, "  7abc"}, {4, "1e3"}},
       "1007"},
      {"a negative area lowers the sum", {{0, "100"}, {14, "-50"}}, "50"},
      {"single precision", {{0, "16777216"}, {1, "1"}}, "16777216"},
      {"not a number", {{0, "1e999"}, {1, "inf"}, {2, "0x10"}}, "0"},
  };
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row is reset to "---" so each case starts from a total of 0 and no earlier case leaks
    // in.
    for (wxTextCtrl* area : areaFields(w)) type(area, "---");
    // ASSERT, so a failed reset stops the loop instead of reporting misleading sums for the case.
    ASSERT_EQ(textOf(Facts::total(w)), "0");
    for (const auto& [row, text] : c.typed) type(areaFields(w)[row], text);
    EXPECT_EQ(textOf(Facts::total(w)), c.total);
  }
}

TYPED_TEST(DimensioningInput, ClearingInEditModePassesThroughThePartialSums) {
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  // Rows 1 and 2 hold 150 in total; row 1 also gets a category and slope, which clearing must
  // remove.
  type(w->Plocha_1, "100");
  type(w->Plocha_2, "50");
  choose(w->Kategorie_1, 1);
  choose(w->Sklon_1, 1);
  std::vector<std::string> totals;
  // Records every text the total takes during clearing. Skip keeps the window's own handling
  // running.
  Facts::total(w)->Bind(wxEVT_TEXT, [&](wxCommandEvent& event) {
    totals.push_back(textOf(Facts::total(w)));
    event.Skip();
  });
  // Clearing resets the rows in order, and each reset rewrites the total with a partial sum. The
  // 16 recorded texts start with 50 after row 1 and end with "[m2]".
  click(Facts::clear(w));
  ASSERT_EQ(totals.size(), 16u);
  EXPECT_EQ(totals[0], "50");  // row 1 cleared, row 2 still counts
  EXPECT_EQ(totals[1], "0");
  EXPECT_EQ(totals[15], "[m2]");
  EXPECT_EQ(textOf(Facts::total(w)), "[m2]");
  EXPECT_FALSE(Facts::total(w)->IsEnabled());
  EXPECT_EQ(w->Kategorie_1->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(w->Sklon_1->GetSelection(), wxNOT_FOUND);
  for (wxTextCtrl* area : areaFields(w)) EXPECT_EQ(textOf(area), "---");
  // The list is not rebuilt by clearing.
  EXPECT_EQ(itemsOf(w->CheckListBox2), Texts{"Komunikace - zpevněné"});
}

TYPED_TEST(DimensioningInput, VymazatClearsEveryRowAndKeepsTheRest) {
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  chooseType(w, 0);
  boxesOfTotal(w, "1000");
  // Slopes are set from code so that clearing has something to remove without any slope handler
  // running.
  for (wxChoice* slope : slopeChoices(w)) slope->SetSelection(1);
  type(w->Plocha_12, "40");
  choose(Facts::station(w), 1);
  // setTick reaches the measure handler, enabling the rain garden's controls; clearing must not
  // undo it.
  setTick(w->CheckListBox1, kRainGarden, true);
  const Texts listBefore = itemsOf(w->CheckListBox2);
  click(Facts::clear(w));
  for (int r = 0; r < 15; ++r) {
    SCOPED_TRACE(r + 1);
    EXPECT_EQ(textOf(areaFields(w)[r]), "---");
    EXPECT_EQ(categoryChoices(w)[r]->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(slopeChoices(w)[r]->GetSelection(), wxNOT_FOUND);
  }
  EXPECT_EQ(textOf(Facts::total(w)), "[m2]");
  // After clearing, the type choice shows "Vlastní" in one window and keeps type 0 in the other.
  EXPECT_EQ(w->Choice1->GetSelection(), Facts::kClearShowsCustom ? 5 : 0);
  // Clearing resets the stored type index to 0.
  EXPECT_EQ(w->Nahr_Ploch, 0);
  // The list keeps its items until the next rebuild; rainfall and measures
  // stay.
  EXPECT_EQ(itemsOf(w->CheckListBox2), listBefore);
  EXPECT_EQ(Facts::designDepth(w), "16.5");
  EXPECT_TRUE(w->CheckListBox1->IsChecked(kRainGarden));
  for (wxWindow* control : Facts::measureControls(w, kRainGarden + 1))
    EXPECT_TRUE(control->IsEnabled()) << control->GetName();
  // Rows 1..7 stay locked, and rows 8..15 sum into the total again.
  EXPECT_FALSE(w->Plocha_1->IsEnabled());
  type(w->Plocha_12, "40");
  EXPECT_EQ(textOf(Facts::total(w)), "40");
}

// ---------------------------------------------------------------------------
// Development type, key split and its aftermath

TYPED_TEST(DimensioningInput, ATypePresetsRowsOneToSeven) {
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  // Type 0 fills rows 1..7 with the preset categories and locks their areas and categories. Their
  // slopes stay open for the user.
  chooseType(w, 0);
  for (int r = 0; r < 7; ++r) {
    SCOPED_TRACE(r + 1);
    EXPECT_EQ(categoryChoices(w)[r]->GetSelection(), kPresetCategories[r]);
    EXPECT_FALSE(areaFields(w)[r]->IsEnabled());
    EXPECT_FALSE(categoryChoices(w)[r]->IsEnabled());
    EXPECT_TRUE(slopeChoices(w)[r]->IsEnabled());
    EXPECT_EQ(textOf(areaFields(w)[r]), "---");
  }
  EXPECT_EQ(itemsOf(w->CheckListBox2), kPresetSurfaces);
  // The total becomes enabled (split mode) and "Editovat" is always enabled after a type.
  EXPECT_TRUE(Facts::total(w)->IsEnabled());
  EXPECT_TRUE(Facts::edit(w)->IsEnabled());
  // Nahr_Ploch holds the chosen type's index.
  EXPECT_EQ(w->Nahr_Ploch, 0);
}

// The hand-over from the measure selection: choices set from code, then
// the type applied.
TYPED_TEST(DimensioningInput, PresetWithATypeKeepsTheHandedOverSlopes) {
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  // The hand-over sets the type and the preset rows from code, with no events, then runs the type
  // step itself.
  w->Choice1->SetSelection(0);
  for (int r = 0; r < 7; ++r) {
    categoryChoices(w)[r]->SetSelection(kPresetCategories[r]);
    slopeChoices(w)[r]->SetSelection(2);
  }
  // applyType does what choosing the type would do, but keeps the slopes set beforehand: row 7
  // still shows 2.
  Facts::applyType(w);
  EXPECT_TRUE(Facts::total(w)->IsEnabled());
  // No total was typed, so the total stays "[m2]" and rows 1..7 keep "---".
  EXPECT_EQ(textOf(Facts::total(w)), "[m2]");
  EXPECT_EQ(presetRowTexts(w), Texts(7, "---"));
  EXPECT_EQ(w->Sklon_7->GetSelection(), 2);
  EXPECT_EQ(itemsOf(w->CheckListBox2), kPresetSurfaces);
}

// The hand-over without a development type.
TYPED_TEST(DimensioningInput, PresetWithoutATypeSplitsNothing) {
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  // With no type selected, the type step still enables the total and stores -1, the "no selection"
  // index.
  w->Choice1->SetSelection(wxNOT_FOUND);
  Facts::applyType(w);
  EXPECT_TRUE(Facts::total(w)->IsEnabled());
  EXPECT_EQ(w->Nahr_Ploch, -1);
  EXPECT_FALSE(w->Plocha_1->IsEnabled());
  // With no type there is no split: typing a total raises no boxes and leaves the rows alone.
  EXPECT_EQ(boxesOfTotal(w, "1000"), Texts{});
  EXPECT_EQ(presetRowTexts(w), Texts(7, "---"));
  if constexpr (Facts::kCorrectsSplit) {
    // With no type, the correction also leaves the rows alone.
    Facts::correctSplit(w);
    EXPECT_EQ(presetRowTexts(w), Texts(7, "---"));
  }
  EXPECT_EQ(w->Nahr_Ploch, -1);
  // The user picks a type: the split follows at once.
  EXPECT_EQ(boxesOfType(w, 0), splitBoxes<TypeParam>({"Kontrola"}));
  EXPECT_EQ(textOf(w->Plocha_1), "180");
}

// One split scenario: a type index and total text, the rows 1..7 expected after the split, and the
// boxes it raises.
struct SplitCase {
  const char* name;
  // Index into Choice1, 0 to 4.
  int type;
  // Typed into the total as it stands, so comma and garbage rules apply.
  const char* total;
  // Row texts expected after the split. For example 50 under type 0 gives 9+14+2+10+15+0+2 = 52,
  // which is more than the total, so "Kontrola je vetsi" follows.
  Texts rows;
  // The rows meeting the total: "Kontrola", then how they miss it.
  Texts boxes;
  // Row 5 after the rounding correction of the first window.
  const char* correctedRow5;
};

// clang-format off
const SplitCase kSplitCases[] = {
    {"Bytové domy 10000", 0, "10000",
     {"1800", "2700", "400", "1900", "2900", "0", "300"},
     {"Kontrola"}, "2900"},
    {"Bytové domy 10001: the rows give 10000", 0, "10001",
     {"1800", "2700", "400", "1900", "2900", "0", "300"},
     {"Kontrola", "Kontrola je mensi"}, "2901"},
    {"Bytové domy 50", 0, "50",
     {"9", "14", "2", "10", "15", "0", "2"},
     {"Kontrola", "Kontrola je vetsi"}, "13"},
    {"Bytové domy 2", 0, "2",
     {"0", "1", "0", "0", "1", "0", "0"},
     {"Kontrola"}, "1"},
    {"Rodinné domy 250", 1, "250",
     {"25", "45", "3", "133", "30", "0", "15"},
     {"Kontrola", "Kontrola je vetsi"}, "29"},
    {"a decimal comma ends the total", 1, "250,7",
     {"25", "45", "3", "133", "30", "0", "15"},
     {"Kontrola", "Kontrola je vetsi"}, "29"},
    // A negative share of 0 keeps its sign, as printf writes it.
    {"a negative total", 1, "-250",
     {"-25", "-45", "-3", "-133", "-30", "-0", "-15"},
     {"Kontrola", "Kontrola je mensi"}, "-29"},
    // 0.5, 5.5, 5.5, 18.5, 15.5, 3.5 and 1 with halves away from zero.
    {"Rekreace a sport 50: the rows give 53", 4, "50",
     {"1", "6", "6", "19", "16", "4", "1"},
     {"Kontrola", "Kontrola je vetsi"}, "13"},
    {"Rekreace a sport 250", 4, "250",
     {"3", "28", "28", "93", "78", "18", "5"},
     {"Kontrola", "Kontrola je vetsi"}, "75"},
    // Row 5 at 21 gives 100 and at 22 gives 101, as far from 100.5 either
    // way: it keeps the value it had.
    {"a fraction is never met", 3, "100.5",
     {"20", "39", "2", "15", "21", "0", "3"},
     {"Kontrola", "Kontrola je mensi"}, "21"},
    {"the unit text reads as 0", 2, "[m2]", Texts(7, "0"), {"Kontrola"}, "0"},
    {"not a number", 2, "abc", Texts(7, "0"), {"Kontrola"}, "0"},
    {"overflow reads as 0", 2, "1e999", Texts(7, "0"), {"Kontrola"}, "0"},
    {"infinity reads as 0", 2, "inf", Texts(7, "0"), {"Kontrola"}, "0"},
    {"hex reads as 0", 2, "0x10", Texts(7, "0"), {"Kontrola"}, "0"},
};
// clang-format on

// The first window corrects the rounding on row 5 before a calculation; the
// second corrects nothing and says in its boxes how the rows meet the total.
TYPED_TEST(DimensioningInput, SplitsByTheKeyOfEachType) {
  using Facts = WindowFacts<TypeParam>;
  // One window serves all the cases, so each case starts from the previous case's state.
  TypeParam* w = Facts::open();
  for (const SplitCase& c : kSplitCases) {
    SCOPED_TRACE(c.name);
    // The type is set first; its boxes come from the previous total and are not checked.
    boxesOfType(w, c.type);
    EXPECT_EQ(boxesOfTotal(w, c.total), splitBoxes<TypeParam>(c.boxes));
    EXPECT_EQ(presetRowTexts(w), c.rows);
    // Each split also stores the type index.
    EXPECT_EQ(w->Nahr_Ploch, c.type);
    // Nothing outside rows 1..7 changes, and the total stays as typed.
    EXPECT_EQ(textOf(w->Plocha_8), "---");
    EXPECT_EQ(textOf(Facts::total(w)), c.total);
    // Only windows that correct the split compile this branch. Row 5 absorbs the difference: 52
    // against 50 makes 15 into 13.
    if constexpr (Facts::kCorrectsSplit) {
      Facts::correctSplit(w);
      // Copies the expected rows and replaces index 4 (row 5) with its corrected value.
      Texts corrected = c.rows;
      corrected[4] = c.correctedRow5;
      EXPECT_EQ(presetRowTexts(w), corrected);
    }
  }
}

TYPED_TEST(DimensioningInput, AnotherTypeSplitsTheTotalAgainAtOnce) {
  TypeParam* w = WindowFacts<TypeParam>::open();
  // In a new window the total is disabled and shows "[m2]", so choosing a type splits nothing and
  // shows no box.
  EXPECT_EQ(boxesOfType(w, 0), Texts{});  // the total is not split yet
  EXPECT_EQ(boxesOfTotal(w, "10000"), splitBoxes<TypeParam>({"Kontrola"}));
  // Type 1 splits 10000 as 1000+1800+100+5300+1200+0+600, meeting the total exactly, so only
  // "Kontrola" shows.
  EXPECT_EQ(boxesOfType(w, 1), splitBoxes<TypeParam>({"Kontrola"}));
  EXPECT_EQ(presetRowTexts(w),
            (Texts{"1000", "1800", "100", "5300", "1200", "0", "600"}));
  EXPECT_EQ(w->Nahr_Ploch, 1);
  EXPECT_EQ(boxesOfType(w, 0), splitBoxes<TypeParam>({"Kontrola"}));
  // Type 0 splits 250 into rows that give 252, so both boxes show.
  EXPECT_EQ(boxesOfTotal(w, "250"),
            splitBoxes<TypeParam>({"Kontrola", "Kontrola je vetsi"}));
  // Type 4 splits the same 250 into 3+28+28+93+78+18+5 = 253, again one over.
  EXPECT_EQ(boxesOfType(w, 4),
            splitBoxes<TypeParam>({"Kontrola", "Kontrola je vetsi"}));
  EXPECT_EQ(presetRowTexts(w), (Texts{"3", "28", "28", "93", "78", "18", "5"}));
  EXPECT_EQ(w->Nahr_Ploch, 4);
}

TYPED_TEST(DimensioningInput, TypingATotalSplitsAfterEveryKeystroke) {
  using Facts = WindowFacts<TypeParam>;
  // Each keystroke changes the total's text, and each change runs a full split.
  TypeParam* w = Facts::open();
  chooseType(w, 0);
  std::vector<Texts> splits;
  // Row 7 is the last row each split writes.
  w->Plocha_7->Bind(wxEVT_TEXT, [&](wxCommandEvent& event) {
    splits.push_back(presetRowTexts(w));
    event.Skip();
  });
  // "", "2", "25", "250".
  EXPECT_EQ(boxesOf([&] { typeKeys(Facts::total(w), "250"); }),
            splitBoxes<TypeParam>({"Kontrola", "Kontrola", "Kontrola",
                                   "Kontrola je vetsi", "Kontrola",
                                   "Kontrola je vetsi"}));
  // A "Kontrola" box follows every split, plus a second box when the rows miss. "25" gives
  // 5+7+1+5+7+0+1 = 26, so the second box shows.
  EXPECT_EQ(splits,
            (std::vector<Texts>{{"0", "0", "0", "0", "0", "0", "0"},
                                {"0", "1", "0", "0", "1", "0", "0"},
                                {"5", "7", "1", "5", "7", "0", "1"},
                                {"45", "68", "10", "48", "73", "0", "8"}}));
  splits.clear();
  // "", "1" (every row 0), "10", "100", "1000", "10000".
  EXPECT_EQ(
      boxesOf([&] { typeKeys(Facts::total(w), "10000"); }),
      splitBoxes<TypeParam>({"Kontrola", "Kontrola", "Kontrola je mensi",
                             "Kontrola", "Kontrola", "Kontrola", "Kontrola"}));
  // "1" rounds every share down to 0, which is less than 1, so "Kontrola je mensi" follows. From
  // "10" on, every split meets the total exactly.
  EXPECT_EQ(splits, (std::vector<Texts>{
                        {"0", "0", "0", "0", "0", "0", "0"},
                        {"0", "0", "0", "0", "0", "0", "0"},
                        {"2", "3", "0", "2", "3", "0", "0"},
                        {"18", "27", "4", "19", "29", "0", "3"},
                        {"180", "270", "40", "190", "290", "0", "30"},
                        {"1800", "2700", "400", "1900", "2900", "0", "300"}}));
}

TYPED_TEST(DimensioningInput, TypeChosenInEditModeLocksRowsWithTheirAreas) {
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  // Typed while the total is disabled, so the rows are summed: 120 + 80 = 200.
  type(w->Plocha_1, "120");
  type(w->Plocha_5, "80");
  // The type locks rows 1..7 with their typed areas, but does not split the summed total and
  // raises no boxes.
  EXPECT_EQ(boxesOfType(w, 3), Texts{});
  EXPECT_EQ(textOf(w->Plocha_1), "120");
  EXPECT_EQ(textOf(w->Plocha_5), "80");
  EXPECT_EQ(textOf(Facts::total(w)), "200");
  EXPECT_FALSE(w->Plocha_1->IsEnabled());
  // Going to "Vlastní" and back with the total locked does not split...
  chooseType(w, 5);
  EXPECT_EQ(boxesOfType(w, 3), Texts{});
  EXPECT_EQ(textOf(w->Plocha_1), "120");
  // ...the next change of the total does.
  EXPECT_EQ(boxesOfTotal(w, "1000"), splitBoxes<TypeParam>({"Kontrola"}));
  EXPECT_EQ(presetRowTexts(w),
            (Texts{"200", "390", "20", "150", "210", "0", "30"}));
}

TYPED_TEST(DimensioningInput, EditHandsRowsOneToSevenBackWithTheTypedTotal) {
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  chooseType(w, 1);
  boxesOfTotal(w, "250");
  // "Editovat" disables the total but keeps its typed 250, the type, and Nahr_Ploch.
  click(Facts::edit(w));
  EXPECT_EQ(textOf(Facts::total(w)), "250");
  EXPECT_FALSE(Facts::total(w)->IsEnabled());
  EXPECT_EQ(w->Choice1->GetSelection(), 1);
  EXPECT_EQ(w->Nahr_Ploch, 1);
  if constexpr (Facts::kCorrectsSplit) {
    // In edit mode the correction changes nothing: row 5 stays 30 instead of becoming 29.
    Facts::correctSplit(w);  // not in edit mode
    EXPECT_EQ(textOf(w->Plocha_5), "30");
  }
  // The rows' sum replaces the total at the next change of an area.
  type(w->Plocha_2, "500");
  EXPECT_EQ(textOf(Facts::total(w)), "706");  // 25 + 500 + 3 + 133 + 30 + 15
  type(w->Plocha_12, "4");
  // Rows 8..15 also count in edit mode: 706 + 4 = 710.
  EXPECT_EQ(textOf(Facts::total(w)), "710");
}

TYPED_TEST(DimensioningInput, AnAreaInRowsEightToFifteenIsLeftToTheUser) {
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  chooseType(w, 1);
  // Row 8 is typed before the total and takes no part in the split.
  type(w->Plocha_8, "40");
  // Type 1 splits 250 into rows that give 251; row 8's 40 is not compared, or the total would be
  // missed by far more.
  EXPECT_EQ(boxesOfTotal(w, "250"),
            splitBoxes<TypeParam>({"Kontrola", "Kontrola je vetsi"}));
  EXPECT_EQ(textOf(w->Plocha_8), "40");
  if constexpr (Facts::kCorrectsSplit) {
    // The correction makes rows 1..7 meet the total, row 8 aside.
    Facts::correctSplit(w);
    EXPECT_EQ(textOf(w->Plocha_8), "40");
    // Row 5 goes from 30 to 29 so that rows 1..7 alone meet 250, and row 8 keeps its 40.
    EXPECT_EQ(textOf(w->Plocha_5), "29");
  }
}

// ---------------------------------------------------------------------------
// Modes: the states of the site input and the steps between them, for each
// development type. Each path starts in a new window and checks the state
// after every step.

enum class Step { Custom, Type, Edit, Clear, TypeTotal };

// What the type choice shows: "Vlastní", the type, or after "Vymazat" what
// the window shows then ("Vlastní" in the second window, the type kept in
// the first).
enum class Shown { Custom, Type, AfterClear };

// "Editovat": enabled, disabled, or as a new window has it.
enum class Edit { On, Off, AsNew };

// The expected state after one step, read by expectState.
struct ModeState {
  // Resolved into a Choice1 index by expectState.
  Shown choice;
  bool rowsEnabled;   // areas and categories of rows 1..7
  bool totalEnabled;  // the mode: split while enabled, summed while not
  // AsNew resolves to the window's own start value.
  Edit edit;
  const char* total;      // text of the total-area field
  bool presetCategories;  // rows 1..7 show the preset categories
  bool presetList;        // the list offers the six preset surfaces
};

struct ModePath {
  const char* name;
  std::vector<std::pair<Step, ModeState>> steps;
};

// clang-format off
// What the choice shows, whether rows 1..7, the total and "Editovat" are
// enabled, the total's text, whether rows 1..7 show the preset categories,
// and whether the list offers the preset surfaces.
constexpr ModeState kNewWindow =
    {Shown::Custom,     true,  false, Edit::AsNew, "[m2]", false, false};
// Choosing "Vlastní" disables "Editovat", unlike a new window, where this depends on the window.
constexpr ModeState kCustom =
    {Shown::Custom,     true,  false, Edit::Off,   "[m2]", false, false};
// Leaving a type for "Vlastní" unlocks the rows, but keeps their preset categories and the preset
// list.
constexpr ModeState kCustomAfterType =
    {Shown::Custom,     true,  false, Edit::Off,   "[m2]", true,  true};
// As kCustomAfterType, with the typed total of 1000 kept as text.
constexpr ModeState kCustomAfterTotal =
    {Shown::Custom,     true,  false, Edit::Off,   "1000", true,  true};
// Right after a type: rows locked, total enabled for a split, still showing "[m2]".
constexpr ModeState kTyped =
    {Shown::Type,       false, true,  Edit::On,    "[m2]", true,  true};
constexpr ModeState kTypedTotal =
    {Shown::Type,       false, true,  Edit::On,    "1000", true,  true};
// After "Editovat": rows unlocked, and the total disabled and summed.
constexpr ModeState kEditing =
    {Shown::Type,       true,  false, Edit::On,    "[m2]", true,  true};
constexpr ModeState kEditingTotal =
    {Shown::Type,       true,  false, Edit::On,    "1000", true,  true};
// After "Vymazat": categories cleared, rows still locked, and the list still preset because
// clearing does not rebuild it.
constexpr ModeState kCleared =
    {Shown::AfterClear, false, false, Edit::On,    "[m2]", false, true};
// As kCleared with rows 1..7 unlocked by "Editovat".
constexpr ModeState kClearedEditing =
    {Shown::AfterClear, true,  false, Edit::On,    "[m2]", false, true};
// clang-format on

// Paths on which no development type is chosen.
const ModePath kPathsWithoutAType[] = {
    {"Editovat in a new window", {{Step::Edit, kNewWindow}}},
    {"Vymazat in a new window", {{Step::Clear, kNewWindow}}},
    {"Vlastní, Vymazat", {{Step::Custom, kCustom}, {Step::Clear, kCustom}}},
};

// Each step is paired with the state expected right after it. The type is supplied per instance,
// for every one of the five types.
const ModePath kPathsWithAType[] = {
    {"a type, a total, the type again",
     {{Step::Type, kTyped},
      {Step::TypeTotal, kTypedTotal},
      {Step::Type, kTypedTotal}}},
    {"a type, a total, Vlastní",
     {{Step::Type, kTyped},
      {Step::TypeTotal, kTypedTotal},
      {Step::Custom, kCustomAfterTotal}}},
    {"a type, a total, Editovat, the type",
     {{Step::Type, kTyped},
      {Step::TypeTotal, kTypedTotal},
      {Step::Edit, kEditingTotal},
      {Step::Type, kTypedTotal}}},
    {"a type, a total, Vymazat",
     {{Step::Type, kTyped},
      {Step::TypeTotal, kTypedTotal},
      {Step::Clear, kCleared}}},
    {"a type, Editovat twice",
     {{Step::Type, kTyped}, {Step::Edit, kEditing}, {Step::Edit, kEditing}}},
    {"a type, Editovat, the type",
     {{Step::Type, kTyped}, {Step::Edit, kEditing}, {Step::Type, kTyped}}},
    {"a type, Editovat, Vymazat",
     {{Step::Type, kTyped},
      {Step::Edit, kEditing},
      {Step::Clear, kClearedEditing}}},
    {"a type, Vymazat twice",
     {{Step::Type, kTyped}, {Step::Clear, kCleared}, {Step::Clear, kCleared}}},
    {"a type, Vymazat, Editovat",
     {{Step::Type, kTyped},
      {Step::Clear, kCleared},
      {Step::Edit, kClearedEditing}}},
    {"a type, Vymazat, the type",
     {{Step::Type, kTyped}, {Step::Clear, kCleared}, {Step::Type, kTyped}}},
    // "Vlastní" rebuilds the list from the cleared categories.
    {"a type, Vymazat, Vlastní",
     {{Step::Type, kTyped}, {Step::Clear, kCleared}, {Step::Custom, kCustom}}},
    {"a type, Vlastní",
     {{Step::Type, kTyped}, {Step::Custom, kCustomAfterType}}},
};

// Turns a Step into the user action it stands for, always using the given type or index 5 for
// "Vlastní".
template <typename Window>
void takeStep(Window* w, Step step, int developmentType) {
  using Facts = WindowFacts<Window>;
  switch (step) {
    case Step::Custom:
      chooseType(w, 5);
      break;
    case Step::Type:
      boxesOfType(w, developmentType);  // a type after a type splits again
      break;
    case Step::Edit:
      // A user cannot press it while it is disabled.
      if (Facts::edit(w)->IsEnabled()) click(Facts::edit(w));
      break;
    case Step::Clear:
      click(Facts::clear(w));
      break;
    case Step::TypeTotal:
      // Always 1000, to match the "1000" total text in the mode states.
      boxesOfTotal(w, "1000");
      break;
  }
}

// Checks one ModeState against the window. typeApplied gates the Nahr_Ploch check, since its value
// is only asserted after a Type step.
template <typename Window>
void expectState(Window* w, const ModeState& state, int developmentType,
                 bool typeApplied) {
  using Facts = WindowFacts<Window>;
  // Turns the symbolic choice into an index. For example, AfterClear in a window whose clear shows
  // "Vlastní" expects 5; in the other window it expects the type.
  const int shown = state.choice == Shown::Custom ? 5
                    : state.choice == Shown::Type
                        ? developmentType
                        : (Facts::kClearShowsCustom ? 5 : developmentType);
  EXPECT_EQ(w->Choice1->GetSelection(), shown);
  for (int r = 0; r < 7; ++r) {
    SCOPED_TRACE(r + 1);
    EXPECT_EQ(areaFields(w)[r]->IsEnabled(), state.rowsEnabled);
    EXPECT_EQ(categoryChoices(w)[r]->IsEnabled(), state.rowsEnabled);
    EXPECT_TRUE(slopeChoices(w)[r]->IsEnabled());
    EXPECT_EQ(categoryChoices(w)[r]->GetSelection(),
              state.presetCategories ? kPresetCategories[r] : wxNOT_FOUND);
  }
  // Rows 8..15 stay enabled in every state.
  for (int r = 7; r < 15; ++r) {
    EXPECT_TRUE(areaFields(w)[r]->IsEnabled());
    EXPECT_TRUE(categoryChoices(w)[r]->IsEnabled());
  }
  EXPECT_EQ(Facts::total(w)->IsEnabled(), state.totalEnabled);
  EXPECT_EQ(Facts::edit(w)->IsEnabled(), state.edit == Edit::AsNew
                                             ? Facts::kEditEnabledAtStart
                                             : state.edit == Edit::On);
  EXPECT_EQ(textOf(Facts::total(w)), state.total);
  // With the preset list, row 1 has no replaceable name, while rows 2 and 7 carry the paved and
  // unpaved road names.
  if (state.presetList) {
    EXPECT_EQ(itemsOf(w->CheckListBox2), kPresetSurfaces);
    EXPECT_EQ(w->Nahrady[0], "");
    EXPECT_EQ(w->Nahrady[1], slq::utf8("Komunikace - zpevněné"));
    EXPECT_EQ(w->Nahrady[6], slq::utf8("Komunikace - nezpevněné"));
  } else {
    EXPECT_EQ(w->CheckListBox2->GetCount(), 0u);
  }
  if (typeApplied) {
    EXPECT_EQ(w->Nahr_Ploch, developmentType);
  }
}

// PathCount is deduced from the array reference, so both path tables fit without passing sizes.
// Each path gets a new window, destroyed at its end so windows do not pile up.
template <typename Window, std::size_t PathCount>
void walkModePaths(const ModePath (&paths)[PathCount], int developmentType) {
  for (const ModePath& path : paths) {
    SCOPED_TRACE(path.name);
    Window* w = WindowFacts<Window>::open();
    // Every path first confirms the new-window state, so a failure at step 1 cannot come from a
    // wrong start.
    expectState(w, kNewWindow, developmentType, false);
    bool typeApplied = false;
    for (std::size_t s = 0; s < path.steps.size(); ++s) {
      SCOPED_TRACE(testing::Message() << "after step " << s + 1);
      const auto& [step, state] = path.steps[s];
      takeStep(w, step, developmentType);
      // Stays true once any Type step has run, even after later "Vlastní" or "Vymazat" steps.
      typeApplied = typeApplied || step == Step::Type;
      expectState(w, state, developmentType, typeApplied);
    }
    slq::test::destroyNow(w);
  }
}

// Stands in for the window types in value parameters, which, unlike typed parameters, can be
// combined with the type index.
enum class Kind { Dimenz, Dimenzovani };

const char* nameOf(Kind kind) {
  return kind == Kind::Dimenz ? WindowFacts<Dimenz>::kName
                              : WindowFacts<Dimenzovani>::kName;
}

// Found by argument-dependent lookup in the same namespace as Kind, so gtest prints the window's
// name in parameter messages.
void PrintTo(Kind kind, std::ostream* out) { *out << nameOf(kind); }

// Combines the window fixture with a (window kind, development type) parameter.
class DimensioningModes
    : public slq::test::WindowTest,
      public ::testing::WithParamInterface<std::tuple<Kind, int>> {};

// Dispatches to the template for the chosen window, since a runtime parameter cannot name a type
// directly.
TEST_P(DimensioningModes, EveryStepLeadsToItsState) {
  const auto [kind, developmentType] = GetParam();
  if (kind == Kind::Dimenz)
    walkModePaths<Dimenz>(kPathsWithAType, developmentType);
  else
    walkModePaths<Dimenzovani>(kPathsWithAType, developmentType);
}

TYPED_TEST(DimensioningInput, StepsWithoutATypeKeepTheCustomMode) {
  // Index 0 is never compared: every state on these paths shows "Vlastní" and no path applies a
  // type.
  walkModePaths<TypeParam>(kPathsWithoutAType, 0);
}

// Two window kinds times types 0 to 4 gives ten instances. The name generator appends "_type" and
// the index to the window's name.
INSTANTIATE_TEST_SUITE_P(
    EveryType, DimensioningModes,
    ::testing::Combine(::testing::Values(Kind::Dimenz, Kind::Dimenzovani),
                       ::testing::Range(0, 5)),
    [](const ::testing::TestParamInfo<std::tuple<Kind, int>>& info) {
      return std::string(nameOf(std::get<0>(info.param))) + "_type" +
             std::to_string(std::get<1>(info.param));
    });

// ---------------------------------------------------------------------------
// Completeness check and area matrix

TYPED_TEST(DimensioningInput,
           CompletenessCheckCountsRowsWithAnAreaButNoChoice) {
  TypeParam* w = WindowFacts<TypeParam>::open();
  // Counts rows that have a positive area but lack a category or a slope; an untouched window has
  // none.
  EXPECT_EQ(w->kontrola_zadani_sklonu(), 0);
  type(w->Plocha_1, "100");
  w->Kategorie_1->SetSelection(2);
  EXPECT_EQ(w->kontrola_zadani_sklonu(), 1);  // no slope
  w->Kategorie_1->SetSelection(wxNOT_FOUND);
  // A row missing both choices is still counted only once.
  EXPECT_EQ(w->kontrola_zadani_sklonu(), 1);  // neither: still once
  w->Kategorie_1->SetSelection(2);
  w->Sklon_1->SetSelection(0);
  EXPECT_EQ(w->kontrola_zadani_sklonu(), 0);

  struct AreaCase {
    const char* text;
    bool examined;
  };
  // Only areas that read as positive are examined: "12,5" reads as 12. Zero, negative,
  // non-numeric, "nan", "inf" and hex texts are skipped.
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
  // All 15 rows hold 5, but row 1 has both choices, so 14 rows are counted.
  EXPECT_EQ(w->kontrola_zadani_sklonu(), 14);
  for (wxChoice* category : categoryChoices(w)) category->SetSelection(1);
  for (wxChoice* slope : slopeChoices(w)) slope->SetSelection(1);
  for (wxTextCtrl* area : areaFields(w)) type(area, "---");
  // Rows with choices but no area are never counted.
  EXPECT_EQ(w->kontrola_zadani_sklonu(), 0);  // choices without areas
  for (wxChoice* slope : slopeChoices(w)) slope->SetSelection(wxNOT_FOUND);
  for (wxTextCtrl* area : areaFields(w)) type(area, "5");
  // All 15 rows have a category and an area, and none has a slope, so every row is counted.
  EXPECT_EQ(w->kontrola_zadani_sklonu(), 15);
}

TYPED_TEST(DimensioningInput, CompletenessCheckExaminesLockedRowsToo) {
  TypeParam* w = WindowFacts<TypeParam>::open();
  chooseType(w, 0);
  boxesOfTotal(w, "10000");
  // The split of 10000 under type 0 leaves row 6 at 0, so six of the seven locked rows are
  // counted. Being disabled does not exempt them.
  EXPECT_EQ(w->kontrola_zadani_sklonu(), 6);  // row 6 holds 0
  for (int r = 0; r < 7; ++r) slopeChoices(w)[r]->SetSelection(1);
  EXPECT_EQ(w->kontrola_zadani_sklonu(), 0);
}

TYPED_TEST(DimensioningInput, AreaMatrixHoldsWhatTheRowsShow) {
  TypeParam* w = WindowFacts<TypeParam>::open();
  // Column 0 holds the area, and columns 1 and 2 hold the category and slope indexes, -1 when
  // nothing is chosen.
  w->Nacti_data_Ared();
  for (int r = 0; r < 15; ++r) {
    EXPECT_EQ(w->mat_Ared(r, 0), 0.0);
    EXPECT_EQ(w->mat_Ared(r, 1), -1.0);
    EXPECT_EQ(w->mat_Ared(r, 2), -1.0);
    EXPECT_EQ(w->mat_Ared(r, 3), 0.0);
    EXPECT_EQ(w->mat_Ared(r, 6), 0.0);
  }
  // The roof area is the sum of areas on rows whose category is 0 (roofs); no roof row yet gives
  // 0.
  EXPECT_EQ(w->dostupna_plocha_strechy, 0.0f);

  type(w->Plocha_1, "500");
  w->Kategorie_1->SetSelection(0);
  // Category 0 with slope 1 takes the coefficient 0.95 from soucinitel_odtoku(0, 1) into column 3.
  w->Sklon_1->SetSelection(1);
  type(w->Plocha_2, "120.5");
  // A roof row without a slope gets no coefficient, but its area still adds to the roof area.
  w->Kategorie_2->SetSelection(0);  // roofs without a slope still count
  type(w->Plocha_3, "80.25");
  // A slope without a category gives no coefficient; the area is still stored.
  w->Sklon_3->SetSelection(2);  // a slope without a category: nothing
  // A negative area is stored as typed.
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
  // 500 + 120.5 from the two roof rows; the slope of the second does not matter.
  EXPECT_EQ(w->dostupna_plocha_strechy, 620.5f);
}

// ---------------------------------------------------------------------------
// Bad input

struct BadText {
  // Typed into every area row of the summing window, and into each input of the splitting window.
  const char* text;
  int incompleteRows;  // of fifteen rows holding it, without choices
  const char* sum;     // their sum in the total: "" beyond single precision
};

// Sums are 15 times the value read. "-5" gives -75, "12,5" gives 12 × 15 = 180, and "  7abc" gives
// 105. 1e38 × 15 passes the float limit of about 3.4e38, so the total stays empty. "1e-400"
// underflows to 0.
const BadText kBadTexts[] = {
    {"nan", 0, "0"},       {"inf", 0, "0"},   {"-inf", 0, "0"},
    {"0x10", 0, "0"},      {"1e999", 0, "0"}, {"1e-400", 0, "0"},
    {"", 0, "0"},          {"-5", 0, "-75"},  {"12,5", 15, "180"},
    {"  7abc", 15, "105"}, {"1e38", 15, ""},  {"3.5e38", 15, ""},
    {"-1e300", 0, ""},
};

// True for texts of digits and minus signs only, so "nan", "inf", decimals and exponents fail. An
// empty text passes.
bool isWholeNumber(const std::string& text) {
  return text.find_first_not_of("-0123456789") == std::string::npos;
}

// A window summing its rows, and one splitting its total with every measure
// ticked. "nan" or "inf" shows nowhere but where it was typed.
TYPED_TEST(DimensioningInput, BadTextsInTheSiteAndSizesShowNoNonFiniteNumber) {
  using Facts = WindowFacts<TypeParam>;
  // Two windows: one left summing its rows, the other split under type 0 with all measures ticked
  // so their size fields are in use.
  TypeParam* sum = Facts::open();
  TypeParam* split = Facts::open();
  chooseType(split, 0);
  for (int item = 0; item < 17; ++item)
    setTick(split->CheckListBox1, item, true);
  for (const BadText& bad : kBadTexts) {
    SCOPED_TRACE(bad.text);
    for (wxTextCtrl* area : areaFields(sum)) type(area, bad.text);
    // No field but those typed into may show a non-finite number.
    EXPECT_EQ(fieldShowingNonFinite(sum, bad.text), nullptr);
    EXPECT_EQ(sum->kontrola_zadani_sklonu(), bad.incompleteRows);
    // Fifteen rows beyond single precision leave the total empty rather
    // than showing "inf"; it then reads as 0.
    EXPECT_EQ(textOf(Facts::total(sum)), bad.sum);

    // Wraps the input so the split's message boxes are dealt with; their texts are not checked
    // here.
    boxesOf([&] {
      type(Facts::total(split), bad.text);
      // The correction runs on the bad total too, and must leave whole numbers in rows 1..7.
      if constexpr (Facts::kCorrectsSplit) Facts::correctSplit(split);
      type(split->Plocha_9, bad.text);
      for (wxTextCtrl* field : sizeFields(split)) type(field, bad.text);
    });
    EXPECT_EQ(fieldShowingNonFinite(split, bad.text), nullptr);
    for (const std::string& row : presetRowTexts(split))
      EXPECT_TRUE(isWholeNumber(row)) << row;
    // Fills mat_HDV from the current inputs; is_finite fails on any NaN or infinity that slipped
    // through.
    split->napln_mat_HDV();
    EXPECT_TRUE(split->mat_HDV.is_finite());
  }
}

}  // namespace
