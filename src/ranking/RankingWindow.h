#pragma once
// What the windows that rank their catalogue items share beyond the picture
// grid: reading their criterion choices, keeping an evaluation in the
// members they all name alike, and opening the document of a rank position.

#include <wx/string.h>

#include <array>
#include <cstddef>
#include <iterator>
#include <vector>

#include "common/CatalogueDocument.h"
#include "ranking/RankedPictureGrid.h"
#include "ranking/model/Ranking.h"

class wxChoice;

namespace slq {

// The option chosen in each of `count` choices, or kNotChosen.
std::vector<int> chosenOptions(wxChoice* const* choices, std::size_t count);

template <std::size_t N>
std::vector<int> chosenOptions(const std::array<wxChoice*, N>& choices) {
  return chosenOptions(choices.data(), N);
}

// Keeps `ranking` in the window's EvaluMat and SumVec and in the ranked
// copies (arrayOfXpm_, nazvy_opatreni_, poradi_opatreni_) of its catalogue
// lists, then shows it on `grid`.
template <typename Window>
void keepAndShowRanking(Window& window, const Ranking& ranking,
                        RankedPictureGrid& grid) {
  window.EvaluMat = ranking.criterionValues;
  window.SumVec = ranking.scores;
  copyInRankOrder(window.arrayOfXpm, ranking.order, window.arrayOfXpm_);
  copyInRankOrder(window.nazvy_opatreni, ranking.order, window.nazvy_opatreni_);
  window.poradi_opatreni_ = window.poradi_opatreni.elem(ranking.order);
  grid.showRanking(window.arrayOfXpm_, window.nazvy_opatreni_, window.SumVec);
}

// Opens the document of the item at rank position `rank` + 1, named after
// it, from the window's catalogue folder (myDIRPath, asked for with
// DirDialog1 when missing), and keeps what it tried in myFILE and myPath.
template <typename Window>
void openRankedDocument(Window& window, int rank,
                        const wxString& notFoundMessage) {
  if (rank < 0 || rank >= static_cast<int>(std::size(window.nazvy_opatreni_)))
    return;
  const CatalogueRequest request = openCatalogueDocument(
      window.myDIRPath, *window.DirDialog1,
      window.nazvy_opatreni_[rank] + ".pdf", notFoundMessage);
  window.myFILE = request.file;
  window.myPath = request.path;
}

}  // namespace slq
