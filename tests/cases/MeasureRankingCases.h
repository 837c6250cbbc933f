/*
 * Lists the measure-ranking cases as data: the user's picks in order, the expected rank groups,
 * and optional cell values written over the built-in preference matrix. matrixOf builds the matrix
 * a case needs, and chosenAfter turns its picks into one option per selection criterion. A test
 * feeds both to the ranking and compares the outcome with expectedOrder and expectedLabels from
 * RankingCases.h.
 */
#pragma once
// Cases of the measure ranking, run both on the model and through the
// measure-selection window's choices.

#include <armadillo>
#include <string>
#include <vector>

#include "cases/RankingCases.h"
#include "dimensioning/model/ReferenceTables.h"
#include "ranking/model/Ranking.h"
#include "selection/model/PreferenceMatrix.h"
#include "selection/model/SelectionCriteria.h"

namespace slq::test {

// A value that only a loaded preference-matrix file could bring.
struct MatrixEdit {
  // Numbered from 1, as measures are in catalogue order; matrixOf subtracts 1 to get the matrix
  // row.
  int measure;
  // Numbered from 0 and used as given, so {1, 24, 6} writes row 0, column 24.
  int column;
  // May lie outside the usual scale: the cases use 6, -1, -7, 0 and 20000.
  double value;
};

struct MeasureRankingCase {
  const char* name;
  std::vector<Pick> picks;  // in the order the user makes them
  // Items are listed in expected rank position, so the order inside a group matters; for example,
  // "every last option" expects 2, 17, 4, 14, 16 at 85 %.
  std::vector<RankGroup> expected;
  // Defaults to empty, so most cases run on the built-in matrix unchanged.
  std::vector<MatrixEdit> edits = {};
};

// clang-format off
inline const std::vector<MeasureRankingCase>& measureRankingCases() {
  // "Přehřívání" and "Bytové domy", however they were reached.
  const std::vector<RankGroup> overheatingAndApartmentBlocks = {
      {"100 %", {4, 5, 13, 14, 15, 16, 17}},
      {"90 %", {2}},
      {"70 %", {6, 7, 9}},
      {"60 %", {1, 3, 8, 12}},
      {"40 %", {10}},
      {"30 %", {11}}};
  // "Ano" under "Ekologická zátěz" and "Přehřívání".
  const std::vector<RankGroup> burdenAndOverheating = {
      {"100 %", {2, 4, 5, 14, 15, 16, 17}},
      {"60 %", {3, 12}},
      {"0 %", {1, 6, 7, 8, 9, 10, 11, 13}}};
  // A function-local static is built once, on the first call, from the two shared group vectors;
  // later calls return the same vector, so the reference stays valid for the whole run.
  static const std::vector<MeasureRankingCase> cases = {
      {"overheating alone",
       {{1, 0}},
       {{"100 %", {2, 4, 5, 13, 14, 15, 16, 17}},
        {"40 %", {1, 6, 7, 8, 9, 10}},
        {"20 %", {3, 11, 12}}}},
      {"overheating and apartment blocks",
       {{1, 0}, {2, 0}},
       overheatingAndApartmentBlocks},
      {"the same picked the other way round",
       {{2, 0}, {1, 0}},
       overheatingAndApartmentBlocks},
      {"thirds keep catalogue order",
       {{1, 0}, {2, 0}, {6, 0}},
       {{"100 %", {4, 5, 13, 14, 15, 16, 17}},
        {"93 %", {2}},
        {"80 %", {6, 7, 9}},
        {"73 %", {1, 3, 8, 12}},
        {"60 %", {10}},
        {"53 %", {11}}}},
      {"all equal stay in catalogue order",
       {{6, 0}},
       {{"100 %",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}}}},
      {"ecological burden knocks out",
       {{8, 0}},
       {{"100 %", {2, 3, 4, 5, 12, 14, 15, 16, 17}},
        {"0 %", {1, 6, 7, 8, 9, 10, 11, 13}}}},
      {"knocked out whatever else is chosen",
       {{8, 0}, {1, 0}},
       burdenAndOverheating},
      {"exact halves round away from zero",
       {{1, 4}, {2, 0}, {5, 0}, {6, 0}},
       {{"100 %", {13}},
        {"95 %", {2}},
        {"93 %", {15, 16, 17}},
        {"90 %", {3}},
        {"83 %", {4, 5, 14}},
        {"80 %", {12}},
        {"73 %", {1}},
        {"68 %", {6, 7, 9}},
        {"63 %", {8}},
        {"53 %", {10}},
        {"50 %", {11}}}},
      {"changing a criterion again replaces its values",
       {{1, 0}, {1, 2}},
       {{"100 %", {1}},
        {"80 %", {2}},
        {"60 %", {3, 13}},
        {"20 %", {4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17}}}},
      {"changing it back",
       {{1, 0}, {2, 0}, {1, 2}, {1, 0}},
       overheatingAndApartmentBlocks},
      {"every first option",
       {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0},
        {9, 0}, {10, 0}, {11, 0}},
       {{"95 %", {16}},
        {"91 %", {14}},
        {"89 %", {4, 15}},
        {"87 %", {17}},
        {"84 %", {5}},
        {"73 %", {3}},
        {"71 %", {12}},
        {"62 %", {2}},
        {"0 %", {1, 6, 7, 8, 9, 10, 11, 13}}}},
      {"every last option",
       {{11, 2}, {10, 1}, {9, 1}, {8, 1}, {7, 2}, {6, 1}, {5, 2}, {4, 2},
        {3, 5}, {2, 4}, {1, 6}},
       {{"96 %", {3, 12}},
        {"94 %", {15}},
        {"87 %", {9}},
        {"86 %", {10}},
        {"85 %", {2, 17, 4, 14, 16}},
        {"84 %", {1}},
        {"82 %", {11}},
        {"81 %", {13}},
        {"80 %", {8}},
        {"77 %", {5}},
        {"76 %", {7}},
        {"69 %", {6}}}},
      {"loaded values above the scale lift a score past 100 %",
       {{6, 0}},
       {{"120 %", {1}},
        {"100 %", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}}},
       {{1, 24, 6}}},
      {"loaded -1 counts nothing, a negative score and a loaded 0 show 0 %",
       {{6, 0}, {1, 0}},
       {{"100 %", {2, 4, 5, 13, 14, 15, 16, 17}},
        {"80 %", {1}},
        {"70 %", {6, 7, 8, 9, 10}},
        {"10 %", {3}},
        {"0 %", {11, 12}}},
       {{1, 24, 6}, {3, 24, -1}, {11, 24, -7}, {12, 0, 0}}},
      {"a knocked-out measure stays out against values far above the scale",
       {{8, 0}, {1, 0}},
       burdenAndOverheating,
       {{1, 0, 20000}}},
  };
  // Returned by reference to the static, so callers never copy the table.
  return cases;
}
// clang-format on

// The built-in matrix with the case's loaded values.
inline arma::mat matrixOf(const MeasureRankingCase& c) {
  // Starts from a copy of the built-in matrix, so one case's edits never leak into another.
  arma::mat matrix = builtInPreferenceMatrix();
  // Edits are applied in the order listed, so a later edit of the same cell wins.
  for (const MatrixEdit& e : c.edits) matrix(e.measure - 1, e.column) = e.value;
  return matrix;
}

// The option of each criterion after the case's picks.
inline std::vector<int> chosenAfter(const MeasureRankingCase& c) {
  // Every criterion starts at kNotChosen, and each pick overwrites its criterion, so {{1, 0}, {1,
  // 2}} leaves criterion 1 at option 2. A criterion number outside 1..kSelectionCriterionCount
  // throws std::out_of_range from at().
  return chosenAfter(c.picks, kSelectionCriterionCount);
}

}  // namespace slq::test
