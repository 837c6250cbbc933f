#include <gtest/gtest.h>

#include "DimensioningTestSites.h"
#include "common/model/NumberText.h"
#include "dimensioning/model/DimensioningRun.h"

namespace slq {
namespace {

using test::housingSite;
using test::kBrno;
using test::measuresWith;
using test::Size;

// The housing site as the window hands it over: "Bytové domy", 10000 m²,
// station "Brno".
CalculationInput housingInput() {
  CalculationInput in;
  in.totalArea = 10000;
  in.totalAreaNow = 10000;
  in.areas = housingSite();
  in.roofArea = roofArea(in.areas);
  in.measures = measureTable();
  in.prices = priceTable();
  in.limits = kmziLimits();
  in.developmentSelection = 0;
  in.limitsColumn = 0;
  in.station = 1;
  in.rainfall = kBrno;
  in.tickedMeasures = std::vector<bool>(kMeasureCount, false);
  in.surfaceNames = test::names(in.areas);
  return in;
}

// Measures 4 (300 m²) and 6 (500 m²) replacing paved roads.
CalculationInput withGardenAndInfiltration() {
  CalculationInput in = housingInput();
  in.measures = measuresWith({{3, 0, 300}, {5, 0, 500}});
  in.tickedMeasures = test::ticks({3, 5});
  in.tickedSurfaceTexts = {kSurfaceCategoryNames[1]};
  return in;
}

void expectLook(const RatingOutput& out, const char* word, Rgb kmziField,
                Rgb ratingField) {
  EXPECT_TRUE(out.write);
  EXPECT_STREQ(out.look.word, word);
  EXPECT_EQ(out.look.kmziField.red, kmziField.red);
  EXPECT_EQ(out.look.kmziField.green, kmziField.green);
  EXPECT_EQ(out.look.kmziField.blue, kmziField.blue);
  EXPECT_EQ(out.look.ratingField.red, ratingField.red);
  EXPECT_EQ(out.look.ratingField.green, ratingField.green);
  EXPECT_EQ(out.look.ratingField.blue, ratingField.blue);
}

void expectTexts(const ResultTexts& t, const char* peak, const char* specific,
                 const char* volume, const char* kmzi) {
  EXPECT_EQ(t.peak, peak);
  EXPECT_EQ(t.specific, specific);
  EXPECT_EQ(t.volume, volume);
  EXPECT_EQ(t.kmzi, kmzi);
}

const Rgb kBasic{245, 220, 120};

TEST(DimensioningRun, HousingSiteWithoutMeasures) {
  const CalculationResult r = runCalculation(housingInput());
  ASSERT_EQ(r.problem, InputProblem::None);
  EXPECT_FALSE(r.totalMismatch);
  EXPECT_FALSE(r.areaInsufficient);
  EXPECT_FALSE(r.roofsInsufficient);
  expectTexts(r.without, "0.083", "83.4", "75.1", "0.823");
  expectLook(r.without.rating, "Základní", kBasic, kBasic);
  // No measure: the results with measures equal those without.
  expectTexts(r.with, "0.083", "83.4", "75.1", "0.823");
  expectLook(r.with.rating, "Základní", kBasic, kBasic);
  EXPECT_EQ(r.costTexts.minimum, "0");
  EXPECT_EQ(r.costTexts.maximum, "0");
  EXPECT_EQ(r.costTexts.average, "0");
  EXPECT_EQ(r.peakWithout.reducedArea, 4550.0f);
  EXPECT_EQ(r.lastReducedArea, 4550.0f);
  EXPECT_EQ(r.placement.areasWithMeasures.n_rows, 15u);
}

TEST(DimensioningRun, CustomTypeHasNoRating) {
  CalculationInput in = housingInput();
  in.developmentSelection = kCustomDevelopmentType;
  const CalculationResult r = runCalculation(in);
  expectTexts(r.without, "0.083", "83.4", "75.1", "0.823");
  expectLook(r.without.rating, " ", {255, 255, 255}, {80, 140, 255});
  expectLook(r.with.rating, " ", {255, 255, 255}, {100, 230, 155});
  EXPECT_FALSE(r.ratingWithout.has_value());
}

TEST(DimensioningRun, NoDevelopmentTypeLooksLikeTheCustomType) {
  CalculationInput in = housingInput();
  in.developmentSelection = -1;
  in.limitsColumn = -1;
  const CalculationResult r = runCalculation(in);
  expectTexts(r.without, "0.083", "83.4", "75.1", "0.823");
  expectLook(r.without.rating, " ", {255, 255, 255}, {80, 140, 255});
  expectLook(r.with.rating, " ", {255, 255, 255}, {100, 230, 155});
}

TEST(DimensioningRun, MeasuresOnPavedRoads) {
  const CalculationResult r = runCalculation(withGardenAndInfiltration());
  expectTexts(r.without, "0.083", "83.4", "75.1", "0.823");
  expectTexts(r.with, "0.072", "72.4", "65.2", "1.022");
  expectLook(r.with.rating, "Základní", kBasic, kBasic);
  EXPECT_EQ(r.costTexts.minimum, "687 500");
  EXPECT_EQ(r.costTexts.maximum, "2 087 500");
  EXPECT_EQ(r.costTexts.average, "1 387 500");
  EXPECT_EQ(r.storage, 0.0f);
  EXPECT_EQ(r.captured.n_rows, 0u);
}

TEST(DimensioningRun, StorageCapturesPartOfTheRunoff) {
  CalculationInput in = withGardenAndInfiltration();
  in.measures(1, kMeasureVolumeCol) = 30;  // retention basin, area 0
  in.tickedMeasures[1] = true;
  in.volumeEnabled[1] = true;
  const CalculationResult r = runCalculation(in);
  EXPECT_EQ(r.storage, 30.0f);
  EXPECT_FLOAT_EQ(r.volumeWithMeasures, 65.175f);
  expectTexts(r.with, "0.039", "39.1", "35.2", "1.032");
  expectLook(r.with.rating, "Základní", kBasic, kBasic);
  ASSERT_EQ(r.captured.n_rows, r.placement.areasWithMeasures.n_rows);
  EXPECT_EQ(r.captured(1, kAreaCol), 1765);
  EXPECT_EQ(r.lastReducedArea, r.peakWith.reducedArea);
}

TEST(DimensioningRun, StorageTakingEverythingWritesZeros) {
  CalculationInput in = withGardenAndInfiltration();
  in.measures(2, kMeasureVolumeCol) = 70;  // underground tank
  in.tickedMeasures[2] = true;
  in.volumeEnabled[2] = true;
  const CalculationResult r = runCalculation(in);
  EXPECT_TRUE(r.storageTakesAll);
  EXPECT_EQ(r.with.peak, "0");
  EXPECT_EQ(r.with.specific, "0");
  EXPECT_EQ(r.with.volume, "0");
  // The tank adds no bonus, but its row counts 70 m³ x 1.4 in the KMZI.
  EXPECT_EQ(r.with.kmzi, "1.032");
  EXPECT_EQ(r.lastReducedArea, r.peakWithout.reducedArea);
}

TEST(DimensioningRun, BlockingChecksInTheirOrder) {
  struct Case {
    const char* name;
    void (*change)(CalculationInput&);
    InputProblem expected;
  };
  const Case cases[] = {
      {"area without category",
       [](CalculationInput& in) {
         in.areas = test::areaMatrix({{200, -1, 1}});
       },
       InputProblem::IncompleteRow},
      {"area without slope and no station",
       [](CalculationInput& in) {
         in.areas = test::areaMatrix({{200, 3, -1}});
         in.station = -1;
       },
       InputProblem::IncompleteRow},
      {"no station", [](CalculationInput& in) { in.station = -1; },
       InputProblem::NoStation},
      {"local rainfall empty",
       [](CalculationInput& in) {
         in.station = 0;
         in.rainfall = 0;
       },
       InputProblem::NoRainfall},
      {"no rainfall and no area",
       [](CalculationInput& in) {
         in.rainfall = 0;
         in.areas = test::areaMatrix({});
       },
       InputProblem::NoRainfall},
      {"no area",
       [](CalculationInput& in) { in.areas = test::areaMatrix({}); },
       InputProblem::NoArea},
      {"areas cancelling out",
       [](CalculationInput& in) {
         in.areas = test::areaMatrix({{100, 0, 1}, {-100, 6, 1}});
       },
       InputProblem::NoArea},
      {"local rainfall given",
       [](CalculationInput& in) { in.station = 0; },
       InputProblem::None},
      {"empty row without selections",
       [](CalculationInput& in) { in.areas(9, kAreaCol) = 0; },
       InputProblem::None},
      {"negative area without category passes",
       [](CalculationInput& in) { in.areas(9, kAreaCol) = -5; },
       InputProblem::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalculationInput in = housingInput();
    c.change(in);
    const CalculationResult r = runCalculation(in);
    EXPECT_EQ(r.problem, c.expected);
    if (c.expected != InputProblem::None) {
      EXPECT_TRUE(r.without.peak.empty());
      EXPECT_FALSE(r.without.rating.write);
      EXPECT_FALSE(r.with.rating.write);
      EXPECT_TRUE(r.costTexts.minimum.empty());
    }
  }
}

TEST(DimensioningRun, RowsNotAddingUpToTheTotalWarnAndGoOn) {
  CalculationInput in = housingInput();
  in.areas(4, kAreaCol) = 2899;  // rows sum to 9999
  const CalculationResult r = runCalculation(in);
  EXPECT_EQ(r.problem, InputProblem::None);
  EXPECT_TRUE(r.totalMismatch);
  EXPECT_EQ(r.areaSum, 9999.0f);
  // q and KMZI divide by the 10000 of the total-area field.
  EXPECT_EQ(r.specificWithout, specificRunoff(r.peakWithout.peak, 10000));
  EXPECT_EQ(r.kmziWithout, kmzi(in.areas, 10000));
  EXPECT_FALSE(r.without.kmzi.empty());
}

TEST(DimensioningRun, TotalAreaZeroLeavesSpecificRunoffAndKmziEmpty) {
  CalculationInput in = withGardenAndInfiltration();
  in.totalArea = 0;
  in.totalAreaNow = 0;
  const CalculationResult r = runCalculation(in);
  EXPECT_EQ(r.problem, InputProblem::None);
  EXPECT_TRUE(r.totalMismatch);
  EXPECT_FALSE(r.totalAreaUsable);
  expectTexts(r.without, "0.083", "", "75.1", "");
  expectTexts(r.with, "0.072", "", "65.2", "");
  EXPECT_TRUE(r.without.rating.write);
  EXPECT_STREQ(r.without.rating.look.word, "");
  EXPECT_STREQ(r.with.rating.look.word, "");
  EXPECT_FALSE(r.ratingWithout.has_value());
  EXPECT_EQ(r.costTexts.minimum, "687 500");
}

TEST(DimensioningRun, WarningsOfThePlacement) {
  CalculationInput in = withGardenAndInfiltration();
  in.tickedSurfaceTexts = {kSurfaceCategoryNames[3], kSurfaceCategoryNames[9]};
  in.measures(4, kMeasureAreaCol) = 2000;
  in.tickedMeasures[4] = true;
  const CalculationResult r = runCalculation(in);
  EXPECT_TRUE(r.areaInsufficient);
  EXPECT_TRUE(r.roofsInsufficient);
  // Nothing was placed: the site with measures is the site.
  expectTexts(r.with, "0.083", "83.4", "75.1", "0.823");
}

TEST(DimensioningRun, SecondRunGivesTheSameTexts) {
  const CalculationInput in = withGardenAndInfiltration();
  const CalculationResult a = runCalculation(in);
  const CalculationResult b = runCalculation(in);
  expectTexts(b.without, a.without.peak.c_str(), a.without.specific.c_str(),
              a.without.volume.c_str(), a.without.kmzi.c_str());
  expectTexts(b.with, a.with.peak.c_str(), a.with.specific.c_str(),
              a.with.volume.c_str(), a.with.kmzi.c_str());
}

bool shown(const std::string& text) {
  return text.find("inf") == std::string::npos &&
         text.find("nan") == std::string::npos;
}

TEST(DimensioningRun, ExtremeInputsNeverShowInfinityOrNan) {
  struct Case {
    const char* name;
    double area;
    double rainfall;
    double storage;
    InputProblem problem;
  };
  const InputProblem ok = InputProblem::None;
  const Case cases[] = {
      {"1e12 m²", 1e12, kBrno, 0, ok},
      {"1e12 m² with storage", 1e12, kBrno, 500, ok},
      {"beyond single precision", 1e300, kBrno, 0, ok},
      {"beyond single precision with storage", 1e300, kBrno, 500, ok},
      {"negative rainfall", 10000, -16.5, 30, ok},
      {"huge rainfall", 10000, 1e300, 30, ok},
      {"negative area", -10000, kBrno, 30, ok},
      {"tiny area", 1e-30, kBrno, 30, ok},
      {"area below single precision", 1e-300, kBrno, 30,
       InputProblem::NoArea},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalculationInput in = housingInput();
    in.areas = test::areaMatrix({{c.area, 0, 1}, {c.area, 6, 1}});
    in.roofArea = roofArea(in.areas);
    in.totalArea = toSingle(2 * c.area);
    in.totalAreaNow = 2 * c.area;
    in.rainfall = c.rainfall;
    in.measures = measuresWith({{2, 1, c.storage}, {3, 0, c.area / 10},
                                {4, 0, c.area / 100}});
    in.tickedMeasures = test::ticks({2, 3, 4});
    in.volumeEnabled[2] = true;
    in.tickedSurfaceTexts = {kSurfaceCategoryNames[6]};
    const CalculationResult r = runCalculation(in);
    ASSERT_EQ(r.problem, c.problem);
    for (const ResultTexts* t : {&r.without, &r.with}) {
      EXPECT_TRUE(shown(t->peak)) << t->peak;
      EXPECT_TRUE(shown(t->specific)) << t->specific;
      EXPECT_TRUE(shown(t->volume)) << t->volume;
      EXPECT_TRUE(shown(t->kmzi)) << t->kmzi;
    }
    for (const std::string* t :
         {&r.costTexts.minimum, &r.costTexts.maximum, &r.costTexts.average})
      EXPECT_TRUE(shown(*t)) << *t;
  }
}

TEST(DimensioningRun, HugeButSingleSiteGivesNumbers) {
  CalculationInput in = housingInput();
  in.areas = test::areaMatrix({{1e12, 0, 1}, {1e12, 6, 1}});
  in.totalArea = 2e12f;
  in.totalAreaNow = 2e12;
  const CalculationResult r = runCalculation(in);
  EXPECT_FALSE(r.without.peak.empty());
  EXPECT_FALSE(r.without.specific.empty());
  EXPECT_FALSE(r.without.volume.empty());
  EXPECT_FALSE(r.without.kmzi.empty());
}

}  // namespace
}  // namespace slq
