#pragma once
// The preference matrix built into the measure selection.

#include <armadillo>

namespace slq {

// 17 x 38: row i is measure i + 1, column j option column j of the
// criteria. Values from 1 (least suitable) to 5 (most suitable), halves
// allowed; 0 excludes the measure when its option is chosen.
arma::mat builtInPreferenceMatrix();

}  // namespace slq
