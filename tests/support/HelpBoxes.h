#pragma once
// Help boxes as a table: what sets each box off, and the text and caption it
// must show.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <iterator>
#include <vector>

#include "common/Text.h"
#include "support/Dialogs.h"

namespace slq::test {

struct HelpCase {
  const char* name;
  const char* text;     // UTF-8, exactly as shown
  const char* caption;  // UTF-8
};

// Runs trigger i and expects exactly the box of case i, for every case.
template <std::size_t N>
void expectHelpBoxes(const std::vector<std::function<void()>>& triggers,
                     const HelpCase (&cases)[N]) {
  ASSERT_EQ(triggers.size(), N);
  for (std::size_t i = 0; i < N; ++i) {
    SCOPED_TRACE(cases[i].name);
    wxTEST_DIALOG(triggers[i](),
                  ExpectMessage(utf8(cases[i].text), utf8(cases[i].caption)));
  }
}

}  // namespace slq::test
