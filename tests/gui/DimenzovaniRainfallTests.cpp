// The second dimensioning window's design rainfall: the station choice, the
// one-row grid of 17 rain durations, typed local depths with their check,
// and the climate-change increase, which starts from the plain depths and
// keeps typed ones.

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#include <string>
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

const char* const kNotANumber = "Musí být číselná hodntota";
const char* const kOutOfRange = "Zadaná hodnota je mimo povolený rozsah";
const char* const kNoStation = "Zvolte nejbližší srážkoměrnou stanici.";

// Station items, besides the driver's kBrno.
constexpr int kLocal = 0;
constexpr int kTelc = 15;
constexpr int kMountains = 22;

const Texts kBrnoDepths = {"9.5",  "13.5", "16.5", "18.5", "21.3", "23.9",
                           "26.2", "33.1", "37.1", "38.7", "39.4", "40.1",
                           "40.7", "42.7", "44.2", "53.9", "60.2"};
// Brno's depths raised by 15 % in single precision.
const Texts kBrnoRaised = {"10.9", "15.5", "19.0", "21.3", "24.5", "27.5",
                           "30.1", "38.1", "42.7", "44.5", "45.3", "46.1",
                           "46.8", "49.1", "50.8", "62.0", "69.2"};

class DimenzovaniRainfall : public slq::test::WindowTest {
 protected:
  Dimenzovani* open() { return new Dimenzovani(nullptr, 1); }

  Dimenzovani* withStation(int station) {
    Dimenzovani* w = open();
    choose(w->Choice3, station);
    return w;
  }

  static std::string depth15(Dimenzovani* w) {
    return WindowFacts<Dimenzovani>::designDepth(w);
  }

  // Types into the percentage field, answering its message if one shows.
  static Texts typePercent(Dimenzovani* w, const char* text) {
    Texts shown;
    wxTEST_DIALOG(type(w->TextCtrl32, text), RecordMessage(&shown).Optional());
    return shown;
  }

  // Types a local depth, answering the message of the cell check.
  static Texts typeDepth(Dimenzovani* w, int column, const char* text) {
    Texts shown;
    wxTEST_DIALOG(editCell(w->Grid2, column, text),
                  RecordMessage(&shown).Optional());
    return shown;
  }
};

// ---------------------------------------------------------------------------
// Stations and the grid

TEST_F(DimenzovaniRainfall, TheGridHasItsColumnsAndUnitCells) {
  Dimenzovani* w = open();
  ASSERT_EQ(w->Grid2->GetNumberRows(), 1);
  ASSERT_EQ(w->Grid2->GetNumberCols(), 19);
  const char* labels[19] = {"[min]", "5",  "10", "15", "20", "30", "40",
                            "60",    "120", "[hod]", "4", "6",  "8", "10",
                            "12",    "18",  "24", "48", "72"};
  for (int c = 0; c < 19; ++c) {
    EXPECT_EQ(w->Grid2->GetColLabelValue(c), labels[c]) << c;
    EXPECT_EQ(w->Grid2->GetColSize(c), 38) << c;
  }
  EXPECT_EQ(w->Grid2->GetRowLabelValue(0), "[mm]");
  EXPECT_EQ(w->Grid2->GetRowSize(0), 20);
  EXPECT_EQ(w->Grid2->GetColLabelSize(), 20);
  EXPECT_EQ(w->Grid2->GetRowLabelSize(), 50);
  EXPECT_FALSE(w->Grid2->CanDragColSize(0));
  EXPECT_FALSE(w->Grid2->CanDragRowSize(0));
  EXPECT_TRUE(w->Grid2->IsEditable());
  EXPECT_EQ(w->Grid2->GetFont().GetPointSize(), 8);
  EXPECT_EQ(w->Grid2->GetFont().GetFaceName(), "Arial");
}

TEST_F(DimenzovaniRainfall, AStationFillsAllSeventeenDurations) {
  Dimenzovani* w = withStation(kBrno);
  EXPECT_EQ(depths(w), kBrnoDepths);
  EXPECT_EQ(depth15(w), "16.5");
  EXPECT_FALSE(w->Grid2->IsEnabled());
  EXPECT_EQ(w->StaticText9->GetLabel(),
            slq::utf8("Návrhové úhrny srážek pro zvolenou stanici (p = 0,2)"));
  EXPECT_EQ(w->Grid2->GetCellValue(0, 0), "   ---");
  EXPECT_EQ(w->Grid2->GetCellValue(0, 9), "   ---");
  EXPECT_EQ(w->Nacti_srazkova_data(), 0);
  EXPECT_EQ(w->mat_obem_srazky(1, 2), 16.5);
  EXPECT_EQ(w->mat_obem_srazky(1, 16), 60.2);
  // The mountain sites: 17 mm in 15 minutes, 178.8 mm in 72 hours.
  choose(w->Choice3, kMountains);
  EXPECT_EQ(depth15(w), "17.0");
  EXPECT_EQ(w->Grid2->GetCellValue(0, 18), "178.8");
  EXPECT_EQ(w->Grid2->GetCellValue(0, 10), "48.7");
  // Every station fills every depth cell with a depth.
  for (int station = 1; station <= 22; ++station) {
    choose(w->Choice3, station);
    EXPECT_EQ(w->Nacti_srazkova_data(), 0) << station;
    for (const std::string& depth : depths(w))
      EXPECT_GT(slq::readNumber(depth), 0) << station;
  }
}

TEST_F(DimenzovaniRainfall, LocalRainfallOpensAnEmptyGrid) {
  Dimenzovani* w = withStation(kBrno);
  choose(w->Choice3, kLocal);
  EXPECT_TRUE(w->Grid2->IsEnabled());
  EXPECT_EQ(depths(w), Texts(17, ""));
  EXPECT_EQ(w->Grid2->GetCellValue(0, 0), "   ---");
  EXPECT_EQ(w->Grid2->GetCellValue(0, 9), "   ---");
  EXPECT_EQ(w->StaticText9->GetLabel(),
            slq::utf8("Zde doplňte místně příslušné údaje - Návrhové úhrny "
                      "srážek (p = 0,2)"));
  EXPECT_EQ(w->Nacti_srazkova_data(), 17);
  EXPECT_TRUE(typeDepth(w, 3, "12.4").empty());
  EXPECT_EQ(depth15(w), "12.4");
  EXPECT_EQ(w->Nacti_srazkova_data(), 16);
  EXPECT_EQ(w->mat_obem_srazky(1, 2), 12.4);
}

// A depth must be above 0: anything else, a text that is no number
// included, gives the message and the cell "0", which still counts as
// missing.
TEST_F(DimenzovaniRainfall, ATypedDepthIsChecked) {
  struct Case {
    const char* typed;
    bool refused;
  };
  const Case cases[] = {
      {"12.4", false}, {"0", true},     {"-3", true},   {"abc", true},
      {"", true},      {"1e999", true}, {"inf", true},  {"0x10", true},
      {"nan", true},   {"7abc", false}, {"0.05", false}, {"12,5", false},
  };
  Dimenzovani* w = withStation(kLocal);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const Texts shown = typeDepth(w, 5, c.typed);
    if (c.refused) {
      EXPECT_EQ(shown, Texts{kNotANumber});
      EXPECT_EQ(w->Grid2->GetCellValue(0, 5), "0");
      EXPECT_EQ(w->Nacti_srazkova_data(), 17);
    } else {
      EXPECT_TRUE(shown.empty());
      EXPECT_EQ(w->Grid2->GetCellValue(0, 5), slq::utf8(c.typed));
      EXPECT_EQ(w->Nacti_srazkova_data(), 16);
    }
  }
  // Deleting a depth typed before is refused too.
  typeDepth(w, 7, "20");
  EXPECT_EQ(typeDepth(w, 7, ""), Texts{kNotANumber});
  EXPECT_EQ(w->Grid2->GetCellValue(0, 7), "0");
}

TEST_F(DimenzovaniRainfall, EveryDepthTypedMakesTheGridComplete) {
  Dimenzovani* w = withStation(kLocal);
  for (int column : depthColumns()) typeDepth(w, column, "20");
  EXPECT_EQ(w->Nacti_srazkova_data(), 0);
  EXPECT_EQ(w->mat_obem_srazky(1, 8), 20.0);
}

// ---------------------------------------------------------------------------
// Climate-change increase

TEST_F(DimenzovaniRainfall, TickingRaisesTheDepthsByFifteenPercent) {
  Dimenzovani* w = withStation(kBrno);
  setTick(w->CheckBox1, true);
  EXPECT_TRUE(w->TextCtrl32->IsShown());
  EXPECT_TRUE(w->StaticText58->IsShown());
  EXPECT_EQ(textOf(w->TextCtrl32), "15");
  EXPECT_EQ(depths(w), kBrnoRaised);
  EXPECT_FALSE(w->Grid2->IsEnabled());
  setTick(w->CheckBox1, false);
  EXPECT_FALSE(w->TextCtrl32->IsShown());
  EXPECT_FALSE(w->StaticText58->IsShown());
  EXPECT_EQ(depths(w), kBrnoDepths);
}

TEST_F(DimenzovaniRainfall, ThePercentageRangesFromZeroToTwenty) {
  struct Case {
    const char* percent;
    const char* depth15;   // Brno, plain 16.5
    bool outOfRange;       // the message, then "15"
  };
  const Case cases[] = {
      {"20", "19.8", false}, {"2", "16.8", false},  {"0", "16.5", false},
      {"", "16.5", false},   {"10", "18.1", false}, {"25", "19.0", true},
      {"-5", "19.0", true},  {"20.5", "19.0", true},
      // Not numbers read as 0: the plain depths.
      {"1e999", "16.5", false}, {"inf", "16.5", false},
      {"0x10", "16.5", false},  {"abc", "16.5", false},
  };
  Dimenzovani* w = withStation(kBrno);
  setTick(w->CheckBox1, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    const Texts shown = typePercent(w, c.percent);
    EXPECT_EQ(depth15(w), c.depth15);
    if (c.outOfRange) {
      EXPECT_EQ(shown, Texts{kOutOfRange});
      EXPECT_EQ(textOf(w->TextCtrl32), "15");
    } else {
      EXPECT_TRUE(shown.empty());
      EXPECT_EQ(textOf(w->TextCtrl32), c.percent);
    }
  }
}

TEST_F(DimenzovaniRainfall, IncreasesNeverLandOnIncreases) {
  Dimenzovani* w = withStation(kBrno);
  setTick(w->CheckBox1, true);
  typeKeys(w->TextCtrl32, "20");  // 2 % first, then 20 %
  EXPECT_EQ(depth15(w), "19.8");
  typePercent(w, "20");
  typePercent(w, "20");
  EXPECT_EQ(depth15(w), "19.8");
}

TEST_F(DimenzovaniRainfall, AnotherStationDropsTheIncrease) {
  Dimenzovani* w = withStation(kBrno);
  setTick(w->CheckBox1, true);
  typePercent(w, "10");
  choose(w->Choice3, kTelc);
  EXPECT_FALSE(w->CheckBox1->IsChecked());
  EXPECT_FALSE(w->TextCtrl32->IsShown());
  EXPECT_EQ(depth15(w), "19.1");  // Telč's plain depth
  EXPECT_EQ(textOf(w->TextCtrl32), "10");  // kept for the next tick
}

TEST_F(DimenzovaniRainfall, TickingWithoutAStationOnlyAsksForOne) {
  Dimenzovani* w = open();
  wxTEST_DIALOG(setTick(w->CheckBox1, true), ExpectMessage(slq::utf8(kNoStation)));
  EXPECT_TRUE(w->CheckBox1->IsChecked());  // the state the click gave it
  EXPECT_FALSE(w->TextCtrl32->IsShown());
  EXPECT_EQ(depths(w), Texts(17, ""));
  // A later station choice unticks it.
  choose(w->Choice3, kBrno);
  EXPECT_FALSE(w->CheckBox1->IsChecked());
  EXPECT_EQ(depths(w), kBrnoDepths);
}

// Depths typed for the site are kept: ticking, unticking and any change of
// the percentage show them again, raised from their typed values.
TEST_F(DimenzovaniRainfall, TypedLocalDepthsSurviveTheIncrease) {
  Dimenzovani* w = withStation(kLocal);
  typeDepth(w, 1, "10");
  typeDepth(w, 3, "12.4");
  typeDepth(w, 18, "100.05");
  setTick(w->CheckBox1, true);
  EXPECT_EQ(w->Grid2->GetCellValue(0, 1), "11.5");
  EXPECT_EQ(depth15(w), "14.3");  // 12.4 x 1.15 = 14.26
  EXPECT_EQ(w->Grid2->GetCellValue(0, 18), "115.1");
  EXPECT_EQ(w->Grid2->GetCellValue(0, 2), "0.0");  // nothing typed there
  typePercent(w, "20");
  EXPECT_EQ(w->Grid2->GetCellValue(0, 1), "12.0");
  EXPECT_EQ(depth15(w), "14.9");
  typePercent(w, "0");
  EXPECT_EQ(depth15(w), "12.4");
  typePercent(w, "25");  // refused: back to 15 %
  EXPECT_EQ(depth15(w), "14.3");
  setTick(w->CheckBox1, false);
  // Exactly as typed, and the untyped cells empty again.
  EXPECT_EQ(w->Grid2->GetCellValue(0, 1), "10");
  EXPECT_EQ(depth15(w), "12.4");
  EXPECT_EQ(w->Grid2->GetCellValue(0, 18), "100.05");
  EXPECT_EQ(w->Grid2->GetCellValue(0, 2), "");
  EXPECT_EQ(w->Nacti_srazkova_data(), 14);
}

// 12.5 x 1.18 = 14.75 and 27.5 x 1.18 = 32.45: this window works the
// factor out in single-precision steps, which land just above 1.18.
TEST_F(DimenzovaniRainfall, EighteenPercentIsWorkedOutInSinglePrecisionSteps) {
  Dimenzovani* w = withStation(kLocal);
  typeDepth(w, 3, "12.5");
  typeDepth(w, 7, "27.5");
  setTick(w->CheckBox1, true);
  typePercent(w, "18");
  EXPECT_EQ(depth15(w), "14.8");
  EXPECT_EQ(w->Grid2->GetCellValue(0, 7), "32.5");
}

TEST_F(DimenzovaniRainfall, ADepthTypedUnderTheIncreaseIsAPlainOne) {
  Dimenzovani* w = withStation(kLocal);
  setTick(w->CheckBox1, true);
  typeDepth(w, 3, "20");
  EXPECT_EQ(depth15(w), "23.0");  // shown raised by 15 %
  typePercent(w, "10");
  EXPECT_EQ(depth15(w), "22.0");  // 10 % of the typed 20, not of 23
  typeDepth(w, 3, "abc");
  EXPECT_EQ(depth15(w), "0.0");
  setTick(w->CheckBox1, false);
  EXPECT_EQ(depth15(w), "0");
}

TEST_F(DimenzovaniRainfall, AStationChoiceStartsTheLocalDepthsOver) {
  Dimenzovani* w = withStation(kLocal);
  typeDepth(w, 3, "12.4");
  choose(w->Choice3, kBrno);
  EXPECT_EQ(depth15(w), "16.5");
  choose(w->Choice3, kLocal);
  EXPECT_EQ(depths(w), Texts(17, ""));
  EXPECT_EQ(w->Nacti_srazkova_data(), 17);
}

TEST_F(DimenzovaniRainfall, ClearingTheSiteLeavesTheRainfallAlone) {
  Dimenzovani* w = withStation(kBrno);
  setTick(w->CheckBox1, true);
  click(w->Button11);
  EXPECT_EQ(depths(w), kBrnoRaised);
  EXPECT_TRUE(w->CheckBox1->IsChecked());
  EXPECT_EQ(w->Choice3->GetSelection(), kBrno);
}

}  // namespace
