#pragma once
// Investment-cost estimate of the ticked measures and its thousands grouping.

#include <armadillo>
#include <optional>
#include <string>

namespace slq {

struct CostEstimate {
  float minimum = 0;
  float maximum = 0;
  float average = 0;
};

// For each measure-table row: size = volume when the price row's unit flag is
// not 0 (a flag that is not a number counts as not 0), else area; the three
// sums grow by size x minimum, maximum and average unit price, each rounded
// to single precision after every row. Sizes are not clamped. Rows beyond
// the shorter of the two tables are not read. No estimate from tables
// without their size and price columns.
std::optional<CostEstimate> investmentCosts(arma::mat measures,
                                            arma::mat prices);

// "%.0f" of the cost (halves away from zero); a text of 4 to 11 characters,
// a minus sign included, gets a space before every group of three characters
// counted from the right, never before the first one. Shorter and longer
// texts stay as written; a cost that is not finite gives an empty text.
std::string groupThousands(float cost);

}  // namespace slq
