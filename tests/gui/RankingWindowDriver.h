#pragma once
// Drives a window that ranks its catalogue items on a picture grid, and
// reads back what the grid shows. The windows keep their evaluation in
// members of the same names, so one set of checks serves them all.

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "DimenzDriver.h"
#include "common/Text.h"
#include "common/XpmImage.h"
#include "common/model/NumberText.h"

namespace slq::test::ranking {

using dimenz::choose;
using dimenz::click;

inline void menu(wxFrame* w, wxMenuItem* item) {
  wxCommandEvent event(wxEVT_MENU, item->GetId());
  event.SetEventObject(w);
  w->ProcessWindowEvent(event);
}

// Whether `button` shows exactly the picture drawn by `xpm`.
inline bool showsPicture(wxBitmapButton* button, const char* const* xpm) {
  const wxImage shown = button->GetBitmapLabel().ConvertToImage();
  const wxImage drawn = imageFromXpm(xpm);
  return shown.IsOk() && shown.GetSize() == drawn.GetSize() &&
         std::memcmp(shown.GetData(), drawn.GetData(),
                     3 * static_cast<size_t>(drawn.GetWidth()) *
                         drawn.GetHeight()) == 0;
}

// The catalogue numbers (1 for the first) of the pictures `buttons` show, 0
// where a button shows none of them.
template <std::size_t N>
std::vector<int> itemsShown(const std::vector<wxBitmapButton*>& buttons,
                            const char* const* const (&catalogue)[N]) {
  std::vector<int> shown;
  for (wxBitmapButton* button : buttons) {
    int item = 0;
    for (std::size_t m = 1; m <= N && !item; ++m)
      if (showsPicture(button, catalogue[m - 1])) item = static_cast<int>(m);
    shown.push_back(item);
  }
  return shown;
}

inline std::vector<std::string> labelsShown(
    const std::vector<wxStaticText*>& labels) {
  std::vector<std::string> texts;
  for (wxStaticText* label : labels)
    texts.push_back(label->GetLabel().utf8_string());
  return texts;
}

inline std::vector<std::string> tooltipsShown(
    const std::vector<wxBitmapButton*>& buttons) {
  std::vector<std::string> tips;
  for (wxBitmapButton* button : buttons)
    tips.push_back(button->GetToolTipText().utf8_string());
  return tips;
}

// Each rank position shows the picture, tooltip and score of the item the
// window ranked there, on an enabled button, with the label whole; every
// item is ranked once.
template <typename Window>
void expectGridShowsItsRanking(Window* w,
                               const std::vector<wxBitmapButton*>& buttons,
                               const std::vector<wxStaticText*>& labels) {
  const int count = static_cast<int>(std::size(w->arrayOfXpm));
  ASSERT_EQ(buttons.size(), std::size_t(count));
  ASSERT_EQ(labels.size(), std::size_t(count));
  std::vector<int> ranked;
  for (int k = 0; k < count; ++k) {
    SCOPED_TRACE(testing::Message() << "rank " << k + 1);
    const int item = static_cast<int>(w->poradi_opatreni_(k));
    ASSERT_GE(item, 1);
    ASSERT_LE(item, count);
    ranked.push_back(item);
    EXPECT_TRUE(buttons[k]->IsEnabled());
    EXPECT_TRUE(showsPicture(buttons[k], w->arrayOfXpm[item - 1]));
    EXPECT_EQ(w->nazvy_opatreni_[k], w->nazvy_opatreni[item - 1]);
    EXPECT_EQ(buttons[k]->GetToolTipText(), w->nazvy_opatreni_[k]);
    const wxString label = utf8(formatFixed(w->SumVec(k), 0) + " %");
    EXPECT_EQ(labels[k]->GetLabel(), label);
    EXPECT_GE(labels[k]->GetSize().x, labels[k]->GetTextExtent(label).x);
    EXPECT_GE(labels[k]->GetSize().y, labels[k]->GetTextExtent(label).y);
  }
  std::sort(ranked.begin(), ranked.end());
  EXPECT_EQ(ranked.back() - ranked.front(), count - 1) << "every item once";
  EXPECT_EQ(std::unique(ranked.begin(), ranked.end()), ranked.end());
}

// A new window shows `catalogue` in catalogue order on disabled buttons
// without tooltips, each picture as drawn, and "%" whole under each.
template <std::size_t N>
void expectCatalogueUnranked(const std::vector<wxBitmapButton*>& buttons,
                             const std::vector<wxStaticText*>& labels,
                             const char* const* const (&catalogue)[N]) {
  ASSERT_EQ(buttons.size(), N);
  ASSERT_EQ(labels.size(), N);
  for (std::size_t k = 0; k < N; ++k) {
    SCOPED_TRACE(testing::Message() << "rank " << k + 1);
    EXPECT_TRUE(showsPicture(buttons[k], catalogue[k]));
    EXPECT_FALSE(buttons[k]->IsEnabled());
    EXPECT_EQ(buttons[k]->GetToolTip(), nullptr);
    EXPECT_EQ(labels[k]->GetLabel(), "%");
    EXPECT_GE(labels[k]->GetSize().x, labels[k]->GetTextExtent("%").x);
  }
}

// Rank position k stands in row k div 6 and column k mod 6 of cells 120
// pixels wide and 140 high from (650, 30): a 100 x 100 button with its score
// label under it in bold 12-point sans-serif.
inline void expectGridOfCells(const std::vector<wxBitmapButton*>& buttons,
                              const std::vector<wxStaticText*>& labels) {
  ASSERT_EQ(buttons.size(), labels.size());
  for (std::size_t k = 0; k < buttons.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "rank " << k + 1);
    const wxPoint cell(650 + 120 * int(k % 6), 30 + 140 * int(k / 6));
    EXPECT_EQ(buttons[k]->GetPosition(), cell);
    EXPECT_EQ(buttons[k]->GetSize(), wxSize(100, 100));
    EXPECT_EQ(labels[k]->GetPosition(), cell + wxPoint(0, 100));
    const wxFont font = labels[k]->GetFont();
    EXPECT_EQ(font.GetPointSize(), 12);
    EXPECT_EQ(font.GetFamily(), wxFONTFAMILY_SWISS);
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_FALSE(font.GetUnderlined());
  }
}

// Every option shows whole in its choice, beside the drop-down arrow.
inline void expectEveryOptionFits(const std::vector<wxChoice*>& choices) {
  constexpr int kArrowAndPadding = 30;
  for (wxChoice* choice : choices) {
    for (unsigned s = 0; s < choice->GetCount(); ++s) {
      const wxString option = choice->GetString(s);
      EXPECT_LE(choice->GetTextExtent(option).x,
                choice->GetSize().x - kArrowAndPadding)
          << option.utf8_string();
    }
  }
}

}  // namespace slq::test::ranking
