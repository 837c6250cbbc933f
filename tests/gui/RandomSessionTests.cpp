// Both dimensioning windows through a long session of random input. Every
// press of "Výpočet" either stops at the first check that fails, with that
// box alone and every result empty, or shows exactly the results that the
// site as it stands allows: a number where one can be worked out, nothing
// where the total area reads 0 or the rainfall grid lacks a depth, and a
// number or nothing only where a sum may leave single precision. This holds
// for any seed; SLQ_SEED runs the session of another one.

#include <gtest/gtest.h>
#include <wx/grid.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/model/NumberText.h"
#include "dimensioning/Dimenz.h"
#include "dimensioning/Dimenzovani.h"
#include "dimensioning/ResultDisplay.h"
#include "dimensioning/model/DimensioningKernels.h"
#include "dimensioning/model/ReferenceTables.h"
#include "gui/DimensioningWindows.h"
#include "gui/DimenzDriver.h"
#include "gui/DimenzovaniDriver.h"
#include "gui/RandomSession.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::dimensioning;
using slq::test::dimenz::inputFields;
using slq::test::dimenz::resultFields;
using slq::test::dimenz::sizeFields;
using slq::test::dimenzovani::inputFields;
using slq::test::dimenzovani::resultFields;
using slq::test::dimenzovani::sizeFields;
using Texts = std::vector<std::string>;

bool allDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

// "%.<decimals>f" of a finite number.
bool isFixed(std::string_view text, int decimals) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  // The point and the decimals.
  const std::size_t fraction = decimals > 0 ? decimals + 1 : 0;
  if (text.size() <= fraction) return false;
  const std::size_t point = text.size() - fraction;
  return allDigits(text.substr(0, point)) &&
         (fraction == 0 ||
          (text[point] == '.' && allDigits(text.substr(point + 1))));
}

// A whole number of Kč, maybe with groups of three digits set apart by a
// space, also from a minus sign ("- 133 480").
bool isCost(std::string_view text) {
  std::string digits;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ' ') {
      digits += text[i];
      continue;
    }
    if (i == 0 || text[i - 1] == ' ' || (text.size() - i - 1) % 4 != 3)
      return false;
  }
  return isFixed(digits, 0);
}

using slq::ResultFields;
using slq::ResultPanelFields;

// What sets the two windows apart for a session, beyond the controls and
// rules of WindowFacts.
template <typename Window>
struct Facts;

template <>
struct Facts<Dimenz> {
  static constexpr unsigned seed = 20261214u;  // unless SLQ_SEED is set
  static constexpr int steps = 3000;
  // Rows that differ from the total are only a warning, and a design depth
  // of 0 stops the run.
  static constexpr bool mismatchStops = false;
  static constexpr bool rainfallGrid = false;
  static constexpr int volumeDecimals = 1;
  // The volume with measures when the storage holds the whole runoff: a
  // plain 0.
  static bool heldVolume(const std::string& text) { return text == "0"; }

  // "Bytové domy" on 10000 m² at "Brno", so that many runs get through
  // their checks.
  static Dimenz* open() {
    Dimenz* w = new Dimenz(nullptr, 1);
    slq::test::dimenz::fillKeyedSite(w, 0, "10000");
    return w;
  }

  // Typing the design depth or the percentage.
  static void addOwnControls(Dimenz* w, SessionControls& c) {
    c.rainfallActions = {
        [w](RandomSession& s) { s.typeInto(w->TextCtrl1); },
        [w](RandomSession& s) { s.typeInto(w->TextCtrl17); },
    };
  }

  static wxButton* calculateButton(Dimenz* w) { return w->Button7; }
  static bool depthMissing(Dimenz*) { return false; }

  static ResultFields results(Dimenz* w) {
    return {{w->TextCtrl26, w->TextCtrl27, w->TextCtrl28, w->TextCtrl29,
             w->TextCtrl37},
            {w->TextCtrl30, w->TextCtrl31, w->TextCtrl32, w->TextCtrl33,
             w->TextCtrl38},
            {w->TextCtrl34, w->TextCtrl35, w->TextCtrl36}};
  }
};

template <>
struct Facts<Dimenzovani> {
  static constexpr unsigned seed = 20261215u;  // unless SLQ_SEED is set
  // Twice the first window's steps: its strict total stops more runs.
  static constexpr int steps = 6000;
  // Rows that differ from the total stop the run, and the depths come from
  // the rainfall grid.
  static constexpr bool mismatchStops = true;
  static constexpr bool rainfallGrid = true;
  static constexpr int volumeDecimals = 3;
  // The volume left after the storage, a zero: one below 0 ("-0.000") where
  // a storage volume too small for single precision came off a volume of 0.
  static bool heldVolume(const std::string& text) {
    return isFixed(text, volumeDecimals) && slq::readNumber(text) == 0;
  }

  // A complete site, so that many runs get through their checks.
  static Dimenzovani* open() { return slq::test::dimenzovani::customSite(); }

  // Editing a depth of the grid or typing the percentage, and a total that
  // matches the rows.
  static void addOwnControls(Dimenzovani* w, SessionControls& c) {
    c.rainfallActions = {
        [w](RandomSession& s) {
          if (!w->Grid2->IsEnabled()) return;
          const std::vector<int> columns =
              slq::test::dimenzovani::depthColumns();
          slq::test::dimenzovani::editCell(
              w->Grid2, columns[s.pick(static_cast<int>(columns.size()))],
              s.randomText().c_str());
        },
        [w](RandomSession& s) { s.typeInto(w->TextCtrl32); },
    };
    // Under "Vlastní" any change of a row writes the rows' sum as the total.
    c.matchTotal = [w] {
      if (w->Choice1->GetSelection() != slq::kCustomDevelopmentType)
        choose(w->Choice1, slq::kCustomDevelopmentType);
      type(w->Plocha_15, textOf(w->Plocha_15).c_str());
    };
  }

  static wxButton* calculateButton(Dimenzovani* w) { return w->Button13; }
  static bool depthMissing(Dimenzovani* w) {
    for (const std::string& depth : slq::test::dimenzovani::depths(w))
      if (!(slq::readNumber(depth) > 0)) return true;
    return false;
  }

  static ResultFields results(Dimenzovani* w) {
    return {
        {w->TextCtrl10, w->TextCtrl21, w->TextCtrl11, w->TextCtrl12, nullptr},
        {w->TextCtrl13, w->TextCtrl31, w->TextCtrl14, w->TextCtrl29, nullptr},
        {w->TextCtrl30, w->TextCtrl34, w->TextCtrl33}};
  }
};

// The 15-minute design depth, mm.
template <typename Window>
double designDepth(Window* w) {
  return slq::readNumber(WindowFacts<Window>::designDepth(w));
}

template <typename Window>
SessionControls sessionControls(Window* w) {
  using F = Facts<Window>;
  using Controls = WindowFacts<Window>;
  SessionControls c = commonSessionControls(w);
  c.total = Controls::total(w);
  c.sizes = sizeFields(w);
  c.station = Controls::station(w);
  c.clear = Controls::clear(w);
  c.edit = Controls::edit(w);
  c.calculate = F::calculateButton(w);
  c.rainfallMissing = [w] { return designDepth(w) == 0 || F::depthMissing(w); };
  F::addOwnControls(w, c);
  return c;
}

// The site as the window's fields read after a press, which is what the
// press read: it changes no input but the split's rounding row, before it
// reads the rows.
struct Site {
  bool incompleteRow = false;  // an area above 0 without category or slope
  bool stationChosen = false;
  float areaSum = 0;       // the rows summed in single precision, in order
  double areas = 0;        // the rows' magnitudes summed
  double total = 0;        // the total-area field
  float singleTotal = 0;   // the same, as the single-precision check reads it
  double designDepth = 0;  // the 15-minute depth, mm
  bool depthMissing = false;
  double sizes = 0;  // the magnitudes of the sizes that count, summed
  int developmentType = -1;
};

template <typename Window>
Site siteOf(Window* w) {
  using F = Facts<Window>;
  using Controls = WindowFacts<Window>;
  Site s;
  for (int r = 0; r < slq::kAreaRowCount; ++r) {
    const double area = slq::readNumber(textOf(areaFields(w)[r]));
    s.incompleteRow |= area > 0 && (categoryChoices(w)[r]->GetSelection() < 0 ||
                                    slopeChoices(w)[r]->GetSelection() < 0);
    s.areaSum = slq::toSingle(s.areaSum + area);
    s.areas += std::fabs(area);
  }
  s.stationChosen = Controls::station(w)->GetSelection() >= 0;
  s.total = slq::readNumber(textOf(Controls::total(w)));
  s.singleTotal = slq::readSingle(textOf(Controls::total(w)));
  s.designDepth = designDepth(w);
  s.depthMissing = F::depthMissing(w);
  for (wxTextCtrl* field : sizeFields(w))
    if (Controls::kUntickedSizesCount || field->IsEnabled())
      s.sizes += std::fabs(slq::readNumber(textOf(field)));
  s.developmentType = w->Choice1->GetSelection();
  return s;
}

// The box of the first check that stops a run on `site`, or null.
template <typename Window>
const char* stoppingCheck(const Site& site) {
  using F = Facts<Window>;
  if (site.incompleteRow) return kIncompleteRow;
  if (!site.stationChosen) return kNoStation;
  if (!F::rainfallGrid && site.designDepth == 0) return kNoRainfall;
  if (site.areaSum == 0) return kNoArea;
  if (F::mismatchStops && site.areaSum != site.singleTotal) return kMismatch;
  return nullptr;
}

// What a result field must show after a run that passed its checks.
enum class Shows {
  Number,
  // A number, or nothing where a sum or quotient behind it may leave the
  // single-precision range; never "inf" or "nan".
  NumberOrNothing,
  Nothing,
};

struct Expected {
  Shows peak;
  Shows specific;
  Shows volume;
  Shows kmzi;
  Shows costs;
  // The run went on past the KMZI with measures: no depth of the rainfall
  // grid is missing.
  bool pastKmzi;
};

// Results below this magnitude are far inside single precision.
constexpr double kFarInside = 1e36;

// Upper bounds of the magnitudes a run works out. The placement and the
// storage only split, move and take off areas and sizes, so no area, piece
// or volume of the area matrices with and without measures, nor any partial
// sum of them, exceeds a few times the sum of them all: `spread` allows
// eight. Runoff coefficients are at most 1, green and KMZI factors at most
// 2.8, the retention factor 1.4 weighs at most four volumes, and unit prices
// are at most 38 000 Kč per m² or m³. The peak runoff is the flows / 1000
// in m³/s, the specific runoff the peak x 1000 / (total / 10000).
Expected expectedAfterChecks(const Site& site) {
  const auto within = [](double bound) { return bound < kFarInside; };
  const auto number = [](bool inRange) {
    return inRange ? Shows::Number : Shows::NumberOrNothing;
  };
  const double spread = 8 * (site.areas + site.sizes);
  const double depth = std::fabs(site.designDepth);
  const double intensity = depth * 166.67 / 15;  // l/s/ha
  const double flows = intensity * spread / 10000;
  const double total = std::fabs(site.total);
  const bool flowsInRange = within(intensity) && within(flows);
  const bool perArea = site.total != 0;
  Expected e;
  e.peak = number(flowsInRange);
  e.specific = perArea ? number(flowsInRange && within(flows * 10000 / total))
                       : Shows::Nothing;
  e.volume = number(within(depth / 1000 * spread));
  e.kmzi = perArea ? number(within(2.8 * spread) &&
                            within((2.8 * spread + 1.4 * site.sizes) / total))
                   : Shows::Nothing;
  e.costs = number(within(38000 * site.sizes));
  e.pastKmzi = !site.depthMissing;
  return e;
}

bool allNumbers(const Expected& e) {
  return e.pastKmzi && e.peak == Shows::Number && e.specific == Shows::Number &&
         e.volume == Shows::Number && e.kmzi == Shows::Number &&
         e.costs == Shows::Number;
}

// How a result field writes its number.
using NumberForm = bool (*)(std::string_view);
template <int Decimals>
bool fixed(std::string_view text) {
  return isFixed(text, Decimals);
}

void expectShows(wxTextCtrl* field, Shows shows, NumberForm form) {
  const std::string text = textOf(field);
  switch (shows) {
    case Shows::Number:
      EXPECT_TRUE(form(text))
          << field->GetName() << " shows \"" << text << "\"";
      break;
    case Shows::NumberOrNothing:
      EXPECT_TRUE(form(text) || text.empty())
          << field->GetName() << " shows \"" << text << "\"";
      break;
    case Shows::Nothing:
      EXPECT_EQ(text, "") << field->GetName();
      break;
  }
}

// A rating word stands exactly beside a KMZI that shows: the word of the
// rating under a development type with limits, " " under "Vlastní".
void expectRating(const ResultPanelFields& panel, int developmentType) {
  if (!panel.rating) return;
  const std::string word = textOf(panel.rating);
  if (textOf(panel.kmzi).empty()) {
    EXPECT_EQ(word, "") << panel.rating->GetName();
  } else if (developmentType == slq::kCustomDevelopmentType) {
    EXPECT_EQ(word, slq::kNoRatingWord) << panel.rating->GetName();
  } else {
    const auto* const end = std::end(slq::kRatingWords);
    EXPECT_NE(std::find(std::begin(slq::kRatingWords), end, word), end)
        << panel.rating->GetName() << " shows \"" << word << "\"";
  }
}

// The boxes of a run that passed its checks: the warning of rows that
// differ from the total first, where it is only a warning; then those of
// the placement, each at most once and in this order; last the message of
// a missing depth, where the run ends on it.
template <typename Window>
void expectBoxesAfterChecks(const Site& site, Texts shown) {
  using F = Facts<Window>;
  const bool mismatch = !F::mismatchStops && site.areaSum != site.singleTotal;
  const bool ended = F::rainfallGrid && site.depthMissing;
  EXPECT_EQ(!shown.empty() && shown.front() == kMismatch, mismatch);
  if (mismatch && !shown.empty()) shown.erase(shown.begin());
  EXPECT_EQ(!shown.empty() && shown.back() == kMissingDepths, ended);
  if (ended && !shown.empty()) shown.pop_back();
  const std::vector<Texts> placement = {
      {}, {kNoSurface}, {kNoRoofs}, {kNoSurface, kNoRoofs}};
  EXPECT_NE(std::find(placement.begin(), placement.end(), shown),
            placement.end())
      << ::testing::PrintToString(shown);
}

// How the presses of a session went.
struct Presses {
  int all = 0;
  int stopped = 0;
};

template <typename Window>
void checkPress(Window* w, const Texts& shown, Presses& presses) {
  using F = Facts<Window>;
  const Site site = siteOf(w);
  const ResultFields fields = F::results(w);
  ++presses.all;
  if (const char* check = stoppingCheck<Window>(site)) {
    ++presses.stopped;
    EXPECT_EQ(shown, Texts{check});
    for (wxTextCtrl* field : resultFields(w))
      EXPECT_EQ(textOf(field), "") << field->GetName();
    return;
  }
  expectBoxesAfterChecks<Window>(site, shown);
  const Expected e = expectedAfterChecks(site);
  const auto after = [&](Shows shows) {
    return e.pastKmzi ? shows : Shows::Nothing;
  };

  expectShows(fields.without.peak, e.peak, fixed<3>);
  expectShows(fields.without.specific, e.specific, fixed<1>);
  expectShows(fields.without.volume, after(e.volume), fixed<F::volumeDecimals>);
  expectShows(fields.without.kmzi, e.kmzi, fixed<3>);
  expectRating(fields.without, site.developmentType);

  expectShows(fields.with.kmzi, e.kmzi, fixed<3>);
  expectRating(fields.with, site.developmentType);
  if (textOf(fields.with.peak) == "0") {
    // The storage holds the whole runoff: plain zeros, whatever the total.
    EXPECT_TRUE(e.pastKmzi);
    EXPECT_EQ(textOf(fields.with.specific), "0");
    EXPECT_TRUE(F::heldVolume(textOf(fields.with.volume)))
        << textOf(fields.with.volume);
  } else {
    expectShows(fields.with.peak, after(e.peak), fixed<3>);
    expectShows(fields.with.specific, after(e.specific), fixed<1>);
    expectShows(fields.with.volume, after(e.volume), fixed<F::volumeDecimals>);
  }
  for (wxTextCtrl* field :
       {fields.costs.minimum, fields.costs.maximum, fields.costs.average})
    expectShows(field, after(e.costs), isCost);
}

template <typename Window>
class RandomSessionTest : public slq::test::WindowTest {};

TYPED_TEST_SUITE(RandomSessionTest, BothWindows, WindowName);

TYPED_TEST(RandomSessionTest, EveryPressShowsWhatTheSiteAllowsAndNothingElse) {
  using F = Facts<TypeParam>;
  const std::optional<unsigned> seed = sessionSeed(F::seed);
  if (!seed) return;
  std::cout << "seed " << *seed << std::endl;
  this->RecordProperty("seed", std::to_string(*seed));
  SCOPED_TRACE(testing::Message() << "seed " << *seed);

  TypeParam* w = F::open();
  Presses presses;
  // The start allows every result, so the checks of every number are known
  // to bite before the session wanders off to sites that allow fewer.
  const Site start = siteOf(w);
  EXPECT_EQ(stoppingCheck<TypeParam>(start), nullptr);
  EXPECT_TRUE(allNumbers(expectedAfterChecks(start)));
  checkPress(w, boxesOf([w] { click(F::calculateButton(w)); }), presses);

  RandomSession session(sessionControls(w), *seed);
  runSession(
      w, [w] { return inputFields(w); }, session, F::steps,
      [&](const Texts& boxes) { checkPress(w, boxes, presses); });
  if (this->HasFailure()) return;  // the session ended at the failing step
  // Whatever the seed, a session this long presses "Výpočet" about once in
  // ten steps, and both stops at checks and gets past them many times.
  EXPECT_GT(presses.all, F::steps / 30);
  EXPECT_GT(presses.stopped, 0);
  EXPECT_GT(presses.all - presses.stopped, 1);
}

}  // namespace
