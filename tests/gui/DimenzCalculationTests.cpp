// The dimensioning window's calculation without measures: the run behind
// "Výpočet", its input checks and messages, the result panels with the
// KMZI rating, and the help boxes, all driven through the real controls.

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/testing.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/model/NumberText.h"
#include "dimensioning/Dimenz.h"
#include "gui/DimenzDriver.h"
#include "support/Dialogs.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::dimenz;
using slq::test::ExpectMessage;
using Texts = std::vector<std::string>;

// Panel 4 and panel 5 are the background colours the two rating fields take when a run shows no
// rating word: TextCtrl37 turns kPanel4 and TextCtrl38 turns kPanel5, while the KMZI field turns
// white.
const wxColour kPanel4(80, 140, 255);
const wxColour kPanel5(100, 230, 155);

// Each test builds its own window. Tests that loop over cases open a fresh window per pass and
// destroy it at the end of the pass, so no pass sees the rows, totals or rating of the one before.
class DimenzCalculation : public slq::test::WindowTest {
 protected:
  // Makes a top-level window with no parent. Every test passes 1 as the second argument.
  Dimenz* open() { return new Dimenz(nullptr, 1); }

  // "Bytové domy", 10000 m², all preset rows on "1 - 5 %", "Brno".
  Dimenz* housingSite() {
    Dimenz* w = open();
    // Development type 0 in key mode: typing the 10000 m² total splits it over the preset rows by
    // the window's key. The rated results below all come from this split.
    fillKeyedSite(w, 0, "10000");
    return w;
  }

  // The same rows typed by hand under "Vlastní".
  Dimenz* customHousingSite() {
    Dimenz* w = open();
    // The seven areas sum to 10000: 1800 + 2700 + 400 + 1900 + 2900 + 0 + 300. The total field
    // therefore reads 10000 without being typed, as the next test asserts.
    const char* areas[] = {"1800", "2700", "400", "1900", "2900", "0", "300"};
    for (int r = 0; r < 7; ++r) {
      type(areaFields(w)[r], areas[r]);
      // Each row gets the category the preset would give and slope index 1, so the reduced area
      // matches the keyed site row for row.
      choose(categoryChoices(w)[r], kPresetCategories[r]);
      slopeChoices(w)[r]->SetSelection(1);
    }
    // Station item 1, so rainfall comes from the station and not from the typed local field that
    // item 0 unlocks.
    choose(w->Choice2, 1);
    return w;
  }

  // Collects the texts of the eleven result fields in the order resultFields gives. Tests compare
  // the list as a whole, either to expected values or to Texts(11, "") after a blocked run.
  static Texts results(Dimenz* w) {
    Texts texts;
    for (wxTextCtrl* field : resultFields(w)) texts.push_back(textOf(field));
    return texts;
  }

  // Sends a click to the "Výpočet" button, so the same handler runs as for a user, including any
  // message boxes it shows.
  static void calculate(Dimenz* w) { click(w->Button7); }
};

// ---------------------------------------------------------------------------
// Results without measures

TEST_F(DimenzCalculation, HousingSiteGivesTheRatedResults) {
  Dimenz* w = housingSite();
  calculate(w);
  EXPECT_EQ(textOf(w->TextCtrl26), "0.083");
  EXPECT_EQ(textOf(w->TextCtrl27), "83.4");
  // Volume is the reduced area times the rainfall depth: 4550 m² × 0.0165 m = 75.075, shown as
  // "75.1".
  EXPECT_EQ(textOf(w->TextCtrl28), "75.1");
  EXPECT_EQ(textOf(w->TextCtrl29), "0.823");
  // KMZI 0.823 lies in type 0's band of 0.8 to 1.1, so the word is "Základní" and both fields take
  // kBasic.
  EXPECT_EQ(textOf(w->TextCtrl37), slq::utf8("Základní").utf8_string());
  EXPECT_EQ(w->TextCtrl29->GetBackgroundColour(), kBasic);
  EXPECT_EQ(w->TextCtrl37->GetBackgroundColour(), kBasic);
  // No measure ticked: the same values with measures, and no cost.
  EXPECT_EQ(textOf(w->TextCtrl30), "0.083");
  EXPECT_EQ(textOf(w->TextCtrl31), "83.4");
  EXPECT_EQ(textOf(w->TextCtrl32), "75.1");
  EXPECT_EQ(textOf(w->TextCtrl33), "0.823");
  EXPECT_EQ(textOf(w->TextCtrl38), slq::utf8("Základní").utf8_string());
  EXPECT_EQ(w->TextCtrl33->GetBackgroundColour(), kBasic);
  EXPECT_EQ(w->TextCtrl38->GetBackgroundColour(), kBasic);
  // The three cost fields read "0" rather than staying empty when nothing is ticked.
  EXPECT_EQ(textOf(w->TextCtrl34), "0");
  EXPECT_EQ(textOf(w->TextCtrl35), "0");
  EXPECT_EQ(textOf(w->TextCtrl36), "0");
  // The working members the run leaves.
  EXPECT_EQ(w->celkova_plocha, 10000.0f);
  EXPECT_EQ(w->Ared_bezHDV, 4550.0f);
  EXPECT_EQ(w->Ared, 4550.0f);  // of the same site, with no measure
  EXPECT_EQ(w->mat_Ared_HDV.n_rows, 15u);
  EXPECT_EQ(w->mat_Ared(0, 3), 0.95);
  EXPECT_EQ(w->mat_Ared(1, 4), 0.0);  // kernels work on copies
}

// Same rows and same rainfall as housingSite, so every number matches. Only the rating differs:
// with no type limits there is no word and the fields keep their panel colours.
TEST_F(DimenzCalculation, SameSiteUnderTheCustomTypeIsNotRated) {
  Dimenz* w = customHousingSite();
  ASSERT_EQ(textOf(w->TextCtrl16), "10000");
  calculate(w);
  EXPECT_EQ(textOf(w->TextCtrl26), "0.083");
  EXPECT_EQ(textOf(w->TextCtrl27), "83.4");
  EXPECT_EQ(textOf(w->TextCtrl28), "75.1");
  EXPECT_EQ(textOf(w->TextCtrl29), "0.823");
  // A single space marks "not rated" after a run. A window that has never run, or a run with a
  // zero total, leaves the field truly empty instead.
  EXPECT_EQ(textOf(w->TextCtrl37), " ");
  EXPECT_EQ(w->TextCtrl29->GetBackgroundColour(), kWhite);
  EXPECT_EQ(w->TextCtrl37->GetBackgroundColour(), kPanel4);
  EXPECT_EQ(textOf(w->TextCtrl38), " ");
  EXPECT_EQ(w->TextCtrl33->GetBackgroundColour(), kWhite);
  EXPECT_EQ(w->TextCtrl38->GetBackgroundColour(), kPanel5);
}

TEST_F(DimenzCalculation, CustomTypeAfterARatedRunClearsTheRating) {
  Dimenz* w = housingSite();
  calculate(w);
  // Type 5 is the custom type. Switching to it after a rated run and pressing again must blank the
  // word and colours, even though KMZI stays 0.823.
  chooseType(w, 5);
  calculate(w);
  EXPECT_EQ(textOf(w->TextCtrl37), " ");
  EXPECT_EQ(w->TextCtrl29->GetBackgroundColour(), kWhite);
  EXPECT_EQ(w->TextCtrl37->GetBackgroundColour(), kPanel4);
  EXPECT_EQ(textOf(w->TextCtrl29), "0.823");
}

TEST_F(DimenzCalculation, RatingFollowsTheLimitsOfTheType) {
  // The same rows rated against each type's limits (KMZI 0.823).
  struct Case {
    int type;
    const char* word;
    wxColour colour;
  };
  const Case cases[] = {
      {0, "Základní", kBasic},             // 0.8 .. 1.1
      {1, "Nedostatečná", kInsufficient},  // below 1
      {2, "Velmi dobrá", kVeryGood},       // 0.7 .. 1
      {3, "Základní", kBasic},             // 0.6 .. 0.9
      {4, "Nedostatečná", kInsufficient},  // below 1.4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Each pass starts from the hand-typed rows and then applies one type, so only the type's
    // limits change between passes.
    Dimenz* w = customHousingSite();
    // Applying the type locks the typed rows with their areas; the total
    // keeps the row sum, so nothing is split.
    chooseType(w, c.type);
    // Row 1 still reads 1800 after the type is applied, which proves the preset split did not
    // overwrite the typed rows.
    ASSERT_EQ(textOf(w->Plocha_1), "1800");
    calculate(w);
    EXPECT_EQ(textOf(w->TextCtrl29), "0.823");
    EXPECT_EQ(textOf(w->TextCtrl37), slq::utf8(c.word).utf8_string());
    EXPECT_EQ(w->TextCtrl29->GetBackgroundColour(), c.colour);
    EXPECT_EQ(w->TextCtrl37->GetBackgroundColour(), c.colour);
    // Destroyed here so the next pass starts from a fresh window.
    w->Destroy();
  }
}

// The first press corrects row 5 and the rainfall shows raised; a second
// press starts from what the first left and must neither correct nor raise
// again.
TEST_F(DimenzCalculation, SecondRunGivesTheSameTexts) {
  Dimenz* w = open();
  fillKeyedSite(w, 1, "2550");  // "Rodinné domy": rows sum 2551
  // Before the press the keyed rows sum to 2551. Row 5 is the one the correction adjusts.
  ASSERT_EQ(textOf(w->Plocha_5), "306");
  setTick(w->CheckBox1, true);  // 16.5 -> 19.0
  // 868.25 m² reduced under 19 mm; KMZI 3280.3 / 2550.
  const Texts expected = {"0.018", "71.9", "16.5", "1.286", "0.018", "71.9",
                          "16.5",  "1.286", "0", "0", "0"};
  // Both presses must give identical texts. A second correction would take row 5 to 304, and a
  // second raise would move the rainfall past 19.0.
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE(press);
    calculate(w);
    // 306 − 1 = 305 brings the rows to 2550, which equals the total.
    EXPECT_EQ(textOf(w->Plocha_5), "305");
    EXPECT_EQ(textOf(w->TextCtrl1), "19.0");
    // The third text is the volume: 868.25 m² × 0.019 m = 16.50, shown as "16.5". The fourth is
    // KMZI, 3280.3 / 2550 = 1.2864, shown as "1.286".
    EXPECT_EQ(results(w), expected);
    EXPECT_EQ(textOf(w->TextCtrl37), slq::utf8("Základní").utf8_string());
  }
}

TEST_F(DimenzCalculation, CorrectionMakesASplitTotalPassTheComparison) {
  Dimenz* w = open();
  // In key mode a 250 m² total splits into rows summing 251, one above the total.
  fillKeyedSite(w, 1, "250");
  ASSERT_EQ(textOf(w->Plocha_5), "30");
  // A mismatch box here would be an unexpected dialog and fail the test.
  calculate(w);  // no mismatch box expected
  EXPECT_EQ(textOf(w->Plocha_5), "29");
  // 85.1 m² reduced; KMZI 322.5 / 250.
  EXPECT_EQ(textOf(w->TextCtrl26), "0.002");
  EXPECT_EQ(textOf(w->TextCtrl27), "62.4");
  // 322.5 / 250 = 1.29, shown as "1.290".
  EXPECT_EQ(textOf(w->TextCtrl29), "1.290");
  // Re-keying the same window with type 0 and 50 m² shows that the correction acts on the new
  // split as well.
  fillKeyedSite(w, 0, "50");
  calculate(w);
  EXPECT_EQ(textOf(w->Plocha_5), "13");
}

TEST_F(DimenzCalculation, TotalTheRowsCannotMeetEndsInTheMismatchWarning) {
  Dimenz* w = open();
  fillKeyedSite(w, 0, "250.5");  // whole-m² rows never sum to a half
  ASSERT_EQ(textOf(w->Plocha_5), "73");  // rows sum 252
  // wxTEST_DIALOG expects the mismatch box during the press and fails if it is not shown. The run
  // then still fills the results.
  wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(kMismatch)));
  // Row 5 at 72 gives 251 and at 71 gives 250, both 0.5 from the total:
  // the correction stops at the first of the two.
  EXPECT_EQ(textOf(w->Plocha_5), "72");
  // 114.45 m² reduced; divided by the 250.5 of the total: KMZI 206.8 / 250.5.
  EXPECT_EQ(textOf(w->TextCtrl26), "0.002");
  // The total is 250.5 while the rows sum to 250 or 251.
  EXPECT_EQ(textOf(w->TextCtrl27), "83.8");
  EXPECT_EQ(textOf(w->TextCtrl29), "0.826");
}

TEST_F(DimenzCalculation, HugeTotalsInKeyModeEndAndShowOnlyNumbers) {
  // Each total is tried on a fresh window, because a huge split would leave rows that later passes
  // should not see.
  for (const char* total : {"1e12", "16777217", "3.4e38"}) {
    SCOPED_TRACE(total);
    Dimenz* w = open();
    fillKeyedSite(w, 0, total);
    std::vector<std::string> shown;
    // Optional lets the press show one box or none, and any text shown is recorded. The check
    // below then requires that none was shown.
    wxTEST_DIALOG(calculate(w), RecordMessage(&shown).Optional());
    // The third argument of fillKeyedSite is a total typed in the same way as TextCtrl16, so huge
    // values go through the same split path as ordinary ones.
    EXPECT_EQ(fieldShowingNonFinite(w), nullptr);
    // The split rows meet each total as read in single precision, and the
    // ratios do not depend on the size of the split.
    EXPECT_EQ(shown, Texts{});
    EXPECT_EQ(textOf(w->TextCtrl27), "83.4");
    EXPECT_EQ(textOf(w->TextCtrl29), "0.823");
    w->Destroy();
  }
}

TEST_F(DimenzCalculation, EditModeLeavesRowFiveAlone) {
  Dimenz* w = open();
  fillKeyedSite(w, 1, "250");
  // Edit mode stops the split from following the total. The rows keep the keyed values, 30
  // included, so the run finds 251 against 250.
  click(w->Button2);  // "Editovat": the total keeps 250, rows sum 251
  wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(kMismatch)));
  // Row 5 keeps its keyed value because the correction does not run in edit mode.
  EXPECT_EQ(textOf(w->Plocha_5), "30");
  // 85.2 m² reduced; KMZI 323.6 / 250.
  EXPECT_EQ(textOf(w->TextCtrl26), "0.002");
  EXPECT_EQ(textOf(w->TextCtrl27), "62.5");
  // Compared with the corrected site of the same total, the one extra m² in row 5 raises the
  // reduced area from 85.1 to 85.2 and KMZI from 1.290 to 1.294, since 323.6 / 250 = 1.2944.
  EXPECT_EQ(textOf(w->TextCtrl29), "1.294");
}

// ---------------------------------------------------------------------------
// Input checks

TEST_F(DimenzCalculation,
       EachBlockingCheckShowsItsMessageAndLeavesFieldsEmpty) {
  struct Case {
    const char* name;
    const char* message;
    void (*breakSite)(Dimenz*);
  };
  const Case cases[] = {
      {"area without category", kIncompleteRow,
       [](Dimenz* w) { type(w->Plocha_9, "200"); }},
      {"area without slope", kIncompleteRow,
       [](Dimenz* w) { w->Sklon_3->SetSelection(wxNOT_FOUND); }},
      {"local rainfall left empty", kNoRainfall,
       [](Dimenz* w) {
         // Item 0 is the local-rainfall choice. With its field emptied, the run has no depth to
         // use.
         choose(w->Choice2, 0);
         type(w->TextCtrl1, "");
       }},
      {"station rainfall edited to 0", kNoRainfall,
       [](Dimenz* w) {
         choose(w->Choice2, 0);
         choose(w->Choice2, 3);
         type(w->TextCtrl1, "0");
       }},
      {"rainfall not a number", kNoRainfall,
       [](Dimenz* w) {
         choose(w->Choice2, 0);
         type(w->TextCtrl1, "nan");
       }},
      {"all rows empty", kNoArea, [](Dimenz* w) { type(w->TextCtrl16, "0"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dimenz* w = housingSite();
    // The rated run first lets the test show that a blocked run empties the results but leaves the
    // rating word and colours as they were.
    calculate(w);  // a rated run first
    ASSERT_EQ(textOf(w->TextCtrl37), slq::utf8("Základní").utf8_string());
    c.breakSite(w);
    wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(c.message)));
    // The results are emptied, so a blocked press never shows numbers left over from the earlier
    // run.
    EXPECT_EQ(results(w), Texts(11, ""));
    // The rating fields keep the word and colours of the earlier run.
    EXPECT_EQ(textOf(w->TextCtrl37), slq::utf8("Základní").utf8_string());
    EXPECT_EQ(w->TextCtrl37->GetBackgroundColour(), kBasic);
    EXPECT_EQ(w->TextCtrl29->GetBackgroundColour(), kBasic);
    EXPECT_EQ(textOf(w->TextCtrl38), slq::utf8("Základní").utf8_string());
    w->Destroy();
  }
}

TEST_F(DimenzCalculation, NoStationIsReportedBeforeAnythingElse) {
  Dimenz* w = open();
  chooseType(w, 0);
  type(w->TextCtrl16, "10000");
  for (int r = 0; r < 7; ++r) slopeChoices(w)[r]->SetSelection(1);
  // Slopes are set but no station is chosen, and the station check is the one that reports.
  wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(kNoStation)));
  EXPECT_EQ(results(w), Texts(11, ""));
  // An empty field, not the single space, because no run has ever reached the rating.
  EXPECT_EQ(textOf(w->TextCtrl37), "");  // never rated yet
}

TEST_F(DimenzCalculation, ChecksComeInTheirOrder) {
  Dimenz* w = open();  // nothing at all: incomplete rows come first only
  // On a blank window no row has an area, so the row check passes and the station check is the
  // first to fail.
  wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(kNoStation)));
  type(w->Plocha_1, "5");
  // Once a row has an area without a category, the row check reports before the station check.
  wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(kIncompleteRow)));
  choose(w->Kategorie_1, 1);
  w->Sklon_1->SetSelection(0);
  wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(kNoStation)));
  choose(w->Choice2, 0);
  wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(kNoRainfall)));
  type(w->TextCtrl1, "20");
  type(w->Plocha_1, "---");
  // An area that does not read as a number leaves no area at all, and this is reported only after
  // rainfall passes.
  wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(kNoArea)));
  type(w->Plocha_1, "5");
  calculate(w);
  // Five m² give a peak below 0.0005, which shows as 0.000 at three decimals, while the volume
  // still shows as 0.1 at one decimal.
  EXPECT_EQ(textOf(w->TextCtrl26), "0.000");
  EXPECT_EQ(textOf(w->TextCtrl28), "0.1");
}

TEST_F(DimenzCalculation, MismatchIsAWarningAndTheRunGoesOn) {
  Dimenz* w = housingSite();
  // Row 8 lowers the sum to 9999 while the total reads 10000.
  type(w->Plocha_8, "-1");
  choose(w->Kategorie_8, 6);
  w->Sklon_8->SetSelection(1);
  // The mismatch is only a warning, so every result below is still filled after the box is closed.
  wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(kMismatch)));
  EXPECT_EQ(textOf(w->TextCtrl26), "0.083");
  EXPECT_EQ(textOf(w->TextCtrl27), "83.4");  // divided by the 10000 typed
  EXPECT_EQ(textOf(w->TextCtrl29), "0.823");  // 8228.9 / 10000
  EXPECT_EQ(textOf(w->TextCtrl37), slq::utf8("Základní").utf8_string());
  // The −1 m² row takes 0.1 m² off the reduced area, the same factor of 0.1 for category 6 at
  // slope 1 that gives 100 m² from 1000 m² in the zero-total test.
  EXPECT_EQ(textOf(w->TextCtrl32), "75.1");   // 4549.9 m² x 16.5 mm
}

TEST_F(DimenzCalculation, TotalReadingZeroLeavesSpecificRunoffAndKmziEmpty) {
  Dimenz* w = open();
  // Zero total with rows 1..7 split to zeros. Row 9 then supplies all the area, so the rows do not
  // match the total and the mismatch box appears.
  fillKeyedSite(w, 0, "0");  // key mode: rows 1..7 split into zeros
  type(w->Plocha_9, "1000");
  choose(w->Kategorie_9, 6);
  w->Sklon_9->SetSelection(1);
  wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(kMismatch)));
  // 100 m² reduced.
  EXPECT_EQ(textOf(w->TextCtrl26), "0.002");
  // Specific runoff and KMZI divide by the total, so with a total of 0 they stay empty rather than
  // showing a non-finite value.
  EXPECT_EQ(textOf(w->TextCtrl27), "");
  EXPECT_EQ(textOf(w->TextCtrl28), "1.6");  // 1.65 m³: 1.6499999 in single
  EXPECT_EQ(textOf(w->TextCtrl29), "");
  EXPECT_EQ(textOf(w->TextCtrl31), "");
  EXPECT_EQ(textOf(w->TextCtrl33), "");
  EXPECT_EQ(textOf(w->TextCtrl37), "");
  EXPECT_EQ(textOf(w->TextCtrl38), "");
  EXPECT_EQ(fieldShowingNonFinite(w), nullptr);
}

TEST_F(DimenzCalculation, WithoutADevelopmentTypeTheRatingStaysBlank) {
  // The measure-selection hand-over without a type.
  Dimenz* w = open();
  // SetSelection raises no selection event, so the category preset is applied directly with
  // nastav_def_ketegorie to match what choosing "no type" would do.
  w->Choice1->SetSelection(wxNOT_FOUND);
  w->nastav_def_ketegorie();
  type(w->Plocha_8, "1000");
  choose(w->Kategorie_8, 8);
  w->Sklon_8->SetSelection(0);
  type(w->TextCtrl16, "1000");
  choose(w->Choice2, 1);
  calculate(w);
  // 1000 m² of category 8 against a 1000 m² total gives KMZI 2.000, yet with no type there are no
  // limits to rate it against.
  EXPECT_EQ(textOf(w->TextCtrl29), "2.000");
  EXPECT_EQ(textOf(w->TextCtrl37), " ");
  EXPECT_EQ(textOf(w->TextCtrl38), " ");
  EXPECT_EQ(w->TextCtrl29->GetBackgroundColour(), kWhite);
  EXPECT_EQ(w->TextCtrl37->GetBackgroundColour(), kPanel4);
  EXPECT_EQ(w->TextCtrl38->GetBackgroundColour(), kPanel5);
}

TEST_F(DimenzCalculation, ClearingResultsEmptiesOnlyTheElevenFields) {
  Dimenz* w = housingSite();
  calculate(w);
  // Called directly rather than through a button, to show what this method alone empties.
  w->vymaz_vysledky();
  EXPECT_EQ(results(w), Texts(11, ""));
  // The rating word and colour survive the clearing.
  EXPECT_EQ(textOf(w->TextCtrl37), slq::utf8("Základní").utf8_string());
  EXPECT_EQ(w->TextCtrl29->GetBackgroundColour(), kBasic);
}

TEST_F(DimenzCalculation, TypedTextInAResultFieldIsReplacedByTheNextRun) {
  Dimenz* w = housingSite();
  // Typing into the result fields shows that the run overwrites them rather than keeping any text
  // it finds there.
  type(w->TextCtrl26, "whatever");
  type(w->TextCtrl37, "x");
  calculate(w);
  EXPECT_EQ(textOf(w->TextCtrl26), "0.083");
  EXPECT_EQ(textOf(w->TextCtrl37), slq::utf8("Základní").utf8_string());
}

TEST_F(DimenzCalculation, ClimateIncreaseEntersTheRun) {
  Dimenz* w = housingSite();
  // The tick raises the station rainfall from 16.5 to 19.0 before the run reads it.
  setTick(w->CheckBox1, true);  // 16.5 -> 19.0
  calculate(w);
  EXPECT_EQ(textOf(w->TextCtrl1), "19.0");
  // 4550 m² reduced x 0.019 m, summed in single precision: 86.44999...
  EXPECT_EQ(textOf(w->TextCtrl28), "86.4");
}

// ---------------------------------------------------------------------------
// Bad input in every field the run reads

TEST_F(DimenzCalculation, BadTextsInAnyFieldNeverShowANonFiniteNumber) {
  // Texts that are not numbers, out of range, negative, or huge enough to overflow when
  // multiplied.
  const char* bad[] = {"nan",    "inf", "0x10",   "1e999", "-5",  "12,5",
                       "  7abc", "",    "-1e300", "3e38",  "1e12"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    Dimenz* w = housingSite();
    // Every area row, the total and the rainfall get each bad text in turn. Earlier bad texts stay
    // in place, so later presses run with several bad fields at once.
    std::vector<wxTextCtrl*> fields = areaFields(w);
    fields.push_back(w->TextCtrl16);
    fields.push_back(w->TextCtrl1);
    for (wxTextCtrl* field : fields) {
      SCOPED_TRACE(field->GetName().utf8_string());
      const wxString before = field->GetValue();
      field->Enable();  // the rainfall field is locked for a station
      std::vector<std::string> shown;
      // Up to three boxes, all optional, because a press may show the mismatch warning, a blocking
      // message, or nothing.
      wxTEST_DIALOG(
          {
            type(field, text);
            calculate(w);
          },
          RecordMessage(&shown).Optional(), RecordMessage(&shown).Optional(),
          RecordMessage(&shown).Optional());
      EXPECT_EQ(fieldShowingNonFinite(w, text), nullptr);
    }
    w->Destroy();
  }
}

// ---------------------------------------------------------------------------
// Help boxes

struct HelpCase {
  // name labels the trace; text and caption are what the box must show.
  const char* name;
  const char* text;
  const char* caption;
};

// The order must match the triggers list in the next test.
const HelpCase kHelpCases[] = {
    {"O modulu",
     "Modul \"Dimenzování\" pomáhá uživateli SLQ software s jednoduchým "
     "posouzením vlivu zvoleného HDV na hydrologickou situaci v jeho "
     "zájmovém území. Uživatel zadává zjednodušenou charakteristiku území a "
     "může přidávat i různá opatření HDV. Po stisknutí tlačítka \"Výpočet\" "
     "dojde k určení vybraných charakteristik a indexů.\n\nModul se skládá z "
     "několika částí - panelů:\n - Panely 1 a 2 slouží k zjednodušenému "
     "popisu zájmového území.\n - Panel 3 slouží k aplikaci vybraných "
     "opatření HDV.\n - Panely 4 a 5 uvádí vypočtené výsledky.\n\n",
     "Nápověda k modulu \"Dimenzování\""},
    {"Panel 1",
     "Pokud je zvolena některá z možností, dojde k předvyplnění kategorií "
     "ploch v \"Panelu 1\". Po zadání \"Plochy řešeného území v Panelu 2\" "
     "dojde k rozdělení této plochy mezi jednotlivé kategorie. Klíč k "
     "procentuálnímu rozdělení je uveden v \"Manuálu k software\". \n\nPokud "
     "do okna \"Dimenzování\" přecházíte skrze okno \"Výběr opatření\", je "
     "\"Typ rozvojové plochy\" předvyplněn automaticky.",
     "Nápověda k Panelu 1"},
    {"Panel 2",
     "Zde uživatel zadává zjednodušený popis zájmové lokality. Vybere "
     "příslušnou kategorii využití území, vyplní plochu [ m2 ] a zvolí "
     "kategorii sklonu. Celkem je možné zadat až 15 dílčích kategorií ploch, "
     "které spolu tvoří zájmové území.\n\nDále je nutné vyplnit informaci o "
     "předpokládaných srážkových poměrech. Je možné zvolit přednastavené "
     "hodnoty nebo zvolit místně platné údaje (zadává uživatel).",
     "Nápověda k Panelu 2"},
    {"Panel 3",
     "Ze seznamu opatření HDV zvolte ta, která chcete aplikovat na definované "
     "území (viz. \"Panel 2\") a uveďte jejich plochu [ m2 ] nebo objem [ m3 "
     "]. V kolonce \"Náhrada plochy\" zaškrtněte, které plochy budou "
     "opatření HDV nahrazovat.\nSystém automaticky hlídá množství dostupné "
     "náhradní plochy.\nPokud chcete aplikovat \"Zelené střechy\", není "
     "nutné zaškrtávat žádnou \"Náhradní plochu\". Dostupná plocha je "
     "automaticky kontrolována proti celkovým plochám střech zadaným v "
     "\"Panelu 2\".",
     "Nápověda k Panelu 3"},
    {"Panel 4",
     "V modrém panelu jsou uvedeny výsledky, které odpovídají charakteristice "
     "území definovaného uživatelem (viz. \"Panel 2\"). \nVýsledky se "
     "vztahují na celé zájmové území (všechny odtokové linie v zájmovém "
     "území).",
     "Nápověda k Panelu 4"},
    {"Panel 5",
     "V zeleném panelu jsou uvedeny výsledky, kterých bylo dosaženo po "
     "započtení zvolených opatření HDV ( viz. \"Panel 3\" ) na území "
     "definovaném uživatelem ( viz. \"Panel 2\"). \nVýsledky se vztahují na "
     "celé zájmové území (všechny odtokové linie v zájmovém území).",
     "Nápověda k Panelu 5"},
    {"total area",
     "Po zadání celkové plochy řešeného území se vyplní předpokládané využití "
     "území automaticky podle obvyklé (průměrné) struktury zástavby daného "
     "typu (je vhodné využít, pokud ještě neznáme plán budoucí zástavby). "
     "Pokud naopak doplníte rozlohu jednotlivých vybraných kategorií ploch v "
     "režimu editace, plocha řešeného území se dopočítá automaticky.",
     "Nápověda k položce - Plocha řešeného území"},
    {"rain station",
     "Ze seznamu vyberte nejbližší srážkoměrnou stanici. V případě, že se "
     "Vaše lokalita nachází v nadmořské výšce nad 650 m n.m., zvolte možnost "
     "'Horské lokality'.\n \nPokud máte údaje pro Vaši lokalitu, zvolte "
     "možnost 'Místní údaje' a vyplňte je do tabulky 'Návrhové úhrny "
     "srážek'.\n\nVíce informací naleznete v ČSN 75 9010.",
     "Nápověda k položce - Nejbližší srážkoměrná stanice"},
    {"area rows",
     "Uveďte plochu dílčí části zájmového území v m2. K této ploše dále "
     "vyberte typ ( kategorii ) povrchu dle nabídky. Jako poslední vyberte "
     "sklon území. Všechny tyto informace jsou uvedeny v územně plánovací "
     "dokumentaci nebo prováděcím projektu. Pokud je zájmové území tvořeno "
     "více dílčími plochami, je nutné vyplnit údaje pro každou dílčí plochu "
     "území zvlášť. Pokud se v území nachází jeden typ plochy, ale s různými "
     "sklony, je možné vložit je do zadání jako samostatné dílčí plochy. Bude "
     "tedy 2x vložena položka stejného typu, ale jiného sklonu a rozlohy. "
     "Celkově je možné vyplnit až 15 dílčích ploch.   ",
     "Nápověda k položkám - Dílčí plochy, kategorie a sklony území"},
    {"climate change",
     "Pokud chce uživatel do výpočtu zahrnout vliv klimatické změny je nutné "
     "tuto možnost zaškrtnout.\n\nDostupné studie naznačují, že v budoucnu "
     "by měla vzrůst intenzita srážek v průměru o zhruba 15 % oproti "
     "současnosti (rozsah odhadu je 10 - 20 %).\nUživateli je proto dána "
     "možnost tuto skutečnost zohlednit ve výpočtech.\n\n",
     "Nápověda k položce \"Klimatická změna\""},
    {"cost estimate",
     "Jedná se o orientační cenu za realizaci daných opatření HDV. Cena se "
     "počítá jako jednotková cena (Kč) za 1 m2 (případně 1 m3) realizace "
     "daného opatření HDV,\nnásobena daným počtem jednotek. V případě volby "
     "více opatření se pak jedná o součet cen za realizaci jednotlivých "
     "opatření.\nPoužité cenové údaje jsou platné pro rok 2023.",
     "Nápověda k položce \"Cena\""},
    {"specific runoff",
     "Specifický odtok vyjadřuje, jaké množství vody odtéká za jednotku času "
     "z jednotky plochy povodí (zájmového území).",
     "Nápověda k položce \"Specifický odtok\""},
    {"peak runoff",
     "Jedná se o maximální odtok (průtok) vody [ m3/s ], který odtéká z "
     "řešeného území po/ během srážkové události. Výpočet je realizován dle "
     "normy ČSN 75 6101 odst. 5.3.4.7. ",
     "Nápověda k položce \"Maximální odtok\""},
    {"runoff volume",
     "Jedná se o objem vody [ m3 ], který odteče z řešeného území po/během "
     "srážkové události s dobou trvání 15 min. Pro výpočet je použita "
     "racionální metoda.",
     "Nápověda k položce \"Objem\""},
    {"KMZI",
     "Koeficient modro-zelené infrastruktury (KMZI) hodnotí statistiku ploch "
     "v území z hlediska ekosystémových funkcí zeleně (např. mikroklima, "
     "biodiverzita, pobytové prostředí) a funkcí přirozeného oběhu vody "
     "(retence, vsakování, výpar a čištění vody). KMZI zohledňuje i přidané "
     "prvky HDV, které pomáhají zlepšit úroveň modro-zelené infrastruktury. "
     "Tabelární hodnoty indikovaných úrovní KMZI (nedostatečná, základní, "
     "velmi dobrá, výborná) závisí na zvoleném funkčním typu území, a jsou "
     "uvedeny v manuálu.\n\n",
     "Nápověda k položce \"KMZI\""},
    {"development type",
     "Volbu typu rozvojové plochy doporučujeme, protože lze potom využít "
     "výpočet koeficientu modrozelené infrastruktury ke stanovení úrovně "
     "opatření. Volba typu rozvojové plochy také umožní v dalším kroku "
     "případně využít předvyplnění využití území automaticky podle obvyklé "
     "(průměrné) struktury zástavby daného typu (je vhodné využít, pokud "
     "ještě neznáme plán budoucí zástavby).\n\nV obecné terminologii je "
     "občanská vybavenost (plochy občanského vybavení) poměrně širokou "
     "kategorií. V rámci SLQ je uvažována pouze „Občanská vybavenost – "
     "komerční“.",
     "Nápověda k položce \"Typ rozvojové plochy\""},
};

TEST_F(DimenzCalculation, EveryHelpEntryShowsItsTextAndCaption) {
  Dimenz* w = open();
  // In the order of kHelpCases.
  const std::vector<std::function<void()>> triggers = {
      [w] { menu(w, w->MenuItem1); }, [w] { menu(w, w->MenuItem3); },
      [w] { menu(w, w->MenuItem4); }, [w] { menu(w, w->MenuItem5); },
      [w] { menu(w, w->MenuItem6); }, [w] { menu(w, w->MenuItem7); },
      [w] { click(w->Button3); },     [w] { click(w->Button5); },
      [w] { click(w->Button4); },     [w] { click(w->Button6); },
      [w] { click(w->Button12); },    [w] { click(w->Button9); },
      [w] { click(w->Button8); },     [w] { click(w->Button10); },
      [w] { click(w->Button11); },    [w] { click(w->Button13); },
  };
  // Guards the pairing by index: an added trigger without a case, or a case without a trigger,
  // stops the test here.
  ASSERT_EQ(triggers.size(), std::size(kHelpCases));
  for (std::size_t i = 0; i < triggers.size(); ++i) {
    SCOPED_TRACE(kHelpCases[i].name);
    wxTEST_DIALOG(triggers[i](),
                  ExpectMessage(slq::utf8(kHelpCases[i].text),
                                slq::utf8(kHelpCases[i].caption)));
  }
  // The same boxes after a calculation: nothing depends on the state.
  chooseType(w, 2);
  wxTEST_DIALOG(menu(w, w->MenuItem1),
                ExpectMessage(slq::utf8(kHelpCases[0].text),
                              slq::utf8(kHelpCases[0].caption)));
}

TEST_F(DimenzCalculation, MenusHoldTheHelpEntries) {
  Dimenz* w = open();
  // One menu, "Nápověda", holding "O modulu" and a submenu of five panel entries.
  ASSERT_EQ(w->MenuBar1->GetMenuCount(), 1u);
  EXPECT_EQ(w->MenuBar1->GetMenuLabelText(0), slq::utf8("Nápověda"));
  ASSERT_EQ(w->Menu1->GetMenuItemCount(), 2u);
  EXPECT_EQ(w->Menu1->FindItemByPosition(0), w->MenuItem1);
  EXPECT_EQ(w->MenuItem1->GetItemLabelText(), "O modulu");
  wxMenuItem* submenu = w->Menu1->FindItemByPosition(1);
  EXPECT_EQ(submenu->GetSubMenu(), w->MenuItem2);
  EXPECT_EQ(submenu->GetItemLabelText(), slq::utf8("Dílčí části okna"));
  ASSERT_EQ(w->MenuItem2->GetMenuItemCount(), 5u);
  EXPECT_EQ(w->MenuItem7->GetItemLabelText(), "Panel 5");
  // The status-bar help of the Panel 1 entry is empty.
  EXPECT_EQ(w->MenuItem3->GetHelp(), "");
  // The submenu entry itself shows nothing (any box would fail the test).
  wxCommandEvent event(wxEVT_MENU, submenu->GetId());
  // Sent straight to the window with no wxTEST_DIALOG around it.
  w->ProcessWindowEvent(event);
}

}  // namespace
