#pragma once
// A long seeded session of random user actions over a dimensioning window:
// the same texts, the same kinds of action in the same proportions and the
// same checks for both windows. Each window names its controls and judges
// what a press of "Výpočet" must have shown.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/model/NumberText.h"
#include "gui/DimensioningDriver.h"

namespace slq::test::dimensioning {

class RandomSession;

// The controls a session works on. Rainfall actions are the window's own
// (typing a design depth, a grid cell, the climate-change percentage).
struct SessionControls {
  std::vector<wxTextCtrl*> areas;
  std::vector<wxChoice*> categories;
  std::vector<wxChoice*> slopes;
  wxTextCtrl* total = nullptr;
  std::vector<wxTextCtrl*> sizes;
  wxChoice* developmentType = nullptr;
  wxChoice* station = nullptr;
  wxCheckBox* climate = nullptr;
  wxCheckListBox* measures = nullptr;
  wxCheckListBox* surfaces = nullptr;
  wxButton* clear = nullptr;      // "Vymazat"
  wxButton* edit = nullptr;       // "Editovat"
  wxButton* calculate = nullptr;  // "Výpočet"
  std::vector<std::function<void(RandomSession&)>> rainfallActions;
  // Whether the rainfall as it stands would stop a calculation.
  std::function<bool()> rainfallMissing;
  // Where a total that differs from the rows stops a calculation: makes
  // the rows' sum the total again, as a user would after the message.
  std::function<void()> matchTotal;
};

// The controls that both windows name alike; the window adds the rest.
template <typename Window>
SessionControls commonSessionControls(Window* w) {
  SessionControls c;
  c.areas = areaFields(w);
  c.categories = categoryChoices(w);
  c.slopes = slopeChoices(w);
  c.developmentType = w->Choice1;
  c.climate = w->CheckBox1;
  c.measures = w->CheckListBox1;
  c.surfaces = w->CheckListBox2;
  return c;
}

class RandomSession {
 public:
  static constexpr const char* kTexts[] = {
      "",     "---",   "0",    "1",      "12",     "250", "10000",
      "-5",   "-250",  "12,5", "  7abc", "nan",    "inf", "-inf",
      "0x10", "1e999", "1e12", "3e38",   "-3e38",  "0.4", "250.5",
      "16.5", "20",    "20.5", "15",     "1e-300", "abc", "99999999"};

  static bool isRandomText(const std::string& text) {
    return std::any_of(std::begin(kTexts), std::end(kTexts),
                       [&](const char* t) { return text == t; });
  }

  RandomSession(SessionControls controls, unsigned seed)
      : c(std::move(controls)), m_random(seed) {}

  // One user action; the texts of the boxes it showed.
  std::vector<std::string> step() {
    std::vector<std::string> shown;
    const int action = pick(100);
    wxTEST_DIALOG(act(action), RecordMessage(&shown).Optional(),
                  RecordMessage(&shown).Optional(),
                  RecordMessage(&shown).Optional(),
                  RecordMessage(&shown).Optional());
    return shown;
  }

  bool lastWasCalculation() const { return m_calculated; }

  int pick(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(m_random);
  }

  std::string randomText() {
    return kTexts[pick(static_cast<int>(std::size(kTexts)))];
  }

  void typeInto(wxTextCtrl* field) {
    if (!field->IsEnabled() || !field->IsShown()) return;
    type(field, randomText().c_str());
  }

 private:
  void chooseIn(wxChoice* choice) {
    if (!choice->IsEnabled()) return;
    choose(choice, pick(static_cast<int>(choice->GetCount())));
  }

  // What a user does after a refused run: gives every row with an area a
  // category and a slope, the site a rainfall and, where the window asks
  // for it, a total that matches the rows.
  void completeInput() {
    for (std::size_t r = 0; r < c.areas.size(); ++r) {
      if (slq::readNumber(textOf(c.areas[r])) <= 0) continue;
      wxChoice* category = c.categories[r];
      if (category->GetSelection() == wxNOT_FOUND) {
        if (!category->IsEnabled() && c.edit->IsEnabled()) click(c.edit);
        if (category->IsEnabled()) choose(category, pick(12));
      }
      if (c.slopes[r]->GetSelection() == wxNOT_FOUND)
        choose(c.slopes[r], pick(3));
    }
    if (c.rainfallMissing()) choose(c.station, 1 + pick(22));
    if (c.matchTotal) c.matchTotal();
  }

  void act(int action) {
    m_calculated = false;
    if (action < 20) {
      typeInto(c.areas[pick(static_cast<int>(c.areas.size()))]);
    } else if (action < 28) {
      typeInto(c.total);
    } else if (action < 36) {
      const int n = static_cast<int>(c.rainfallActions.size());
      c.rainfallActions[pick(n)](*this);
    } else if (action < 46) {
      typeInto(c.sizes[pick(static_cast<int>(c.sizes.size()))]);
    } else if (action < 54) {
      chooseIn(c.categories[pick(static_cast<int>(c.categories.size()))]);
    } else if (action < 60) {
      chooseIn(c.slopes[pick(static_cast<int>(c.slopes.size()))]);
    } else if (action < 64) {
      chooseIn(c.developmentType);
    } else if (action < 67) {
      chooseIn(c.station);
    } else if (action < 69) {
      setTick(c.climate, !c.climate->IsChecked());
    } else if (action < 77) {
      const int item = pick(static_cast<int>(c.measures->GetCount()));
      setTick(c.measures, item, !c.measures->IsChecked(item));
    } else if (action < 80) {
      const int count = static_cast<int>(c.surfaces->GetCount());
      if (count > 0) {
        const int item = pick(count);
        c.surfaces->Check(item, !c.surfaces->IsChecked(item));
      }
    } else if (action < 82) {
      click(c.clear);
    } else if (action < 84) {
      if (c.edit->IsEnabled()) click(c.edit);
    } else if (action < 90) {
      completeInput();
    } else {
      click(c.calculate);
      m_calculated = true;
    }
  }

  SessionControls c;
  std::mt19937 m_random;
  bool m_calculated = false;
};

// The seed of a session: SLQ_SEED when it is set, else `fallback`. Text
// that is not a decimal number below 2^32 fails the test and gives nothing,
// so a mistyped replay never runs another session unnoticed.
inline std::optional<unsigned> sessionSeed(unsigned fallback) {
  const char* text = std::getenv("SLQ_SEED");
  if (!text) return fallback;
  constexpr std::uint64_t kLargest = std::numeric_limits<std::uint32_t>::max();
  const std::string digits(text);
  std::uint64_t value = 0;
  bool decimal = !digits.empty();
  for (const char c : digits) {
    decimal = decimal && c >= '0' && c <= '9';
    if (decimal) value = value * 10 + static_cast<std::uint64_t>(c - '0');
    decimal = decimal && value <= kLargest;
  }
  if (decimal) return static_cast<unsigned>(value);
  ADD_FAILURE() << "SLQ_SEED must be a decimal number from 0 to " << kLargest
                << ", not \"" << digits << "\"";
  return std::nullopt;
}

// Runs `steps` actions of `session` in `window`. After every action no
// field may show a not-a-number or an infinity except the user's own typing
// in one of the window's input fields (asked for afresh, as a grid creates
// its cell editor only when first edited); after every press of "Výpočet"
// `checkPress` judges it from the boxes it showed. Stops at the first step
// that failed.
inline void runSession(
    wxWindow* window,
    const std::function<std::vector<wxTextCtrl*>()>& inputFields,
    RandomSession& session, int steps,
    const std::function<void(const std::vector<std::string>&)>& checkPress) {
  for (int i = 0; i < steps; ++i) {
    SCOPED_TRACE(testing::Message() << "step " << i);
    const std::vector<std::string> shown = session.step();
    const std::vector<wxTextCtrl*> inputs = inputFields();
    for (wxTextCtrl* field : allTextFields(window)) {
      const wxString text = field->GetValue().Lower();
      if (!text.Contains("nan") && !text.Contains("inf")) continue;
      const bool typed =
          std::find(inputs.begin(), inputs.end(), field) != inputs.end() &&
          RandomSession::isRandomText(textOf(field));
      EXPECT_TRUE(typed) << field->GetName() << " shows " << textOf(field);
    }
    if (session.lastWasCalculation()) checkPress(shown);
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace slq::test::dimensioning
