/*
 * Supplies the enforcement module's fixed data: the 0, 1 or 2 points each of the 18 tools earns
 * for each of 17 criterion options, the tools' names, and the four ranking criteria. The
 * criteria's option lists fill the 17 columns in order, and the number given with each criterion
 * equals the column of its first option: 0, 4, 9 and 12, so 4 + 5 + 3 + 5 options span columns 0
 * to 16. Points, names and pictures elsewhere all index tools the same way, tool k + 1 at index k.
 */
#include "enforcement/model/EnforcementTools.h"

namespace slq {
namespace {

// One line per tool, with its points for option columns 0 to 16.
// clang-format off
constexpr double kPoints[kToolCount][kEnforcementOptionColumnCount] = {
    {0, 2, 0, 0, 2, 2, 1, 0, 0, 2, 1, 0, 2, 2, 2, 2, 1},  // 1
    {0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 0, 1, 2},  // 2
    {0, 0, 2, 1, 2, 2, 0, 1, 0, 2, 0, 0, 2, 1, 2, 2, 1},  // 3
    {0, 0, 2, 1, 1, 2, 1, 0, 0, 2, 0, 0, 2, 1, 2, 2, 0},  // 4
    {0, 0, 2, 1, 2, 2, 0, 0, 1, 2, 0, 1, 2, 2, 1, 2, 2},  // 5
    {1, 1, 2, 0, 2, 1, 0, 0, 0, 2, 0, 0, 1, 1, 1, 2, 2},  // 6
    {0, 0, 2, 2, 0, 2, 1, 0, 0, 2, 2, 0, 2, 1, 2, 2, 0},  // 7
    {0, 0, 2, 0, 2, 1, 1, 0, 2, 1, 1, 1, 2, 1, 0, 2, 2},  // 8
    {0, 0, 1, 2, 2, 0, 0, 2, 0, 2, 1, 1, 2, 1, 0, 1, 2},  // 9
    {1, 2, 0, 2, 1, 2, 1, 2, 2, 0, 1, 2, 1, 0, 2, 2, 0},  // 10
    {0, 0, 2, 2, 0, 2, 2, 1, 2, 2, 1, 2, 2, 1, 0, 2, 1},  // 11
    {2, 2, 1, 0, 2, 2, 1, 0, 0, 2, 2, 0, 1, 1, 1, 1, 2},  // 12
    {0, 2, 1, 0, 1, 2, 2, 0, 0, 0, 1, 2, 1, 2, 2, 2, 1},  // 13
    {1, 2, 1, 0, 1, 2, 1, 0, 0, 2, 2, 1, 1, 1, 2, 2, 0},  // 14
    {0, 2, 1, 0, 0, 0, 2, 1, 0, 0, 0, 2, 2, 2, 1, 1, 0},  // 15
    {0, 1, 2, 0, 1, 2, 1, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1},  // 16
    {1, 1, 2, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 2, 1, 1, 2},  // 17
    {2, 2, 1, 1, 1, 2, 2, 1, 0, 1, 0, 2, 1, 1, 2, 2, 0},  // 18
};
// clang-format on

}  // namespace

// Name k belongs to tool k + 1, the same tool as row k of the points.
const char* const kToolNames[kToolCount] = {
    u8"Technické normy a právní předpisy",
    u8"Městské standardy",
    u8"Územní plánování",
    u8"Environmentální parametry ploch",
    u8"Oborové generely",
    u8"Strategické plány",
    u8"Pravidla pro investory",
    u8"Funkce koordinátora",
    u8"Participativní procesy",
    u8"Řízení projektů",
    u8"Spolupráce se soukromým sektorem",
    u8"Přímá veřejná podpora",
    u8"Daňové úlevy",
    u8"Zelené bankovní produkty",
    u8"Poplatky",
    u8"Poradenství",
    u8"Environmentální osvěta",
    u8"Zelený marketing a certifikace"};

// Built once on the first call. Each option's position must line up with its column in kPoints;
// for example "Soukromý investor", the second option of the criterion starting at 4, is column 5.
const std::vector<RankingCriterion>& enforcementCriteria() {
  static const std::vector<RankingCriterion> criteria = {
      {u8"Úroveň zavádění nástrojů",
       0,
       {u8"Nadnárodní", u8"Národní", u8"Městské / obecní", u8"Lokální"}},
      {u8"Přímo ovlivněný subjekt",
       4,
       {u8"Veřejný investor", u8"Soukromý investor", u8"Vlastník nemovitosti",
        u8"Uživatel nemovitosti", u8"Správce nemovitosti"}},
      {u8"Procesní fáze uplatnení",
       9,
       {u8"Plánovací", u8"Realizační", u8"Provozní"}},
      // The development types in their shared order; this window names the
      // fifth after parks.
      {u8"Typ rozvojových ploch",
       12,
       {u8"Bytové domy", u8"Rodinné domy", u8"Výroba a skladování",
        u8"Občanská vybavenost", u8"Rekreace - parky"}},
  };
  return criteria;
}

// Each call returns a fresh 18 x 17 matrix, so a caller may change its copy without touching the
// table.
arma::mat enforcementMatrix() {
  // Armadillo reads memory column by column, so the lines of tools come in
  // as columns first.
  return arma::mat(&kPoints[0][0], kEnforcementOptionColumnCount, kToolCount)
      .t();
}

}  // namespace slq
