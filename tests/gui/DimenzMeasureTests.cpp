// The dimensioning window's measures: the placement of measures on the
// ticked surfaces and of green roofs on the roofs, storage capture, the
// KMZI bonus and the costs. The measure field switch, which both windows
// share, is in DimensioningMeasureTests.cpp.

#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#include <string>
#include <vector>

#include "common/Text.h"
#include "common/model/NumberText.h"
#include "dimensioning/Dimenz.h"
#include "gui/DimenzDriver.h"
#include "support/Dialogs.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::dimenz;
using slq::test::ExpectMessage;
using Texts = std::vector<std::string>;

// Size fields of the measures used here: dry basin TextCtrl2 (area) and
// TextCtrl3 (volume), retention tank TextCtrl4 and TextCtrl5, underground
// tank TextCtrl6, rain garden TextCtrl7, green roofs TextCtrl8 (extensive)
// and TextCtrl9 (intensive), area infiltration TextCtrl10, rainwater storage
// TextCtrl19, water features TextCtrl25.

// Items of the replaceable-surface list for the housing site (rows 2..7).
constexpr int kPavedRoads = 0;    // row 2, 2700 m²
constexpr int kTrees = 1;         // row 3, 400 m²
constexpr int kLawns = 3;         // row 5, 2900 m²
constexpr int kUnpavedRoads = 5;  // row 7, 300 m²

class DimenzMeasures : public slq::test::WindowTest {
 protected:
  // "Bytové domy", 10000 m², all preset rows on "1 - 5 %", "Brno".
  Dimenz* housingSite() {
    Dimenz* w = new Dimenz(nullptr, 1);
    fillKeyedSite(w, 0, "10000");
    return w;
  }

  static void calculate(Dimenz* w) { click(w->Button7); }

  static Texts withMeasures(Dimenz* w) {
    return {textOf(w->TextCtrl30), textOf(w->TextCtrl31), textOf(w->TextCtrl32),
            textOf(w->TextCtrl33)};
  }
  static Texts costs(Dimenz* w) {
    return {textOf(w->TextCtrl34), textOf(w->TextCtrl35),
            textOf(w->TextCtrl36)};
  }
};

// The size field TextCtrl<number>, found by its window name.
wxTextCtrl* sizeField(Dimenz* w, int number) {
  return dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName(
      wxString::Format("ID_TEXTCTRL%d",
                       number < 16 ? number + 17 : number + 15),
      w));
}

// ---------------------------------------------------------------------------
// Measures on the surfaces

TEST_F(DimenzMeasures, MeasuresFitOnOneSurface) {
  Dimenz* w = housingSite();
  plan(w, kRainGarden, w->TextCtrl7, "300");
  plan(w, kAreaInfiltration, w->TextCtrl10, "500");
  w->CheckListBox2->Check(kPavedRoads);
  calculate(w);
  ASSERT_EQ(w->mat_Ared_HDV.n_rows, 17u);
  EXPECT_EQ(w->mat_Ared_HDV(1, 0), 1900.0);
  EXPECT_EQ(w->mat_Ared_HDV(15, 0), 300.0);
  EXPECT_EQ(w->mat_Ared_HDV(15, 2), 1.0);
  EXPECT_EQ(w->mat_Ared_HDV(15, 3), 0.05);
  EXPECT_EQ(w->mat_Ared_HDV(15, 6), 2.8);
  EXPECT_EQ(w->mat_Ared_HDV(16, 0), 500.0);
  EXPECT_EQ(w->mat_Ared_HDV(16, 6), 2.3);
  EXPECT_EQ(w->submat_HDV.n_rows, 2u);
  EXPECT_EQ(w->submat_Nahrady.n_rows, 1u);
  EXPECT_EQ(withMeasures(w), (Texts{"0.072", "72.4", "65.2", "1.022"}));
  EXPECT_EQ(textOf(w->TextCtrl38), slq::utf8("Základní").utf8_string());
  EXPECT_EQ(w->TextCtrl33->GetBackgroundColour(), kBasic);
  EXPECT_EQ(costs(w), (Texts{"687 500", "2 087 500", "1 387 500"}));
  // The results without measures are those of the site.
  EXPECT_EQ(textOf(w->TextCtrl26), "0.083");
  EXPECT_EQ(textOf(w->TextCtrl29), "0.823");
}

TEST_F(DimenzMeasures, MeasuresLargerThanTheSurfacesAreNotPlaced) {
  Dimenz* w = housingSite();
  plan(w, kRainGarden, w->TextCtrl7, "300");
  plan(w, kAreaInfiltration, w->TextCtrl10, "500");
  w->CheckListBox2->Check(kUnpavedRoads);
  w->CheckListBox2->Check(kTrees);
  wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(kNoSurface)));
  EXPECT_EQ(w->mat_Ared_HDV.n_rows, 15u);
  EXPECT_TRUE(arma::approx_equal(w->mat_Ared_HDV, w->mat_Ared, "absdiff", 0));
  // The run goes on: results with measures equal those without.
  EXPECT_EQ(withMeasures(w), (Texts{"0.083", "83.4", "75.1", "0.823"}));
  EXPECT_EQ(costs(w), (Texts{"687 500", "2 087 500", "1 387 500"}));
}

// The area matrix with measures after one run on the housing site.
TEST_F(DimenzMeasures, PlacementOnTheHousingSite) {
  struct Plan {
    int item;
    wxTextCtrl* Dimenz::*field;
    const char* size;
  };
  struct Cell {
    arma::uword row;
    arma::uword column;
    double value;
  };
  struct Case {
    const char* name;
    std::vector<Plan> plans;
    std::vector<int> surfaces;  // ticked items of the surface list
    arma::uword rows;
    std::vector<Cell> cells;
  };
  const Case cases[] = {
      // Measure 4 fits on the trees (400); measure 6 takes the rest of
      // them (100, without volume) and 400 of the lawns.
      {"spread over several surfaces",
       {{kRainGarden, &Dimenz::TextCtrl7, "300"},
        {kAreaInfiltration, &Dimenz::TextCtrl10, "500"}},
       {kTrees, kLawns},
       18,
       {{2, 0, 0}, {4, 0, 2500}, {15, 0, 300}, {16, 0, 100}, {17, 0, 400},
        {16, 6, 2.3}, {17, 6, 2.3}}},
      // The lawns come first in the list and hold both.
      {"the first matched surface takes all when it can",
       {{kRainGarden, &Dimenz::TextCtrl7, "300"},
        {kAreaInfiltration, &Dimenz::TextCtrl10, "500"}},
       {kUnpavedRoads, kLawns},
       17,
       {{4, 0, 2100}, {6, 0, 300}}},
      {"a volume-only measure enters with its volume",
       {{kUndergroundTank, &Dimenz::TextCtrl6, "50"}},
       {kTrees},
       16,
       {{15, 0, 0}, {15, 7, 50}, {2, 0, 400}}},
      // No surface needed: 300 m² extensive (0.6, 1.5) and 150 m²
      // intensive (0.4, 1.8) on the roofs of row 1.
      {"green roofs replace roofs",
       {{kGreenRoofs, &Dimenz::TextCtrl8, "300"},
        {kGreenRoofs, &Dimenz::TextCtrl9, "150"}},
       {},
       17,
       {{0, 0, 1350}, {15, 0, 300}, {15, 3, 0.6}, {15, 6, 1.5},
        {16, 0, 150}, {16, 3, 0.4}, {16, 6, 1.8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dimenz* w = housingSite();
    for (const Plan& p : c.plans) plan(w, p.item, w->*p.field, p.size);
    for (int item : c.surfaces) w->CheckListBox2->Check(item);
    calculate(w);
    ASSERT_EQ(w->mat_Ared_HDV.n_rows, c.rows);
    for (const Cell& cell : c.cells)
      EXPECT_EQ(w->mat_Ared_HDV(cell.row, cell.column), cell.value)
          << "row " << cell.row << " column " << cell.column;
    slq::test::destroyNow(w);
  }
}

TEST_F(DimenzMeasures, MeasuresWithoutATickedSurface) {
  Dimenz* w = housingSite();
  plan(w, kUndergroundTank, w->TextCtrl6, "50");
  calculate(w);  // needs no area: no message, no measure row
  EXPECT_EQ(w->mat_Ared_HDV.n_rows, 15u);
  plan(w, kRainGarden, w->TextCtrl7, "10");
  wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(kNoSurface)));
}

TEST_F(DimenzMeasures, OneRowNamedByTwoTickedItemsCountsOnce) {
  Dimenz* w = new Dimenz(nullptr, 1);
  const char* areas[] = {"100", "100"};
  wxTextCtrl* rows[] = {w->Plocha_4, w->Plocha_9};
  wxChoice* categories[] = {w->Kategorie_4, w->Kategorie_9};
  wxChoice* slopes[] = {w->Sklon_4, w->Sklon_9};
  for (int i = 0; i < 2; ++i) {
    type(rows[i], areas[i]);
    choose(categories[i], 6);
    slopes[i]->SetSelection(1);
  }
  choose(w->Choice2, 1);
  ASSERT_EQ(itemsOf(w->CheckListBox2),
            (Texts{"Zeleň - trávníky", "Zeleň - trávníky"}));
  w->CheckListBox2->Check(0);
  w->CheckListBox2->Check(1);
  plan(w, kRainGarden, w->TextCtrl7, "300");
  // Each row counts once: 200 m² are available, not 400.
  wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(kNoSurface)));
  EXPECT_EQ(w->mat_Ared_HDV.n_rows, 15u);
  type(w->TextCtrl7, "150");
  calculate(w);
  ASSERT_EQ(w->mat_Ared_HDV.n_rows, 17u);
  EXPECT_EQ(w->mat_Ared_HDV(3, 0), 0.0);
  EXPECT_EQ(w->mat_Ared_HDV(8, 0), 50.0);
}

// ---------------------------------------------------------------------------
// Green roofs

TEST_F(DimenzMeasures, GreenRoofsLargerThanTheRoofsAreNotPlaced) {
  Dimenz* w = housingSite();
  plan(w, kGreenRoofs, w->TextCtrl8, "1500");
  type(w->TextCtrl9, "500");
  wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(kNoRoofs)));
  EXPECT_EQ(w->mat_Ared_HDV.n_rows, 15u);
  // The run goes on: results with measures equal those without.
  EXPECT_EQ(withMeasures(w), (Texts{"0.083", "83.4", "75.1", "0.823"}));
}

TEST_F(DimenzMeasures, BothWarningsComeInOrderAndTheRunGoesOn) {
  Dimenz* w = housingSite();
  plan(w, kGreenRoofs, w->TextCtrl8, "5000");
  plan(w, kRainGarden, w->TextCtrl7, "300");
  wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(kNoSurface)),
                ExpectMessage(slq::utf8(kNoRoofs)));
  EXPECT_EQ(withMeasures(w), (Texts{"0.083", "83.4", "75.1", "0.823"}));
}

// ---------------------------------------------------------------------------
// Storage, KMZI bonus and costs

TEST_F(DimenzMeasures, StorageCapturesTheMostRunningSurfacesFirst) {
  Dimenz* w = housingSite();
  plan(w, kRainGarden, w->TextCtrl7, "300");
  plan(w, kAreaInfiltration, w->TextCtrl10, "500");
  plan(w, kRetentionTank, w->TextCtrl5, "30");
  w->CheckListBox2->Check(kPavedRoads);
  calculate(w);
  EXPECT_EQ(withMeasures(w), (Texts{"0.039", "39.1", "35.2", "1.032"}));
  EXPECT_EQ(textOf(w->TextCtrl38), slq::utf8("Základní").utf8_string());
  EXPECT_EQ(w->objem_nadrzi_HDV(), 30.0f);
  const arma::mat captured = w->zachyceno_v_nadrzi(w->mat_Ared_HDV, 30.0f);
  EXPECT_EQ(captured(0, 3), 0.95);  // roofs first, taken whole
  EXPECT_EQ(captured(0, 0), 0.0);
  EXPECT_EQ(captured(1, 3), 0.8);
  EXPECT_EQ(captured(1, 0), 1765.0);
}

TEST_F(DimenzMeasures, StorageHoldingAllTheRunoffLeavesZeros) {
  Dimenz* w = housingSite();
  plan(w, kRainGarden, w->TextCtrl7, "300");
  plan(w, kAreaInfiltration, w->TextCtrl10, "500");
  plan(w, kRetentionTank, w->TextCtrl5, "70");
  w->CheckListBox2->Check(kPavedRoads);
  calculate(w);
  EXPECT_EQ(textOf(w->TextCtrl30), "0");
  EXPECT_EQ(textOf(w->TextCtrl31), "0");
  EXPECT_EQ(textOf(w->TextCtrl32), "0");
  // 1.022 with the two measures; the 70 m³ count as a measure row (x 2)
  // and as the bonus (x 1.4): 70 x 3.4 / 10000 more.
  EXPECT_EQ(textOf(w->TextCtrl33), "1.046");
}

TEST_F(DimenzMeasures, StorageAndBonusCountOnlyTickedVolumes) {
  Dimenz* w = housingSite();
  plan(w, 8, w->TextCtrl14, "30");  // measure 9, no bonus
  plan(w, kStorageTank, w->TextCtrl19, "20");
  w->napln_mat_HDV();
  EXPECT_EQ(w->objem_nadrzi_HDV(), 50.0f);
  EXPECT_EQ(w->Bonus_KMZI(0.5f), 0.5f);
  plan(w, kRetentionTank, w->TextCtrl5, "100");
  w->napln_mat_HDV();
  EXPECT_EQ(w->objem_nadrzi_HDV(), 150.0f);
  EXPECT_EQ(w->Bonus_KMZI(0.5f), 0.514f);  // 100 x 1.4 / 10000
  EXPECT_EQ(w->Odecti_objem_HDV(100.0f), 0.0f);
  EXPECT_EQ(w->Odecti_objem_HDV(200.0f), 50.0f);
  plan(w, 7, w->TextCtrl13, "-50");  // measure 8: lowers only the bonus
  w->napln_mat_HDV();
  EXPECT_EQ(w->objem_nadrzi_HDV(), 150.0f);
  // Rounded to single precision after each measure: -50 x 1.4 / 10000.
  EXPECT_EQ(w->Bonus_KMZI(0.5f),
            static_cast<float>(double(0.514f) - 50 * 1.4 / 10000));
  setTick(w->CheckListBox1, kRetentionTank, false);
  w->napln_mat_HDV();
  EXPECT_EQ(w->objem_nadrzi_HDV(), 50.0f);
}

TEST_F(DimenzMeasures, CostsFollowTheUnitOfEachMeasure) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::pair<int, const char*>>> sizes;
    Texts costs;
  };
  // (list item, (TextCtrl number, size))
  const Case cases[] = {
      {"dry basin 100 m³, rain garden 50 m²",
       {{kDryBasin, {3, "100"}}, {kRainGarden, {7, "50"}}},
       {"171 250", "428 750", "300 000"}},
      {"storage tank 10 m³",
       {{kStorageTank, {19, "10"}}},
       {"167 000", "167 000", "167 000"}},
      {"water features cost nothing",
       {{kWaterFeatures, {25, "123"}}},
       {"0", "0", "0"}},
      {"intensive green roof 100 m²",
       {{kGreenRoofs, {9, "100"}}},
       {"375 000", "650 000", "512 500"}},
      {"area of a basin priced per m³ does not count",
       {{kDryBasin, {2, "1000"}}},
       {"0", "0", "0"}},
      {"unticked", {}, {"0", "0", "0"}},
      {"a measure still showing its unit",
       {{kRainGarden, {7, "[m2]"}}},
       {"0", "0", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dimenz* w = housingSite();
    for (const auto& [item, field] : c.sizes)
      plan(w, item, sizeField(w, field.first), field.second);
    w->CheckListBox2->Check(kLawns);
    calculate(w);
    EXPECT_EQ(costs(w), c.costs);
    slq::test::destroyNow(w);
  }
}

TEST_F(DimenzMeasures, HugeAreasAreCapturedWithoutHanging) {
  Dimenz* w = new Dimenz(nullptr, 1);
  type(w->Plocha_1, "1e12");
  choose(w->Kategorie_1, 0);
  w->Sklon_1->SetSelection(0);
  type(w->Plocha_2, "3e9");
  choose(w->Kategorie_2, 1);
  w->Sklon_2->SetSelection(2);
  choose(w->Choice2, 1);
  plan(w, kStorageTank, w->TextCtrl19, "1e6");
  calculate(w);
  EXPECT_FALSE(textOf(w->TextCtrl30).empty());
  EXPECT_FALSE(textOf(w->TextCtrl32).empty());
  EXPECT_NE(textOf(w->TextCtrl32), textOf(w->TextCtrl28));
  EXPECT_EQ(fieldShowingNonFinite(w), nullptr);
}

TEST_F(DimenzMeasures, BadSizesNeverShowANonFiniteNumber) {
  const char* bad[] = {"nan",  "inf",    "0x10", "1e999", "-5",
                       "12,5", "  7abc", "",     "3e38",  "-3e38"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    Dimenz* w = housingSite();
    for (int item = 0; item < 17; ++item) setTick(w->CheckListBox1, item, true);
    for (wxTextCtrl* field : sizeFields(w)) type(field, text);
    w->CheckListBox2->Check(kPavedRoads);
    std::vector<std::string> shown;
    wxTEST_DIALOG(calculate(w), RecordMessage(&shown).Optional(),
                  RecordMessage(&shown).Optional());
    EXPECT_EQ(fieldShowingNonFinite(w, text), nullptr);
    EXPECT_EQ(textOf(w->TextCtrl26), "0.083");  // the site without measures
    slq::test::destroyNow(w);
  }
}

}  // namespace
