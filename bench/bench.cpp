// Start-up and window-construction timings, run on a (virtual) display:
//   xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" build/slq_bench
// Prints medians in milliseconds. Started with "--child MODE" it is one of
// the processes it times itself.

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>

#include "common/model/ProcessSetup.h"
#include "dimensioning/Dimenz.h"
#include "dimensioning/Dimenzovani.h"
#include "dimensioning/model/ReferenceTables.h"
#include "enforcement/prosazovani.h"
#include "selection/Vyber.h"
#include "selection/model/PreferenceMatrix.h"
#include "selection/model/PreferenceMatrixFile.h"
#include "shell/OrvenaMain.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start)
      .count();
}

double median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  const size_t n = samples.size();
  return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

// Lets the window reach the screen and paint before the clock stops.
void waitUntilPainted(wxWindow* window) {
  window->Update();
  wxTheApp->Yield(true);
  window->Update();
}

class BenchApp : public wxApp {
 public:
  bool OnInit() override {
    wxInitAllImageHandlers();
    return true;
  }
};

bool startToolkit(int& argc, char** argv) {
  slq::prepareProcess();
  wxApp::SetInstance(new BenchApp);
  return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
}

// One timed process: start the toolkit, show the main window (or a bare
// frame), and leave as soon as it is painted.
int runChild(int argc, char** argv, const std::string& mode) {
  if (!startToolkit(argc, argv)) return 2;
  wxFrame* frame = mode == "main"
                       ? static_cast<wxFrame*>(new OrvenaFrame(nullptr))
                       : new wxFrame(nullptr, wxID_ANY, "bare");
  frame->Show();
  waitUntilPainted(frame);
  frame->Destroy();
  wxTheApp->ProcessIdle();
  wxEntryCleanup();
  return 0;
}

double timeChildProcess(const char* self, const char* mode) {
  const char* args[] = {self, "--child", mode, nullptr};
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, self, nullptr, nullptr, const_cast<char**>(args),
                  environ) != 0)
    return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  const double elapsed = millisecondsSince(start);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? elapsed : -1;
}

void report(const char* what, const std::vector<double>& samples) {
  std::printf("%-46s %9.2f ms  (median of %zu)\n", what, median(samples),
              samples.size());
}

std::vector<double> repeat(int times, const std::function<double()>& once) {
  std::vector<double> samples;
  for (int i = 0; i < times; ++i) samples.push_back(once());
  return samples;
}

// Constructs and shows one window, then destroys it untimed.
template <typename Make>
double timeWindow(Make make) {
  const Clock::time_point start = Clock::now();
  wxFrame* window = make();
  window->Show();
  waitUntilPainted(window);
  const double elapsed = millisecondsSince(start);
  window->Destroy();
  wxTheApp->ProcessIdle();
  return elapsed;
}

// Delivers a control's event the way a user's action does.
void send(wxWindow* control, wxEventType type, int item = 0) {
  wxCommandEvent event(type, control->GetId());
  event.SetEventObject(control);
  event.SetInt(item);
  control->ProcessWindowEvent(event);
}

// The area rows of either dimensioning window, which both name alike.
template <typename Window>
void fillRows(Window* w) {
  wxTextCtrl* areas[] = {w->Plocha_1,  w->Plocha_2,  w->Plocha_3,
                         w->Plocha_4,  w->Plocha_5,  w->Plocha_6,
                         w->Plocha_7,  w->Plocha_8,  w->Plocha_9,
                         w->Plocha_10, w->Plocha_11, w->Plocha_12,
                         w->Plocha_13, w->Plocha_14, w->Plocha_15};
  wxChoice* categories[] = {
      w->Kategorie_1,  w->Kategorie_2,  w->Kategorie_3,  w->Kategorie_4,
      w->Kategorie_5,  w->Kategorie_6,  w->Kategorie_7,  w->Kategorie_8,
      w->Kategorie_9,  w->Kategorie_10, w->Kategorie_11, w->Kategorie_12,
      w->Kategorie_13, w->Kategorie_14, w->Kategorie_15};
  wxChoice* slopes[] = {w->Sklon_1,  w->Sklon_2,  w->Sklon_3,  w->Sklon_4,
                        w->Sklon_5,  w->Sklon_6,  w->Sklon_7,  w->Sklon_8,
                        w->Sklon_9,  w->Sklon_10, w->Sklon_11, w->Sklon_12,
                        w->Sklon_13, w->Sklon_14, w->Sklon_15};
  for (int row = 0; row < 15; ++row) {
    areas[row]->SetValue("1000");
    categories[row]->SetSelection(row % slq::kCategoryCount);
    send(categories[row], wxEVT_CHOICE, row % slq::kCategoryCount);
    slopes[row]->SetSelection(1);
  }
}

// What sets the two windows apart on a full site: the station choice, the
// 22 measure size fields in measure-table cell order, "Výpočet" and the
// four results printed beside the timing.
struct SiteParts {
  wxChoice* station;
  std::vector<wxTextCtrl*> sizes;
  wxButton* calculate;
  std::vector<wxTextCtrl*> printed;  // Q and V without, Q and V with
};

SiteParts partsOf(Dimenz* w) {
  return {w->Choice2,
          {w->TextCtrl2,  w->TextCtrl3,  w->TextCtrl4,  w->TextCtrl5,
           w->TextCtrl6,  w->TextCtrl7,  w->TextCtrl8,  w->TextCtrl9,
           w->TextCtrl10, w->TextCtrl11, w->TextCtrl12, w->TextCtrl13,
           w->TextCtrl14, w->TextCtrl15, w->TextCtrl18, w->TextCtrl19,
           w->TextCtrl20, w->TextCtrl21, w->TextCtrl22, w->TextCtrl23,
           w->TextCtrl24, w->TextCtrl25},
          w->Button7,
          {w->TextCtrl26, w->TextCtrl28, w->TextCtrl30, w->TextCtrl32}};
}

SiteParts partsOf(Dimenzovani* w) {
  return {w->Choice3,
          {w->TextCtrl2,  w->TextCtrl3,  w->TextCtrl4,  w->TextCtrl5,
           w->TextCtrl6,  w->TextCtrl8,  w->TextCtrl9,  w->TextCtrl7,
           w->TextCtrl16, w->TextCtrl17, w->TextCtrl18, w->TextCtrl36,
           w->TextCtrl19, w->TextCtrl20, w->TextCtrl22, w->TextCtrl23,
           w->TextCtrl24, w->TextCtrl35, w->TextCtrl25, w->TextCtrl26,
           w->TextCtrl27, w->TextCtrl28},
          w->Button13,
          {w->TextCtrl10, w->TextCtrl11, w->TextCtrl13, w->TextCtrl14}};
}

// A full site: 15 rows of every category on slope "1 - 5 %", station
// "Brno" and the climate-change increase; optionally all 17 measures with
// small sizes on every replaceable surface, so that they fit and the
// storage takes part of the runoff.
template <typename Window>
Window* makeFullSite(bool withMeasures) {
  auto* w = new Window(nullptr, 1);
  const SiteParts parts = partsOf(w);
  fillRows(w);
  parts.station->SetSelection(1);
  send(parts.station, wxEVT_CHOICE, 1);
  w->CheckBox1->SetValue(true);
  send(w->CheckBox1, wxEVT_CHECKBOX, 1);
  if (withMeasures) {
    for (unsigned item = 0; item < w->CheckListBox1->GetCount(); ++item) {
      w->CheckListBox1->Check(item);
      send(w->CheckListBox1, wxEVT_CHECKLISTBOX, static_cast<int>(item));
    }
    for (int f = 0; f < slq::kMeasureSizeFieldCount; ++f)
      parts.sizes[f]->SetValue(
          slq::kMeasureSizeCells[f].column == slq::kMeasureVolumeCol ? "5"
                                                                     : "10");
    for (unsigned item = 0; item < w->CheckListBox2->GetCount(); ++item)
      w->CheckListBox2->Check(item);
  }
  w->Show();
  return w;
}

// Answers every box with OK and counts them: a calculation that shows one
// would not be measuring the calculation.
class CountingBoxHook : public wxModalDialogHook {
 public:
  int shown = 0;

 protected:
  int Enter(wxDialog*) override {
    ++shown;
    return wxID_OK;
  }
  void Exit(wxDialog*) override {}
};

// Alternates two options of a ranking window's first criterion, so that
// every choice reorders the grid and re-sets all its pictures, labels and
// tooltips.
template <typename Window>
void reportRankingChoice(const char* what, int option, int otherOption) {
  auto* w = new Window(nullptr, 1, wxDefaultPosition, wxDefaultSize);
  w->Show();
  waitUntilPainted(w);
  w->Choice2->SetSelection(0);
  send(w->Choice2, wxEVT_CHOICE);  // warm-up: enables the buttons
  const auto samples = repeat(201, [&] {
    std::swap(option, otherOption);
    w->Choice1->SetSelection(option);
    const Clock::time_point start = Clock::now();
    send(w->Choice1, wxEVT_CHOICE, option);
    return millisecondsSince(start);
  });
  report(what, samples);
  w->Destroy();
  wxTheApp->ProcessIdle();
}

template <typename Window>
void reportCalculation(const char* what, bool withMeasures) {
  Window* w = makeFullSite<Window>(withMeasures);
  const SiteParts parts = partsOf(w);
  CountingBoxHook boxes;
  boxes.Register();
  send(parts.calculate, wxEVT_BUTTON);  // warm-up
  const auto samples = repeat(201, [&] {
    const Clock::time_point start = Clock::now();
    send(parts.calculate, wxEVT_BUTTON);
    return millisecondsSince(start);
  });
  boxes.Unregister();
  report(what, samples);
  if (boxes.shown)
    std::printf("  (%d message boxes were shown: the site is not complete)\n",
                boxes.shown);
  std::printf(
      "  results: %s m3/s, %s m3 without; %s m3/s, %s m3 with measures\n",
      parts.printed[0]->GetValue().utf8_str().data(),
      parts.printed[1]->GetValue().utf8_str().data(),
      parts.printed[2]->GetValue().utf8_str().data(),
      parts.printed[3]->GetValue().utf8_str().data());
  w->Destroy();
  wxTheApp->ProcessIdle();
}

// Saves of the built-in preference matrix over one file, each synced to
// disk, and loads of it, in a folder of their own.
void reportMatrixFile() {
  std::string folder = (std::filesystem::temp_directory_path() /
                        "slq-bench-XXXXXX").string();
  if (!::mkdtemp(folder.data())) return;
  const std::string path = folder + "/matice.txt";
  const arma::mat matrix = slq::builtInPreferenceMatrix();
  report("save the preference matrix, 17 x 38", repeat(201, [&] {
           const Clock::time_point start = Clock::now();
           if (!slq::saveMatrixFile(path, matrix).saved) return -1.0;
           return millisecondsSince(start);
         }));
  report("load the preference matrix, 17 x 38", repeat(201, [&] {
           const Clock::time_point start = Clock::now();
           if (!slq::loadMatrixFile(path).accepted()) return -1.0;
           return millisecondsSince(start);
         }));
  std::filesystem::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
    return runChild(argc, argv, argv[2]);

  const int runs = 15;
  std::printf("Stillmere benchmark\n");
  // The first process on a fresh display pays the display's one-off set-up.
  // Alternating the two programs keeps a drift in the machine's speed out of
  // their ratio.
  timeChildProcess(argv[0], "bare");
  std::vector<double> bare, main, ratios;
  for (int i = 0; i < 2 * runs + 1; ++i) {
    bare.push_back(timeChildProcess(argv[0], "bare"));
    main.push_back(timeChildProcess(argv[0], "main"));
    if (bare.back() < 0 || main.back() < 0) {
      std::fprintf(stderr, "a child process failed: is there a display?\n");
      return 1;
    }
    ratios.push_back(main.back() / bare.back());
  }
  report("start to window shown, bare wx frame", bare);
  report("start to main window shown", main);
  std::printf("%-46s %9.2f  (median of %zu pairs)\n", "ratio main / bare",
              median(ratios), ratios.size());

  if (!startToolkit(argc, argv)) return 2;
  timeWindow([] { return new Dimenz(nullptr, 1); });  // warm-up
  report("construct and show OrvenaFrame", repeat(runs, [] {
           return timeWindow([] { return new OrvenaFrame(nullptr); });
         }));
  report("construct and show Vyber", repeat(runs, [] {
           return timeWindow([] {
             return new Vyber(nullptr, 1, wxDefaultPosition, wxDefaultSize);
           });
         }));
  report("construct and show Dimenz", repeat(runs, [] {
           return timeWindow([] { return new Dimenz(nullptr, 1); });
         }));
  report("construct and show Dimenzovani", repeat(runs, [] {
           return timeWindow([] { return new Dimenzovani(nullptr, 1); });
         }));
  report("construct and show prosazovani", repeat(runs, [] {
           return timeWindow([] {
             return new prosazovani(nullptr, 1, wxDefaultPosition,
                                    wxDefaultSize);
           });
         }));
  // "Přehřívání" and "Záplavy".
  reportRankingChoice<Vyber>("one choice in Vyber, 17 pictures re-set", 0, 2);
  // "Národní" and "Lokální".
  reportRankingChoice<prosazovani>(
      "one choice in prosazovani, 18 pictures re-set", 1, 3);
  reportCalculation<Dimenz>("one calculation, 15 rows, station, climate",
                            false);
  reportCalculation<Dimenz>("one calculation, all 17 measures and storage",
                            true);
  reportCalculation<Dimenzovani>(
      "Dimenzovani: one calculation, all 17 measures", true);
  reportMatrixFile();
  wxEntryCleanup();
  return 0;
}
