#include "ranking/RankingWindow.h"

#include <wx/choice.h>

namespace slq {

std::vector<int> chosenOptions(wxChoice* const* choices, std::size_t count) {
  std::vector<int> chosen;
  for (std::size_t c = 0; c < count; ++c) {
    const int selection = choices[c]->GetSelection();
    chosen.push_back(selection >= 0 ? selection : kNotChosen);
  }
  return chosen;
}

}  // namespace slq
