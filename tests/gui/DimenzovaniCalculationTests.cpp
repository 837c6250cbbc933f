// The second dimensioning window's calculation behind "Výpočet": its checks
// and messages in their order, the results without and with measures, the
// placement of measures and green roofs, storage, costs, the KMZI colours,
// the rainfall-grid check; all driven through the real controls. Expected
// numbers are worked out by hand from the reference tables.

#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/testing.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/Text.h"
#include "common/model/NumberText.h"
#include "dimensioning/Dimenzovani.h"
#include "gui/DimenzovaniDriver.h"
#include "support/Dialogs.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::dimenzovani;
using slq::test::ExpectMessage;
using Texts = std::vector<std::string>;
using W = Dimenzovani;

// Choice items, besides those of customSite().
constexpr int kLocalRainfall = 0;
constexpr int kPolicka = 3;  // 15-minute depth 16.0 mm
constexpr int kHousing = 0;  // "Bytové domy"
constexpr int kCustom = 5;   // "Vlastní"
constexpr int kRoofs = 0;
constexpr int kGravel = 4;   // "Štěrkové plochy", 0.3/0.4/0.5, green 1.4
constexpr int kGardens = 8;  // green factor 2

// Size fields of the measures used here: dry basin TextCtrl2 (area) and
// TextCtrl3 (volume), retention tank TextCtrl4 and TextCtrl5, underground
// tank TextCtrl6, rain garden TextCtrl8, green roofs TextCtrl9 (extensive)
// and TextCtrl7 (intensive), area infiltration TextCtrl16, rainwater
// storage TextCtrl23.

// An area row as the user fills it; -1 leaves a choice alone.
struct Row {
  int row;  // 1..15
  const char* area;
  int category;
  int slope;
};

class DimenzovaniCalculation : public slq::test::WindowTest {
 protected:
  static W* open() { return new W(nullptr, 1); }

  static void fillRows(W* w, const std::vector<Row>& rows) {
    for (const Row& r : rows) {
      type(areaFields(w)[r.row - 1], r.area);
      if (r.category >= 0) choose(categoryChoices(w)[r.row - 1], r.category);
      if (r.slope >= 0) slopeChoices(w)[r.row - 1]->SetSelection(r.slope);
    }
  }

  static void calculate(W* w) { click(w->Button13); }

  // Presses "Výpočet" and returns the boxes it showed, in order.
  static Texts press(W* w) {
    Texts shown;
    wxTEST_DIALOG(calculate(w), RecordMessage(&shown).Optional(),
                  RecordMessage(&shown).Optional(),
                  RecordMessage(&shown).Optional());
    return shown;
  }

  // Peak, specific runoff, volume and KMZI of each panel, and the costs.
  static Texts without(W* w) {
    return {textOf(w->TextCtrl10), textOf(w->TextCtrl21), textOf(w->TextCtrl11),
            textOf(w->TextCtrl12)};
  }
  static Texts with(W* w) {
    return {textOf(w->TextCtrl13), textOf(w->TextCtrl31), textOf(w->TextCtrl14),
            textOf(w->TextCtrl29)};
  }
  static Texts costs(W* w) {
    return {textOf(w->TextCtrl30), textOf(w->TextCtrl34),
            textOf(w->TextCtrl33)};
  }
  static Texts results(W* w) {
    Texts texts;
    for (wxTextCtrl* field : resultFields(w)) texts.push_back(textOf(field));
    return texts;
  }
  static std::pair<wxColour, wxColour> kmziColours(W* w) {
    return {w->TextCtrl12->GetBackgroundColour(),
            w->TextCtrl29->GetBackgroundColour()};
  }
};

Texts utf8Texts(const std::vector<const char*>& texts) {
  Texts converted;
  for (const char* text : texts)
    converted.push_back(slq::utf8(text).utf8_string());
  return converted;
}

const Texts kNoCosts = {"", "", ""};

// An appended row of the area matrix with measures.
struct AppendedRow {
  double area;
  double slope;
  double coefficient;
  double factor;
  double volume;
};

void expectAppended(const arma::mat& m, const std::vector<AppendedRow>& rows) {
  ASSERT_EQ(m.n_rows, 15 + rows.size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "appended row " << k);
    const arma::uword r = 15 + k;
    EXPECT_EQ(m(r, 0), rows[k].area);
    EXPECT_EQ(m(r, 2), rows[k].slope);
    EXPECT_EQ(m(r, 3), rows[k].coefficient);
    EXPECT_EQ(m(r, 6), rows[k].factor);
    EXPECT_EQ(m(r, 7), rows[k].volume);
  }
}

// ---------------------------------------------------------------------------
// Results

// Q = 183.337 x (0.7 x 0.1 + 0.05 x 0.2) / 1000 = 0.0147 m³/s, q = Q / 0.6 ha,
// V = 800 m² x 16.5 mm, KMZI = (2000 x 1.1 + 3000 x 2) / 6000.
TEST_F(DimenzovaniCalculation, ACustomSiteWithoutMeasures) {
  W* w = customSite();
  ASSERT_EQ(textOf(w->TextCtrl1), "6000");
  calculate(w);
  const Texts expected = {"0.015", "24.4", "13.200", "1.367"};
  EXPECT_EQ(without(w), expected);
  EXPECT_EQ(with(w), expected);
  EXPECT_EQ(costs(w), (Texts{"0", "0", "0"}));
  EXPECT_EQ(kmziColours(w), std::make_pair(kWhite, kWhite));
  // The working members the run leaves.
  EXPECT_EQ(w->celkova_plocha, 6000.0f);
  EXPECT_EQ(w->Ared_bezHDV, 800.0f);
  EXPECT_EQ(w->Ared, 800.0f);
  EXPECT_EQ(w->mat_Ared_HDV.n_rows, 15u);  // no roof row, nothing placed
  EXPECT_EQ(w->submat_HDV.n_rows, 0u);
  EXPECT_EQ(w->mat_Ared(0, 4), 0.0);  // the kernels worked on copies
}

// Polička (16.0 mm, intensity 177.781 l/s/ha, depth 0.016 m). Roofs 1000 m²
// and lawn 2000 m², both "1 - 5 %"; the rain garden (300 m²) and the
// area infiltration (200 m²) replace lawn.
TEST_F(DimenzovaniCalculation, MeasuresOnOneSurface) {
  W* w = open();
  fillRows(w, {{1, "1000", kRoofs, 1}, {3, "2000", kLawn, 1}});
  choose(w->Choice3, kPolicka);
  ASSERT_EQ(itemsOf(w->CheckListBox2), Texts{"Zeleň - trávníky"});
  w->CheckListBox2->Check(0);
  plan(w, kRainGarden, w->TextCtrl8, "300");
  plan(w, kAreaInfiltration, w->TextCtrl16, "200");
  calculate(w);
  // Reduced area 950 + 200 = 1150 m²; KMZI 2200 / 3000.
  EXPECT_EQ(without(w), (Texts{"0.020", "68.1", "18.400", "0.733"}));
  // 950 + 150 + 300 x 0.05 + 200 x 0.05 = 1125 m²;
  // KMZI (1500 x 1.1 + 300 x 2.8 + 200 x 2.3) / 3000.
  EXPECT_EQ(with(w), (Texts{"0.020", "66.7", "18.000", "0.983"}));
  // 300 x 625 + 200 x 1000, 300 x 3375 + 200 x 2150, 300 x 2000 + 200 x 1575.
  EXPECT_EQ(costs(w), (Texts{"387 500", "1 442 500", "915 000"}));
  EXPECT_EQ(w->mat_Ared_HDV(2, 0), 1500.0);
  // Both measures on the lawn's slope, then the roof row's two green-roof
  // rows of 0 m².
  expectAppended(w->mat_Ared_HDV, {{300, 1, 0.05, 2.8, 0},
                                   {200, 1, 0.05, 2.3, 0},
                                   {0, 1, 0.6, 1.5, 0},
                                   {0, 1, 0.4, 1.8, 0}});
}

// Paved roads 400 m² ("< 1 %") and gravel 1000 m² ("1 - 5 %"); the dry
// basin (500 m², 200 m³) and the retention tank (300 m², 100 m³). Their
// 300 m³ of storage exceed the runoff left with measures.
TEST_F(DimenzovaniCalculation,
       MeasuresOverTwoSurfacesAndStorageAboveTheRunoff) {
  W* w = open();
  fillRows(w, {{2, "400", kPaved, 0}, {5, "1000", kGravel, 1}});
  choose(w->Choice3, kPolicka);
  w->CheckListBox2->Check(0);
  w->CheckListBox2->Check(1);
  plan(w, kDryBasin, w->TextCtrl2, "500");
  type(w->TextCtrl3, "200");
  plan(w, kRetentionTank, w->TextCtrl4, "300");
  type(w->TextCtrl5, "100");
  calculate(w);
  // Reduced area 280 + 400 = 680 m²; KMZI 1400 / 1400.
  EXPECT_EQ(without(w), (Texts{"0.012", "86.4", "10.880", "1.000"}));
  // KMZI (600 x 1.4 + (400 + 100 + 300) x 2) / 1400; 240 m² x 0.016 m less
  // 300 m³ is below 0.
  EXPECT_EQ(with(w), (Texts{"0", "0", "0.000", "1.743"}));
  // By volume: 200 x 1400 + 100 x 250, 200 x 2600 + 100 x 1500,
  // 200 x 2000 + 100 x 875.
  EXPECT_EQ(costs(w), (Texts{"305 000", "670 000", "487 500"}));
  EXPECT_EQ(w->mat_Ared_HDV(1, 0), 0.0);
  EXPECT_EQ(w->mat_Ared_HDV(4, 0), 600.0);
  expectAppended(w->mat_Ared_HDV,
                 {{400, 0, 0, 2, 0}, {100, 1, 0, 2, 200}, {300, 1, 0, 2, 100}});
}

// The custom site with a dry basin of 10 m³: 13.2 - 10 m³ remain, and the
// flows with measures are shown.
TEST_F(DimenzovaniCalculation, StorageTakesPartOfTheRunoff) {
  W* w = customSite();
  plan(w, kDryBasin, w->TextCtrl3, "10");
  calculate(w);
  EXPECT_EQ(with(w), (Texts{"0.015", "24.4", "3.200", "1.367"}));
  EXPECT_EQ(costs(w), (Texts{"14 000", "26 000", "20 000"}));
}

// Paved roads of -50 m² and gravel of 150 m², both replaceable, and the
// underground tank with no size: the needed area, 0, is not met by the
// first surface, so the pieces start there. The first piece is placed
// before the placed area is compared: the paved row gives its -50 m² and the
// gravel the 50 m² that this leaves, so only 100 m² of gravel (runoff 0.3)
// drain. 100 x 0.3 x 183.337 l/s/ha; KMZI (100 + 50) x 1.4 / 100.
TEST_F(DimenzovaniCalculation, PiecewisePlacementAlwaysPlacesItsFirstPiece) {
  W* w = open();
  choose(w->Choice1, kCustom);
  fillRows(w, {{1, "-50", kPaved, 0}, {2, "150", kGravel, 0}});
  choose(w->Choice3, kBrno);
  w->CheckListBox2->Check(0);
  w->CheckListBox2->Check(1);
  setTick(w->CheckListBox1, kUndergroundTank, true);
  EXPECT_EQ(press(w), Texts{});
  EXPECT_EQ(with(w), (Texts{"0.001", "55.0", "0.495", "2.100"}));
  EXPECT_EQ(w->mat_Ared_HDV(0, 0), 0.0);
  EXPECT_EQ(w->mat_Ared_HDV(1, 0), 100.0);
  expectAppended(w->mat_Ared_HDV, {{-50, 0, 0, 1.4, 0}, {50, 0, 0, 1.4, 0}});
}

// Extensive 500 m², intensive 300 m² on roof rows 1 (600 m²), 8 (400 m²)
// and 9 (300 m²), with 700 m² of lawn, all "1 - 5 %": the extensive area is
// filled first, row by row, and the third roof row gives up nothing.
TEST_F(DimenzovaniCalculation, GreenRoofsOnEveryRoofRow) {
  W* w = open();
  fillRows(w, {{1, "600", kRoofs, 1},
               {2, "700", kLawn, 1},
               {8, "400", kRoofs, 1},
               {9, "300", kRoofs, 1}});
  choose(w->Choice3, kPolicka);
  plan(w, kGreenRoofs, w->TextCtrl9, "500");
  type(w->TextCtrl7, "300");
  calculate(w);
  // Reduced area 1300 x 0.95 + 70 = 1305 m²; KMZI 770 / 2000.
  EXPECT_EQ(without(w), (Texts{"0.023", "116.0", "20.880", "0.385"}));
  // Roofs left 500 x 0.95, lawn 70, green roofs 500 x 0.6 + 300 x 0.4:
  // 965 m²; KMZI (770 + 500 x 1.5 + 300 x 1.8) / 2000.
  EXPECT_EQ(with(w), (Texts{"0.017", "85.8", "15.440", "1.030"}));
  // 500 x 1250 + 300 x 3750, 500 x 5600 + 300 x 6500, 500 x 3425 + 300 x 5125.
  EXPECT_EQ(costs(w), (Texts{"1 750 000", "4 750 000", "3 250 000"}));
  EXPECT_EQ(w->mat_Ared_HDV(0, 0), 0.0);
  EXPECT_EQ(w->mat_Ared_HDV(7, 0), 200.0);
  EXPECT_EQ(w->mat_Ared_HDV(8, 0), 300.0);
  expectAppended(w->mat_Ared_HDV, {{500, 1, 0.6, 1.5, 0},
                                   {100, 1, 0.4, 1.8, 0},
                                   {0, 1, 0.6, 1.5, 0},
                                   {200, 1, 0.4, 1.8, 0},
                                   {0, 1, 0.6, 1.5, 0},
                                   {0, 1, 0.4, 1.8, 0}});
}

// ---------------------------------------------------------------------------
// Checks and messages, in the order the handler can show them

// Each check stops the run at once, with every result field empty; a site
// failing several shows the message of the first.
TEST_F(DimenzovaniCalculation, TheChecksInTheirOrder) {
  struct Case {
    const char* name;
    std::function<W*()> site;
    const char* message;
  };
  const Case cases[] = {
      {"a row with an area but no slope class, rows adding up",
       [] {
         W* w = open();
         fillRows(w, {{1, "500", kPaved, -1}});
         choose(w->Choice3, kBrno);
         return w;
       },
       kIncompleteRow},
      {"a row without a category, and no station",
       [] {
         W* w = open();
         fillRows(w, {{4, "500", -1, 0}});
         return w;
       },
       kIncompleteRow},
      {"no station",
       [] {
         W* w = customSite();
         w->Choice3->SetSelection(wxNOT_FOUND);
         return w;
       },
       kNoStation},
      {"complete rows without areas",
       [] {
         W* w = open();
         fillRows(w, {{1, "---", kPaved, 0}, {2, "", kLawn, 1}});
         choose(w->Choice3, kBrno);
         return w;
       },
       kNoArea},
      {"rows of 100.4 m² each against a total of 201",
       [] {
         W* w = open();
         fillRows(w, {{1, "100.4", kPaved, 0}, {2, "100.4", kLawn, 0}});
         choose(w->Choice3, kBrno);
         return w;
       },
       kMismatch},
      {"a housing split of 1001 m² into whole square metres",
       [] {
         W* w = open();
         chooseType(w, kHousing);
         wxTEST_DIALOG(type(w->TextCtrl1, "1001"), ExpectMessage("Kontrola"),
                       ExpectMessage("Kontrola je mensi"));
         for (int r : {0, 1, 2, 3, 4, 6}) slopeChoices(w)[r]->SetSelection(1);
         choose(w->Choice3, kBrno);
         return w;
       },
       kMismatch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    W* w = c.site();
    EXPECT_EQ(press(w), utf8Texts({c.message}));
    EXPECT_EQ(results(w), Texts(11, ""));
    w->Destroy();
  }
}

// A rain garden of 100 m² with no surface ticked, and 10 m² of extensive
// green roof on a site without roofs: both warnings, in their order, and
// the results as without measures.
TEST_F(DimenzovaniCalculation, BothPlacementWarningsInOnePress) {
  W* w = customSite();
  plan(w, kRainGarden, w->TextCtrl8, "100");
  plan(w, kGreenRoofs, w->TextCtrl9, "10");
  EXPECT_EQ(press(w), utf8Texts({kNoSurface, kNoRoofs}));
  const Texts expected = {"0.015", "24.4", "13.200", "1.367"};
  EXPECT_EQ(without(w), expected);
  EXPECT_EQ(with(w), expected);
  // 100 x 625 + 10 x 1250, 100 x 3375 + 10 x 5600, 100 x 2000 + 10 x 3425.
  EXPECT_EQ(costs(w), (Texts{"75 000", "393 500", "234 250"}));
  EXPECT_EQ(w->mat_Ared_HDV.n_rows, 15u);
}

TEST_F(DimenzovaniCalculation, ARunStoppedAtACheckKeepsNothingOfItsOwn) {
  W* w = customSite();
  w->Choice3->SetSelection(wxNOT_FOUND);
  wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(kNoStation)));
  EXPECT_EQ(w->Ared, 0.0f);
  EXPECT_EQ(w->celkova_plocha, 6000.0f);
  EXPECT_EQ(w->mat_Ared(1, 0), 2000.0);  // the rows were read
}

// A total area of 0 never reaches a division.
TEST_F(DimenzovaniCalculation, ATotalAreaOfZeroCannotPassTheChecks) {
  // A split of 0 m², and a lawn typed in row 8, which the split leaves to
  // the user.
  W* split = open();
  chooseType(split, kHousing);
  wxTEST_DIALOG(type(split->TextCtrl1, "0"), ExpectMessage("Kontrola"));
  fillRows(split, {{8, "100", kLawn, 0}});
  choose(split->Choice3, kBrno);
  ASSERT_EQ(textOf(split->TextCtrl1), "0");
  wxTEST_DIALOG(calculate(split), ExpectMessage(slq::utf8(kMismatch)));
  EXPECT_EQ(results(split), Texts(11, ""));
  // Rows that cancel out: the total shows 0.
  W* cancelled = open();
  fillRows(cancelled, {{1, "100", kPaved, 0}, {2, "-100", kLawn, 0}});
  choose(cancelled->Choice3, kBrno);
  ASSERT_EQ(textOf(cancelled->TextCtrl1), "0");
  wxTEST_DIALOG(calculate(cancelled), ExpectMessage(slq::utf8(kNoArea)));
  EXPECT_EQ(results(cancelled), Texts(11, ""));
}

// ---------------------------------------------------------------------------
// The rainfall grid

TEST_F(DimenzovaniCalculation, TheRainfallGridIsCheckedAfterBothKmzi) {
  W* w = customSite();
  // Local rainfall passes the station check; with no depth there is no
  // runoff, and the missing depths stop the run after both KMZI.
  choose(w->Choice3, kLocalRainfall);
  EXPECT_EQ(press(w), utf8Texts({kMissingDepths}));
  EXPECT_EQ(without(w), (Texts{"0.000", "0.0", "", "1.367"}));
  EXPECT_EQ(with(w), (Texts{"", "", "", "1.367"}));
  EXPECT_EQ(costs(w), kNoCosts);
  // Only the 15-minute depth: the flows are computed from it, then the
  // missing depths stop the run.
  editCell(w->Grid2, 3, "16.5");
  wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(kMissingDepths)));
  EXPECT_EQ(without(w), (Texts{"0.015", "24.4", "", "1.367"}));
  EXPECT_EQ(with(w), (Texts{"", "", "", "1.367"}));
  EXPECT_EQ(costs(w), kNoCosts);
  EXPECT_EQ(kmziColours(w), std::make_pair(kWhite, kWhite));
  // Brno's depths typed by hand give Brno's results.
  const char* const brno[] = {"9.5",  "13.5", "16.5", "18.5", "21.3", "23.9",
                              "26.2", "33.1", "37.1", "38.7", "39.4", "40.1",
                              "40.7", "42.7", "44.2", "53.9", "60.2"};
  const std::vector<int> columns = depthColumns();
  for (std::size_t d = 0; d < columns.size(); ++d)
    editCell(w->Grid2, columns[d], brno[d]);
  ASSERT_EQ(w->Nacti_srazkova_data(), 0);
  calculate(w);
  const Texts expected = {"0.015", "24.4", "13.200", "1.367"};
  EXPECT_EQ(without(w), expected);
  EXPECT_EQ(with(w), expected);
  EXPECT_EQ(costs(w), (Texts{"0", "0", "0"}));
  // One depth taken back to 0 stops the run again.
  wxTEST_DIALOG(editCell(w->Grid2, 18, "0"),
                ExpectMessage(slq::utf8("Musí být číselná hodntota")));
  wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(kMissingDepths)));
  EXPECT_EQ(textOf(w->TextCtrl11), "");
}

// ---------------------------------------------------------------------------
// KMZI colours

TEST_F(DimenzovaniCalculation, KmziColoursFollowTheLimitsOfTheType) {
  // Each limit of each type met exactly: rounded to single precision the
  // limit equals the single KMZI, which is then rated as the table says.
  struct Case {
    int type;
    const char* gardens;  // m² of gardens in 1000 m²; KMZI = gardens / 500
    const char* kmzi;
    wxColour colour;
  };
  const Case cases[] = {
      {0, "400", "0.800", kBasic},
      {0, "550", "1.100", kBasic},
      {0, "700", "1.400", kVeryGood},
      {1, "500", "1.000", kBasic},
      {1, "650", "1.300", kBasic},
      {1, "800", "1.600", kVeryGood},
      {2, "200", "0.400", kBasic},
      {2, "350", "0.700", kBasic},
      {2, "500", "1.000", kVeryGood},
      {3, "300", "0.600", kBasic},
      {3, "450", "0.900", kBasic},
      {3, "600", "1.200", kVeryGood},
      {4, "700", "1.400", kBasic},
      {4, "850", "1.700", kBasic},
      {4, "1000", "2.000", kVeryGood},
      // Between and beyond the limits of "Bytové domy" (0.8, 1.1, 1.4).
      {0, "250", "0.500", kInsufficient},
      {0, "500", "1.000", kBasic},
      {0, "600", "1.200", kVeryGood},
      {0, "750", "1.500", kExcellent},
      // "Vlastní" has no limits.
      {kCustom, "750", "1.500", kWhite},
      {kCustom, "200", "0.400", kWhite},
  };
  // Gardens (green factor 2) and roofs in rows 8 and 9, 1000 m² in all.
  W* w = open();
  fillRows(w, {{8, "0", kGardens, 0}, {9, "0", kRoofs, 0}});
  choose(w->Choice3, kBrno);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.kmzi);
    // Typed under "Vlastní", whose total is the sum of the rows; a type
    // chosen then keeps that total and splits nothing.
    chooseType(w, kCustom);
    type(w->Plocha_8, c.gardens);
    type(w->Plocha_9, std::to_string(1000 - std::stoi(c.gardens)).c_str());
    chooseType(w, c.type);
    ASSERT_EQ(textOf(w->TextCtrl1), "1000");
    calculate(w);
    EXPECT_EQ(textOf(w->TextCtrl12), c.kmzi);
    EXPECT_EQ(textOf(w->TextCtrl29), c.kmzi);
    EXPECT_EQ(kmziColours(w), std::make_pair(c.colour, c.colour));
  }
}

TEST_F(DimenzovaniCalculation, AStopAtACheckLeavesTheKmziFieldsInTheirColours) {
  W* w = open();
  fillRows(w, {{8, "600", kGardens, 0}, {9, "400", kRoofs, 0}});
  choose(w->Choice3, kBrno);
  chooseType(w, kHousing);
  calculate(w);
  ASSERT_EQ(textOf(w->TextCtrl12), "1.200");
  ASSERT_EQ(kmziColours(w), std::make_pair(kVeryGood, kVeryGood));
  // No station (set from code: a user cannot take the choice back).
  w->Choice3->SetSelection(wxNOT_FOUND);
  wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(kNoStation)));
  EXPECT_EQ(results(w), Texts(11, ""));
  EXPECT_EQ(kmziColours(w), std::make_pair(kVeryGood, kVeryGood));
  // A full run again, then a row with an area and no category.
  choose(w->Choice3, kBrno);
  calculate(w);
  ASSERT_EQ(textOf(w->TextCtrl29), "1.200");
  type(w->Plocha_10, "50");
  wxTEST_DIALOG(calculate(w), ExpectMessage(slq::utf8(kIncompleteRow)));
  EXPECT_EQ(results(w), Texts(11, ""));
  EXPECT_EQ(kmziColours(w), std::make_pair(kVeryGood, kVeryGood));
}

TEST_F(DimenzovaniCalculation, PressingTwiceGivesTheSameTextsAndColours) {
  W* w = open();
  fillRows(w, {{8, "600", kRoofs, 1},
               {9, "700", kLawn, 1},
               {10, "400", kRoofs, 2},
               {11, "300", kPaved, 0}});
  choose(w->Choice3, kPolicka);
  chooseType(w, kHousing);
  // The paved roads of rows 2 (0 m²) and 11 (300 m²).
  ASSERT_EQ(itemsOf(w->CheckListBox2).back(), "Komunikace - zpevněné");
  w->CheckListBox2->Check(0);
  plan(w, kGreenRoofs, w->TextCtrl9, "500");
  type(w->TextCtrl7, "300");
  plan(w, kRainGarden, w->TextCtrl8, "100");
  plan(w, kUndergroundTank, w->TextCtrl6, "5");
  calculate(w);
  const Texts first = results(w);
  const auto colours = kmziColours(w);
  const arma::mat withMeasures = w->mat_Ared_HDV;
  // Reduced area 1230 m²; KMZI 770 / 2000.
  EXPECT_EQ(without(w), (Texts{"0.022", "109.3", "19.680", "0.385"}));
  // Roofs left 200 x 0.95, lawn 70, paved roads 200 x 0.7, green roofs
  // 500 x 0.6 + 100 x 0.4 + 200 x 0.5: 840 m², less the tank's 5 m³; KMZI
  // (770 + 500 x 1.5 + 300 x 1.8 + 100 x 2.8 + 5 x 1.4) / 2000 = 1.1735,
  // just below in single precision.
  EXPECT_EQ(with(w), (Texts{"0.015", "74.7", "8.440", "1.173"}));
  // 500 x 1250 + 300 x 3750 + 100 x 625 + 5 x 20000, and likewise.
  EXPECT_EQ(costs(w), (Texts{"1 912 500", "5 277 500", "3 595 000"}));
  EXPECT_EQ(colours, std::make_pair(kInsufficient, kVeryGood));
  calculate(w);
  EXPECT_EQ(results(w), first);
  EXPECT_EQ(kmziColours(w), colours);
  EXPECT_TRUE(arma::approx_equal(w->mat_Ared_HDV, withMeasures, "absdiff", 0));
}

// ---------------------------------------------------------------------------
// Costs

TEST_F(DimenzovaniCalculation, EverySizeIsCostedTickedOrNot) {
  struct Case {
    const char* name;
    int item;
    wxTextCtrl* W::*field;
    const char* size;
    bool untick;
    Texts costs;
  };
  const Case cases[] = {
      {"dry basin 100 m³",
       kDryBasin,
       &W::TextCtrl3,
       "100",
       false,
       {"140 000", "260 000", "200 000"}},
      {"dry basin 100 m³, unticked after typing",
       kDryBasin,
       &W::TextCtrl3,
       "100",
       true,
       {"140 000", "260 000", "200 000"}},
      {"rain garden 50 m²",
       kRainGarden,
       &W::TextCtrl8,
       "50",
       false,
       {"31 250", "168 750", "100 000"}},
      {"retention tank 2 m³",
       kRetentionTank,
       &W::TextCtrl5,
       "2",
       false,
       {"500", "3 000", "1 750"}},
      {"rainwater storage 1 m³",
       kStorageTank,
       &W::TextCtrl23,
       "1",
       true,
       {"16 700", "16 700", "16 700"}},
      {"a field still showing its unit",
       kDryBasin,
       &W::TextCtrl3,
       "[m3]",
       false,
       {"0", "0", "0"}},
      {"a negative area",
       kRainGarden,
       &W::TextCtrl8,
       "-2",
       false,
       {"-1 250", "-6 750", "-4 000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    W* w = customSite();
    w->CheckListBox2->Check(0);  // room for the areas on the paved roads
    plan(w, c.item, w->*c.field, c.size);
    if (c.untick) setTick(w->CheckListBox1, c.item, false);
    calculate(w);
    EXPECT_EQ(costs(w), c.costs);
    w->Destroy();
  }
  // An unticked measure is costed but neither placed nor subtracted.
  W* w = customSite();
  w->CheckListBox2->Check(0);
  plan(w, kDryBasin, w->TextCtrl2, "100");
  type(w->TextCtrl3, "10");
  setTick(w->CheckListBox1, kDryBasin, false);
  calculate(w);
  EXPECT_EQ(with(w), (Texts{"0.015", "24.4", "13.200", "1.367"}));
  EXPECT_EQ(costs(w), (Texts{"14 000", "26 000", "20 000"}));
  EXPECT_EQ(w->mat_Ared_HDV.n_rows, 15u);
  EXPECT_EQ(w->oddelovac_tisicu(-123456.0f), "- 123 456");
}

// ---------------------------------------------------------------------------
// Faults that are mended

// Measures of 1.1 and 12.3 m² on surfaces of 5.05 and 99.95 m²: the second
// measure is split at the first surface, and the pieces, rounded to single
// precision, add up to a little more than the needed area. Placement ends
// with the measures instead of looking for a third one.
TEST_F(DimenzovaniCalculation, PlacementNeverRunsPastItsLists) {
  W* w = open();
  fillRows(w, {{1, "5.05", kPaved, 0}, {2, "99.95", kGravel, 0}});
  choose(w->Choice3, kBrno);
  ASSERT_EQ(textOf(w->TextCtrl1), "105");
  w->CheckListBox2->Check(0);
  w->CheckListBox2->Check(1);
  plan(w, kRainGarden, w->TextCtrl8, "1.1");
  plan(w, kAreaInfiltration, w->TextCtrl16, "12.3");
  calculate(w);  // no box
  // Reduced area 3.535 + 29.985 m²; KMZI 99.95 x 1.4 / 105.
  EXPECT_EQ(without(w), (Texts{"0.001", "58.5", "0.553", "1.333"}));
  // Gravel 91.6 m² left: 27.48 m²; KMZI (91.6 x 1.4 + 1.1 x 2.8 +
  // 12.3 x 2.3) / 105.
  EXPECT_EQ(with(w), (Texts{"0.001", "48.0", "0.453", "1.520"}));
  // 687.5 + 12300, 3712.5 + 26445, 2200 + 19372.5; halves away from zero.
  EXPECT_EQ(costs(w), (Texts{"12 988", "30 158", "21 573"}));
  const arma::mat& m = w->mat_Ared_HDV;
  ASSERT_EQ(m.n_rows, 18u);
  EXPECT_EQ(m(0, 0), 0.0);
  // The piece on the paved road is 12.3 m² less the rest it leaves (8.35
  // in single precision), itself rounded to single precision; the gravel
  // takes what that piece leaves of 12.3 m².
  const double piece = static_cast<float>(12.3 - 8.35f);
  EXPECT_EQ(m(1, 0), 99.95 - (12.3 - piece));
  EXPECT_EQ(m(15, 0), 1.1);
  EXPECT_EQ(m(16, 0), piece);
  EXPECT_EQ(m(17, 0), 12.3 - piece);
}

TEST_F(DimenzovaniCalculation, AMeasureAreaOfNanReadsAsZero) {
  W* w = customSite();
  w->CheckListBox2->Check(0);
  plan(w, kRainGarden, w->TextCtrl8, "nan");
  calculate(w);  // nothing to place, no box
  const Texts expected = {"0.015", "24.4", "13.200", "1.367"};
  EXPECT_EQ(without(w), expected);
  EXPECT_EQ(with(w), expected);
  EXPECT_EQ(costs(w), (Texts{"0", "0", "0"}));
  EXPECT_EQ(w->mat_HDV(3, 0), 0.0);
  EXPECT_EQ(fieldShowingNonFinite(w, "nan"), nullptr);
}

// 3e38 m² of gardens: twice that is beyond single precision, so the KMZI
// cannot be computed and is left empty and unrated; every other result is
// a number.
TEST_F(DimenzovaniCalculation, ResultsBeyondSinglePrecisionAreLeftEmpty) {
  W* w = open();
  fillRows(w, {{8, "3e38", kGardens, 0}});
  choose(w->Choice3, kBrno);
  chooseType(w, kHousing);
  calculate(w);
  EXPECT_EQ(fieldShowingNonFinite(w, "3e38"), nullptr);
  EXPECT_EQ(textOf(w->TextCtrl12), "");
  EXPECT_EQ(textOf(w->TextCtrl29), "");
  EXPECT_EQ(kmziColours(w), std::make_pair(kWhite, kWhite));
  // q = 0.05 x 183.337 l/s/ha.
  EXPECT_EQ(textOf(w->TextCtrl21), "9.2");
  EXPECT_EQ(textOf(w->TextCtrl31), "9.2");
  // 1.5e37 m² reduced: Q = 2.75e32 m³/s and V = 2.475e35 m³, with the
  // digits of their single-precision values; nothing is placed or costed.
  const char* const peak = "275005516990906380626954742136832.000";
  const char* const volume = "247500005175563335866842815857164288.000";
  EXPECT_EQ(textOf(w->TextCtrl10), peak);
  EXPECT_EQ(textOf(w->TextCtrl11), volume);
  EXPECT_EQ(textOf(w->TextCtrl13), peak);
  EXPECT_EQ(textOf(w->TextCtrl14), volume);
  EXPECT_EQ(costs(w), (Texts{"0", "0", "0"}));
}

// ---------------------------------------------------------------------------
// The operations behind the run

TEST_F(DimenzovaniCalculation, IncompleteRowsAreThoseWithAnAreaAboveZero) {
  struct Case {
    const char* area;
    int category;
    int slope;
    int incomplete;
  };
  const Case cases[] = {
      {"500", kPaved, -1, 1},  {"500", -1, 0, 1},     {"500", -1, -1, 1},
      {"12,5", kPaved, -1, 1}, {"500", kPaved, 0, 0}, {"0", -1, -1, 0},
      {"", -1, -1, 0},         {"---", -1, -1, 0},    {"abc", -1, -1, 0},
      {"-5", -1, -1, 0},
  };
  W* w = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    type(w->Plocha_12, c.area);
    w->Kategorie_12->SetSelection(c.category);
    w->Sklon_12->SetSelection(c.slope);
    EXPECT_EQ(w->kontrola_zadani_sklonu(), c.incomplete);
  }
  for (wxTextCtrl* field : areaFields(w)) type(field, "1");
  EXPECT_EQ(w->kontrola_zadani_sklonu(), 15);
}

TEST_F(DimenzovaniCalculation, ClearingTheResultsKeepsTheirColours) {
  W* w = open();
  fillRows(w, {{8, "250", kGardens, 0}, {9, "750", kRoofs, 0}});
  choose(w->Choice3, kBrno);
  chooseType(w, kHousing);
  calculate(w);
  ASSERT_EQ(kmziColours(w), std::make_pair(kInsufficient, kInsufficient));
  w->vymaz_vysledky();
  EXPECT_EQ(results(w), Texts(11, ""));
  EXPECT_EQ(kmziColours(w), std::make_pair(kInsufficient, kInsufficient));
}

// Roofs, then lawn, at "Brno" on a site of 10000 m².
TEST_F(DimenzovaniCalculation, TheKernelsReadTheGridAndTheTotalWhenTheyRun) {
  W* w = open();
  fillRows(w, {{1, "10000", kRoofs, 1}});
  choose(w->Choice3, kBrno);
  w->Nacti_data_Ared();
  EXPECT_FLOAT_EQ(w->Vypocet_max_odtoku(w->mat_Ared), 0.17417015f);
  EXPECT_EQ(w->Ared, 9500.0f);
  EXPECT_FLOAT_EQ(w->Vypocet_obemu_srazkove_vody(0, w->mat_Ared), 156.75f);
  EXPECT_EQ(w->Vypocet_KMZI(w->mat_Ared), 0.0f);
  EXPECT_EQ(w->dostupna_plocha_strechy, 10000.0f);
  EXPECT_EQ(w->mat_Ared(0, 4), 0.0);
  // The same row as lawn on "< 1 %".
  choose(w->Kategorie_1, kLawn);
  w->Sklon_1->SetSelection(0);
  w->Nacti_data_Ared();
  EXPECT_FLOAT_EQ(w->Vypocet_max_odtoku(w->mat_Ared), 0.00916685f);
  EXPECT_EQ(w->Ared, 500.0f);
  EXPECT_FLOAT_EQ(w->Vypocet_obemu_srazkove_vody(0, w->mat_Ared), 8.25f);
  EXPECT_EQ(w->Vypocet_KMZI(w->mat_Ared), 1.1f);
  EXPECT_EQ(w->dostupna_plocha_strechy, 0.0f);
  // No 15-minute depth: no runoff.
  choose(w->Choice3, kLocalRainfall);
  EXPECT_EQ(w->Vypocet_max_odtoku(w->mat_Ared), 0.0f);
  EXPECT_EQ(w->Vypocet_obemu_srazkove_vody(0, w->mat_Ared), 0.0f);
}

// Measures 1 (100 m³) and 12 (500 m³) ticked: only the first is storage.
TEST_F(DimenzovaniCalculation, StorageVolumesOfTickedMeasuresAreSubtracted) {
  W* w = open();
  plan(w, kDryBasin, w->TextCtrl3, "100");
  plan(w, kStorageTank, w->TextCtrl23, "500");
  w->napln_mat_HDV();
  EXPECT_EQ(w->Odecti_objem_HDV(300), 200.0f);
  type(w->TextCtrl3, "400");
  w->napln_mat_HDV();
  EXPECT_EQ(w->Odecti_objem_HDV(300), 0.0f);
  setTick(w->CheckListBox1, kDryBasin, false);
  w->napln_mat_HDV();
  EXPECT_EQ(w->Odecti_objem_HDV(300), 300.0f);
}

}  // namespace
