/*
 * Shows a ranking on a fixed set of picture buttons and score labels, one pair per rank position.
 * showRanking fills position k with the k-th score as a whole-number percentage, the k-th picture
 * and the k-th name as tooltip. Bitmaps are made once per XPM pointer, scaled to the picture size,
 * and kept in m_bitmaps.
 */
#include "selection/RankedPictureGrid.h"

#include <wx/bmpbuttn.h>
#include <wx/stattext.h>

#include "common/Text.h"
#include "common/XpmImage.h"
#include "common/model/NumberText.h"

namespace slq {

RankedPictureGrid::RankedPictureGrid(std::vector<wxBitmapButton*> buttons,
                                     std::vector<wxStaticText*> labels,
                                     const wxSize& pictureSize)
    : m_buttons(std::move(buttons)),
      m_labels(std::move(labels)),
      m_pictureSize(pictureSize) {
  // Buttons and labels pair up by index, so both vectors need the same length.
  wxASSERT(m_buttons.size() == m_labels.size());
}

const wxBitmap& RankedPictureGrid::bitmapOf(const char* const* xpm) {
  auto found = m_bitmaps.find(xpm);
  // The cache key is the XPM pointer, so the same picture data reached through another pointer is
  // decoded again.
  if (found != m_bitmaps.end()) return found->second;
  wxImage image = imageFromXpm(xpm);
  // wxDefaultSize keeps the picture at its own size.
  if (m_pictureSize != wxDefaultSize)
    image.Rescale(m_pictureSize.x, m_pictureSize.y, wxIMAGE_QUALITY_NORMAL);
  return m_bitmaps.emplace(xpm, wxBitmap(image)).first->second;
}

void RankedPictureGrid::setPicture(std::size_t rank, const char* const* xpm) {
  // An out-of-range rank or a null XPM returns without touching any button.
  wxCHECK_RET(rank < m_buttons.size() && xpm, "no such rank position");
  m_buttons[rank]->SetBitmapLabel(bitmapOf(xpm));
}

void RankedPictureGrid::setLabel(std::size_t rank, const wxString& text) {
  wxCHECK_RET(rank < m_labels.size(), "no such rank position");
  wxStaticText* label = m_labels[rank];
  label->SetLabel(text);
  // GTK may still measure with the theme's font; measure the text directly.
  wxSize size = label->GetBestSize();
  size.IncTo(label->GetTextExtent(text));
  label->SetSize(size);
}

void RankedPictureGrid::showRanking(const char* const* const* pictures,
                                    const wxString* names,
                                    const arma::rowvec& scores,
                                    std::size_t count) {
  // A count that differs from the number of buttons or scores returns before anything changes, so
  // the previous ranking stays shown.
  wxCHECK_RET(count == m_buttons.size() && scores.n_elem == count,
              "one picture, name and score per rank position");
  for (wxBitmapButton* button : m_buttons) button->Enable();
  for (std::size_t k = 0; k < count; ++k)
    setLabel(k, utf8(formatFixed(scores(k), 0) + " %"));
  for (std::size_t k = 0; k < count; ++k) setPicture(k, pictures[k]);
  for (std::size_t k = 0; k < count; ++k) m_buttons[k]->SetToolTip(names[k]);
}

}  // namespace slq
