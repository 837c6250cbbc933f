#pragma once
// The enforcement tools, the four criteria that rank them and the built-in
// matrix that rates every tool for every criterion option.

#include <armadillo>
#include <vector>

#include "ranking/model/Ranking.h"

namespace slq {

constexpr int kToolCount = 18;
constexpr int kEnforcementCriterionCount = 4;
constexpr int kEnforcementOptionColumnCount = 17;  // the options of all four

// Criteria 1 to 4 in order.
const std::vector<RankingCriterion>& enforcementCriteria();

// Two points per chosen criterion; a 0 only adds nothing.
constexpr RankingRules kToolRankingRules{2, false};

// 18 x 17: row i is tool i + 1, column j option column j of the criteria;
// 0, 1 or 2 points.
arma::mat enforcementMatrix();

// Tools 1 to 18 (UTF-8): the tooltip and the document name of each.
extern const char* const kToolNames[kToolCount];

}  // namespace slq
