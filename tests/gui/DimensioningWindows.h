#pragma once
// The two dimensioning windows for the tests that run over both: each test
// runs once per window, named after it, and reads what sets the two apart
// from WindowFacts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/DimenzDriver.h"
#include "gui/DimenzovaniDriver.h"

namespace slq::test::dimensioning {

using BothWindows = ::testing::Types<Dimenz, Dimenzovani>;

struct WindowName {
  template <typename Window>
  static std::string GetName(int) {
    return WindowFacts<Window>::kName;
  }
};

// Types a total area; gives the boxes that its split shows.
template <typename Window>
std::vector<std::string> boxesOfTotal(Window* w, const char* total) {
  return boxesOf([&] { type(WindowFacts<Window>::total(w), total); });
}

// Chooses a development type; gives the boxes that a new split shows.
template <typename Window>
std::vector<std::string> boxesOfType(Window* w, int developmentType) {
  return boxesOf([&] { chooseType(w, developmentType); });
}

// The boxes of a split in the window that shows them: "Kontrola", then
// whether the rows fall short of the total or exceed it.
template <typename Window>
std::vector<std::string> splitBoxes(std::vector<std::string> boxes) {
  if (!WindowFacts<Window>::kSplitShowsBoxes) boxes.clear();
  return boxes;
}

}  // namespace slq::test::dimensioning
