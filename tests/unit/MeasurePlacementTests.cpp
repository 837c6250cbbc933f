#include <gtest/gtest.h>

#include "DimensioningTestSites.h"
#include "dimensioning/model/DimensioningKernels.h"
#include "dimensioning/model/MeasurePlacement.h"

namespace slq {
namespace {

using test::areaMatrix;
using test::housingSite;
using test::measuresWith;
using test::Size;
using test::ticks;

const char* const kPaved = kSurfaceCategoryNames[1];
const char* const kUnpaved = kSurfaceCategoryNames[3];
const char* const kGravel = kSurfaceCategoryNames[4];
const char* const kLawn = kSurfaceCategoryNames[6];
const char* const kTrees = kSurfaceCategoryNames[9];

// A measure row as the placement appends it.
struct Row {
  double area;
  double slope;
  double coefficient;
  double factor;
  double volume;
};

void expectAppended(const arma::mat& m, arma::uword first,
                    const std::vector<Row>& rows) {
  ASSERT_EQ(m.n_rows, first + rows.size());
  for (size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "appended row " << k);
    const arma::uword r = first + k;
    EXPECT_EQ(m(r, kAreaCol), rows[k].area);
    EXPECT_EQ(m(r, kCategoryCol), 0);
    EXPECT_EQ(m(r, kSlopeCol), rows[k].slope);
    EXPECT_EQ(m(r, kRunoffCoefficientCol), rows[k].coefficient);
    EXPECT_EQ(m(r, kReducedAreaCol), 0);
    EXPECT_EQ(m(r, kFlowCol), 0);
    EXPECT_EQ(m(r, kGreenFactorCol), rows[k].factor);
    EXPECT_EQ(m(r, kVolumeCol), rows[k].volume);
  }
}

// The placement of the dimensioning window, or of another roof rule.
MeasurePlacement place(const arma::mat& areas, const arma::mat& measures,
                       const std::vector<bool>& tickedMeasures,
                       const std::vector<std::string>& tickedSurfaceTexts,
                       const std::vector<std::string>& surfaceNames,
                       float roofArea,
                       RoofRows roofRows = RoofRows::UntilPlaced,
                       PiecewiseStart start = PiecewiseStart::TestFirst) {
  const std::optional<MeasurePlacement> p =
      placeMeasures(areas, measures, tickedMeasures, tickedSurfaceTexts,
                    surfaceNames, roofArea, roofRows, start);
  EXPECT_TRUE(p.has_value());
  return p.value_or(MeasurePlacement{});
}

MeasurePlacement placeOnHousing(const std::vector<Size>& sizes,
                                std::initializer_list<int> items,
                                const std::vector<std::string>& surfaces) {
  const arma::mat site = housingSite();
  return place(site, measuresWith(sizes), ticks(items), surfaces,
                       test::names(site), roofArea(site));
}

TEST(ReplaceableSurfaces, NamesOfOfferedRowsOnly) {
  const auto names = replaceableSurfaceNames(
      areaMatrix({{100, 0, 1}, {0, 6, -1}, {5, -1, 1}, {7, 11, 2}}),
      kSurfaceCategoryNames);
  EXPECT_EQ(names[0], "");  // roofs are never offered
  EXPECT_EQ(names[1], kLawn);  // a category without area or slope is
  EXPECT_EQ(names[2], "");  // no category
  EXPECT_EQ(names[3], kSurfaceCategoryNames[11]);
  for (int r = 4; r < kAreaRowCount; ++r) EXPECT_EQ(names[r], "") << r;
  const auto housing =
      replaceableSurfaceNames(housingSite(), kSurfaceCategoryNames);
  const char* expected[7] = {"",
                             kPaved,
                             kTrees,
                             kSurfaceCategoryNames[8],
                             kLawn,
                             kSurfaceCategoryNames[10],
                             kUnpaved};
  for (int r = 0; r < 7; ++r) EXPECT_EQ(housing[r], expected[r]) << r;
}

TEST(ReplaceableSurfaces, TheWindowsOwnNames) {
  CategoryNames own = kSurfaceCategoryNames;
  own[6] = "Trávník";
  const auto names = replaceableSurfaceNames(
      areaMatrix({{100, 6, 1}, {100, 1, 1}}), own);
  EXPECT_EQ(names[0], "Trávník");
  EXPECT_EQ(names[1], kPaved);
  // Not an area matrix: nothing is offered.
  const auto none = replaceableSurfaceNames(
      areaMatrix({{100, 6, 1}}).cols(0, 6), kSurfaceCategoryNames);
  for (const std::string& name : none) EXPECT_EQ(name, "");
}

TEST(MeasurePlacement, SinglePlacementOnTheFirstMatchedRow) {
  const MeasurePlacement p =
      placeOnHousing({{3, 0, 300}, {5, 0, 500}}, {3, 5}, {kPaved});
  EXPECT_FALSE(p.areaInsufficient);
  EXPECT_FALSE(p.roofsInsufficient);
  EXPECT_EQ(p.neededArea, 800.0f);
  EXPECT_EQ(p.availableArea, 2700.0f);
  EXPECT_EQ(p.areasWithMeasures(1, kAreaCol), 1900);
  expectAppended(p.areasWithMeasures, 15,
                 {{300, 1, 0.05, 2.8, 0}, {500, 1, 0.05, 2.3, 0}});
  ASSERT_EQ(p.measureRows.n_rows, 2u);
  ASSERT_EQ(p.matchedSurfaces.n_rows, 1u);
  EXPECT_EQ(p.matchedSurfaces(0, 0), 1);
  EXPECT_EQ(p.matchedSurfaces(0, 1), 2700);
}

TEST(MeasurePlacement, NotEnoughAreaReplacesNothing) {
  const MeasurePlacement p =
      placeOnHousing({{3, 0, 300}, {5, 0, 500}}, {3, 5}, {kTrees, kUnpaved});
  EXPECT_TRUE(p.areaInsufficient);
  EXPECT_EQ(p.availableArea, 700.0f);
  EXPECT_TRUE(arma::approx_equal(p.areasWithMeasures, housingSite(), "absdiff", 0));
  EXPECT_EQ(p.measureRows.n_rows, 0u);
}

TEST(MeasurePlacement, DistributedOverMatchedRows) {
  // The rain garden (300) fits on the trees (400); the infiltration system
  // (500) takes the rest of the trees (100, without volume) and 400 of the
  // lawn (with its volume).
  const MeasurePlacement p = placeOnHousing(
      {{3, 0, 300}, {7, 0, 500}, {7, 1, 20}}, {3, 7}, {kTrees, kLawn});
  EXPECT_FALSE(p.areaInsufficient);
  EXPECT_EQ(p.areasWithMeasures(2, kAreaCol), 0);
  EXPECT_EQ(p.areasWithMeasures(4, kAreaCol), 2500);
  expectAppended(p.areasWithMeasures, 15,
                 {{300, 1, 0.05, 2.8, 0},
                  {100, 1, 0.05, 2.3, 0},
                  {400, 1, 0.05, 2.3, 20}});
}

TEST(MeasurePlacement, FirstMatchedRowFollowsListOrder) {
  // The lawn (row 5) comes before the unpaved roads (row 7) in the list and
  // holds both measures.
  const MeasurePlacement p =
      placeOnHousing({{3, 0, 300}, {5, 0, 500}}, {3, 5}, {kLawn, kUnpaved});
  EXPECT_EQ(p.areasWithMeasures(4, kAreaCol), 2100);
  EXPECT_EQ(p.areasWithMeasures(6, kAreaCol), 300);
  EXPECT_EQ(p.areasWithMeasures.n_rows, 17u);
}

TEST(MeasurePlacement, PartsCarryTheVolumeOnlyWhereTheMeasureCompletes) {
  // Measures of 200 and 500 m² on rows of 300 and 1000 m² ("> 5 %" and
  // "< 1 %"): parts of 200 and 100 on the first, 400 on the second.
  const arma::mat site = areaMatrix({{300, 1, 2}, {1000, 6, 0}});
  const MeasurePlacement p = place(
      site, measuresWith({{7, 0, 200}, {7, 1, 10}, {12, 0, 500}, {12, 1, 50}}),
      ticks({7, 12}), {kPaved, kLawn}, test::names(site), roofArea(site));
  EXPECT_EQ(p.areasWithMeasures(0, kAreaCol), 0);
  EXPECT_EQ(p.areasWithMeasures(1, kAreaCol), 600);
  expectAppended(p.areasWithMeasures, 15,
                 {{200, 2, 0.1, 2.3, 10}, {100, 2, 0, 2.8, 0},
                  {400, 0, 0, 2.8, 50}});
  EXPECT_EQ(p.measureRows(1, kMeasureAreaCol), 400);  // rest still to place
}

TEST(MeasurePlacement, VolumeOnlyMeasureNeedsATickedSurface) {
  const MeasurePlacement placed =
      placeOnHousing({{2, 1, 50}}, {2}, {kUnpaved});
  EXPECT_FALSE(placed.areaInsufficient);
  EXPECT_EQ(placed.neededArea, 0.0f);
  EXPECT_EQ(placed.areasWithMeasures(6, kAreaCol), 300);
  expectAppended(placed.areasWithMeasures, 15, {{0, 1, 0, 1.4, 50}});

  const MeasurePlacement none = placeOnHousing({{2, 1, 50}}, {2}, {});
  EXPECT_FALSE(none.areaInsufficient);
  EXPECT_EQ(none.areasWithMeasures.n_rows, 15u);

  const MeasurePlacement needsArea = placeOnHousing({{3, 0, 10}}, {3}, {});
  EXPECT_TRUE(needsArea.areaInsufficient);
  EXPECT_EQ(needsArea.areasWithMeasures.n_rows, 15u);
}

TEST(MeasurePlacement, EachRowCountsOnceHoweverManyItemsNameIt) {
  // Rows 1 and 3 are both lawns: one ticked item matches both.
  const arma::mat site = areaMatrix({{100, 6, 1}, {50, 0, 1}, {200, 6, 1}});
  const std::vector<std::string> names = test::names(site);
  const MeasurePlacement one = place(
      site, measuresWith({{3, 0, 250}}), ticks({3}), {kLawn}, names, 50);
  EXPECT_EQ(one.availableArea, 300.0f);
  EXPECT_EQ(one.matchedSurfaces.n_rows, 2u);
  EXPECT_FALSE(one.areaInsufficient);
  // Both items ticked: still 300, not 600, so 450 does not fit.
  const MeasurePlacement both =
      place(site, measuresWith({{3, 0, 450}}), ticks({3}),
                    {kLawn, kLawn}, names, 50);
  EXPECT_EQ(both.availableArea, 300.0f);
  EXPECT_EQ(both.matchedSurfaces.n_rows, 2u);
  EXPECT_TRUE(both.areaInsufficient);
  EXPECT_TRUE(arma::approx_equal(both.areasWithMeasures, site, "absdiff", 0));
}

TEST(MeasurePlacement, SurfacesRunningOutMeansTheMeasuresDoNotFit) {
  // In single precision the needed 16777218 equals the available area, but
  // the rows hold 16777217.2 m² and run out before the second measure is
  // placed in full.
  const arma::mat site =
      areaMatrix({{1, 1, 1}, {0.2, 2, 1}, {16777216, 3, 1}});
  const MeasurePlacement p = place(
      site, measuresWith({{3, 0, 3}, {5, 0, 16777215}}), ticks({3, 5}),
      {kPaved, kSurfaceCategoryNames[2], kUnpaved}, test::names(site), 0);
  EXPECT_EQ(p.neededArea, p.availableArea);
  EXPECT_TRUE(p.areaInsufficient);
  EXPECT_TRUE(arma::approx_equal(p.areasWithMeasures, site, "absdiff", 0));
  // The half-placed measure rows go with them.
  EXPECT_EQ(p.measureRows.n_rows, 0u);
  EXPECT_EQ(p.measureRows.n_cols, 6u);
}

// Measures of 1.1 and 12.3 m² on a first surface of 5.05 m²: the second
// measure is split there, and its pieces, each rounded to single precision,
// add up to a little more than the needed area when the measures are used
// up. Placement ends there with every measure placed; the piece placed
// whole on the gravel carries the volume.
TEST(MeasurePlacement, PiecesWithDecimalsEndWithTheMeasures) {
  const arma::mat site = areaMatrix({{5.05, 1, 0}, {99.95, 4, 0}});
  const MeasurePlacement p = place(
      site, measuresWith({{3, 0, 1.1}, {5, 0, 12.3}, {5, 1, 2}}), ticks({3, 5}),
      {kPaved, kGravel}, test::names(site), 0, RoofRows::EveryRoofRow);
  EXPECT_FALSE(p.areaInsufficient);
  const arma::mat& m = p.areasWithMeasures;
  ASSERT_EQ(m.n_rows, 18u);
  EXPECT_EQ(m(0, kAreaCol), 0);
  // The piece on the paved road is 12.3 m² less the rest it leaves (8.35
  // in single precision), itself rounded to single precision; the gravel
  // takes what that piece leaves of 12.3 m².
  const double piece = static_cast<float>(12.3 - 8.35f);
  EXPECT_EQ(m(1, kAreaCol), 99.95 - (12.3 - piece));
  EXPECT_EQ(m(15, kAreaCol), 1.1);
  EXPECT_EQ(m(16, kAreaCol), piece);
  EXPECT_EQ(m(17, kAreaCol), 12.3 - piece);
  EXPECT_EQ(m(16, kVolumeCol), 0);
  EXPECT_EQ(m(17, kVolumeCol), 2);
}

// Near an exact fit the rounding of the pieces decides whether the last one
// fits. Either way nothing is read beyond the lists, and the measures are
// placed whole, moving area from the surfaces to themselves, or not at all.
TEST(MeasurePlacement, NearAnExactFitMeasuresArePlacedWholeOrNotAtAll) {
  for (double second : {8.3, 8.349999, 8.35, 8.350001, 8.3500005, 8.4}) {
    SCOPED_TRACE(second);
    const arma::mat site = areaMatrix({{5.05, 1, 0}, {second, 4, 0}});
    const MeasurePlacement p =
        place(site, measuresWith({{3, 0, 1.1}, {5, 0, 12.3}}), ticks({3, 5}),
              {kPaved, kGravel}, test::names(site), 0);
    if (p.areaInsufficient) {
      EXPECT_TRUE(arma::approx_equal(p.areasWithMeasures, site, "absdiff", 0));
      EXPECT_EQ(p.measureRows.n_rows, 0u);
      continue;
    }
    const arma::mat& m = p.areasWithMeasures;
    ASSERT_GT(m.n_rows, 15u);
    EXPECT_NEAR(arma::accu(m.col(kAreaCol).rows(15, m.n_rows - 1)), 13.4, 1e-5);
    EXPECT_NEAR(arma::accu(m.col(kAreaCol)), 5.05 + second, 1e-5);
  }
  // 13.35 m² do not hold 13.4.
  const arma::mat small = areaMatrix({{5.05, 1, 0}, {8.3, 4, 0}});
  EXPECT_TRUE(place(small, measuresWith({{3, 0, 1.1}, {5, 0, 12.3}}),
                    ticks({3, 5}), {kPaved, kGravel}, test::names(small), 0)
                  .areaInsufficient);
}

TEST(MeasurePlacement, TablesOfAnotherShapeAreRefused) {
  const arma::mat site = housingSite();
  const arma::mat measures = measuresWith({{3, 0, 300}, {4, 0, 100}});
  const std::vector<std::string> names = test::names(site);
  struct Case {
    const char* name;
    arma::mat areas;
    arma::mat measures;
  };
  const Case cases[] = {
      // Without row 17 the intensive green roof cannot be read.
      {"measure table without row 17", site, measures.rows(0, 16)},
      {"measure table without row 4", site, measures.rows(0, 3)},
      {"measure table without its KMZI factors", site, measures.cols(0, 4)},
      {"empty measure table", site, arma::mat()},
      {"area matrix without its volume column", site.cols(0, 6), measures},
      {"empty area matrix", arma::mat(), measures},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(placeMeasures(c.areas, c.measures, ticks({3, 4}), {kPaved},
                               names, 1800, RoofRows::EveryRoofRow,
                               PiecewiseStart::FirstPassAlways)
                     .has_value());
  }
}

TEST(MeasurePlacement, StaleOrEmptyTextsMatchNothing) {
  const arma::mat site = housingSite();
  const MeasurePlacement p = place(
      site, measuresWith({{3, 0, 10}}), ticks({3}), {"", "Neexistuje"},
      test::names(site), roofArea(site));
  EXPECT_EQ(p.matchedSurfaces.n_rows, 0u);
  EXPECT_TRUE(p.areaInsufficient);
}

TEST(MeasurePlacement, SurfaceWithoutSlopeGivesNoCoefficient) {
  // A lawn with no area and no slope class can be ticked; a volume-only
  // measure placed there must not take its volume as runoff coefficient.
  const arma::mat site = areaMatrix({{0, 6, -1}, {100, 0, 1}});
  const MeasurePlacement p =
      place(site, measuresWith({{11, 1, 40}}), ticks({11}), {kLawn},
                    test::names(site), 100);
  expectAppended(p.areasWithMeasures, 15, {{0, -1, 0, 1.4, 40}});
}

// A needed area of 0 on a first surface of -50 m² goes piecewise. Tested
// first, 0 placed already meets it; placed first, the first piece takes
// the -50 m² and the next surface the 50 m² that this leaves.
TEST(MeasurePlacement, PiecewiseStartOfEachWindow) {
  const arma::mat site = areaMatrix({{-50, 1, 0}, {150, 4, 0}});
  const std::vector<std::string> surfaces = {kPaved, kGravel};
  const auto placeTank = [&](PiecewiseStart start) {
    return place(site, measuresWith({}), ticks({2}), surfaces,
                 test::names(site), 0, RoofRows::UntilPlaced, start);
  };
  const MeasurePlacement tested = placeTank(PiecewiseStart::TestFirst);
  EXPECT_FALSE(tested.areaInsufficient);
  EXPECT_EQ(tested.areasWithMeasures.n_rows, 15u);
  EXPECT_EQ(tested.areasWithMeasures(0, kAreaCol), -50);

  const MeasurePlacement placed = placeTank(PiecewiseStart::FirstPassAlways);
  EXPECT_FALSE(placed.areaInsufficient);
  EXPECT_EQ(placed.areasWithMeasures(0, kAreaCol), 0);
  EXPECT_EQ(placed.areasWithMeasures(1, kAreaCol), 100);
  expectAppended(placed.areasWithMeasures, 15,
                 {{-50, 0, 0, 1.4, 0}, {50, 0, 0, 1.4, 0}});
}

TEST(GreenRoofs, PlacedOnTheRoofRows) {
  struct Case {
    const char* name;
    std::vector<test::AreaRow> rows;
    double extensive, intensive;
    std::vector<double> keeps;  // roof rows afterwards, in row order
    std::vector<Row> appended;
  };
  const Case cases[] = {
      {"one roof row",
       {{1800, 0, 1}},
       300, 150,
       {1350},
       {{300, 1, 0.6, 1.5, 0}, {150, 1, 0.4, 1.8, 0}}},
      {"two roof rows",
       {{200, 0, 0}, {50, 6, 1}, {1000, 0, 2}},
       300, 150,
       {0, 750},
       {{200, 0, 0.5, 1.5, 0}, {0, 0, 0.3, 1.8, 0},
        {100, 2, 0.7, 1.5, 0}, {150, 2, 0.5, 1.8, 0}}},
      {"only intensive",
       {{100, 0, 1}, {500, 0, 1}},
       0, 300,
       {0, 300},
       {{0, 1, 0.6, 1.5, 0}, {100, 1, 0.4, 1.8, 0},
        {0, 1, 0.6, 1.5, 0}, {200, 1, 0.4, 1.8, 0}}},
      {"only extensive",
       {{100, 0, 1}, {500, 0, 1}},
       300, 0,
       {0, 300},
       {{100, 1, 0.6, 1.5, 0}, {0, 1, 0.4, 1.8, 0},
        {200, 1, 0.6, 1.5, 0}, {0, 1, 0.4, 1.8, 0}}},
      {"roof rows after the green roofs stay",
       {{1000, 0, 1}, {700, 0, 1}},
       100, 0,
       {900, 700},
       {{100, 1, 0.6, 1.5, 0}, {0, 1, 0.4, 1.8, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const arma::mat site = areaMatrix(c.rows);
    const MeasurePlacement p = place(
        site, measuresWith({{4, 0, c.extensive}, {17, 0, c.intensive}}),
        ticks({4}), {}, test::names(site), roofArea(site));
    EXPECT_FALSE(p.roofsInsufficient);
    EXPECT_FALSE(p.areaInsufficient);
    EXPECT_EQ(p.neededRoofArea, c.extensive + c.intensive);
    EXPECT_EQ(p.measureRows.n_rows, 0u);  // green roofs need no surface
    size_t k = 0;
    for (size_t r = 0; r < c.rows.size(); ++r) {
      if (c.rows[r].category == 0) {
        EXPECT_EQ(p.areasWithMeasures(r, kAreaCol), c.keeps[k++]) << r;
      }
    }
    expectAppended(p.areasWithMeasures, 15, c.appended);
  }
}

// The second window gives every roof row its two green-roof rows, also
// where nothing is taken from it.
TEST(GreenRoofs, EveryRoofRowGetsItsRowsWhenTheWindowAsks) {
  struct Case {
    const char* name;
    std::vector<int> items;
    double extensive, intensive;
    std::vector<double> keeps;  // roof rows afterwards
    std::vector<Row> appended;
  };
  // Roof rows 1 (600 m²), 8 (400 m²) and 9 (300 m²), all on "1 - 5 %".
  std::vector<test::AreaRow> rows(9, {0, -1, -1});
  rows[0] = {600, 0, 1};
  rows[1] = {1000, 6, 1};
  rows[7] = {400, 0, 1};
  rows[8] = {300, 0, 1};
  const arma::mat site = areaMatrix(rows);
  const Case cases[] = {
      {"extensive 500, intensive 300",
       {4},
       500, 300,
       {0, 200, 300},
       {{500, 1, 0.6, 1.5, 0}, {100, 1, 0.4, 1.8, 0},
        {0, 1, 0.6, 1.5, 0}, {200, 1, 0.4, 1.8, 0},
        {0, 1, 0.6, 1.5, 0}, {0, 1, 0.4, 1.8, 0}}},
      {"green roofs not ticked",
       {},
       500, 300,
       {600, 400, 300},
       {{0, 1, 0.6, 1.5, 0}, {0, 1, 0.4, 1.8, 0},
        {0, 1, 0.6, 1.5, 0}, {0, 1, 0.4, 1.8, 0},
        {0, 1, 0.6, 1.5, 0}, {0, 1, 0.4, 1.8, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<bool> ticked(kMeasureCount, false);
    for (int item : c.items) ticked[item] = true;
    const MeasurePlacement p =
        place(site, measuresWith({{4, 0, c.extensive}, {17, 0, c.intensive}}),
              ticked, {}, test::names(site), roofArea(site),
              RoofRows::EveryRoofRow);
    EXPECT_FALSE(p.roofsInsufficient);
    EXPECT_EQ(p.areasWithMeasures(0, kAreaCol), c.keeps[0]);
    EXPECT_EQ(p.areasWithMeasures(7, kAreaCol), c.keeps[1]);
    EXPECT_EQ(p.areasWithMeasures(8, kAreaCol), c.keeps[2]);
    EXPECT_EQ(p.areasWithMeasures(1, kAreaCol), 1000);
    expectAppended(p.areasWithMeasures, 15, c.appended);
  }
  // Too much green roof: no roof row changes, none gets rows.
  const MeasurePlacement tooMuch =
      place(site, measuresWith({{4, 0, 1000}, {17, 0, 301}}), ticks({4}), {},
            test::names(site), roofArea(site), RoofRows::EveryRoofRow);
  EXPECT_TRUE(tooMuch.roofsInsufficient);
  EXPECT_EQ(tooMuch.areasWithMeasures.n_rows, 15u);
}

TEST(GreenRoofs, MoreThanTheRoofAreaPlacesNone) {
  const MeasurePlacement p =
      placeOnHousing({{4, 0, 1500}, {17, 0, 500}}, {4}, {});
  EXPECT_TRUE(p.roofsInsufficient);
  EXPECT_FALSE(p.areaInsufficient);
  EXPECT_EQ(p.areasWithMeasures.n_rows, 15u);
}

TEST(GreenRoofs, UntickedGreenRoofsPlaceNothing) {
  const MeasurePlacement p = placeOnHousing({{4, 0, 300}}, {}, {});
  EXPECT_EQ(p.neededRoofArea, 0.0f);
  EXPECT_EQ(p.areasWithMeasures.n_rows, 15u);
}

TEST(GreenRoofs, BothWarningsInOneRun) {
  const MeasurePlacement p = placeOnHousing(
      {{4, 0, 5000}, {3, 0, 10}}, {3, 4}, {});
  EXPECT_TRUE(p.areaInsufficient);
  EXPECT_TRUE(p.roofsInsufficient);
}

TEST(MeasurePlacement, MeasuresAndGreenRoofsTogether) {
  const MeasurePlacement p = placeOnHousing(
      {{3, 0, 300}, {5, 0, 500}, {4, 0, 300}, {17, 0, 150}}, {3, 4, 5},
      {kPaved});
  EXPECT_EQ(p.areasWithMeasures(0, kAreaCol), 1350);
  EXPECT_EQ(p.areasWithMeasures(1, kAreaCol), 1900);
  expectAppended(p.areasWithMeasures, 15,
                 {{300, 1, 0.05, 2.8, 0},
                  {500, 1, 0.05, 2.3, 0},
                  {300, 1, 0.6, 1.5, 0},
                  {150, 1, 0.4, 1.8, 0}});
}

TEST(MeasurePlacement, ListsLongerOrShorterThanTheTablesAreBounded) {
  const arma::mat site = housingSite();
  std::vector<bool> many(40, true);
  const MeasurePlacement p =
      place(site, test::firstMeasureTable(), many, {kPaved, kLawn},
                    {"", kPaved}, roofArea(site));
  EXPECT_EQ(p.matchedSurfaces.n_rows, 1u);
  EXPECT_EQ(p.measureRows.n_rows, 19u);  // 20 table rows less green roofs
}

TEST(MeasurePlacement, NegativeSizesAreTakenAsTheyAre) {
  const MeasurePlacement p =
      placeOnHousing({{3, 0, -100}}, {3}, {kPaved});
  EXPECT_FALSE(p.areaInsufficient);
  EXPECT_EQ(p.areasWithMeasures(1, kAreaCol), 2800);
  expectAppended(p.areasWithMeasures, 15, {{-100, 1, 0.05, 2.8, 0}});
}

}  // namespace
}  // namespace slq
