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

// The capture of an area matrix, which is never refused.
arma::mat capture(const arma::mat& areas, float storage, double rainfall) {
  const std::optional<arma::mat> captured =
      captureInStorage(areas, storage, rainfall);
  EXPECT_TRUE(captured.has_value());
  return captured.value_or(arma::mat());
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
    EXPECT_EQ(storageVolume(measuresWith(c.sizes), c.enabled,
                            dimenzRules().storageRows),
              c.storage);
  }
}

TEST(StorageVolume, SingleSumAfterEveryMeasure) {
  const arma::mat m = measuresWith({{0, 1, 16777216}, {1, 1, 1}, {2, 1, 1}});
  EXPECT_EQ(storageVolume(m, enabledRows({0, 1, 2}), {0, 1, 2}),
            16777216.0f);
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
  const Case cases[] = {
      {"none ticked", {}, {}, 10000, 0.5f, 0.5f},
      // 0.5 + 100 x 1.4 / 10000
      {"retention basin 100 m3", {{1, 1, 100}}, enabledRows({1}), 10000,
       0.5f, 0.514f},
      // 0.5 + 0.007 + 0.007, rounded after each term: one step above 0.514.
      {"dry basin and pond", {{0, 1, 100}, {12, 1, 100}},
       enabledRows({0, 12}), 20000, 0.5f, 0.514000058f},
      {"not bonus measures", {{8, 1, 30}, {11, 1, 20}, {2, 1, 100}},
       enabledRows({2, 8, 11}), 10000, 0.5f, 0.5f},
      {"negative volume lowers", {{7, 1, -50}}, enabledRows({7}), 1000,
       0.5f, 0.43f},
      {"ticked with volume 0", {}, enabledRows({0, 1, 7, 12}), 1000, 0.5f,
       0.5f},
      {"disabled field", {{1, 1, 100}}, enabledRows({}), 10000, 0.5f, 0.5f},
      {"total area 0 adds nothing", {{1, 1, 100}}, enabledRows({1}), 0,
       0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(kmziBonus(c.kmzi, measuresWith(c.sizes), c.enabled, c.total,
                        dimenzRules().bonusRows),
              c.expected);
  }
  EXPECT_EQ(formatFixed(kmziBonus(0.5f, measuresWith({{1, 1, 100}}),
                                  enabledRows({1}), 10000,
                                  dimenzRules().bonusRows),
                        3),
            "0.514");
}

TEST(KmziBonus, NoBonusRowsNoBonus) {
  const arma::mat m = measuresWith({{1, 1, 100}});
  EXPECT_EQ(kmziBonus(0.5f, m, enabledRows({1}), 10000,
                      dimenzovaniRules().bonusRows),
            0.5f);
  // Rows outside the table, or a table without the retention row, add
  // nothing and read nothing.
  EXPECT_EQ(kmziBonus(0.5f, m, enabledRows({1}), 10000, {-1, 20, 99}), 0.5f);
  EXPECT_EQ(kmziBonus(0.5f, m.rows(0, 18), enabledRows({1}), 10000, {1}),
            0.5f);
}

TEST(StorageVolume, RowsOutsideTheTableAreLeftOut) {
  const arma::mat m = measuresWith({{1, 1, 100}});
  EXPECT_EQ(storageVolume(m, enabledRows({1}), {-1, 1, 20, 99}), 100.0f);
  EXPECT_EQ(storageVolume(m.rows(0, 0), enabledRows({1}), {1}), 0.0f);
  EXPECT_EQ(storageVolume(m.cols(0, 0), enabledRows({1}), {1}), 0.0f);
  // The second window's storage leaves measure 12 out.
  const arma::mat tank = measuresWith({{11, 1, 20}, {12, 1, 5}});
  EXPECT_EQ(storageVolume(tank, enabledRows({11, 12}),
                          dimenzRules().storageRows),
            25.0f);
  EXPECT_EQ(storageVolume(tank, enabledRows({11, 12}),
                          dimenzovaniRules().storageRows),
            5.0f);
}

TEST(SubtractStorage, SecondWindowRows) {
  const std::vector<int>& rows = dimenzovaniRules().storageRows;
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
  const std::optional<MeasurePlacement> p = placeMeasures(
      site, measuresWith({{3, 0, 300}, {5, 0, 500}, {1, 1, 30}}),
      test::ticks({1, 3, 5}), {kSurfaceCategoryNames[1]}, test::names(site),
      roofArea(site), RoofRows::UntilPlaced, PiecewiseStart::TestFirst);
  return p->areasWithMeasures;
}

TEST(StorageCapture, WorkedExample) {
  const arma::mat m = housingWithMeasures();
  ASSERT_EQ(m.n_rows, 18u);
  const arma::mat captured = capture(m, 30, kBrno);
  // Roofs first (0.95, 28.215 m³) taken whole, then 135 m² of the paved
  // roads (0.8), which keep 1765 m².
  EXPECT_EQ(captured(0, kRunoffCoefficientCol), 0.95);
  EXPECT_EQ(captured(0, kAreaCol), 0);
  EXPECT_EQ(captured(1, kRunoffCoefficientCol), 0.8);
  EXPECT_EQ(captured(1, kAreaCol), 1765);
  EXPECT_EQ(formatFixed(runoffVolume(captured, kBrno), 1), "35.2");
}

// A row the storage cannot take whole keeps the square metres it was
// lowered by: the first whole-metre lowering whose runoff fits.
TEST(StorageCapture, PartlyTakenRowsKeepWhatWasLowered) {
  struct Case {
    const char* name;
    std::vector<test::AreaRow> rows;
    float storage;
    double rainfall;
    std::vector<double> areas;  // afterwards, in the capture's order
  };
  const Case cases[] = {
      // 0.95 x 0.0165 = 0.015675 m³ per m²: 637 m² give 9.985 m³, below
      // 10; 1800 - 637 = 1163 m² stay.
      {"roofs, 10 m³", {{1800, 0, 1}}, 10, kBrno, {1163}},
      // 0.1 x 0.0165 per m²: 606 m² give 0.9999 m³.
      {"lawn, 1 m³", {{1000, 6, 1}}, 1, kBrno, {394}},
      // The roofs (4.7025 m³) go whole; 0.2975 m³ are left for the paved
      // roads at 0.9: 19.5 m² give 0.289575 m³; the rest, below 0.01 m³,
      // leaves the water area alone.
      {"roofs, roads and water, 5 m³",
       {{120.5, 1, 2}, {300, 0, 0}, {50, 10, 1}},
       5,
       kBrno,
       {0, 101, 50}},
      // Seč: 19.57 m³ of roofs, then 26 m² of roads (0.42848 m³).
      {"roofs and roads at Seč, 20 m³",
       {{1000, 1, 1}, {1000, 0, 1}},
       20,
       20.6,
       {0, 974}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const arma::mat captured =
        capture(areaMatrix(c.rows), c.storage, c.rainfall);
    for (size_t r = 0; r < c.areas.size(); ++r)
      EXPECT_EQ(captured(r, kAreaCol), c.areas[r]) << "row " << r;
  }
}

TEST(StorageCapture, OnlyAnAreaMatrixIsCaptured) {
  const arma::mat m = areaMatrix({{1800, 0, 1}});
  EXPECT_FALSE(captureInStorage(m.cols(0, 6), 10, kBrno).has_value());
  EXPECT_FALSE(captureInStorage(arma::mat(), 10, kBrno).has_value());
  EXPECT_TRUE(captureInStorage(arma::mat(0, 8), 10, kBrno).has_value());
}

TEST(StorageCapture, OrdersByCoefficientKeepingEqualOnesInOrder) {
  arma::mat m(5, kAreaColumnCount, arma::fill::zeros);
  const double coefficients[5] = {0.1, 0.95, 0.1, 0, 0.95};
  for (arma::uword r = 0; r < 5; ++r) {
    m(r, kAreaCol) = 100 + r;  // tells the rows apart
    m(r, kRunoffCoefficientCol) = coefficients[r];
  }
  const arma::mat sorted = capture(m, 0, kBrno);  // no storage
  const double order[5] = {101, 104, 100, 102, 103};
  for (arma::uword r = 0; r < 5; ++r) EXPECT_EQ(sorted(r, kAreaCol), order[r]);
}

TEST(StorageCapture, RowsWithoutRunoffAreTakenWhole) {
  // Water areas (coefficient 0) come last and, having no runoff, are taken
  // whole while storage is left.
  const arma::mat m = areaMatrix({{500, 10, 1}, {10, 0, 1}});
  const arma::mat captured = capture(m, 50, kBrno);
  EXPECT_EQ(captured(0, kAreaCol), 0);  // the roof row
  EXPECT_EQ(captured(1, kAreaCol), 0);  // the water row
}

TEST(StorageCapture, StorageOfAHundredthOrLessTakesNothing) {
  const arma::mat m = areaMatrix({{100, 0, 1}});
  EXPECT_EQ(capture(m, 0.01f, kBrno)(0, kAreaCol), 100);
  EXPECT_EQ(capture(m, 0.0f, kBrno)(0, kAreaCol), 100);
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
  int partlyTaken = 0;  // cases that lower a row, the path worth comparing
  for (const auto& rows : sites)
    for (float storage : storages)
      for (double rainfall : rainfalls) {
        SCOPED_TRACE(testing::Message() << "site " << rows.front().area
                                        << " storage " << storage
                                        << " rainfall " << rainfall);
        const arma::mat m = areaMatrix(rows);
        const arma::mat stepped = steppedCapture(m, storage, rainfall);
        EXPECT_TRUE(arma::approx_equal(capture(m, storage, rainfall),
                                       stepped, "absdiff", 0));
        const arma::mat sorted = capture(m, 0, rainfall);
        for (arma::uword r = 0; r < m.n_rows; ++r)
          if (stepped(r, kAreaCol) != 0 &&
              stepped(r, kAreaCol) != sorted(r, kAreaCol)) {
            ++partlyTaken;
            break;
          }
      }
  EXPECT_EQ(partlyTaken, 146);
}

TEST(StorageCapture, HugeAreaEndsWithTheSteppedResult) {
  // 1e12 m² of roofs and 10 m³ of storage: lowering 1 m² at a time would
  // take about 1e12 steps. The row keeps the area whose runoff does not fit.
  const double rainfall = kBrno;
  const arma::mat m = areaMatrix({{1e12, 0, 1}});
  const arma::mat captured = capture(m, 10, rainfall);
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
  const arma::mat captured = capture(m, 1e6f, kBrno);
  EXPECT_TRUE(captured.is_finite());
}

TEST(StorageCapture, NegativeAreaUnderNegativeRainfallStaysWhole) {
  // Its runoff grows as its area is lowered, so the steps would never end.
  const arma::mat m = areaMatrix({{-1000, 0, 1}, {100, 1, 1}});
  const arma::mat captured = capture(m, 1, -16.5);
  EXPECT_EQ(captured(0, kAreaCol), -1000);
  // The next row has no runoff under negative rainfall: taken whole.
  EXPECT_EQ(captured(1, kAreaCol), 0);
}

}  // namespace
}  // namespace slq
