#pragma once
// Ranking of catalogue items by the options chosen for a window's criteria.
// The measure selection and the enforcement tools rank alike; they differ
// in their matrix, their criteria and the rules below.

#include <armadillo>
#include <cstddef>
#include <optional>
#include <vector>

namespace slq {

// The options of one criterion occupy consecutive matrix columns: option s
// is column firstColumn + s.
struct OptionBlock {
  arma::uword firstColumn;
  arma::uword optionCount;
};

// A criterion as a window asks it.
struct RankingCriterion {
  const char* label;                 // UTF-8
  arma::uword firstColumn;           // option s is column firstColumn + s
  std::vector<const char*> options;  // UTF-8, in choice order
};

// The option columns of each criterion, for rankItems.
std::vector<OptionBlock> optionBlocksOf(
    const std::vector<RankingCriterion>& criteria);

struct RankingRules {
  // Points an item can get for one chosen criterion; a score is the percent
  // of this times the number of chosen criteria.
  double pointsPerCriterion;
  // A chosen 0 excludes the item, and a score at or below 0 is shown as 0.
  bool zeroKnocksOut;
};

// A criterion without a chosen option.
constexpr int kNotChosen = -1;
// The per-criterion value that marks an excluded item.
constexpr double kKnockedOut = -9999;

struct Ranking {
  // Items x criteria: the points each item got for each criterion; 0 where
  // nothing is chosen, kKnockedOut where a chosen 0 excluded it.
  arma::mat criterionValues;
  // The scores in percent, in rank order.
  arma::rowvec scores;
  // The catalogue index of the item at each rank position; equal scores keep
  // catalogue order.
  arma::uvec order;
};

// Ranks the items in the first `itemCount` rows of `matrix` by `chosen`, the
// option index of each criterion or kNotChosen. Rows and columns beyond those
// of the items and the criteria are not read. Gives nothing when the matrix
// lacks any of them, when `chosen` does not hold one entry per criterion, or
// when a chosen option lies outside its criterion.
std::optional<Ranking> rankItems(const arma::mat& matrix, arma::uword itemCount,
                                 const std::vector<OptionBlock>& criteria,
                                 const std::vector<int>& chosen,
                                 const RankingRules& rules);

// Copies the `count` items of the catalogue-order `catalogue` into `ranked`
// in the rank order of `order`; positions that `order` does not fill stay as
// they are.
template <typename T>
void copyInRankOrder(const T* catalogue, std::size_t count,
                     const arma::uvec& order, T* ranked) {
  for (std::size_t k = 0; k < count && k < order.n_elem; ++k)
    if (order(k) < count) ranked[k] = catalogue[order(k)];
}

template <typename T, std::size_t N>
void copyInRankOrder(const T (&catalogue)[N], const arma::uvec& order,
                     T (&ranked)[N]) {
  copyInRankOrder(catalogue, N, order, ranked);
}

}  // namespace slq
