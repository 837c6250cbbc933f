// A closed window takes all of its toolkit windows with it. A leftover GTK
// window keeps its widgets alive for the rest of the program, and every
// later window is built and destroyed more slowly for each one.

#include <gtest/gtest.h>

#include "dimensioning/Dimenz.h"
#include "dimensioning/Dimenzovani.h"
#include "enforcement/prosazovani.h"
#include "gui/PreferenceEditorDriver.h"
#include "selection/Param_mat.h"
#include "selection/SetPatMat.h"
#include "selection/Vyber.h"
#include "support/Windows.h"

namespace {

template <typename Window>
Window* openWindow() {
  return new Window(nullptr, 1);
}

template <>
SetPatMat* openWindow<SetPatMat>() {
  const arma::mat matrix = slq::test::editor::builtInMatrix();
  return new SetPatMat(matrix, matrix, nullptr);
}

template <>
Param_mat* openWindow<Param_mat>() {
  static const arma::mat matrix = slq::test::editor::builtInMatrix();
  return new Param_mat(&matrix, nullptr);
}

template <typename Window>
class WindowLifetime : public slq::test::WindowTest {};

using Windows = ::testing::Types<SetPatMat, Param_mat, Dimenz, Dimenzovani,
                                 Vyber, prosazovani>;
TYPED_TEST_SUITE(WindowLifetime, Windows);

TYPED_TEST(WindowLifetime, AClosedWindowLeavesNoToolkitWindowBehind) {
  // The program's first text field makes a toolkit window of its own that
  // lives as long as the program, so the count starts after one window.
  slq::test::destroyNow(openWindow<TypeParam>());
  const std::size_t before = slq::test::toolkitWindowCount();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    slq::test::destroyNow(openWindow<TypeParam>());
    EXPECT_EQ(slq::test::toolkitWindowCount(), before);
  }
}

}  // namespace
