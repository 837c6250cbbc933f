#pragma once
// Drives a measure-selection window through its controls the way a user
// does, and reads back what its ranked picture grid shows.

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

#include "RankingWindowDriver.h"
#include "selection/Vyber.h"

namespace slq::test::vyber {

using ranking::choose;
using ranking::click;
using ranking::menu;
using ranking::showsPicture;

inline std::vector<wxChoice*> choices(Vyber* w) {
  return {w->Choice1, w->Choice2,  w->Choice3, w->Choice4,
          w->Choice5, w->Choice6,  w->Choice7, w->Choice8,
          w->Choice9, w->Choice10, w->Choice11};
}

inline std::vector<wxStaticText*> criterionLabels(Vyber* w) {
  return {w->StaticText1, w->StaticText2,  w->StaticText3, w->StaticText4,
          w->StaticText5, w->StaticText6,  w->StaticText7, w->StaticText8,
          w->StaticText9, w->StaticText10, w->StaticText11};
}

inline std::vector<wxButton*> infoButtons(Vyber* w) {
  return {w->Button1, w->Button2,  w->Button3, w->Button4,
          w->Button5, w->Button6,  w->Button7, w->Button8,
          w->Button9, w->Button10, w->Button11};
}

inline std::vector<wxBitmapButton*> pictureButtons(Vyber* w) {
  return {w->BitmapButton1,  w->BitmapButton2,  w->BitmapButton3,
          w->BitmapButton4,  w->BitmapButton5,  w->BitmapButton6,
          w->BitmapButton7,  w->BitmapButton8,  w->BitmapButton9,
          w->BitmapButton10, w->BitmapButton11, w->BitmapButton12,
          w->BitmapButton13, w->BitmapButton14, w->BitmapButton15,
          w->BitmapButton16, w->BitmapButton17};
}

inline std::vector<wxStaticText*> scoreLabels(Vyber* w) {
  return {w->text_procenta1,  w->text_procenta2,  w->text_procenta3,
          w->text_procenta4,  w->text_procenta5,  w->text_procenta6,
          w->text_procenta7,  w->text_procenta8,  w->text_procenta9,
          w->text_procenta10, w->text_procenta11, w->text_procenta12,
          w->text_procenta13, w->text_procenta14, w->text_procenta15,
          w->text_procenta16, w->text_procenta17};
}

// A window opened the way the main window opens it, and shown.
inline Vyber* openWindow() {
  auto* w = new Vyber(nullptr, 1, wxDefaultPosition, wxDefaultSize);
  w->Show();
  return w;
}

// Picks option `option` (0 for the first) of criterion `criterion` (1..11).
inline void pick(Vyber* w, int criterion, int option) {
  choose(choices(w).at(criterion - 1), option);
}

// The measure numbers at rank positions 1..17, read from the pictures.
inline std::vector<int> measuresShown(Vyber* w) {
  return ranking::itemsShown(pictureButtons(w), w->arrayOfXpm);
}

inline std::vector<std::string> labelsShown(Vyber* w) {
  return ranking::labelsShown(scoreLabels(w));
}

inline std::vector<std::string> tooltipsShown(Vyber* w) {
  return ranking::tooltipsShown(pictureButtons(w));
}

inline void expectGridShowsItsRanking(Vyber* w) {
  ranking::expectGridShowsItsRanking(w, pictureButtons(w), scoreLabels(w));
}

}  // namespace slq::test::vyber
