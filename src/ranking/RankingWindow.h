#pragma once
// What the windows that rank their catalogue items share beyond the picture
// grid: reading their criterion choices, keeping an evaluation in their
// members, and opening the document of a rank position.

#include <wx/string.h>

#include <armadillo>
#include <array>
#include <cstddef>
#include <vector>

#include "ranking/RankedPictureGrid.h"
#include "ranking/model/Ranking.h"

class wxChoice;
class wxDirDialog;

namespace slq {

// The option chosen in each of `count` choices, or kNotChosen.
std::vector<int> chosenOptions(wxChoice* const* choices, std::size_t count);

template <std::size_t N>
std::vector<int> chosenOptions(const std::array<wxChoice*, N>& choices) {
  return chosenOptions(choices.data(), N);
}

// A catalogue list of a ranking window and its copy in rank order, equally
// long.
template <typename T>
struct RankedList {
  template <std::size_t N>
  RankedList(const T (&catalogueOrder)[N], T (&rankOrder)[N])
      : catalogue(catalogueOrder), ranked(rankOrder), size(N) {}

  const T* catalogue;
  T* ranked;
  std::size_t size;
};

// The members of a ranking window that the shared code below keeps its
// evaluation and its document requests in. The ranking windows name them
// alike, so one binding serves each.
struct RankingMembers {
  // The last evaluation.
  arma::mat& criterionValues;  // EvaluMat
  arma::rowvec& scores;        // SumVec
  // The catalogue lists with their copies in rank order.
  RankedList<const char* const*> pictures;  // arrayOfXpm, arrayOfXpm_
  RankedList<wxString> names;               // nazvy_opatreni, nazvy_opatreni_
  const arma::vec& numbers;                 // poradi_opatreni
  arma::vec& rankedNumbers;                 // poradi_opatreni_
  // The catalogue folder, the dialog that asks for it when it is missing,
  // and the file name and path of the last document tried.
  wxString& folder;           // myDIRPath
  wxDirDialog* folderDialog;  // DirDialog1
  wxString& file;             // myFILE
  wxString& path;             // myPath
};

template <typename Window>
RankingMembers rankingMembersOf(Window& w) {
  return {w.EvaluMat, w.SumVec, {w.arrayOfXpm, w.arrayOfXpm_},
          {w.nazvy_opatreni, w.nazvy_opatreni_}, w.poradi_opatreni,
          w.poradi_opatreni_, w.myDIRPath, w.DirDialog1, w.myFILE, w.myPath};
}

// Keeps `ranking` in the window's evaluation and in the ranked copies of its
// catalogue lists, then shows it on `grid`.
void keepAndShowRanking(const RankingMembers& window, const Ranking& ranking,
                        RankedPictureGrid& grid);

// Opens the document of the item at rank position `rank` + 1, named after
// it, from the window's catalogue folder, and keeps what it tried.
void openRankedDocument(const RankingMembers& window, int rank,
                        const wxString& notFoundMessage);

}  // namespace slq
