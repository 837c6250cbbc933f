#pragma once
// Sites shared by the dimensioning model tests.

#include <armadillo>
#include <array>
#include <string>
#include <vector>

#include "dimensioning/model/DimensioningKernels.h"
#include "dimensioning/model/MeasurePlacement.h"
#include "dimensioning/model/ReferenceTables.h"
#include "dimensioning/model/WindowRules.h"

namespace slq::test {

// Fifteen area rows: the given rows first, the rest without anything.
struct AreaRow {
  double area;
  int category;
  int slope;
};

inline arma::mat areaMatrix(const std::vector<AreaRow>& given) {
  std::vector<double> areas(kAreaRowCount, 0.0);
  std::vector<int> categories(kAreaRowCount, -1);
  std::vector<int> slopes(kAreaRowCount, -1);
  for (size_t i = 0; i < given.size() && i < areas.size(); ++i) {
    areas[i] = given[i].area;
    categories[i] = given[i].category;
    slopes[i] = given[i].slope;
  }
  return buildAreaMatrix(areas, categories, slopes, runoffCoefficientTable(),
                         greenFactorTable());
}

// "Bytové domy", 10000 m² split by its key over the preset categories, all
// on "1 - 5 %".
inline arma::mat housingSite() {
  return areaMatrix({{1800, 0, 1},
                     {2700, 1, 1},
                     {400, 9, 1},
                     {1900, 8, 1},
                     {2900, 6, 1},
                     {0, 10, 1},
                     {300, 3, 1}});
}

constexpr double kBrno = 16.5;

// The measure table of the dimensioning window.
inline arma::mat firstMeasureTable() {
  return measureTable(dimenzRules().retentionRowFactor);
}

// A measure table with the given sizes (row, column, value).
struct Size {
  int row;
  int column;
  double value;
};
inline arma::mat measuresWith(const std::vector<Size>& sizes) {
  arma::mat m = firstMeasureTable();
  for (const Size& s : sizes) m(s.row, s.column) = s.value;
  return m;
}

inline std::vector<bool> ticks(std::initializer_list<int> items) {
  std::vector<bool> t(kMeasureCount, false);
  for (int i : items) t[i] = true;
  return t;
}

inline std::vector<std::string> names(const arma::mat& areas) {
  const auto a = replaceableSurfaceNames(areas, kSurfaceCategoryNames);
  return std::vector<std::string>(a.begin(), a.end());
}

}  // namespace slq::test
