/*
 * Sums a measure table against a price table into minimum, maximum and average costs, then formats
 * a cost with spaces between thousands. Each row picks area or volume by its price row's unit
 * flag. The sums are kept in single precision with toSingle.
 */
#include "dimensioning/model/CostEstimate.h"

#include "common/model/NumberText.h"
#include "dimensioning/model/DimensioningKernels.h"
#include "dimensioning/model/ReferenceTables.h"

namespace slq {

std::optional<CostEstimate> investmentCosts(arma::mat measures,
                                            arma::mat prices) {
  if (measures.n_cols <= static_cast<arma::uword>(kMeasureVolumeCol) ||
      !isPriceTable(prices))
    return std::nullopt;
  CostEstimate cost;
  const arma::uword rows = std::min(measures.n_rows, prices.n_rows);
  for (arma::uword r = 0; r < rows; ++r) {
    // For example, flag 0 with an area of 120 and a minimum price of 500 adds 60000 to the
    // minimum.
    const double flag = prices(r, kPriceUnitFlagCol);
    const double size = flag == 0 ? measures(r, kMeasureAreaCol)
                                  : measures(r, kMeasureVolumeCol);
    cost.minimum = toSingle(cost.minimum + size * prices(r, kPriceMinCol));
    cost.maximum = toSingle(cost.maximum + size * prices(r, kPriceMaxCol));
    cost.average = toSingle(cost.average + size * prices(r, kPriceAvgCol));
  }
  return cost;
}

std::string groupThousands(float cost) {
  const std::string text = formatFixed(static_cast<double>(cost), 0);
  const size_t n = text.size();
  // For example, "1234567" has n = 7: a space goes before i = 1 (6 left) and i = 4 (3 left),
  // giving "1 234 567".
  if (n < 4 || n > 11) return text;
  std::string grouped;
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) grouped += ' ';
    grouped += text[i];
  }
  return grouped;
}

}  // namespace slq
