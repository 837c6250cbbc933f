#pragma once
// The eleven criteria of the measure selection, the rules by which they rank
// the measures, and the measure names as this window writes them.

#include <vector>

#include "ranking/model/Ranking.h"

namespace slq {

constexpr int kSelectionCriterionCount = 11;
constexpr int kOptionColumnCount = 38;  // the options of all criteria

using SelectionCriterion = RankingCriterion;

// Criteria 1 to 11 in order.
const std::vector<SelectionCriterion>& selectionCriteria();

// The option columns of each criterion, for rankItems.
std::vector<OptionBlock> selectionOptionBlocks();

// Five points per chosen criterion; a chosen 0 knocks the measure out.
constexpr RankingRules kMeasureRankingRules{5, true};

// Indices of the criteria that the hand-over to dimensioning reads.
constexpr int kDevelopmentTypeCriterion = 1;  // "Funkční typ rozvojové plochy"
constexpr int kTerrainSlopeCriterion = 5;     // "Sklon terénu"

// The name of measure `index` + 1 (UTF-8): tooltip and document name. This
// window writes measure 13 with a comma where the others use a slash.
const char* selectionMeasureName(int index);

}  // namespace slq
