/*
 * Lays out and fills the picture grid of a ranking window. The static builders place each rank
 * position's button and label in its cell. The grid object then writes pictures, score labels and
 * tooltips into those same controls whenever a ranking is shown. Decoded pictures are cached by
 * their XPM pointer, so each distinct picture is decoded and rescaled once per grid and reused on
 * every later ranking.
 */
#include "ranking/RankedPictureGrid.h"

#include <wx/bmpbuttn.h>
#include <wx/stattext.h>

#include "common/ControlBuilders.h"
#include "common/ControlNames.h"
#include "common/LabelFit.h"
#include "common/XpmImage.h"

namespace slq {
namespace {

constexpr std::size_t kGridColumns = 6;
constexpr int kGridX = 650;
constexpr int kGridY = 30;
constexpr int kCellWidth = 120;
constexpr int kCellHeight = 140;

}  // namespace

// Fills rows left to right, six cells per row. For example, rank 7 lands in column 7 mod 6 = 1 and
// row 7 div 6 = 1, so its cell starts at (650 + 120, 30 + 140) = (770, 170).
wxPoint RankedPictureGrid::cellPosition(std::size_t rank) {
  return wxPoint(kGridX + kCellWidth * static_cast<int>(rank % kGridColumns),
                 kGridY + kCellHeight * static_cast<int>(rank / kGridColumns));
}

wxBitmapButton* RankedPictureGrid::createButton(wxWindow* parent, long id,
                                                std::size_t rank, long style) {
  auto* button = new wxBitmapButton(
      parent, id, wxNullBitmap, cellPosition(rank),
      wxSize(kPictureSide, kPictureSide), style, wxDefaultValidator,
      numberedName("ID_BITMAPBUTTON", static_cast<int>(rank) + 1));
  // Stays disabled until showRanking enables every button, so nothing can be clicked before the
  // first ranking.
  button->Disable();
  return button;
}

wxStaticText* RankedPictureGrid::createLabel(wxWindow* parent, long id,
                                             std::size_t rank) {
  // Sits directly below the picture, in the 140 - 100 = 40 pixels left at the bottom of the cell.
  auto* label = new wxStaticText(
      parent, id, wxEmptyString, cellPosition(rank) + wxPoint(0, kPictureSide),
      wxDefaultSize, 0,
      numberedName("ID_TEXTPROC", static_cast<int>(rank) + 1));
  label->SetFont(boldFont(12));
  return label;
}

RankedPictureGrid::RankedPictureGrid(std::vector<wxBitmapButton*> buttons,
                                     std::vector<wxStaticText*> labels,
                                     const wxSize& pictureSize)
    : m_buttons(std::move(buttons)),
      m_labels(std::move(labels)),
      m_pictureSize(pictureSize) {
  wxASSERT(m_buttons.size() == m_labels.size());
}

const wxBitmap& RankedPictureGrid::bitmapOf(const char* const* xpm) {
  // The key is the pointer itself, not the picture content, so two separate arrays with equal
  // content are decoded separately. The returned reference stays valid because unordered_map
  // elements do not move on rehash.
  auto found = m_bitmaps.find(xpm);
  if (found != m_bitmaps.end()) return found->second;
  wxImage image = imageFromXpm(xpm);
  if (m_pictureSize != wxDefaultSize)
    image.Rescale(m_pictureSize.x, m_pictureSize.y, wxIMAGE_QUALITY_NORMAL);
  return m_bitmaps.emplace(xpm, wxBitmap(image)).first->second;
}

void RankedPictureGrid::setPicture(std::size_t rank, const char* const* xpm) {
  // wxCHECK_RET returns without changing anything when the rank is out of range or xpm is null.
  wxCHECK_RET(rank < m_buttons.size() && xpm, "no such rank position");
  m_buttons[rank]->SetBitmapLabel(bitmapOf(xpm));
}

void RankedPictureGrid::setLabel(std::size_t rank, const wxString& text) {
  wxCHECK_RET(rank < m_labels.size(), "no such rank position");
  wxStaticText* label = m_labels[rank];
  label->SetLabel(text);
  fitLabelToText(label);
}

void RankedPictureGrid::showRanking(const char* const* const* pictures,
                                    const wxString* names,
                                    const arma::rowvec& scores,
                                    std::size_t count) {
  // A size mismatch returns before any button is enabled, so the grid keeps its previous state.
  wxCHECK_RET(count == m_buttons.size() && scores.n_elem == count,
              "one picture, name and score per rank position");
  for (wxBitmapButton* button : m_buttons) button->Enable();
  for (std::size_t k = 0; k < count; ++k)
    setLabel(k, fixedText(scores(k), 0) + " %");
  for (std::size_t k = 0; k < count; ++k) setPicture(k, pictures[k]);
  for (std::size_t k = 0; k < count; ++k) m_buttons[k]->SetToolTip(names[k]);
}

}  // namespace slq
