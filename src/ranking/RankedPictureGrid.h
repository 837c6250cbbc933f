#pragma once
// The ranked picture grid of a window that ranks its catalogue items: one
// picture button per rank position with a score label under it.

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <armadillo>
#include <cstddef>
#include <unordered_map>
#include <vector>

class wxBitmapButton;
class wxStaticText;
class wxWindow;

namespace slq {

class RankedPictureGrid {
 public:
  // Rank position k (from 0) stands in row k div 6 and column k mod 6 of
  // cells 120 pixels wide and 140 high from (650, 30): a square picture
  // button with its score label under it.
  static constexpr int kPictureSide = 100;
  static wxPoint cellPosition(std::size_t rank);

  // The picture button of `rank`: without a picture, disabled until the
  // first ranking, named "ID_BITMAPBUTTON" + (rank + 1).
  static wxBitmapButton* createButton(wxWindow* parent, long id,
                                      std::size_t rank, long style);
  // The score label of `rank` in bold 12-point sans-serif, named
  // "ID_TEXTPROC" + (rank + 1); empty until setLabel writes it.
  static wxStaticText* createLabel(wxWindow* parent, long id, std::size_t rank);

  // Button k and label k show rank position k + 1; both lists are equally
  // long. Every picture is rescaled to `pictureSize` with the toolkit's normal
  // quality, or shown as drawn when it is wxDefaultSize.
  RankedPictureGrid(std::vector<wxBitmapButton*> buttons,
                    std::vector<wxStaticText*> labels,
                    const wxSize& pictureSize);

  std::size_t size() const { return m_buttons.size(); }

  // Gives button `rank` the picture `xpm`, and nothing else.
  void setPicture(std::size_t rank, const char* const* xpm);

  // Writes `text` into label `rank`, sized to show all of it.
  void setLabel(std::size_t rank, const wxString& text);

  // Enables every button and shows at each rank position its picture, its
  // name as tooltip and its score as "%.0f %" (halves away from zero). Each
  // argument holds `count` elements, one per rank position.
  void showRanking(const char* const* const* pictures, const wxString* names,
                   const arma::rowvec& scores, std::size_t count);

 private:
  // Each picture is decoded once and then reused: a choice re-sets them all.
  const wxBitmap& bitmapOf(const char* const* xpm);

  std::vector<wxBitmapButton*> m_buttons;
  std::vector<wxStaticText*> m_labels;
  wxSize m_pictureSize;
  std::unordered_map<const char* const*, wxBitmap> m_bitmaps;
};

}  // namespace slq
