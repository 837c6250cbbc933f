// "Přejít k \ndimenzování" opens a new dimensioning window preset with the
// development type and the terrain slope chosen in the selection window.

#include <gtest/gtest.h>
#include <wx/checklst.h>

#include <string>
#include <vector>

#include "DimenzDriver.h"
#include "RankingWindowDriver.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::ranking;
using slq::test::dimenz::areaFields;
using slq::test::dimenz::categoryChoices;
using slq::test::dimenz::presetRowTexts;
using slq::test::dimenz::slopeChoices;
using slq::test::dimenz::textOf;
using slq::test::dimenz::type;
using Texts = std::vector<std::string>;

// Counts the dimensioning windows before and after each click, so windows left open by earlier
// steps do not confuse the result.
class VyberHandOver : public slq::test::WindowTest {
 protected:
  static std::vector<Dimenz*> dimensioningWindows() {
    return slq::test::windowsOf<Dimenz>();
  }

  // Clicks the button and returns the one window it opened.
  static Dimenz* handOver(Vyber* w) {
    // Expects exactly one new window. It returns the last one listed, or nullptr when none is
    // listed, so callers ASSERT_NE before using it.
    const std::size_t before = dimensioningWindows().size();
    click(w->Button12);
    const auto windows = dimensioningWindows();
    EXPECT_EQ(windows.size(), before + 1);
    return windows.empty() ? nullptr : windows.back();
  }
};

// Collects GetSelection of each choice; an unselected choice gives wxNOT_FOUND (-1).
std::vector<int> selectionsOf(const std::vector<wxChoice*>& choices) {
  std::vector<int> selections;
  for (wxChoice* choice : choices) selections.push_back(choice->GetSelection());
  return selections;
}

TEST_F(VyberHandOver, PresetsTheTypeAndSlopeOfTheSite) {
  struct Case {
    const char* name;
    int type;   // option of "Funkční typ rozvojové plochy", or -1
    int slope;  // option of "Sklon terénu", or -1
    int slopeClass;
    Texts areasOf10000;
  };
  const Texts unsplit(7, "---");
  // slopeClass is the selection expected in the dimensioning slope choices. Option 0 gives 1,
  // option 1 gives 2, and no slope gives wxNOT_FOUND. A total of 10000 splits by type only;
  // without a type every row stays "---".
  const std::vector<Case> cases = {
      {"apartment blocks, < 5 %",
       0,
       0,
       1,
       {"1800", "2700", "400", "1900", "2900", "0", "300"}},
      {"recreation and sport, > 5 %",
       4,
       1,
       2,
       {"100", "1100", "1100", "3700", "3100", "700", "200"}},
      {"family houses without a slope",
       1,
       -1,
       wxNOT_FOUND,
       {"1000", "1800", "100", "5300", "1200", "0", "600"}},
      // No index -1 reaches the split key: the total splits over nothing.
      {"a slope without a type", -1, 1, 2, unsplit},
      {"neither", -1, -1, wxNOT_FOUND, unsplit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vyber* w = openWindow<Vyber>();
    if (c.type >= 0) pick(w, 2, c.type);
    if (c.slope >= 0) pick(w, 6, c.slope);

    Dimenz* d = handOver(w);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->IsShown());
    EXPECT_EQ(d->GetParent(), nullptr);
    // The type passes straight through, -1 included.
    EXPECT_EQ(d->Choice1->GetSelection(), c.type);
    if (c.type >= 0) {
      // Both typed cases expect the same category preset: the first seven rows set, the other
      // eight unset, and six replaceable entries.
      EXPECT_EQ(selectionsOf(categoryChoices(d)),
                (std::vector<int>{0, 1, 9, 8, 6, 10, 3, -1, -1, -1, -1, -1, -1,
                                  -1, -1}));
      EXPECT_EQ(d->CheckListBox2->GetCount(), 6u);
    }
    // The first seven slope choices take the slope class; the remaining eight stay unset.
    std::vector<int> slopes(15, wxNOT_FOUND);
    std::fill(slopes.begin(), slopes.begin() + 7, c.slopeClass);
    EXPECT_EQ(selectionsOf(slopeChoices(d)), slopes);
    // Key mode: rows 1 to 7 locked and empty, the total open.
    EXPECT_EQ(presetRowTexts(d), Texts(7, "---"));
    for (int r = 0; r < 7; ++r) EXPECT_FALSE(areaFields(d)[r]->IsEnabled());
    EXPECT_TRUE(d->TextCtrl16->IsEnabled());
    EXPECT_EQ(textOf(d->TextCtrl16), "[m2]");
    EXPECT_TRUE(d->Button2->IsEnabled());

    type(d->TextCtrl16, "10000");
    EXPECT_EQ(presetRowTexts(d), c.areasOf10000);

    // The selection window stays as it was.
    EXPECT_EQ(w->Choice2->GetSelection(), c.type);
    EXPECT_EQ(w->Choice6->GetSelection(), c.slope);
    // Both windows are destroyed and events are flushed, so the deferred destruction runs before
    // the next case opens new windows.
    d->Destroy();
    w->Destroy();
    slq::test::flushEvents();
  }
}

TEST_F(VyberHandOver, EveryClickOpensAnotherIndependentWindow) {
  Vyber* w = openWindow<Vyber>();
  pick(w, 2, 0);
  pick(w, 6, 0);
  Dimenz* first = handOver(w);
  Dimenz* second = handOver(w);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Two clicks must give two distinct windows; typing into the first leaves the second untouched.
  ASSERT_NE(first, second);
  type(first->TextCtrl16, "10000");
  EXPECT_EQ(textOf(first->Plocha_1), "1800");
  EXPECT_EQ(textOf(second->Plocha_1), "---");
  EXPECT_EQ(second->Choice1->GetSelection(), 0);

  // Closing the selection window leaves them open.
  w->Close();
  slq::test::flushEvents();
  EXPECT_EQ(dimensioningWindows().size(), 2u);
}

// Everything a freshly preset window shows that the hand-over could touch.
struct DimenzState {
  int type;
  std::vector<int> categories, slopes;
  Texts areas;
  std::string total, rainfall;
  int station;
  std::vector<bool> measures;
  unsigned replaceable;

  explicit DimenzState(Dimenz* d)
      : type(d->Choice1->GetSelection()),
        categories(selectionsOf(categoryChoices(d))),
        slopes(selectionsOf(slopeChoices(d))),
        total(textOf(d->TextCtrl16)),
        rainfall(textOf(d->TextCtrl1)),
        station(d->Choice2->GetSelection()),
        replaceable(d->CheckListBox2->GetCount()) {
    for (wxTextCtrl* field : areaFields(d)) areas.push_back(textOf(field));
    for (unsigned i = 0; i < d->CheckListBox1->GetCount(); ++i)
      measures.push_back(d->CheckListBox1->IsChecked(i));
  }
  bool operator==(const DimenzState& o) const {
    return type == o.type && categories == o.categories && slopes == o.slopes &&
           areas == o.areas && total == o.total && rainfall == o.rainfall &&
           station == o.station && measures == o.measures &&
           replaceable == o.replaceable;
  }
};

// `busy` differs from `plain` in its folder path, a matrix cell and the other nine criteria.
// Criteria 2 and 6 are picked last so they end equal to plain's, and the two handed-over windows
// must then match field for field.
TEST_F(VyberHandOver, NothingButTypeAndSlopePasses) {
  Vyber* plain = openWindow<Vyber>();
  pick(plain, 2, 3);
  pick(plain, 6, 1);
  Dimenz* expected = handOver(plain);

  Vyber* busy = openWindow<Vyber>();
  busy->myDIRPath = "/tmp/katalog";
  busy->ParamMat(3, 9) = 0;
  for (int n = 1; n <= 11; ++n) pick(busy, n, 1);
  // Re-picked after the loop, which had set every criterion to option 1.
  pick(busy, 2, 3);
  pick(busy, 6, 1);
  Dimenz* handed = handOver(busy);

  ASSERT_NE(expected, nullptr);
  ASSERT_NE(handed, nullptr);
  EXPECT_TRUE(DimenzState(handed) == DimenzState(expected));
  EXPECT_EQ(handed->Choice1->GetSelection(), 3);
}

}  // namespace
