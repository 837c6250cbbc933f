/*
 * Runs the dimensioning calculation end to end through `run`, which calls `runCalculation` and
 * then, if no `InputProblem` blocks, builds the window's result texts. Each test starts from the
 * filled housing site of `housingInput`, changes a few fields such as measure sizes, ticks,
 * station or totals, and checks the written strings, rating colours, flags and intermediate
 * figures of the result. Two rule sets are exercised: `dimenzRules` by default, and
 * `dimenzovaniRules` in namespace `second`, which also swaps in a measure table built with that
 * rule set's retention row factor. Blocked runs produce no texts, so their tests check the zeroed
 * numeric fields instead.
 */
#include <gtest/gtest.h>

#include "DimensioningTestSites.h"
#include "common/model/NumberText.h"
#include "dimensioning/model/DimensioningRun.h"
#include "dimensioning/model/ResultTexts.h"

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
  // The roof area is derived from the area matrix, so any test that replaces `areas` and relies on
  // roofs has to recompute it, as the extreme-input test does.
  in.roofArea = roofArea(in.areas);
  in.measures = test::firstMeasureTable();
  in.prices = priceTable();
  in.limits = kmziLimits();
  in.developmentSelection = 0;
  in.limitsColumn = 0;
  // Item 1 of the station list is "Brno"; item 0 is local data, which reads `rainfall` as typed.
  // `kBrno` is Brno's design depth, so the two stay consistent.
  in.station = 1;
  in.rainfall = kBrno;
  // Nothing is ticked, so the results with measures start out equal to those without.
  in.tickedMeasures = std::vector<bool>(kMeasureCount, false);
  in.surfaceNames = test::names(in.areas);
  return in;
}

// Measures 4 (300 m²) and 6 (500 m²) replacing paved roads.
CalculationInput withGardenAndInfiltration() {
  CalculationInput in = housingInput();
  in.measures = measuresWith({{3, 0, 300}, {5, 0, 500}});
  // The ticks mark the same two measure rows that received sizes, so both measures take part in
  // the placement.
  in.tickedMeasures = test::ticks({3, 5});
  // The ticked surface text names the category the measures are placed on; it must match one of
  // `surfaceNames` exactly.
  in.tickedSurfaceTexts = {kSurfaceCategoryNames[1]};
  return in;
}

// Checks that the rating is written, then compares the word and both field colours channel by
// channel.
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

// Colour of both fields for the "Základní" rating.
const Rgb kBasic{245, 220, 120};

// A run with the texts its window would write, by the window's rules.
struct ShownRun : CalculationResult {
  RunTexts texts;
};

ShownRun run(const CalculationInput& in, const WindowRules& rules = dimenzRules()) {
  // The calculation result fills the base part; the texts start empty and are filled only for an
  // unblocked run.
  ShownRun r{runCalculation(in, rules), {}};
  if (r.problem == InputProblem::None) r.texts = resultTexts(r, rules);
  return r;
}

TEST(DimensioningRun, HousingSiteWithoutMeasures) {
  const ShownRun r = run(housingInput());
  ASSERT_EQ(r.problem, InputProblem::None);
  EXPECT_FALSE(r.totalMismatch);
  EXPECT_FALSE(r.areaInsufficient);
  EXPECT_FALSE(r.roofsInsufficient);
  // The figures agree with 4550 m² reduced area and 16.5 mm over 15 minutes: 4550 × 0.0165 / 900 ≈
  // 0.0834 m³/s, shown as 0.083. The volume is 4550 × 0.0165 = 75.075 m³, shown as 75.1. The
  // specific runoff is 0.0834 × 1000 over the 10000 m² site, which gives 83.4.
  expectTexts(r.texts.without, "0.083", "83.4", "75.1", "0.823");
  expectLook(r.texts.without.rating, "Základní", kBasic, kBasic);
  // No measure: the results with measures equal those without.
  expectTexts(r.texts.with, "0.083", "83.4", "75.1", "0.823");
  expectLook(r.texts.with.rating, "Základní", kBasic, kBasic);
  EXPECT_EQ(r.texts.costs.minimum, "0");
  EXPECT_EQ(r.texts.costs.maximum, "0");
  EXPECT_EQ(r.texts.costs.average, "0");
  EXPECT_EQ(r.peakWithout.reducedArea, 4550.0f);
  EXPECT_EQ(r.lastReducedArea, 4550.0f);
  // With no measure placed, the matrix keeps its fifteen area rows.
  EXPECT_EQ(r.placement.areasWithMeasures.n_rows, 15u);
}

// The custom type has no limits, so no rating is formed. The word is blank, the KMZI field is
// white, and the rating field takes a different colour with and without measures.
TEST(DimensioningRun, CustomTypeHasNoRating) {
  CalculationInput in = housingInput();
  in.developmentSelection = kCustomDevelopmentType;
  const ShownRun r = run(in);
  expectTexts(r.texts.without, "0.083", "83.4", "75.1", "0.823");
  expectLook(r.texts.without.rating, " ", {255, 255, 255}, {80, 140, 255});
  expectLook(r.texts.with.rating, " ", {255, 255, 255}, {100, 230, 155});
  EXPECT_FALSE(r.ratingWithout.has_value());
}

TEST(DimensioningRun, NoDevelopmentTypeLooksLikeTheCustomType) {
  CalculationInput in = housingInput();
  // -1 means nothing is selected in either the type list or the limits column; the result looks
  // the same as the custom type.
  in.developmentSelection = -1;
  in.limitsColumn = -1;
  const ShownRun r = run(in);
  expectTexts(r.texts.without, "0.083", "83.4", "75.1", "0.823");
  expectLook(r.texts.without.rating, " ", {255, 255, 255}, {80, 140, 255});
  expectLook(r.texts.with.rating, " ", {255, 255, 255}, {100, 230, 155});
}

TEST(DimensioningRun, MeasuresOnPavedRoads) {
  const ShownRun r = run(withGardenAndInfiltration());
  expectTexts(r.texts.without, "0.083", "83.4", "75.1", "0.823");
  expectTexts(r.texts.with, "0.072", "72.4", "65.2", "1.022");
  expectLook(r.texts.with.rating, "Základní", kBasic, kBasic);
  // Costs are written as whole numbers with spaces between thousands.
  EXPECT_EQ(r.texts.costs.minimum, "687 500");
  EXPECT_EQ(r.texts.costs.maximum, "2 087 500");
  EXPECT_EQ(r.texts.costs.average, "1 387 500");
  EXPECT_EQ(r.storage, 0.0f);
  // Without storage the captured matrix stays empty.
  EXPECT_EQ(r.captured.n_rows, 0u);
}

TEST(DimensioningRun, StorageCapturesPartOfTheRunoff) {
  CalculationInput in = withGardenAndInfiltration();
  // Row 1 is measure 2. Only its volume is set, and it counts only because both the tick and
  // `volumeEnabled` are set.
  in.measures(1, kMeasureVolumeCol) = 30;  // retention basin, area 0
  in.tickedMeasures[1] = true;
  in.volumeEnabled[1] = true;
  const ShownRun r = run(in);
  EXPECT_EQ(r.storage, 30.0f);
  EXPECT_FLOAT_EQ(r.volumeWithMeasures, 65.175f);
  // The volume with measures is 65.175 − 30 = 35.175 m³, shown as 35.2. The peak is then taken
  // from the captured matrix's reduced area.
  expectTexts(r.texts.with, "0.039", "39.1", "35.2", "1.032");
  expectLook(r.texts.with.rating, "Základní", kBasic, kBasic);
  // The captured matrix mirrors the placement matrix row for row.
  ASSERT_EQ(r.captured.n_rows, r.placement.areasWithMeasures.n_rows);
  EXPECT_EQ(r.captured(1, kAreaCol), 1765);
  EXPECT_EQ(r.lastReducedArea, r.peakWith.reducedArea);
}

TEST(DimensioningRun, StorageTakingEverythingWritesZeros) {
  CalculationInput in = withGardenAndInfiltration();
  in.measures(2, kMeasureVolumeCol) = 70;  // underground tank
  in.tickedMeasures[2] = true;
  in.volumeEnabled[2] = true;
  const ShownRun r = run(in);
  // A 70 m³ tank exceeds the 65.175 m³ runoff with measures, so storage holds everything and the
  // with-measure figures are written as bare zeros.
  EXPECT_TRUE(r.storageHoldsAll);
  EXPECT_EQ(r.texts.with.peak, "0");
  EXPECT_EQ(r.texts.with.specific, "0");
  EXPECT_EQ(r.texts.with.volume, "0");
  // The tank adds no bonus, but its row counts 70 m³ x 1.4 in the KMZI.
  EXPECT_EQ(r.texts.with.kmzi, "1.032");
  // When nothing is captured, the last reduced area falls back to the site without measures.
  EXPECT_EQ(r.lastReducedArea, r.peakWithout.reducedArea);
}

// Each case changes the housing site so that one or more checks fail, and expects the first check
// in order. Rows come before the station, and the station before rainfall. Rainfall comes before
// the area, as the "no rainfall and no area" case shows.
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
         // 100 and -100 sum to zero, which counts as no area even though both rows are complete.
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
    const ShownRun r = run(in);
    EXPECT_EQ(r.problem, c.expected);
    // A blocked run computes nothing: the peak and minimum cost stay 0 and the placement matrix
    // has no rows.
    if (c.expected != InputProblem::None) {
      EXPECT_EQ(r.peakWithout.peak, 0.0f);
      EXPECT_EQ(r.placement.areasWithMeasures.n_rows, 0u);
      EXPECT_EQ(r.costs.minimum, 0.0f);
    }
  }
}

TEST(DimensioningRun, RowsNotAddingUpToTheTotalWarnAndGoOn) {
  CalculationInput in = housingInput();
  // Row 4 originally holds 2900 m², so the rows now sum to 9999 against the 10000 total.
  in.areas(4, kAreaCol) = 2899;  // rows sum to 9999
  const ShownRun r = run(in);
  EXPECT_EQ(r.problem, InputProblem::None);
  EXPECT_TRUE(r.totalMismatch);
  EXPECT_EQ(r.areaSum, 9999.0f);
  // q and KMZI divide by the 10000 of the total-area field.
  EXPECT_EQ(r.specificWithout, specificRunoff(r.peakWithout.peak, 10000));
  EXPECT_EQ(r.kmziWithout, kmzi(in.areas, 10000));
  EXPECT_EQ(r.texts.without.kmzi, "0.823");  // 8228.9 / 10000
}

// A zero total cannot divide the specific runoff or the KMZI, so both texts stay empty. Peak,
// volume and costs are still written.
TEST(DimensioningRun, TotalAreaZeroLeavesSpecificRunoffAndKmziEmpty) {
  CalculationInput in = withGardenAndInfiltration();
  in.totalArea = 0;
  in.totalAreaNow = 0;
  const ShownRun r = run(in);
  EXPECT_EQ(r.problem, InputProblem::None);
  EXPECT_TRUE(r.totalMismatch);
  EXPECT_FALSE(r.totalAreaUsable);
  expectTexts(r.texts.without, "0.083", "", "75.1", "");
  expectTexts(r.texts.with, "0.072", "", "65.2", "");
  EXPECT_TRUE(r.texts.without.rating.write);
  // The rating is still written, but with an empty word and no rating value.
  EXPECT_STREQ(r.texts.without.rating.look.word, "");
  EXPECT_STREQ(r.texts.with.rating.look.word, "");
  EXPECT_FALSE(r.ratingWithout.has_value());
  EXPECT_EQ(r.texts.costs.minimum, "687 500");
}

TEST(DimensioningRun, WarningsOfThePlacement) {
  CalculationInput in = withGardenAndInfiltration();
  // Two categories are ticked, and row 4 (measure 5) gets 2000 m². The run raises both the area
  // and the roof shortage flags and places nothing.
  in.tickedSurfaceTexts = {kSurfaceCategoryNames[3], kSurfaceCategoryNames[9]};
  in.measures(4, kMeasureAreaCol) = 2000;
  in.tickedMeasures[4] = true;
  const ShownRun r = run(in);
  EXPECT_TRUE(r.areaInsufficient);
  EXPECT_TRUE(r.roofsInsufficient);
  // Nothing was placed: the site with measures is the site.
  expectTexts(r.texts.with, "0.083", "83.4", "75.1", "0.823");
}

// Rejects a text that contains lowercase "inf" or "nan".
bool shown(const std::string& text) {
  return text.find("inf") == std::string::npos &&
         text.find("nan") == std::string::npos;
}

// Each case builds two equal rows, categories 0 and 6 on slope 1, and three measures sized from
// the area. The run must report the expected problem, and no written text may contain infinity or
// NaN. Only the 1e-300 area, which is below single precision, is refused as no area.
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
    // The total field holds a single-precision value, while `totalAreaNow` keeps the double.
    in.totalArea = toSingle(2 * c.area);
    in.totalAreaNow = 2 * c.area;
    in.rainfall = c.rainfall;
    // Row 2 takes the storage in column 1; rows 3 and 4 take a tenth and a hundredth of the area.
    in.measures = measuresWith({{2, 1, c.storage}, {3, 0, c.area / 10},
                                {4, 0, c.area / 100}});
    in.tickedMeasures = test::ticks({2, 3, 4});
    in.volumeEnabled[2] = true;
    in.tickedSurfaceTexts = {kSurfaceCategoryNames[6]};
    const ShownRun r = run(in);
    ASSERT_EQ(r.problem, c.problem);
    for (const ResultTexts* t : {&r.texts.without, &r.texts.with}) {
      EXPECT_TRUE(shown(t->peak)) << t->peak;
      EXPECT_TRUE(shown(t->specific)) << t->specific;
      EXPECT_TRUE(shown(t->volume)) << t->volume;
      EXPECT_TRUE(shown(t->kmzi)) << t->kmzi;
    }
    for (const std::string* t :
         {&r.texts.costs.minimum, &r.texts.costs.maximum, &r.texts.costs.average})
      EXPECT_TRUE(shown(*t)) << *t;
  }
}

// Both rule sets must refuse an area matrix of 7 columns, a measure table of 17 rows and a price
// table of 3 columns. Armadillo ranges are inclusive, so `cols(0, 6)` keeps 7 columns.
TEST(DimensioningRun, TablesOfAnotherShapeAreRefused) {
  struct Case {
    const char* name;
    void (*change)(CalculationInput&);
  };
  const Case cases[] = {
      {"area matrix of 7 columns",
       [](CalculationInput& in) { in.areas = in.areas.cols(0, 6); }},
      {"measure table without row 17",
       [](CalculationInput& in) { in.measures = in.measures.rows(0, 16); }},
      {"price table of 3 columns",
       [](CalculationInput& in) { in.prices = in.prices.cols(0, 2); }},
  };
  for (const WindowRules* rules : {&dimenzRules(), &dimenzovaniRules()})
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      CalculationInput in = withGardenAndInfiltration();
      c.change(in);
      EXPECT_EQ(run(in, *rules).problem, InputProblem::UnusableTables);
    }
}

TEST(DimensioningRun, HugeButSingleSiteGivesNumbers) {
  CalculationInput in = housingInput();
  in.areas = test::areaMatrix({{1e12, 0, 1}, {1e12, 6, 1}});
  // The total field is single precision, so it is given as a float literal; the double copy keeps
  // full precision.
  in.totalArea = 2e12f;
  in.totalAreaNow = 2e12;
  const ShownRun r = run(in);
  ASSERT_EQ(r.problem, InputProblem::None);
  // 1.05e12 m² reduced: 1.925e7 m³/s and 1.7325e10 m³, with the digits of
  // their single-precision values.
  expectTexts(r.texts.without, "19250384.000", "96.3", "17325000704.0",
              "0.550");
}

// ---- The second window's rules ---------------------------------------------

namespace second {

// "Vlastní" with rows of 1000 m² paved roads, 2000 m² lawns and 3000 m²
// water, all on "< 1 %", at "Brno": 6000 m² summed into the total.
CalculationInput customSite() {
  CalculationInput in = housingInput();
  // Slope 0 is "< 1 %". Category 10 is water, which never runs off, so only the other rows form
  // the reduced area.
  in.areas = test::areaMatrix({{1000, 1, 0}, {2000, 6, 0}, {3000, 10, 0}});
  in.roofArea = roofArea(in.areas);
  in.surfaceNames = test::names(in.areas);
  in.totalArea = 6000;
  in.totalAreaNow = 6000;
  in.developmentSelection = kCustomDevelopmentType;
  // The limits column is left set to check that a custom type ignores it.
  in.limitsColumn = 0;  // Nahr_Ploch of an earlier type; not read
  // The measure table carries the second window's retention row factor.
  in.measures = measureTable(dimenzovaniRules().retentionRowFactor);
  return in;
}

ShownRun runSecond(const CalculationInput& in) {
  return run(in, dimenzovaniRules());
}

TEST(SecondWindowRun, TheCustomSiteExample) {
  const ShownRun r = runSecond(customSite());
  ASSERT_EQ(r.problem, InputProblem::None);
  // The reduced area is 800 m². Then 800 × 0.0165 = 13.2 m³, shown to three places in this window.
  // The peak is 13.2 / 900 ≈ 0.0147, shown as 0.015, and 0.0147 × 1000 over 0.6 of 10000 m² gives
  // 24.4.
  expectTexts(r.texts.without, "0.015", "24.4", "13.200", "1.367");
  expectTexts(r.texts.with, "0.015", "24.4", "13.200", "1.367");
  EXPECT_FALSE(r.ratingWithout.has_value());
  EXPECT_EQ(r.texts.without.rating.look.kmziField.blue, 255);  // white
  EXPECT_EQ(r.texts.costs.minimum, "0");
  EXPECT_FALSE(r.storageHoldsAll);
  EXPECT_FALSE(r.rainfallMissing);
}

// In the second window a total mismatch blocks the run after the incomplete-row, station and area
// checks.
TEST(SecondWindowRun, ChecksInTheirOrderWithTheMismatchBlocking) {
  struct Case {
    const char* name;
    void (*change)(CalculationInput&);
    InputProblem expected;
  };
  const Case cases[] = {
      {"incomplete row before the station",
       [](CalculationInput& in) {
         in.areas(0, kSlopeCol) = -1;
         in.station = -1;
       },
       InputProblem::IncompleteRow},
      {"station before the area",
       [](CalculationInput& in) {
         in.station = -1;
         in.areas = test::areaMatrix({});
       },
       InputProblem::NoStation},
      {"no area before the mismatch",
       [](CalculationInput& in) { in.areas = test::areaMatrix({}); },
       InputProblem::NoArea},
      {"rows of 200.8 against a total of 201",
       [](CalculationInput& in) {
         // The rows sum to 200.8, which differs from the 201 total.
         in.areas = test::areaMatrix({{100.4, 1, 0}, {100.4, 6, 0}});
         in.totalArea = 201;
         in.totalAreaNow = 201;
       },
       InputProblem::TotalMismatch},
      // No depth needs checking before the run: the grid is checked later.
      {"no design depth",
       [](CalculationInput& in) {
         in.station = 0;
         in.rainfall = 0;
       },
       InputProblem::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalculationInput in = customSite();
    c.change(in);
    EXPECT_EQ(runSecond(in).problem, c.expected);
  }
  // The first window only warns of the same mismatch.
  CalculationInput in = customSite();
  in.totalArea = 6001;
  EXPECT_EQ(run(in, dimenzRules()).problem, InputProblem::None);
  EXPECT_TRUE(run(in, dimenzRules()).totalMismatch);
}

TEST(SecondWindowRun, AMissingDepthEndsTheRunAfterTheKmziWithMeasures) {
  CalculationInput in = customSite();
  in.station = 0;
  in.rainfall = 0;
  // Any positive count of missing grid depths sets `rainfallMissing`. The run then stops after
  // both KMZIs, leaving the peaks, volumes and costs at zero.
  in.missingDepths = 17;
  in.measures(3, kMeasureAreaCol) = 300;  // a costed rain garden
  const ShownRun r = runSecond(in);
  ASSERT_EQ(r.problem, InputProblem::None);
  EXPECT_TRUE(r.rainfallMissing);
  EXPECT_EQ(r.texts.without.peak, "0.000");
  EXPECT_EQ(r.texts.without.specific, "0.0");
  EXPECT_EQ(r.texts.without.kmzi, "1.367");
  EXPECT_EQ(r.texts.with.kmzi, "1.367");
  // Nothing after the check was computed.
  EXPECT_EQ(r.costs.minimum, 0.0f);
  EXPECT_EQ(r.volumeWithout, 0.0f);
  // One missing depth is enough; none lets the run go on.
  in.missingDepths = 1;
  EXPECT_TRUE(runSecond(in).rainfallMissing);
  in.missingDepths = 0;
  EXPECT_FALSE(runSecond(in).rainfallMissing);
  // With no depth missing, the 300 m² rain garden on row 3 is costed at 187500.
  EXPECT_EQ(runSecond(in).costs.minimum, 187500.0f);
}

TEST(SecondWindowRun, StorageVolumesAreSubtracted) {
  struct Case {
    const char* name;
    std::vector<Size> sizes;
    std::vector<int> enabled;  // measure rows whose volume field is on
    const char* peak;
    const char* specific;
    const char* volume;
  };
  // Storage subtracts from the 13.2 m³ runoff: 10 m³ leaves 3.2. Two 6.6 m³ volumes equal the
  // runoff, so everything is held and peak and specific show "0" while volume shows "0.000". A
  // volume without `volumeEnabled` stores nothing.
  const Case cases[] = {
      {"dry basin 10 m³", {{0, 1, 10}}, {0}, "0.015", "24.4", "3.200"},
      {"dry basin and pond 6.6 m³ each",
       {{0, 1, 6.6}, {12, 1, 6.6}}, {0, 12}, "0", "0", "0.000"},
      {"storage above the runoff", {{2, 1, 500}}, {2}, "0", "0", "0.000"},
      {"volume of an unticked measure", {{0, 1, 10}}, {}, "0.015", "24.4",
       "13.200"},
      // Measure 12 has a volume field but stores nothing here.
      {"rainwater storage", {{11, 1, 10}}, {11}, "0.015", "24.4", "13.200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalculationInput in = customSite();
    for (const Size& s : c.sizes) in.measures(s.row, s.column) = s.value;
    for (int row : c.enabled) in.volumeEnabled[row] = true;
    const ShownRun r = runSecond(in);
    EXPECT_EQ(r.texts.with.peak, c.peak);
    EXPECT_EQ(r.texts.with.specific, c.specific);
    EXPECT_EQ(r.texts.with.volume, c.volume);
    EXPECT_EQ(r.texts.without.volume, "13.200");
    // Storage never changes the 800 m² reduced area of the matrix with measures.
    EXPECT_EQ(r.lastReducedArea, 800.0f);  // of the matrix with measures
  }
}

TEST(SecondWindowRun, EveryRoofRowIsConvertedAndNoBonusIsAdded) {
  CalculationInput in = housingInput();
  in.measures = measureTable(dimenzovaniRules().retentionRowFactor);
  // Row 0's volume is used even though no area measure is placed on the roof row.
  in.measures(0, kMeasureVolumeCol) = 30;  // dry basin, no bonus here
  in.tickedMeasures[0] = true;
  in.volumeEnabled[0] = true;
  in.developmentSelection = 0;
  const ShownRun r = runSecond(in);
  // The roof row got its two rows of 0 m² although no green roof is ticked.
  EXPECT_EQ(r.placement.areasWithMeasures.n_rows, 17u);
  EXPECT_EQ(r.texts.with.kmzi, r.texts.without.kmzi);
  EXPECT_EQ(*r.ratingWith, KmziRating::Basic);
  // The first window, with its own table, adds 30 x 1.4 / 10000.
  in.measures = measuresWith({{0, kMeasureVolumeCol, 30}});
  // The first window adds 30 × 1.4 / 10000 = 0.0042 to 0.823, which gives 0.8272 and is shown as
  // 0.827.
  EXPECT_EQ(run(in, dimenzRules()).texts.with.kmzi, "0.827");
}

// 10 m³ in the volume field of one measure, nothing ticked, on the housing
// site: the first window stores every such volume, but raises the KMZI only
// for some of them; the second raises none and stores all but measure 12
// ("Akumulace srážkové vody").
TEST(SecondWindowRun, EachWindowStoresAndRewardsItsOwnMeasures) {
  // For each measure row, 10 m³ is set in the volume field with `volumeEnabled`. Under the first
  // window the storage is always 10, and rewarded rows raise the KMZI to 0.8244, shown as 0.824.
  // Under the second window the 75.075 m³ volume drops to 65.075 for stored rows, and the KMZI
  // never moves.
  struct Case {
    int row;
    bool firstRewards;  // KMZI 0.823 + 10 x 1.4 / 10000
    bool secondStores;  // runoff 75.075 - 10 m³
  };
  const Case cases[] = {
      {0, true, true},   {1, true, true},  {2, false, true},
      {7, true, true},   {8, false, true}, {9, false, true},
      {11, false, false}, {12, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "measure " << c.row + 1);
    CalculationInput in = housingInput();
    in.measures(c.row, kMeasureVolumeCol) = 10;
    in.volumeEnabled[c.row] = true;
    const ShownRun first = run(in);
    EXPECT_EQ(first.storage, 10.0f);
    EXPECT_EQ(first.texts.with.kmzi, c.firstRewards ? "0.824" : "0.823");

    // The table is replaced with the second window's and the volume is set again. `volumeEnabled`
    // from above still applies.
    in.measures = measureTable(dimenzovaniRules().retentionRowFactor);
    in.measures(c.row, kMeasureVolumeCol) = 10;
    const ShownRun second = runSecond(in);
    EXPECT_EQ(second.texts.without.volume, "75.075");
    EXPECT_EQ(second.texts.with.volume, c.secondStores ? "65.075" : "75.075");
    EXPECT_EQ(second.texts.with.kmzi, "0.823");
  }
}

}  // namespace second

}  // namespace
}  // namespace slq
