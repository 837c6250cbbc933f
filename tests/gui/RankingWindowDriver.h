#pragma once
// Drives the windows that rank their catalogue items on a picture grid (the
// measure selection and the enforcement tools) through their controls the
// way a user does, and reads back what the grid shows. Both windows number
// their controls alike and keep their evaluation in members of the same
// names, so one set of functions serves them; RankingWindowTraits holds
// what differs.

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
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

#include "common/Text.h"
#include "common/XpmImage.h"
#include "common/model/NumberText.h"
#include "enforcement/model/EnforcementTools.h"
#include "enforcement/prosazovani.h"
#include "gui/DimensioningDriver.h"
#include "selection/Vyber.h"
#include "selection/model/PreferenceMatrix.h"
#include "selection/model/SelectionCriteria.h"

namespace slq::test::ranking {

// Choices, buttons and menus are worked as in every other window.
using dimensioning::choose;
using dimensioning::click;
using dimensioning::menu;

// What differs between the windows. Both have criteria 1 to 4 and rank
// positions 1 to 17; the `more...` lists hold the numbered controls each
// window has beyond those.
template <typename Window>
struct RankingWindowTraits;

template <>
struct RankingWindowTraits<Vyber> {
  static constexpr const char* name = "Vyber";
  static constexpr int itemCount = 17;
  static constexpr int criterionCount = 11;
  static const char* itemName(int item) {
    return selectionMeasureName(item - 1);
  }
  // The matrix a new window ranks by.
  static arma::mat matrix() { return builtInPreferenceMatrix(); }
  static std::vector<wxStaticText*> moreCriterionLabels(Vyber* w) {
    return {w->StaticText5, w->StaticText6,  w->StaticText7, w->StaticText8,
            w->StaticText9, w->StaticText10, w->StaticText11};
  }
  static std::vector<wxChoice*> moreChoices(Vyber* w) {
    return {w->Choice5, w->Choice6,  w->Choice7, w->Choice8,
            w->Choice9, w->Choice10, w->Choice11};
  }
  static std::vector<wxButton*> moreInfoButtons(Vyber* w) {
    return {w->Button5, w->Button6,  w->Button7, w->Button8,
            w->Button9, w->Button10, w->Button11};
  }
  static std::vector<wxBitmapButton*> morePictureButtons(Vyber*) { return {}; }
  static std::vector<wxStaticText*> moreScoreLabels(Vyber*) { return {}; }
};

template <>
struct RankingWindowTraits<prosazovani> {
  static constexpr const char* name = "Prosazovani";
  static constexpr int itemCount = 18;
  static constexpr int criterionCount = 4;
  static const char* itemName(int item) { return kToolNames[item - 1]; }
  static arma::mat matrix() { return enforcementMatrix(); }
  static std::vector<wxStaticText*> moreCriterionLabels(prosazovani*) {
    return {};
  }
  static std::vector<wxChoice*> moreChoices(prosazovani*) { return {}; }
  static std::vector<wxButton*> moreInfoButtons(prosazovani*) { return {}; }
  static std::vector<wxBitmapButton*> morePictureButtons(prosazovani* w) {
    return {w->BitmapButton18};
  }
  static std::vector<wxStaticText*> moreScoreLabels(prosazovani* w) {
    return {w->text_procenta18};
  }
};

template <typename Window>
using Traits = RankingWindowTraits<Window>;

// Both windows, for typed tests; the suites name them after the class.
using RankingWindows = ::testing::Types<Vyber, prosazovani>;
struct WindowName {
  template <typename Window>
  static std::string GetName(int) {
    return Traits<Window>::name;
  }
};

template <typename T>
std::vector<T> joined(std::vector<T> first, const std::vector<T>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// Criterion n (1 for the first) is asked by StaticTextn, Choicen and
// Buttonn; element n - 1 of each list.
template <typename Window>
std::vector<wxStaticText*> criterionLabels(Window* w) {
  return joined<wxStaticText*>(
      {w->StaticText1, w->StaticText2, w->StaticText3, w->StaticText4},
      Traits<Window>::moreCriterionLabels(w));
}

template <typename Window>
std::vector<wxChoice*> choices(Window* w) {
  return joined<wxChoice*>({w->Choice1, w->Choice2, w->Choice3, w->Choice4},
                           Traits<Window>::moreChoices(w));
}

template <typename Window>
std::vector<wxButton*> infoButtons(Window* w) {
  return joined<wxButton*>({w->Button1, w->Button2, w->Button3, w->Button4},
                           Traits<Window>::moreInfoButtons(w));
}

// Rank position k (1 for the first) is shown by BitmapButtonk with
// text_procentak under it; element k - 1 of each list.
template <typename Window>
std::vector<wxBitmapButton*> pictureButtons(Window* w) {
  return joined<wxBitmapButton*>(
      {w->BitmapButton1,  w->BitmapButton2,  w->BitmapButton3,
       w->BitmapButton4,  w->BitmapButton5,  w->BitmapButton6,
       w->BitmapButton7,  w->BitmapButton8,  w->BitmapButton9,
       w->BitmapButton10, w->BitmapButton11, w->BitmapButton12,
       w->BitmapButton13, w->BitmapButton14, w->BitmapButton15,
       w->BitmapButton16, w->BitmapButton17},
      Traits<Window>::morePictureButtons(w));
}

template <typename Window>
std::vector<wxStaticText*> scoreLabels(Window* w) {
  return joined<wxStaticText*>(
      {w->text_procenta1,  w->text_procenta2,  w->text_procenta3,
       w->text_procenta4,  w->text_procenta5,  w->text_procenta6,
       w->text_procenta7,  w->text_procenta8,  w->text_procenta9,
       w->text_procenta10, w->text_procenta11, w->text_procenta12,
       w->text_procenta13, w->text_procenta14, w->text_procenta15,
       w->text_procenta16, w->text_procenta17},
      Traits<Window>::moreScoreLabels(w));
}

// A window opened the way the main window opens it, and shown.
template <typename Window>
Window* openWindow() {
  auto* w = new Window(nullptr, 1, wxDefaultPosition, wxDefaultSize);
  w->Show();
  return w;
}

// Picks option `option` (0 for the first) of criterion `criterion` (1 for
// the first).
template <typename Window>
void pick(Window* w, int criterion, int option) {
  choose(choices(w).at(criterion - 1), option);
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

// The item numbers (1 for the first in catalogue order) at rank positions
// 1, 2, ..., read from the pictures; 0 where a button shows none of the
// window's pictures.
template <typename Window>
std::vector<int> itemsShown(Window* w) {
  std::vector<int> shown;
  for (wxBitmapButton* button : pictureButtons(w)) {
    int item = 0;
    for (int m = 1; m <= Traits<Window>::itemCount && !item; ++m)
      if (showsPicture(button, w->arrayOfXpm[m - 1])) item = m;
    shown.push_back(item);
  }
  return shown;
}

template <typename Window>
std::vector<std::string> labelsShown(Window* w) {
  std::vector<std::string> texts;
  for (wxStaticText* label : scoreLabels(w))
    texts.push_back(label->GetLabel().utf8_string());
  return texts;
}

template <typename Window>
std::vector<std::string> tooltipsShown(Window* w) {
  std::vector<std::string> tips;
  for (wxBitmapButton* button : pictureButtons(w))
    tips.push_back(button->GetToolTipText().utf8_string());
  return tips;
}

// The names of `items` (numbers, 1 for the first), as tooltips show them.
template <typename Window>
std::vector<std::string> namesOf(const std::vector<int>& items) {
  std::vector<std::string> names;
  for (int item : items) names.push_back(Traits<Window>::itemName(item));
  return names;
}

// Each rank position shows the picture, tooltip and score of the item the
// window ranked there, on an enabled button, with the label whole; every
// item is ranked once.
template <typename Window>
void expectGridShowsItsRanking(Window* w) {
  const int count = Traits<Window>::itemCount;
  const std::vector<wxBitmapButton*> buttons = pictureButtons(w);
  const std::vector<wxStaticText*> labels = scoreLabels(w);
  ASSERT_EQ(std::size(w->arrayOfXpm), std::size_t(count));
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

}  // namespace slq::test::ranking
