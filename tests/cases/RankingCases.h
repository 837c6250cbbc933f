#pragma once
// What the cases of every ranking window have in common: the user's picks
// and the expected grid. Items are given by number (1 for the first in
// catalogue order), criteria by number (1 for the first) and options by
// their place in the choice (0 for the first).

#include <armadillo>
#include <string>
#include <vector>

#include "common/model/NumberText.h"
#include "ranking/model/Ranking.h"

namespace slq::test {

struct Pick {
  int criterion;
  int option;
};

// Consecutive rank positions whose items show the same label.
struct RankGroup {
  const char* label;
  std::vector<int> items;
};

// The option of each of `criterionCount` criteria after `picks`.
inline std::vector<int> chosenAfter(const std::vector<Pick>& picks,
                                    int criterionCount) {
  std::vector<int> chosen(criterionCount, kNotChosen);
  for (const Pick& p : picks) chosen.at(p.criterion - 1) = p.option;
  return chosen;
}

// Rank positions 1, 2, ... of a case as item numbers and labels.
template <typename Case>
std::vector<int> expectedOrder(const Case& c) {
  std::vector<int> order;
  for (const RankGroup& g : c.expected)
    order.insert(order.end(), g.items.begin(), g.items.end());
  return order;
}

template <typename Case>
std::vector<std::string> expectedLabels(const Case& c) {
  std::vector<std::string> labels;
  for (const RankGroup& g : c.expected)
    labels.insert(labels.end(), g.items.size(), g.label);
  return labels;
}

// What a ranking gives, in the same terms.
inline std::vector<int> itemNumbers(const arma::uvec& order) {
  std::vector<int> numbers;
  for (arma::uword index : order)
    numbers.push_back(static_cast<int>(index) + 1);
  return numbers;
}

inline std::vector<std::string> labelsOf(const arma::rowvec& scores) {
  std::vector<std::string> labels;
  for (double score : scores) labels.push_back(formatFixed(score, 0) + " %");
  return labels;
}

}  // namespace slq::test
