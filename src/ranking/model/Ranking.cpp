/*
 * Computes a ranking. After checking that the matrix and the choices fit the criteria, it takes
 * each item's points from the chosen option column of every chosen criterion. It sums those points
 * into a percent of the possible maximum, then stable-sorts the items by descending score.
 */
#include "ranking/model/Ranking.h"

#include <algorithm>
#include <numeric>

namespace slq {
namespace {

bool fits(const arma::mat& matrix, arma::uword itemCount,
          const std::vector<OptionBlock>& criteria,
          const std::vector<int>& chosen) {
  // Rejects a choice list of the wrong length and a matrix with too few item rows.
  if (chosen.size() != criteria.size() || matrix.n_rows < itemCount)
    return false;
  for (std::size_t c = 0; c < criteria.size(); ++c) {
    const OptionBlock& block = criteria[c];
    // Every criterion's whole block of option columns must exist, even when no option is chosen
    // for it.
    if (block.firstColumn + block.optionCount > matrix.n_cols) return false;
    if (chosen[c] != kNotChosen &&
        (chosen[c] < 0 ||
         static_cast<arma::uword>(chosen[c]) >= block.optionCount))
      return false;
  }
  return true;
}

}  // namespace

std::vector<OptionBlock> optionBlocksOf(
    const std::vector<RankingCriterion>& criteria) {
  std::vector<OptionBlock> blocks;
  for (const RankingCriterion& criterion : criteria)
    blocks.push_back({criterion.firstColumn, criterion.options.size()});
  return blocks;
}

std::optional<Ranking> rankItems(const arma::mat& matrix, arma::uword itemCount,
                                 const std::vector<OptionBlock>& criteria,
                                 const std::vector<int>& chosen,
                                 const RankingRules& rules) {
  if (!fits(matrix, itemCount, criteria, chosen)) return std::nullopt;

  Ranking ranking;
  // Criteria left unchosen keep 0 for every item, so they add nothing to any sum.
  ranking.criterionValues.zeros(itemCount, criteria.size());
  std::vector<bool> knockedOut(itemCount, false);
  int chosenCount = 0;
  for (std::size_t c = 0; c < criteria.size(); ++c) {
    if (chosen[c] == kNotChosen) continue;
    ++chosenCount;
    // For example, firstColumn 4 with option 2 chosen reads column 6.
    const arma::uword column = criteria[c].firstColumn + chosen[c];
    for (arma::uword item = 0; item < itemCount; ++item) {
      double value = matrix(item, column);
      if (rules.zeroKnocksOut && value == 0) {
        value = kKnockedOut;
        knockedOut[item] = true;
      } else if (value == kNotChosen) {
        // -1 stands for "not chosen" among the values, so a loaded -1
        // counts nothing.
        value = 0;
      }
      ranking.criterionValues(item, c) = value;
    }
  }

  // For example, 3 points per criterion with two chosen gives a maximum of 6, so a sum of 4 scores
  // 66.7. When nothing is chosen, the maximum is 0 and every score is 0.
  const double maximum = rules.pointsPerCriterion * chosenCount;
  arma::rowvec scores(itemCount, arma::fill::zeros);
  for (arma::uword item = 0; item < itemCount; ++item) {
    double sum = 0;
    for (std::size_t c = 0; c < criteria.size(); ++c)
      sum += ranking.criterionValues(item, c);
    double score = maximum > 0 ? sum * 100 / maximum : 0;
    // Excluded whatever the other values add up to, even values far above
    // the scale that would outweigh the marker.
    if (rules.zeroKnocksOut && (knockedOut[item] || score <= 0)) score = 0;
    scores(item) = score;
  }

  std::vector<arma::uword> order(itemCount);
  std::iota(order.begin(), order.end(), arma::uword{0});
  // The comparison is strictly greater-than and the sort is stable, so tied items keep catalogue
  // order.
  std::stable_sort(order.begin(), order.end(),
                   [&scores](arma::uword a, arma::uword b) {
                     return scores(a) > scores(b);
                   });
  ranking.order = arma::uvec(order);
  ranking.scores.set_size(itemCount);
  // Scores are reordered to match the ranks; criterionValues stays in catalogue order.
  for (arma::uword k = 0; k < itemCount; ++k)
    ranking.scores(k) = scores(ranking.order(k));
  return ranking;
}

}  // namespace slq
