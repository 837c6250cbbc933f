#pragma once
// Drives an enforcement-tools window through its controls the way a user
// does, and reads back what its ranked picture grid shows.

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

#include "RankingWindowDriver.h"
#include "enforcement/prosazovani.h"

namespace slq::test::tools {

using ranking::choose;
using ranking::click;
using ranking::menu;
using ranking::showsPicture;

inline std::vector<wxChoice*> choices(prosazovani* w) {
  return {w->Choice1, w->Choice2, w->Choice3, w->Choice4};
}

inline std::vector<wxStaticText*> criterionLabels(prosazovani* w) {
  return {w->StaticText1, w->StaticText2, w->StaticText3, w->StaticText4};
}

inline std::vector<wxButton*> infoButtons(prosazovani* w) {
  return {w->Button1, w->Button2, w->Button3, w->Button4};
}

inline std::vector<wxBitmapButton*> pictureButtons(prosazovani* w) {
  return {w->BitmapButton1,  w->BitmapButton2,  w->BitmapButton3,
          w->BitmapButton4,  w->BitmapButton5,  w->BitmapButton6,
          w->BitmapButton7,  w->BitmapButton8,  w->BitmapButton9,
          w->BitmapButton10, w->BitmapButton11, w->BitmapButton12,
          w->BitmapButton13, w->BitmapButton14, w->BitmapButton15,
          w->BitmapButton16, w->BitmapButton17, w->BitmapButton18};
}

inline std::vector<wxStaticText*> scoreLabels(prosazovani* w) {
  return {w->text_procenta1,  w->text_procenta2,  w->text_procenta3,
          w->text_procenta4,  w->text_procenta5,  w->text_procenta6,
          w->text_procenta7,  w->text_procenta8,  w->text_procenta9,
          w->text_procenta10, w->text_procenta11, w->text_procenta12,
          w->text_procenta13, w->text_procenta14, w->text_procenta15,
          w->text_procenta16, w->text_procenta17, w->text_procenta18};
}

// A window opened the way the main window opens it, and shown.
inline prosazovani* openWindow() {
  auto* w = new prosazovani(nullptr, 1, wxDefaultPosition, wxDefaultSize);
  w->Show();
  return w;
}

// Picks option `option` (0 for the first) of criterion `criterion` (1..4).
inline void pick(prosazovani* w, int criterion, int option) {
  choose(choices(w).at(criterion - 1), option);
}

// The tool numbers at rank positions 1..18, read from the pictures.
inline std::vector<int> toolsShown(prosazovani* w) {
  return ranking::itemsShown(pictureButtons(w), w->arrayOfXpm);
}

inline std::vector<std::string> labelsShown(prosazovani* w) {
  return ranking::labelsShown(scoreLabels(w));
}

inline std::vector<std::string> tooltipsShown(prosazovani* w) {
  return ranking::tooltipsShown(pictureButtons(w));
}

inline void expectGridShowsItsRanking(prosazovani* w) {
  ranking::expectGridShowsItsRanking(w, pictureButtons(w), scoreLabels(w));
}

}  // namespace slq::test::tools
