#pragma once
// The working members of a dimensioning window that the code both windows
// share reads and writes. Both windows name them alike, so one binding
// serves either, and the shared code reaches them only through it.

#include <wx/string.h>

#include <armadillo>

#include "dimensioning/model/ReferenceTables.h"

class wxCheckListBox;

namespace slq {

struct DimensioningMembers {
  // Reference tables.
  const arma::mat& runoffCoefficients;  // soucinitel_odtoku
  const arma::vec& greenFactors;        // helsinki_green_factor
  const arma::mat& measures;            // mat_HDV
  const arma::mat& prices;              // mat_ceny
  const arma::mat& kmziLimits;          // LimKMZI
  // The site as the window last read it.
  const float& totalArea;                         // celkova_plocha
  const int& typeInForce;                         // Nahr_Ploch
  const wxString (&surfaceNames)[kAreaRowCount];  // Nahrady
  const wxCheckListBox* measureList;              // CheckListBox1
  arma::mat& areas;                               // mat_Ared
  float& roofArea;                                // dostupna_plocha_strechy
  // What a calculation run leaves.
  float& reducedArea;            // Ared
  float& reducedAreaWithout;     // Ared_bezHDV
  arma::mat& measureRows;        // submat_HDV
  arma::mat& matchedSurfaces;    // submat_Nahrady
  arma::mat& areasWithMeasures;  // mat_Ared_HDV
};

template <typename Window>
DimensioningMembers workingMembersOf(Window& w) {
  return {w.soucinitel_odtoku, w.helsinki_green_factor, w.mat_HDV, w.mat_ceny,
          w.LimKMZI, w.celkova_plocha, w.Nahr_Ploch, w.Nahrady,
          w.CheckListBox1, w.mat_Ared, w.dostupna_plocha_strechy, w.Ared,
          w.Ared_bezHDV, w.submat_HDV, w.submat_Nahrady, w.mat_Ared_HDV};
}

}  // namespace slq
