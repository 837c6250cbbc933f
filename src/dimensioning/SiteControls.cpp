/*
 * Implements the shared site rows and ties them to a window. createRows fills the three row
 * arrays, and every other member dereferences them, so it must run first. The rows are read into
 * an area matrix through buildAreaMatrix. Whether the total field is enabled decides which of
 * applyDevelopmentType, splitTotal and sumRowsIntoTotal act on the total. The free helpers at the
 * end copy the controls into the window's named members and store the read matrix and roof area in
 * the window.
 */
#include "dimensioning/SiteControls.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include <vector>

#include "common/ControlBuilders.h"
#include "common/Text.h"
#include "dimensioning/model/DimensioningKernels.h"
#include "dimensioning/model/KeySplit.h"

namespace slq {

void SiteControls::createRows(wxWindow* panel, const AreaRowLayout& layout,
                              const RowIds& areaIds, const RowIds& categoryIds,
                              const RowIds& slopeIds,
                              const CategoryNames& categoryTexts,
                              const SlopeClassNames& slopeTexts) {
  for (int r = 0; r < kAreaRowCount; ++r)
    areas[r] = newField(panel, areaIds[r].id, areaIds[r].name,
                        translated("---"), wxPoint(layout.areaX, 30 * r),
                        layout.areaSize);
  // The translated items are built once and shared by all 15 choices, so every row offers the same
  // category list in the same order.
  const wxArrayString categoryItems = translatedItems(categoryTexts);
  for (int r = 0; r < kAreaRowCount; ++r)
    categories[r] = newChoice(panel, categoryIds[r].id, categoryIds[r].name,
                              wxPoint(layout.categoryX, 30 * r),
                              layout.categorySize, categoryItems);
  const wxArrayString slopeItems = translatedItems(slopeTexts);
  for (int r = 0; r < kAreaRowCount; ++r)
    slopes[r] = newChoice(panel, slopeIds[r].id, slopeIds[r].name,
                          wxPoint(layout.slopeX, 30 * r), layout.slopeSize,
                          slopeItems);
}

arma::mat SiteControls::readAreaMatrix(const arma::mat& runoffCoefficients,
                                       const arma::vec& greenFactors) const {
  std::vector<double> values;
  std::vector<int> categoryIndices;
  std::vector<int> slopeIndices;
  // One entry per row in row order keeps the three vectors equally long, as buildAreaMatrix needs.
  // An empty choice gives wxNOT_FOUND (-1), which buildAreaMatrix treats as not chosen.
  for (int r = 0; r < kAreaRowCount; ++r) {
    values.push_back(numberIn(areas[r]));
    categoryIndices.push_back(categories[r]->GetSelection());
    slopeIndices.push_back(slopes[r]->GetSelection());
  }
  return buildAreaMatrix(values, categoryIndices, slopeIndices,
                         runoffCoefficients, greenFactors);
}

std::array<double, kSplitRowCount> SiteControls::presetRowAreas() const {
  std::array<double, kSplitRowCount> rows{};
  // Only the first kSplitRowCount rows are read; the later rows are never part of a preset split.
  for (int r = 0; r < kSplitRowCount; ++r) rows[r] = numberIn(areas[r]);
  return rows;
}

void SiteControls::applyDevelopmentType(
    int& typeInForce, const std::function<void()>& split,
    const std::function<void()>& listSurfaces) const {
  const int selection = developmentType->GetSelection();
  // This early return leaves typeInForce untouched, so the last keyed type stays in force while
  // the rows are handed to the user.
  if (selection >= kKeyedTypeCount) {
    unlockPresetRows();
    listSurfaces();
    edit->Disable();
    return;
  }
  // 0..4, or -1 when a hand-over brought no type: the split and the rating
  // then find no key column and leave their fields alone.
  typeInForce = selection;
  edit->Enable();
  // The preset categories are set before the split and the list rebuild, so the replaceable
  // surfaces are listed from the preset categories and not from the user's old ones.
  for (int r = 0; r < kSplitRowCount; ++r)
    categories[r]->SetSelection(kPresetCategories[r]);
  // A re-split happens only when the total was already enabled (split mode). Coming from sum mode,
  // the rows keep their numbers until a total is split.
  if (total->IsEnabled()) split();
  listSurfaces();
  // The rows are locked only after split and listSurfaces have read them, and the total is enabled
  // last, which switches the mode to splitting.
  for (int r = 0; r < kSplitRowCount; ++r) areas[r]->Disable();
  for (int r = 0; r < kSplitRowCount; ++r) categories[r]->Disable();
  total->Enable();
}

void SiteControls::unlockPresetRows() const {
  for (int r = 0; r < kSplitRowCount; ++r) areas[r]->Enable();
  for (int r = 0; r < kSplitRowCount; ++r) categories[r]->Enable();
  total->Disable();
}

void SiteControls::clearRows() const {
  for (wxChoice* category : categories) category->SetSelection(wxNOT_FOUND);
  for (wxChoice* slope : slopes) slope->SetSelection(wxNOT_FOUND);
  for (wxTextCtrl* area : areas) area->SetValue(translated("---"));
}

bool SiteControls::splitTotal(const arma::mat& splitKey, int& typeInForce,
                              float& totalArea) const {
  // In sum mode nothing is read or written, and typeInForce and the out parameter keep their
  // values.
  if (!total->IsEnabled()) return false;
  // typeInForce is updated even when the split then finds no key column, so a type of -1 is kept
  // as in force.
  typeInForce = developmentType->GetSelection();
  totalArea = singleIn(total);
  const auto texts = slq::splitTotal(totalArea, splitKey, typeInForce);
  if (!texts) return false;  // no key column: nothing to split by
  for (int r = 0; r < kSplitRowCount; ++r) areas[r]->SetValue(utf8((*texts)[r]));
  return true;
}

void SiteControls::sumRowsIntoTotal() const {
  if (total->IsEnabled()) return;
  // The sum needs no table: the areas alone.
  total->SetValue(
      fixedText(areaSum(readAreaMatrix(arma::mat(), arma::vec())), 0));
}

void SiteControls::listReplaceableSurfaces(
    wxString (&names)[kAreaRowCount]) const {
  replaceable->Clear();
  for (int r = 0; r < kAreaRowCount; ++r) {
    // A selection above 0 leaves out category 0 and unselected rows (-1). The list is appended in
    // row order while the names stay indexed by row, so list position k need not be row k.
    if (categories[r]->GetSelection() > 0) {
      const wxString name = categories[r]->GetStringSelection();
      replaceable->Append(name);
      names[r] = name;
    } else {
      // A row that is not offered must not be matched by an old name.
      names[r].clear();
    }
  }
}

void nameRowMembers(const RowMembers& window, const SiteControls& site) {
  for (int r = 0; r < kAreaRowCount; ++r) {
    // wxCHECK_RET leaves the whole function on the first missing member, so earlier rows are
    // already assigned and later ones are not.
    wxCHECK_RET(window.areas[r] && window.categories[r] && window.slopes[r],
                "a row member is missing");
    *window.areas[r] = site.areas[r];
    *window.categories[r] = site.categories[r];
    *window.slopes[r] = site.slopes[r];
  }
}

arma::mat areaMatrixOf(const DimensioningMembers& window,
                       const SiteControls& site) {
  return site.readAreaMatrix(window.runoffCoefficients, window.greenFactors);
}

void readAreaRows(const DimensioningMembers& window, const SiteControls& site) {
  // The matrix is stored first and the roof area is then taken from that same stored matrix, so
  // both describe one reading of the rows.
  window.areas = areaMatrixOf(window, site);
  window.roofArea = roofArea(window.areas);
}

}  // namespace slq
