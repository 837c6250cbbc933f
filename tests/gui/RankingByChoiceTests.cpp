// The ranked evaluation of both ranking windows as the user sees it: every
// choice re-ranks the items and rewrites the whole picture grid.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "RankingWindowDriver.h"
#include "cases/MeasureRankingCases.h"
#include "cases/ToolRankingCases.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::ranking;
using slq::test::MeasureRankingCase;
using slq::test::Pick;
using slq::test::ToolRankingCase;

// A per-criterion value given by the item (1 for the first) and the
// criterion (1 for the first).
struct KnownValue {
  int item;
  int criterion;
  double value;
};

// A pick, with the rank positions it gives a window that has no other
// choice: the first and the last item.
struct RankingPick {
  Pick pick;
  int first;
  int last;
};

template <typename Window>
struct Ranked;

template <>
struct Ranked<Vyber> {
  static const std::vector<MeasureRankingCase>& cases() {
    return slq::test::measureRankingCases();
  }
  // As the editor would hand a loaded matrix over.
  static void load(Vyber* w, const MeasureRankingCase& c) {
    w->ParamMat = slq::test::matrixOf(c);
  }
  // At most 5 points per chosen criterion; a chosen 0 knocks the item out.
  static constexpr double points = 5;
  static constexpr bool zeroKnocksOut = true;
  // "Přehřívání" and "Ano" of "Ekologická zátěz".
  static std::vector<Pick> twoPicks() { return {{1, 0}, {8, 0}}; }
  static std::vector<KnownValue> knownValues() {
    return {{1, 1, 2}, {1, 8, -9999}, {2, 8, 5}, {2, 2, 0}};
  }
  // "Přehřívání"; "< 5 %", under which all are equal.
  static RankingPick firstWindowPick() { return {{1, 0}, 2, 12}; }
  static RankingPick secondWindowPick() { return {{6, 0}, 1, 17}; }
};

template <>
struct Ranked<prosazovani> {
  static const std::vector<ToolRankingCase>& cases() {
    return slq::test::toolRankingCases();
  }
  static void load(prosazovani*, const ToolRankingCase&) {}
  // At most 2 points per chosen criterion; a 0 only adds nothing.
  static constexpr double points = 2;
  static constexpr bool zeroKnocksOut = false;
  // "Soukromý investor" and "Rekreace - parky".
  static std::vector<Pick> twoPicks() { return {{2, 1}, {4, 4}}; }
  static std::vector<KnownValue> knownValues() {
    return {{1, 2, 2}, {2, 2, 1},  {9, 2, 0}, {17, 4, 2},
            {1, 4, 1}, {18, 4, 0}, {1, 1, 0}, {1, 3, 0}};
  }
  // "Národní"; "Rekreace - parky".
  static RankingPick firstWindowPick() { return {{1, 1}, 1, 11}; }
  static RankingPick secondWindowPick() { return {{4, 4}, 2, 18}; }
};

template <typename Window>
class RankingByChoice : public slq::test::WindowTest {
 protected:
  using R = Ranked<Window>;
  static constexpr int count = Traits<Window>::itemCount;
};

TYPED_TEST_SUITE(RankingByChoice, RankingWindows, WindowName);

// What an evaluation of `matrix` (points of 0 and up) must give for the
// options the window's choices show, worked out straight from the matrix:
// the value of each item (row) for each criterion (column), the score of
// each item in catalogue order, and the items (1 for the first) by falling
// score, equal scores in catalogue order.
struct Evaluation {
  arma::mat values;
  std::vector<double> scores;
  std::vector<int> order;
};

template <typename Window>
Evaluation evaluate(Window* w, const arma::mat& matrix) {
  using R = Ranked<Window>;
  const int count = Traits<Window>::itemCount;
  const std::vector<wxChoice*> criteria = choices(w);
  Evaluation e{arma::mat(count, criteria.size(), arma::fill::zeros),
               std::vector<double>(count, 0), std::vector<int>(count)};
  std::vector<bool> knockedOut(count, false);
  int chosen = 0;
  int firstColumn = 0;  // the options of the criteria stand side by side
  for (std::size_t n = 0; n < criteria.size(); ++n) {
    const int option = criteria[n]->GetSelection();
    if (option != wxNOT_FOUND) {
      ++chosen;
      for (int i = 0; i < count; ++i) {
        const double points = matrix(i, firstColumn + option);
        const bool out = R::zeroKnocksOut && points == 0;
        e.values(i, n) = out ? -9999 : points;
        if (out) knockedOut[i] = true;
      }
    }
    firstColumn += static_cast<int>(criteria[n]->GetCount());
  }
  for (int i = 0; i < count; ++i) {
    double sum = 0;
    for (std::size_t n = 0; n < criteria.size(); ++n) sum += e.values(i, n);
    if (chosen > 0 && !knockedOut[i])
      e.scores[i] = sum * 100 / (R::points * chosen);
  }
  std::iota(e.order.begin(), e.order.end(), 1);
  std::stable_sort(e.order.begin(), e.order.end(), [&](int a, int b) {
    return e.scores[a - 1] > e.scores[b - 1];
  });
  return e;
}

// Runs `check` on a new window for each case, the case's matrix loaded.
template <typename Window, typename Check>
void forEveryCase(Check check) {
  for (const auto& c : Ranked<Window>::cases()) {
    SCOPED_TRACE(c.name);
    Window* w = openWindow<Window>();
    Ranked<Window>::load(w, c);
    check(w, c);
    slq::test::destroyNow(w);
  }
}

TYPED_TEST(RankingByChoice, EveryCaseThroughTheChoices) {
  forEveryCase<TypeParam>([](TypeParam* w, const auto& c) {
    for (const Pick& p : c.picks) {
      pick(w, p.criterion, p.option);
      expectGridShowsItsRanking(w);
    }
    const std::vector<int> expected = slq::test::expectedOrder(c);
    EXPECT_EQ(itemsShown(w), expected);
    EXPECT_EQ(labelsShown(w), slq::test::expectedLabels(c));
    EXPECT_EQ(tooltipsShown(w), namesOf<TypeParam>(expected));
    EXPECT_EQ(std::vector<int>(w->poradi_opatreni_.begin(),
                               w->poradi_opatreni_.end()),
              expected);
  });
}

// The handler reads every choice, whichever of them fired: each case with
// its picks made silently but the last.
TYPED_TEST(RankingByChoice, EveryChoiceIsReadWhicheverFired) {
  forEveryCase<TypeParam>([](TypeParam* w, const auto& c) {
    for (std::size_t p = 0; p + 1 < c.picks.size(); ++p)
      choices(w).at(c.picks[p].criterion - 1)->SetSelection(c.picks[p].option);
    pick(w, c.picks.back().criterion, c.picks.back().option);
    EXPECT_EQ(itemsShown(w), slq::test::expectedOrder(c));
    EXPECT_EQ(labelsShown(w), slq::test::expectedLabels(c));
  });
}

// The window keeps the per-criterion values and the scores of its last
// evaluation, and leaves its matrix and catalogue lists as they were.
TYPED_TEST(RankingByChoice, KeepsThePerCriterionValuesOfTheLastEvaluation) {
  using R = typename TestFixture::R;
  TypeParam* w = openWindow<TypeParam>();
  for (const Pick& p : R::twoPicks()) pick(w, p.criterion, p.option);

  const Evaluation expected = evaluate(w, Traits<TypeParam>::matrix());
  ASSERT_EQ(arma::size(w->EvaluMat), arma::size(expected.values));
  EXPECT_TRUE(arma::approx_equal(w->EvaluMat, expected.values, "absdiff", 0));
  for (const KnownValue& v : R::knownValues())
    EXPECT_EQ(w->EvaluMat(v.item - 1, v.criterion - 1), v.value)
        << "item " << v.item << ", criterion " << v.criterion;
  for (int k = 0; k < this->count; ++k) {
    const int item = static_cast<int>(w->poradi_opatreni_(k));
    ASSERT_GE(item, 1);
    ASSERT_LE(item, this->count);
    EXPECT_EQ(w->SumVec(k), expected.scores[item - 1]) << "rank " << k + 1;
  }

  EXPECT_TRUE(arma::approx_equal(w->ParamMat, Traits<TypeParam>::matrix(),
                                 "absdiff", 0));
  for (int k = 0; k < this->count; ++k) {
    EXPECT_EQ(w->poradi_opatreni(k), k + 1);
    EXPECT_EQ(w->nazvy_opatreni[k],
              slq::utf8(Traits<TypeParam>::itemName(k + 1)));
  }
}

// A long seeded session of picks, in any order and again and again, against
// the evaluation worked out from the matrix after each.
TYPED_TEST(RankingByChoice, ChoicesInAnyOrderAndRepeatedlyRankByTheMatrix) {
  TypeParam* w = openWindow<TypeParam>();
  const std::vector<wxChoice*> criteria = choices(w);
  std::mt19937 random(20240611);
  for (int step = 0; step < 150; ++step) {
    const int n = std::uniform_int_distribution<int>(
        0, static_cast<int>(criteria.size()) - 1)(random);
    const int option = std::uniform_int_distribution<int>(
        0, static_cast<int>(criteria[n]->GetCount()) - 1)(random);
    SCOPED_TRACE(testing::Message() << "step " << step);
    pick(w, n + 1, option);

    const Evaluation expected = evaluate(w, Traits<TypeParam>::matrix());
    EXPECT_TRUE(arma::approx_equal(w->EvaluMat, expected.values, "absdiff", 0));
    for (int k = 0; k < this->count; ++k) {
      EXPECT_EQ(w->poradi_opatreni_(k), expected.order[k]);
      EXPECT_EQ(w->SumVec(k), expected.scores[expected.order[k] - 1]);
    }
    if (step % 10 == 0) {
      EXPECT_EQ(itemsShown(w), expected.order);
      expectGridShowsItsRanking(w);
    }
  }
  expectGridShowsItsRanking(w);
}

TYPED_TEST(RankingByChoice, TwoWindowsRankIndependently) {
  using R = typename TestFixture::R;
  TypeParam* first = openWindow<TypeParam>();
  TypeParam* second = openWindow<TypeParam>();
  const RankingPick a = R::firstWindowPick();
  const RankingPick b = R::secondWindowPick();
  ASSERT_NE(a.pick.criterion, b.pick.criterion);

  pick(first, a.pick.criterion, a.pick.option);
  for (wxChoice* choice : choices(second))
    EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(labelsShown(second), std::vector<std::string>(this->count, "%"));
  for (wxBitmapButton* button : pictureButtons(second)) {
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_EQ(button->GetToolTip(), nullptr);
  }
  EXPECT_TRUE(arma::all(arma::vectorise(second->EvaluMat) == -1));

  pick(second, b.pick.criterion, b.pick.option);
  EXPECT_EQ(itemsShown(first).front(), a.first);
  EXPECT_EQ(itemsShown(first).back(), a.last);
  EXPECT_EQ(itemsShown(second).front(), b.first);
  EXPECT_EQ(itemsShown(second).back(), b.last);
  EXPECT_EQ(choices(first)[b.pick.criterion - 1]->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(choices(second)[a.pick.criterion - 1]->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(choices(second)[b.pick.criterion - 1]->GetSelection(),
            b.pick.option);
}

}  // namespace
