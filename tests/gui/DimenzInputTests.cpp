// What only the first dimensioning window does with its input: its panels
// and controls, the rounding correction of the key split, and its single
// design depth with the climate-change increase, driven through the real
// controls. What both windows share is in DimensioningInputTests.cpp.

#include <gtest/gtest.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#include <string>
#include <vector>

#include "common/Text.h"
#include "dimensioning/Dimenz.h"
#include "gui/DimenzDriver.h"
#include "support/Dialogs.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::dimenz;
using slq::test::ExpectMessage;
using Texts = std::vector<std::string>;

// Fixture for the first window's tests; open() builds a fresh window with a null parent and the
// same arguments WindowFacts<Dimenz>::open uses, so each test starts from the window's constructed
// state.
class DimenzInput : public slq::test::WindowTest {
 protected:
  Dimenz* open() { return new Dimenz(nullptr, 1); }
};

// ---------------------------------------------------------------------------
// Construction

TEST_F(DimenzInput, PanelsStandAtTheirPlacesWithTheirColours) {
  Dimenz* w = open();
  struct Expected {
    wxPanel* panel;
    const char* name;
    wxPoint position;
    wxSize size;
  };
  // One row per panel: its name, its place and its size inside ScrolledWindow1. SCOPED_TRACE puts
  // the panel's name on any failing check in the loop.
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
  // Panel1 and Panel2 take system colours, so they are compared with what wxSystemSettings reports
  // on the running platform. The other four have fixed RGB values, and Panel5 and Panel6 share
  // one.
  EXPECT_EQ(w->Panel1->GetBackgroundColour(),
            wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
  EXPECT_EQ(w->Panel2->GetBackgroundColour(),
            wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE));
  EXPECT_EQ(w->Panel3->GetBackgroundColour(), wxColour(208, 208, 208));
  EXPECT_EQ(w->Panel4->GetBackgroundColour(), wxColour(80, 140, 255));
  EXPECT_EQ(w->Panel5->GetBackgroundColour(), wxColour(100, 230, 155));
  EXPECT_EQ(w->Panel6->GetBackgroundColour(), wxColour(100, 230, 155));
  // GetScrollPixelsPerUnit writes both units through the pointers. The expected 2 means each
  // scroll step moves the outer window by two pixels in each direction.
  int unitX = 0;
  int unitY = 0;
  w->ScrolledWindow1->GetScrollPixelsPerUnit(&unitX, &unitY);
  EXPECT_EQ(unitX, 2);
  EXPECT_EQ(unitY, 2);
}

// Member numbers and ID numbers do not run together: Plocha_1 is ID_TEXTCTRL1, but TextCtrl1 is
// ID_TEXTCTRL18 and Sklon_15 is ID_CHOICE32. That is why each mapping is pinned one by one.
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
  // The area rows sit inside ScrolledWindow2, so their positions are relative to it. Plocha_3 at
  // (5, 60) lies at (75, 150) in the outer panel, because ScrolledWindow2 starts at (70, 90).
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

// Until a station is chosen, the depth field is disabled and shows "---", and the label has its
// neutral wording.
TEST_F(DimenzInput, StartsWithoutADesignDepthOrRatings) {
  Dimenz* w = open();
  EXPECT_EQ(textOf(w->TextCtrl1), "---");
  EXPECT_FALSE(w->TextCtrl1->IsEnabled());
  EXPECT_EQ(w->StaticText10->GetLabel(),
            slq::utf8("Návrhový úhrn srážek (t = 15 min, p = 0,2)"));
  EXPECT_EQ(textOf(w->TextCtrl37), "");
  EXPECT_EQ(textOf(w->TextCtrl38), "");
}

// ---------------------------------------------------------------------------
// Rounding correction of the key split

TEST_F(DimenzInput, CorrectionEndsForTotalsTheRowsCannotMeet) {
  // The totals are hard for the rows to meet exactly. 250.5 is fractional, 1e12 is huge, 16777217
  // is 2^24 + 1 and has no exact single-precision value, 3.4e38 is near the single-precision
  // maximum, and 0.4 is below one. The call must return for each of them.
  Dimenz* w = open();
  chooseType(w, 0);
  for (const char* total : {"250.5", "1e12", "16777217", "3.4e38", "0.4"}) {
    SCOPED_TRACE(total);
    type(w->TextCtrl16, total);
    w->kontrola_rozpocti_plochu();  // must return
    // After each correction, no field may show NaN or infinity, and no preset row may be left
    // empty.
    EXPECT_EQ(fieldShowingNonFinite(w), nullptr);
    for (const std::string& row : presetRowTexts(w)) EXPECT_FALSE(row.empty());
  }
}

// ---------------------------------------------------------------------------
// Design rainfall and climate change

TEST_F(DimenzInput, AStationFillsItsFifteenMinuteDepth) {
  Dimenz* w = open();
  // Each pair is a Choice2 item index and the depth text it fills in. Item 1 is Brno.
  const std::pair<int, const char*> stations[] = {
      {1, "16.5"}, {13, "20.6"}, {3, "16.0"}, {22, "17.0"}};
  for (const auto& [item, depth] : stations) {
    choose(w->Choice2, item);
    EXPECT_EQ(textOf(w->TextCtrl1), depth);
  }
  // After a station is chosen, the field stays disabled and the label switches to the station
  // wording.
  EXPECT_FALSE(w->TextCtrl1->IsEnabled());
  EXPECT_EQ(w->StaticText10->GetLabel(),
            slq::utf8("Návrhové úhrny srážek pro zvolenou stanici (t = 15 "
                      "min, p = 0,2)"));
}

// Item 0 means a local value. Choosing it enables the field and keeps the depth the last station
// put there, and the label asks the user for the local figure.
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
  // Going from local to a station overwrites the typed depth with the station's depth, but the
  // field is not disabled again.
  choose(w->Choice2, 2);  // a station again: its depth, field stays enabled
  EXPECT_EQ(textOf(w->TextCtrl1), "16.7");
  EXPECT_TRUE(w->TextCtrl1->IsEnabled());
}

// The increase is always computed from the saved base mistni_udaj_srazky, never from the shown
// text. The default is 15%: 16.5 x 1.15 = 18.975, shown as "19.0"; 20% gives 19.8; 1% gives
// 16.665, shown as "16.7".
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
  // An empty percentage and a negative one (-5) both show the base 16.5 unchanged. Unticking hides
  // the percentage and the sign and shows the base again, but leaves the "-5" text in the field.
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

// 17.0 raised by 15% is 19.55. The single-precision result lies just below that, so the
// one-decimal text is "19.5".
TEST_F(DimenzInput, ClimateChangeOnTheMountainStationShowsSinglePrecision) {
  Dimenz* w = open();
  choose(w->Choice2, 22);
  setTick(w->CheckBox1, true);
  EXPECT_EQ(textOf(w->TextCtrl1), "19.5");
}

// 20.5 is above the 20% ceiling, so a message is shown. The percentage becomes "0" and the depth
// falls back to the base, while the box stays ticked.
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

// A new station clears the tick, hides the percentage and shows the new depth unraised (20.6).
TEST_F(DimenzInput, ChangingTheStationDropsTheIncrease) {
  Dimenz* w = open();
  choose(w->Choice2, 1);
  setTick(w->CheckBox1, true);
  choose(w->Choice2, 13);
  EXPECT_FALSE(w->CheckBox1->IsChecked());
  EXPECT_FALSE(w->TextCtrl17->IsShown());
  EXPECT_EQ(textOf(w->TextCtrl1), "20.6");
  setTick(w->CheckBox1, true);
  // Switching to local after ticking again keeps the raised 20.6 x 1.15 = 23.69, shown as "23.7",
  // in the now editable field, with the box unticked.
  choose(w->Choice2, 0);  // local: the raised value stays, unticked
  EXPECT_FALSE(w->CheckBox1->IsChecked());
  EXPECT_TRUE(w->TextCtrl1->IsEnabled());
  EXPECT_EQ(textOf(w->TextCtrl1), "23.7");
}

// Without a station, both ticking and unticking show the same request. The box still changes
// state, but the percentage stays hidden and "---" is left as it was.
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

// Choosing a station clears the tick made without one, so the station's depth appears unraised.
TEST_F(DimenzInput, ChoosingAStationAfterATickWithoutOneUnticks) {
  Dimenz* w = open();
  wxTEST_DIALOG(
      setTick(w->CheckBox1, true),
      ExpectMessage(slq::utf8("Zvolte nejbližší srážkoměrnou stanici.")));
  choose(w->Choice2, 1);
  EXPECT_FALSE(w->CheckBox1->IsChecked());
  EXPECT_EQ(textOf(w->TextCtrl1), "16.5");
}

// The typed 20 becomes the saved base when the box is ticked. Each new percentage is applied to
// that base again: 15% after 10% gives 23.0, not 22.0 x 1.15. Unticking restores "20.0", now
// written with one decimal.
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
  // The local depth typed before ticking is the base that the later 18% is applied to.
  Dimenz* w = open();
  choose(w->Choice2, 0);
  type(w->TextCtrl1, "12.5");
  setTick(w->CheckBox1, true);
  type(w->TextCtrl17, "18");
  EXPECT_EQ(textOf(w->TextCtrl1), "14.7");
}

// Ticking while the local field still reads "---" shows "0.0", so the unreadable text is taken as
// a zero base.
TEST_F(DimenzInput, LocalRainfallEdgeValues) {
  Dimenz* w = open();
  choose(w->Choice2, 0);
  setTick(w->CheckBox1, true);  // field still "---"
  EXPECT_EQ(textOf(w->TextCtrl1), "0.0");
  setTick(w->CheckBox1, false);
  EXPECT_EQ(textOf(w->TextCtrl1), "0.0");
  // With a negative local depth, the field keeps the typed "-5" when ticked and after a 10%
  // increase. Only unticking rewrites it, as the saved base "-5.0".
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

// The design depth and the percentage of a local rainfall with the
// increase; only a percentage above 20 is refused.
TEST_F(DimenzInput, BadRainfallTextsShowNoNonFiniteNumber) {
  struct Case {
    const char* text;
    bool refused;
  };
  // Each text is typed both as the local depth and as the percentage. Only "1e38" is expected to
  // bring the range message. The other texts, "1e999" and "3.5e38" among them, must pass without a
  // message.
  const Case cases[] = {
      {"nan", false},    {"inf", false},    {"-inf", false}, {"0x10", false},
      {"1e999", false},  {"1e-400", false}, {"", false},     {"-5", false},
      {"12,5", false},   {"  7abc", false}, {"1e38", true},  {"3.5e38", false},
      {"-1e300", false},
  };
  Dimenz* w = open();
  choose(w->Choice2, 0);
  setTick(w->CheckBox1, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The depth is typed first, so every percentage meets the same text as its base. Passing
    // c.text to fieldShowingNonFinite excuses a field that holds exactly what was typed, such as
    // "nan", while every other field must show a finite number.
    type(w->TextCtrl1, c.text);
    EXPECT_EQ(boxesOf([&] { type(w->TextCtrl17, c.text); }),
              c.refused ? Texts{"Zadaná hodnota je mimo uvažovaný rozsah."}
                        : Texts{});
    EXPECT_EQ(fieldShowingNonFinite(w, c.text), nullptr);
  }
}

}  // namespace
