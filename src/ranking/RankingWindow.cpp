/*
 * Connects a ranking window's members to the shared ranking model and grid. It reads the choices
 * as option indices, writes a ranking into the window through the references in RankingMembers
 * before showing it, and opens the document of a rank position.
 */
#include "ranking/RankingWindow.h"

#include <wx/choice.h>

#include "common/CatalogueDocument.h"

namespace slq {

std::vector<int> chosenOptions(wxChoice* const* choices, std::size_t count) {
  std::vector<int> chosen;
  for (std::size_t c = 0; c < count; ++c) {
    const int selection = choices[c]->GetSelection();
    // Nothing selected gives wxNOT_FOUND, which becomes kNotChosen.
    chosen.push_back(selection >= 0 ? selection : kNotChosen);
  }
  return chosen;
}

void keepAndShowRanking(const RankingMembers& window, const Ranking& ranking,
                        RankedPictureGrid& grid) {
  // The const applies only to the struct; its members are references, so these assignments write
  // into the window.
  window.criterionValues = ranking.criterionValues;
  window.scores = ranking.scores;
  const RankedList<const char* const*>& pictures = window.pictures;
  const RankedList<wxString>& names = window.names;
  wxCHECK_RET(names.size == pictures.size, "one name per picture");
  copyInRankOrder(pictures.catalogue, pictures.size, ranking.order,
                  pictures.ranked);
  copyInRankOrder(names.catalogue, names.size, ranking.order, names.ranked);
  // Picks numbers by catalogue index in rank order; for example, order (2, 0, 1) gives numbers(2),
  // numbers(0), numbers(1).
  window.rankedNumbers = window.numbers.elem(ranking.order);
  grid.showRanking(pictures.ranked, names.ranked, window.scores,
                   pictures.size);
}

void openRankedDocument(const RankingMembers& window, int rank,
                        const wxString& notFoundMessage) {
  // An out-of-range rank opens nothing and leaves file and path as they were.
  if (rank < 0 || static_cast<std::size_t>(rank) >= window.names.size) return;
  const CatalogueRequest request = openCatalogueDocument(
      window.folder, *window.folderDialog, window.names.ranked[rank] + ".pdf",
      notFoundMessage);
  window.file = request.file;
  window.path = request.path;
}

}  // namespace slq
