#include <gtest/gtest.h>

#include <cmath>

#include "DimensioningTestSites.h"
#include "common/model/NumberText.h"
#include "dimensioning/model/DimensioningKernels.h"
#include "dimensioning/model/MeasurePlacement.h"
#include "dimensioning/model/StorageCapture.h"

namespace slq {
namespace {

using test::areaMatrix;
using test::kBrno;
using test::measuresWith;
using test::Size;

RowFlags enabledRows(std::initializer_list<int> rows) {
  RowFlags flags{};
  for (int r : rows) flags[r] = true;
  return flags;
}

// ---- Storage volume and KMZI bonus ----------------------------------------

TEST(StorageVolume, SumsTheEnabledPositiveVolumes) {
  struct Case {
    const char* name;
    std::vector<Size> sizes;
    RowFlags enabled;
    float storage;
  };
  const Case cases[] = {
      {"nothing ticked", {}, {}, 0},
      {"gallery 30 and storage tank 20",
       {{8, 1, 30}, {11, 1, 20}}, enabledRows({8, 11}), 50},
      {"underground tank 100", {{2, 1, 100}}, enabledRows({2}), 100},
      {"dry basin and pond 100 each",
       {{0, 1, 100}, {12, 1, 100}}, enabledRows({0, 12}), 200},
      {"negative volume left out", {{7, 1, -50}}, enabledRows({7}), 0},
      {"disabled field left out", {{0, 1, 200}}, enabledRows({}), 0},
      {"areas are not volumes", {{0, 0, 500}, {3, 0, 80}},
       enabledRows({0, 3}), 0},
      {"all eight",
       {{0, 1, 1}, {1, 1, 2}, {2, 1, 3}, {7, 1, 4}, {8, 1, 5}, {9, 1, 6},
        {11, 1, 7}, {12, 1, 8}},
       enabledRows({0, 1, 2, 7, 8, 9, 11, 12}), 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(storageVolume(measuresWith(c.sizes), c.enabled), c.storage);
  }
}

TEST(StorageVolume, SingleSumAfterEveryMeasure) {
  const arma::mat m = measuresWith({{0, 1, 16777216}, {1, 1, 1}, {2, 1, 1}});
  EXPECT_EQ(storageVolume(m, enabledRows({0, 1, 2})), 16777216.0f);
}

TEST(KmziBonus, AddsWeightedRetentionVolumes) {
  struct Case {
    const char* name;
    std::vector<Size> sizes;
    RowFlags enabled;
    double total;
    float kmzi;
    float expected;
  };
  const float twice = toSingle(toSingle(0.5f + 100 * 1.4 / 20000) +
                               100 * 1.4 / 20000);
  const Case cases[] = {
      {"none ticked", {}, {}, 10000, 0.5f, 0.5f},
      {"retention basin 100 m3", {{1, 1, 100}}, enabledRows({1}), 10000,
       0.5f, toSingle(0.5 + 0.014)},
      {"dry basin and pond", {{0, 1, 100}, {12, 1, 100}},
       enabledRows({0, 12}), 20000, 0.5f, twice},
      {"not bonus measures", {{8, 1, 30}, {11, 1, 20}, {2, 1, 100}},
       enabledRows({2, 8, 11}), 10000, 0.5f, 0.5f},
      {"negative volume lowers", {{7, 1, -50}}, enabledRows({7}), 1000,
       0.5f, toSingle(0.5 - 50 * 1.4 / 1000)},
      {"ticked with volume 0", {}, enabledRows({0, 1, 7, 12}), 1000, 0.5f,
       0.5f},
      {"disabled field", {{1, 1, 100}}, enabledRows({}), 10000, 0.5f, 0.5f},
      {"total area 0 adds nothing", {{1, 1, 100}}, enabledRows({1}), 0,
       0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(kmziBonus(c.kmzi, measuresWith(c.sizes), c.enabled, c.total),
              c.expected);
  }
  EXPECT_EQ(formatFixed(kmziBonus(0.5f, measuresWith({{1, 1, 100}}),
                                  enabledRows({1}), 10000),
                        3),
            "0.514");
}

TEST(SubtractStorage, SecondWindowRows) {
  const std::vector<int> rows = {0, 1, 2, 7, 8, 9, 12};
  const arma::mat m = measuresWith({{0, 1, 100}, {11, 1, 500}});
  EXPECT_EQ(subtractStorage(300, m, enabledRows({0, 11}), rows), 200.0f);
  EXPECT_EQ(subtractStorage(300, measuresWith({{0, 1, 400}}),
                            enabledRows({0}), rows),
            0.0f);
  EXPECT_EQ(subtractStorage(300, m, enabledRows({}), rows), 300.0f);
  EXPECT_EQ(subtractStorage(300, m, enabledRows({0}), {-1, 0, 99}), 200.0f);
}

// ---- Storage capture -------------------------------------------------------

// The capture with the area lowered 1 m² at a time.
arma::mat steppedCapture(arma::mat m, float storage, double rainfall) {
  const arma::uword n = m.n_rows;
  for (arma::uword pass = 0; pass < n; ++pass)
    for (arma::uword j = 1; j < n; ++j)
      if (m(j, kRunoffCoefficientCol) > m(j - 1, kRunoffCoefficientCol))
        m.swap_rows(j, j - 1);
  for (arma::uword i = 0; i < n && storage > 0.01; ++i) {
    const double coefficient = m(i, kRunoffCoefficientCol);
    const float whole = rowRunoffVolume(m(i, kAreaCol), coefficient, rainfall);
    if (storage >= whole) {
      storage = toSingle(storage - whole);
      m(i, kAreaCol) = 0;
      continue;
    }
    const float original = toSingle(m(i, kAreaCol));
    double area = m(i, kAreaCol);
    float reduced;
    do {
      area = area - 1;
      reduced = rowRunoffVolume(area, coefficient, rainfall);
    } while (!(reduced < storage));
    storage = toSingle(storage - reduced);
    m(i, kAreaCol) = original - area;
  }
  return m;
}

arma::mat housingWithMeasures() {
  // Measures 4 (300 m²) and 6 (500 m²) on row 2 of the housing site.
  const arma::mat site = test::housingSite();
  const MeasurePlacement p = placeMeasures(
      site, measuresWith({{3, 0, 300}, {5, 0, 500}, {1, 1, 30}}),
      test::ticks({1, 3, 5}), {kSurfaceCategoryNames[1]}, test::names(site),
      roofArea(site));
  return p.areasWithMeasures;
}

TEST(StorageCapture, WorkedExample) {
  const arma::mat m = housingWithMeasures();
  ASSERT_EQ(m.n_rows, 18u);
  const arma::mat captured = captureInStorage(m, 30, kBrno);
  // Roofs first (0.95, 28.215 m³) taken whole, then 135 m² of the paved
  // roads (0.8), which keep 1765 m².
  EXPECT_EQ(captured(0, kRunoffCoefficientCol), 0.95);
  EXPECT_EQ(captured(0, kAreaCol), 0);
  EXPECT_EQ(captured(1, kRunoffCoefficientCol), 0.8);
  EXPECT_EQ(captured(1, kAreaCol), 1765);
  EXPECT_EQ(formatFixed(runoffVolume(captured, kBrno), 1), "35.2");
  EXPECT_TRUE(arma::approx_equal(captured, steppedCapture(m, 30, kBrno),
                                 "absdiff", 0));
}

TEST(StorageCapture, OrdersByCoefficientKeepingEqualOnesInOrder) {
  arma::mat m(5, kAreaColumnCount, arma::fill::zeros);
  const double coefficients[5] = {0.1, 0.95, 0.1, 0, 0.95};
  for (arma::uword r = 0; r < 5; ++r) {
    m(r, kAreaCol) = 100 + r;  // tells the rows apart
    m(r, kRunoffCoefficientCol) = coefficients[r];
  }
  const arma::mat sorted = captureInStorage(m, 0, kBrno);  // no storage
  const double order[5] = {101, 104, 100, 102, 103};
  for (arma::uword r = 0; r < 5; ++r) EXPECT_EQ(sorted(r, kAreaCol), order[r]);
}

TEST(StorageCapture, RowsWithoutRunoffAreTakenWhole) {
  // Water areas (coefficient 0) come last and, having no runoff, are taken
  // whole while storage is left.
  const arma::mat m = areaMatrix({{500, 10, 1}, {10, 0, 1}});
  const arma::mat captured = captureInStorage(m, 50, kBrno);
  EXPECT_EQ(captured(0, kAreaCol), 0);  // the roof row
  EXPECT_EQ(captured(1, kAreaCol), 0);  // the water row
}

TEST(StorageCapture, StorageOfAHundredthOrLessTakesNothing) {
  const arma::mat m = areaMatrix({{100, 0, 1}});
  EXPECT_EQ(captureInStorage(m, 0.01f, kBrno)(0, kAreaCol), 100);
  EXPECT_EQ(captureInStorage(m, 0.0f, kBrno)(0, kAreaCol), 100);
}

// The direct lowering agrees with the 1 m² steps on every case.
TEST(StorageCapture, SameAsTheSteppedLowering) {
  const std::vector<std::vector<test::AreaRow>> sites = {
      {{1800, 0, 1}, {1900, 1, 1}, {400, 9, 1}, {2900, 6, 1}},
      {{1900.5, 1, 2}, {0.3, 0, 0}, {12.75, 3, 1}, {77.125, 4, 0}},
      {{5000, 11, 0}, {0.9, 11, 1}, {3, 0, 2}},
      {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 5, 2}, {0, 0, 1}},
      {{-50, 0, 1}, {250, 1, 1}, {60.5, 8, 2}},
      {{4321.75, 0, 1}},
  };
  const float storages[] = {0.005f, 0.011f, 0.5f, 1.785f, 3.3f, 28.215f,
                            30,     75,     200,  1e6f};
  const double rainfalls[] = {16.5, 20.6, 0.5, 178.8, 1000};
  int cases = 0;
  for (const auto& rows : sites)
    for (float storage : storages)
      for (double rainfall : rainfalls) {
        SCOPED_TRACE(testing::Message() << "site " << rows.front().area
                                        << " storage " << storage
                                        << " rainfall " << rainfall);
        const arma::mat m = areaMatrix(rows);
        EXPECT_TRUE(arma::approx_equal(captureInStorage(m, storage, rainfall),
                                       steppedCapture(m, storage, rainfall),
                                       "absdiff", 0));
        ++cases;
      }
  EXPECT_EQ(cases, 300);
}

TEST(StorageCapture, HugeAreaEndsWithTheSteppedResult) {
  // 1e12 m² of roofs and 10 m³ of storage: lowering 1 m² at a time would
  // take about 1e12 steps. The row keeps the area whose runoff does not fit.
  const double rainfall = kBrno;
  const arma::mat m = areaMatrix({{1e12, 0, 1}});
  const arma::mat captured = captureInStorage(m, 10, rainfall);
  const double kept = captured(0, kAreaCol);
  ASSERT_TRUE(std::isfinite(kept));
  const double lowered = static_cast<double>(toSingle(1e12)) - kept;
  EXPECT_EQ(lowered, std::floor(lowered));
  EXPECT_LT(rowRunoffVolume(lowered, 0.95, rainfall), 10.0f);
  EXPECT_GE(rowRunoffVolume(lowered + 1, 0.95, rainfall), 10.0f);
  EXPECT_EQ(lowered, 637);  // 637 x 0.95 x 0.0165 = 9.985 m³
}

TEST(StorageCapture, BeyondExactWholeNumbersStillEnds) {
  const arma::mat m = areaMatrix({{1e20, 0, 1}, {1e300, 1, 1}});
  const arma::mat captured = captureInStorage(m, 1e6f, kBrno);
  EXPECT_TRUE(captured.is_finite());
}

TEST(StorageCapture, NegativeAreaUnderNegativeRainfallStaysWhole) {
  // Its runoff grows as its area is lowered, so the steps would never end.
  const arma::mat m = areaMatrix({{-1000, 0, 1}, {100, 1, 1}});
  const arma::mat captured = captureInStorage(m, 1, -16.5);
  EXPECT_EQ(captured(0, kAreaCol), -1000);
  // The next row has no runoff under negative rainfall: taken whole.
  EXPECT_EQ(captured(1, kAreaCol), 0);
}

}  // namespace
}  // namespace slq
