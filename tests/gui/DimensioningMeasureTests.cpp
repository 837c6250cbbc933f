// The measures panel that both dimensioning windows share, tested once per
// window: the measure field switch, and how the size fields fill the
// measure table. WindowFacts says where the two differ.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/DimensioningWindows.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::dimensioning;
using namespace slq::test::dimenz;
using namespace slq::test::dimenzovani;
using Texts = std::vector<std::string>;

template <typename Window>
class DimensioningMeasures : public slq::test::WindowTest {};

TYPED_TEST_SUITE(DimensioningMeasures, BothWindows, WindowName);

// Whether every control of measure n (1..17) is enabled exactly when `on`.
template <typename Window>
void expectMeasure(Window* w, int n, bool on) {
  for (wxWindow* control : WindowFacts<Window>::measureControls(w, n))
    EXPECT_EQ(control->IsEnabled(), on)
        << "measure " << n << " " << control->GetName();
}

// The measure-table cell of each size field, in the drivers' order.
struct Cell {
  arma::uword row;
  arma::uword column;  // 0 an area in m², 1 a volume in m³
};

const Cell kSizeCells[22] = {
    {0, 0},  {0, 1},  {1, 0},  {1, 1},  {2, 1},  {3, 0},  {4, 0},  {17, 0},
    {5, 0},  {6, 0},  {7, 0},  {7, 1},  {8, 1},  {9, 1},  {10, 0}, {11, 1},
    {12, 0}, {12, 1}, {13, 0}, {14, 0}, {15, 0}, {16, 0},
};

// ---------------------------------------------------------------------------
// Measure field switch

TYPED_TEST(DimensioningMeasures, TickingAMeasureEnablesExactlyItsControls) {
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  for (int n = 1; n <= 17; ++n) expectMeasure(w, n, false);
  for (int item = 0; item < 17; ++item) {
    SCOPED_TRACE(item + 1);
    setTick(w->CheckListBox1, item, true);
    for (int n = 1; n <= 17; ++n) expectMeasure(w, n, n == item + 1);
    setTick(w->CheckListBox1, item, false);
    expectMeasure(w, item + 1, false);
  }
  // Headings and lists stay enabled throughout.
  for (wxStaticText* heading : Facts::measureHeadings(w))
    EXPECT_TRUE(heading->IsEnabled()) << heading->GetName();
  EXPECT_TRUE(w->CheckListBox1->IsEnabled());
  EXPECT_TRUE(w->CheckListBox2->IsEnabled());
}

TYPED_TEST(DimensioningMeasures, EveryToggleReappliesAllTicks) {
  TypeParam* w = WindowFacts<TypeParam>::open();
  // Ticks set without an event take effect at the next toggle.
  w->CheckListBox1->Check(kGreenRoofs);
  w->CheckListBox1->Check(12);
  expectMeasure(w, kGreenRoofs + 1, false);
  expectMeasure(w, 13, false);
  setTick(w->CheckListBox1, kStorageTank, true);
  for (int n = 1; n <= 17; ++n)
    expectMeasure(w, n,
                  n == kGreenRoofs + 1 || n == 13 || n == kStorageTank + 1);
  setTick(w->CheckListBox1, kGreenRoofs, false);
  expectMeasure(w, kGreenRoofs + 1, false);
  expectMeasure(w, 13, true);
  expectMeasure(w, kStorageTank + 1, true);
  // The switch leaves the texts of the fields alone.
  setTick(w->CheckListBox1, kDryBasin, true);
  type(sizeFields(w)[0], "120");
  setTick(w->CheckListBox1, kDryBasin, false);
  EXPECT_EQ(textOf(sizeFields(w)[0]), "120");
  expectMeasure(w, kDryBasin + 1, false);
}

// The first window reports a number that is no measure; the second lets
// it pass without a word. Neither switches anything.
TYPED_TEST(DimensioningMeasures,
           SwitchOutsideTheMeasureNumbersSwitchesNothing) {
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  const Texts on = Facts::kSwitchReportsStrayNumbers
                       ? Texts{"Něco se stalo... V zapínači"}
                       : Texts{};
  const Texts off = Facts::kSwitchReportsStrayNumbers
                        ? Texts{"Něco se stalo... Ve vypínači"}
                        : Texts{};
  for (int n : {0, 18}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(boxesOf([&] { w->zapni_tlacitko(n); }), on);
    EXPECT_EQ(boxesOf([&] { w->vypni_tlacitko(n); }), off);
  }
  for (int n = 1; n <= 17; ++n) expectMeasure(w, n, false);
}

// ---------------------------------------------------------------------------
// Sizes into the measure table

TYPED_TEST(DimensioningMeasures, EverySizeFieldFillsItsCell) {
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  const std::vector<wxTextCtrl*> sizes = sizeFields(w);
  ASSERT_EQ(sizes.size(), 22u);
  for (int f = 0; f < 22; ++f) {
    SCOPED_TRACE(f);
    EXPECT_FALSE(sizes[f]->IsEnabled());
    EXPECT_EQ(textOf(sizes[f]), kSizeCells[f].column == 0 ? "[m2]" : "[m3]");
  }
  w->napln_mat_HDV();
  EXPECT_EQ(arma::accu(arma::abs(w->mat_HDV.cols(0, 1))), 0.0);
  for (int f = 0; f < 22; ++f)
    type(sizes[f], std::to_string(10 * (f + 1)).c_str());

  // Unticked: the second window reads every field, the first none.
  arma::mat expected(20, 2, arma::fill::zeros);
  for (int f = 0; f < 22; ++f)
    expected(kSizeCells[f].row, kSizeCells[f].column) = 10.0 * (f + 1);
  w->napln_mat_HDV();
  if (Facts::kUntickedSizesCount) {
    EXPECT_TRUE(
        arma::approx_equal(w->mat_HDV.cols(0, 1), expected, "absdiff", 0));
  } else {
    EXPECT_EQ(arma::accu(arma::abs(w->mat_HDV.cols(0, 1))), 0.0);
  }
  // Ticked, every field reaches its cell, in both.
  for (int item = 0; item < 17; ++item) setTick(w->CheckListBox1, item, true);
  w->napln_mat_HDV();
  EXPECT_TRUE(
      arma::approx_equal(w->mat_HDV.cols(0, 1), expected, "absdiff", 0));
  EXPECT_EQ(w->mat_HDV(4, 0), 70.0);   // extensive green roofs
  EXPECT_EQ(w->mat_HDV(17, 0), 80.0);  // intensive green roofs
  // The constant columns stay.
  EXPECT_EQ(w->mat_HDV(4, 3), 0.6);
  EXPECT_EQ(w->mat_HDV(19, 5), Facts::kRetentionRowFactor);
}

TYPED_TEST(DimensioningMeasures,
           ATypedSizeSurvivesUntickingAndCountsWhenTicked) {
  using Facts = WindowFacts<TypeParam>;
  TypeParam* w = Facts::open();
  wxTextCtrl* volume = sizeFields(w)[3];  // retention tank
  plan(w, kRetentionTank, volume, "500");
  setTick(w->CheckListBox1, kRetentionTank, false);
  EXPECT_EQ(textOf(volume), "500");
  w->napln_mat_HDV();
  EXPECT_EQ(w->mat_HDV(1, 1), Facts::kUntickedSizesCount ? 500.0 : 0.0);
  setTick(w->CheckListBox1, kRetentionTank, true);
  w->napln_mat_HDV();
  EXPECT_EQ(w->mat_HDV(1, 1), 500.0);
  // "Vymazat" leaves the size fields alone.
  click(Facts::clear(w));
  EXPECT_EQ(textOf(volume), "500");
  EXPECT_EQ(textOf(sizeFields(w)[2]), "[m2]");
}

TYPED_TEST(DimensioningMeasures, SizesAreReadTheWindowsWay) {
  struct Case {
    const char* typed;
    double read;
  };
  const Case cases[] = {
      {"12,5", 12}, {"  40", 40}, {"1e3", 1000},    {"abc", 0},  {"[m2]", 0},
      {"-25", -25}, {"1e999", 0}, {"inf", 0},       {"0x10", 0}, {"nan", 0},
      {"", 0},      {"7abc", 7},  {"1e300", 1e300},
  };
  TypeParam* w = WindowFacts<TypeParam>::open();
  wxTextCtrl* area = sizeFields(w)[5];  // rain garden
  setTick(w->CheckListBox1, kRainGarden, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    type(area, c.typed);
    w->napln_mat_HDV();
    EXPECT_EQ(w->mat_HDV(3, 0), c.read);
  }
}

}  // namespace
