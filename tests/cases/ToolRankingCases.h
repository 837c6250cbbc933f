#pragma once
// Cases of the enforcement-tool ranking, run both on the model and through
// the enforcement-tools window's choices. Criteria: 1 "Úroveň zavádění
// nástrojů", 2 "Přímo ovlivněný subjekt", 3 "Procesní fáze uplatnení",
// 4 "Typ rozvojových ploch".

#include <vector>

#include "cases/RankingCases.h"
#include "enforcement/model/EnforcementTools.h"

namespace slq::test {

struct ToolRankingCase {
  const char* name;
  std::vector<Pick> picks;  // in the order the user makes them
  std::vector<RankGroup> expected;
};

// clang-format off
inline const std::vector<ToolRankingCase>& toolRankingCases() {
  // "Městské / obecní", "Veřejný investor", "Plánovací" and "Bytové domy":
  // eighths, with the halves 87.5, 62.5 and 37.5.
  const std::vector<RankGroup> municipalPublicPlanningApartments = {
      {"100 %", {3, 5}},
      {"88 %", {2, 4, 6, 8, 9, 17}},
      {"75 %", {1, 7, 11, 12, 16}},
      {"63 %", {14}},
      {"50 %", {18}},
      {"38 %", {13, 15}},
      {"25 %", {10}}};
  // "Národní" and "Bytové domy": quarters.
  const std::vector<RankGroup> nationalAndApartments = {
      {"100 %", {1, 15}},
      {"75 %", {10, 12, 13, 14, 17, 18}},
      {"50 %", {3, 4, 5, 6, 7, 8, 9, 11, 16}},
      {"25 %", {2}}};
  static const std::vector<ToolRankingCase> cases = {
      {"national alone: zeros add nothing and knock nothing out",
       {{1, 1}},
       {{"100 %", {1, 10, 12, 13, 14, 15, 18}},
        {"50 %", {6, 16, 17}},
        {"0 %", {2, 3, 4, 5, 7, 8, 9, 11}}}},
      {"public investor, planning, apartments: thirds in catalogue order",
       {{2, 0}, {3, 0}, {4, 0}},
       {{"100 %", {1, 3, 5, 9}},
        {"83 %", {2, 4, 6, 8, 12, 17}},
        {"67 %", {7, 11, 14, 16}},
        {"50 %", {18}},
        {"33 %", {10, 13, 15}}}},
      {"all four criteria",
       {{1, 2}, {2, 0}, {3, 0}, {4, 0}},
       municipalPublicPlanningApartments},
      {"all four picked the other way round",
       {{4, 0}, {3, 0}, {2, 0}, {1, 2}},
       municipalPublicPlanningApartments},
      {"apartments first, national second",
       {{4, 0}, {1, 1}},
       nationalAndApartments},
      {"national first, apartments second",
       {{1, 1}, {4, 0}},
       nationalAndApartments},
      {"every exact half rounds away from zero",
       {{1, 0}, {2, 0}, {3, 0}, {4, 2}},
       {{"88 %", {12}},
        {"75 %", {1, 3, 6, 14, 18}},
        {"63 %", {4, 5, 17}},
        {"50 %", {2, 7, 9, 10, 16}},
        {"38 %", {8, 13}},
        {"25 %", {11}},
        {"13 %", {15}}}},
      {"every third, from 100 % to 0 %",
       {{2, 0}, {3, 0}, {4, 4}},
       {{"100 %", {2, 5, 6, 9, 12}},
        {"83 %", {1, 3, 8, 17}},
        {"67 %", {16}},
        {"50 %", {4, 11, 14}},
        {"33 %", {7, 13, 18}},
        {"17 %", {10}},
        {"0 %", {15}}}},
      {"public investor alone reads column 4",
       {{2, 0}},
       {{"100 %", {1, 2, 3, 5, 6, 8, 9, 12}},
        {"50 %", {4, 10, 13, 14, 16, 17, 18}},
        {"0 %", {7, 11, 15}}}},
      {"changing to private investor moves to column 5",
       {{2, 0}, {2, 1}},
       {{"100 %", {1, 3, 4, 5, 7, 10, 11, 12, 13, 14, 16, 18}},
        {"50 %", {2, 6, 8, 17}},
        {"0 %", {9, 15}}}},
      {"recreation and parks reads column 16",
       {{4, 4}},
       {{"100 %", {2, 5, 6, 8, 9, 12, 17}},
        {"50 %", {1, 3, 11, 13, 16}},
        {"0 %", {4, 7, 10, 14, 15, 18}}}},
      {"a criterion changed and changed back",
       {{1, 2}, {2, 0}, {3, 0}, {4, 0}, {1, 3}, {1, 2}},
       municipalPublicPlanningApartments},
  };
  return cases;
}
// clang-format on

// The option of each criterion after the case's picks.
inline std::vector<int> chosenAfter(const ToolRankingCase& c) {
  return chosenAfter(c.picks, kEnforcementCriterionCount);
}

}  // namespace slq::test
