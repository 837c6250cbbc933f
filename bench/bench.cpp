// Start-up and window-construction timings, run on a (virtual) display:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/slq_bench
// Prints medians in milliseconds. Started with "--child MODE" it is one of
// the processes it times itself.

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "dimensioning/Dimenz.h"
#include "enforcement/prosazovani.h"
#include "selection/Vyber.h"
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
  std::setlocale(LC_CTYPE, "C.UTF-8");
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

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
    return runChild(argc, argv, argv[2]);

  const int runs = 15;
  std::printf("Stillmere benchmark\n");
  const auto bare = repeat(runs, [&] { return timeChildProcess(argv[0], "bare"); });
  const auto main = repeat(runs, [&] { return timeChildProcess(argv[0], "main"); });
  if (std::count(bare.begin(), bare.end(), -1.0) ||
      std::count(main.begin(), main.end(), -1.0)) {
    std::fprintf(stderr, "a child process failed: is there a display?\n");
    return 1;
  }
  report("start to window shown, bare wx frame", bare);
  report("start to main window shown", main);
  std::printf("%-46s %9.2f\n", "ratio main / bare", median(main) / median(bare));

  if (!startToolkit(argc, argv)) return 2;
  timeWindow([] { return new Dimenz(nullptr, 1); });  // warm-up
  report("construct and show Vyber", repeat(runs, [] {
           return timeWindow([] {
             return new Vyber(nullptr, 1, wxDefaultPosition, wxDefaultSize);
           });
         }));
  report("construct and show Dimenz", repeat(runs, [] {
           return timeWindow([] { return new Dimenz(nullptr, 1); });
         }));
  report("construct and show prosazovani", repeat(runs, [] {
           return timeWindow([] {
             return new prosazovani(nullptr, 1, wxDefaultPosition,
                                    wxDefaultSize);
           });
         }));
  wxEntryCleanup();
  return 0;
}
