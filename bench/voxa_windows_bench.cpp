// The section windows offscreen on the benchmarks' generated profile (ten
// times a large real one): opening it into the windows, and showing every box
// once. Showing one entry should stay under 16 ms (one frame).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "bench/voxa_profile_builder.h"
#include "platform/messages.h"
#include "platform/program_folder.h"
#include "voxa/document/document.h"
#include "voxa/document/dp_file.h"
#include "voxa/windows/FormBOX.h"
#include "voxa/windows/FormMAIN.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/startup.h"

namespace {

namespace fs = std::filesystem;
using namespace voxa;

// A started Voxa in a scratch program folder, its message boxes answered
// (the profile has no model), holding the generated profile's file.
struct Frame {
  Frame() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    folder = fs::temp_directory_path() / ("voxa_windows_bench_" + std::to_string(getpid()));
    fs::create_directories(folder);
    setenv("WINEPREFIX", (folder / "prefix").c_str(), 1);
    platform::setProgramFolder(folder);
    static int argc = 1;
    static char name[] = "voxa_windows_bench";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
    messages = std::make_unique<platform::ScriptedMessages>();
    voxa_bench::buildProfile(1);
    profile = (folder / "Generated.dp").string();
    std::ofstream(profile, std::ios::binary) << FormatDPText("2");
    CreateVoxaWindows();
    FormMAIN->FinishStartUp({});
  }
  ~Frame() {
    DestroyVoxaWindows();
    messages.reset();
    app.reset();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  fs::path folder;
  std::unique_ptr<QApplication> app;
  std::unique_ptr<platform::ScriptedMessages> messages;
  std::string profile;
};

Frame& frame() {
  static Frame started;
  return started;
}

void BM_OpenIntoWindows(benchmark::State& state) {
  Frame& f = frame();
  for (auto _ : state) {
    ReadDPFile(f.profile, *FormMAIN);
    benchmark::DoNotOptimize(DataBOXES.data());
  }
}

void BM_ShowEveryBox(benchmark::State& state) {
  Frame& f = frame();
  ReadDPFile(f.profile, *FormMAIN);
  FormBOX->showNormal();
  const int boxes = FormBOX->TabControlBOX->count();
  for (auto _ : state) {
    for (int i = 0; i < boxes; ++i) {
      FormBOX->TabControlBOX->setTabIndex(i);
      FormBOX->TabControlBOXChange();
    }
  }
  // Time per box shown.
  state.counters["per_box"] = benchmark::Counter(
      boxes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_OpenIntoWindows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowEveryBox)->Unit(benchmark::kMillisecond);

}  // namespace
