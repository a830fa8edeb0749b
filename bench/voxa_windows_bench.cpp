// A user's actions in the real windows, offscreen, on a profile ten times a
// large real one (2,400 boxes, 1,800 parts, 600 gun stations, 800 hard points,
// 400 payload points; bench/voxa_profile_builder.h), every section window and
// the Blue Print open as a user has them. Each figure is the time from the
// action to the end of the event-loop work it causes (the Blue Print's render
// and every window's repaint included), as the user waits for it.
//
// Aims, in a Release build: switching the current box, part, gun station or
// hard point, and New, Delete (of the first, a middle and the last box),
// Copy+Paste, Move and Mirror of a box, and a Blue Print drag release each
// under 16 ms (one frame); the Change Scale dialog's OK under 50 ms; opening
// the 10x profile under 300 ms, at most 11 times opening the 1x one (the
// `growth_over_1x` counter of BM_OpenIntoWindows/10).
//
// `voxa_windows_bench --write-profile FILE SCALE` writes the generated profile
// instead, to open it in the real program.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/voxa_profile_builder.h"
#include "platform/busy_cursor.h"
#include "platform/controls/modal_dialog.h"
#include "platform/controls/tab_control.h"
#include "platform/messages.h"
#include "platform/program_folder.h"
#include "platform/registry.h"
#include "voxa/document/document.h"
#include "voxa/document/dp_file.h"
#include "voxa/document/number_text.h"
#include "voxa/windows/FormBOX.h"
#include "voxa/windows/FormBP.h"
#include "voxa/windows/FormGUN.h"
#include "voxa/windows/FormHP.h"
#include "voxa/windows/FormMAIN.h"
#include "voxa/windows/FormSCALE.h"
#include "voxa/windows/FormSYSTEM.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/startup.h"

namespace {

namespace fs = std::filesystem;
using namespace voxa;
using Clock = std::chrono::steady_clock;

// Settings as a user's: kind "2", a part list, every window open and placed
// on a 1280x960 frame.
const char* const kSettings =
    "[PARTS]\r\n"
    "1=Engine\r\n2=Cockpit\r\n3=Left wing\r\n4=Right wing\r\n5=Tail\r\n6=Fuel tank\r\n"
    "[EFFECTS]\r\nSmoke\r\nFire\r\nExplosion\r\nLIBRARY\r\n"
    "[TRIGGER]\r\n0=Pilot\r\n1=Rear gunner\r\n"
    "[SPEC]\r\n1=Machine gun\r\n2=Cannon\r\n"
    "[SOUND]\r\n0=None\r\n1=Light gun\r\n2=Heavy gun\r\n"
    "[WIRE FRAME]\r\nORIGINAL=NO\r\nCENTER=C\r\nMDLADRS=NO\r\nERROR_LOG=NO\r\n"
    "[FLIGHT SIM]\r\nVER=2\r\n"
    "[WIN BP]\r\n0,0,500,380,wsNormal\r\n"
    "[WIN BOX]\r\n500,0,380,330,wsNormal\r\n"
    "[WIN SYSTEM]\r\n500,330,380,350,wsNormal\r\n"
    "[WIN GUN]\r\n880,0,400,620,wsNormal\r\n"
    "[WIN REM]\r\n0,380,500,170,wsNormal\r\n"
    "[WIN STRLIST]\r\n880,620,400,260,wsNormal\r\n"
    "[WIN BOXNO]\r\n0,550,500,0,wsNormal\r\n"
    "[WIN HARDPOINT]\r\n500,680,380,0,wsNormal\r\n"
    "[WIN PAYLOAD]\r\n0,680,500,0,wsNormal\r\n"
    "[WIN MISC_DATA]\r\n880,880,400,0,wsNormal\r\n"
    "[END]\r\n";

std::string profileText(int scale) {
  voxa_bench::buildProfile(scale);
  return FormatDPText("2");
}

// A started Voxa in a scratch program folder, its windows open, its message
// boxes answered (the profiles have no model: "MDL read error").
struct Program {
  fs::path folder;
  platform::ScriptedMessages messages;
  std::string profile1, profile10;

  Program() {
    folder = fs::temp_directory_path() / ("voxa_windows_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    platform::setProgramFolder(folder);
    setenv("WINEPREFIX", (folder / "prefix").c_str(), 1);
    platform::Registry::setOwnFileOverride(folder / "own.reg");
    platform::Registry::reload();
    std::ofstream(folder / "VOXA.INI", std::ios::binary) << kSettings;
    profile1 = (folder / "Large.dp").string();
    profile10 = (folder / "Large10.dp").string();
    std::ofstream(profile1, std::ios::binary) << profileText(1);
    std::ofstream(profile10, std::ios::binary) << profileText(10);
    CreateVoxaWindows();
    FormMAIN->FinishStartUp({});
    FormMAIN->showNormal();
    FormMAIN->resize(1280, 960);
    FormMAIN->WinOPENClick();
    settle();
  }
  ~Program() {
    DPChanged = false;  // no "Save DP file ?" on the way out
    DestroyVoxaWindows();
    platform::setProgramFolder(std::nullopt);
    platform::Registry::setOwnFileOverride(std::nullopt);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // The event loop's work after an action: the Blue Print's render, then
  // the repaints it and the windows asked for.
  static void settle() {
    QApplication::processEvents();
    QApplication::processEvents();
  }
  void open(const std::string& path) {
    platform::BusyCursor busy;
    FormMAIN->OpenByExtension(path);
  }
  void open10() {
    open(profile10);
    settle();
  }
  static void run(const char* action) { FormMAIN->action(action)->trigger(); }
};

// Made on first use; ended before the application.
std::unique_ptr<Program> started;
Program& program() {
  if (!started) started = std::make_unique<Program>();
  return *started;
}

// Times `action` and the event-loop work after it; `prepare` and `restore`
// run outside the time (they keep the profile at its size).
void timeAction(benchmark::State& state, const std::function<void(int)>& action,
                const std::function<void(int)>& prepare = {},
                const std::function<void(int)>& restore = {}) {
  int round = 0;
  for (auto _ : state) {
    if (prepare) {
      prepare(round);
      Program::settle();
    }
    const auto start = Clock::now();
    action(round);
    Program::settle();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (restore) {
      restore(round);
      Program::settle();
    }
    ++round;
  }
}

// Selects entry i as a click on its tab does.
void clickTab(platform::TabControl* tabs, int i) { tabs->tabBar()->setCurrentIndex(i); }

// A spread of entries to switch between, never the one already current.
int spread(int round, int count) { return (round * 97 + 1) % count; }

void BM_OpenIntoWindows(benchmark::State& state) {
  Program& p = program();
  const std::string& path = state.range(0) == 1 ? p.profile1 : p.profile10;
  static double median1x = 0;
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = Clock::now();
    p.open(path);
    Program::settle();
    times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    state.SetIterationTime(times.back());
  }
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  if (state.range(0) == 1) median1x = median;
  if (state.range(0) == 10 && median1x > 0) state.counters["growth_over_1x"] = median / median1x;
  state.counters["boxes"] = static_cast<double>(DataBOXES.size());
}
BENCHMARK(BM_OpenIntoWindows)->Arg(1)->Arg(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// Switching the current entry by a click on its tab.
void BM_SwitchBox(benchmark::State& state) {
  program().open10();
  timeAction(state, [](int r) { clickTab(FormBOX->TabControlBOX, spread(r, FormBOX->TabControlBOX->count())); });
}
void BM_SwitchPart(benchmark::State& state) {
  program().open10();
  timeAction(state,
             [](int r) { clickTab(FormSYSTEM->TabControlSTRING, spread(r, FormSYSTEM->TabControlSTRING->count())); });
}
void BM_SwitchGunStation(benchmark::State& state) {
  program().open10();
  timeAction(state, [](int r) {
    clickTab(FormGUN->TabControlGUNSTATION, spread(r, FormGUN->TabControlGUNSTATION->count()));
  });
}
void BM_SwitchHardPoint(benchmark::State& state) {
  program().open10();
  timeAction(state, [](int r) { clickTab(FormHP->TabControlHP, spread(r, FormHP->TabControlHP->count())); });
}
BENCHMARK(BM_SwitchBox)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchPart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchGunStation)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchHardPoint)->UseManualTime()->Unit(benchmark::kMillisecond);

// The box section's commands, on a middle box unless said otherwise.
int middleBox() { return static_cast<int>(DataBOXES.size() / 2); }
void selectBox(int i) { clickTab(FormBOX->TabControlBOX, i); }
// The 10x profile open on a middle box.
void openOnMiddleBox() {
  program().open10();
  selectBox(middleBox());
  Program::settle();
}

void BM_NewBox(benchmark::State& state) {
  program().open10();
  timeAction(
      state, [](int) { Program::run("ActionNewBOX"); }, [](int) { selectBox(middleBox()); },
      [](int) { Program::run("ActionDelBOX"); });  // the new box is current
}
BENCHMARK(BM_NewBox)->UseManualTime()->Unit(benchmark::kMillisecond);

// Argument: 0 the first box, 1 a middle one, 2 the last.
void BM_DeleteBox(benchmark::State& state) {
  program().open10();
  const int which = static_cast<int>(state.range(0));
  timeAction(
      state, [](int) { Program::run("ActionDelBOX"); },
      [which](int) {
        const int n = static_cast<int>(DataBOXES.size());
        selectBox(which == 0 ? 0 : which == 1 ? n / 2 : n - 1);
      },
      [](int) { Program::run("ActionNewBOX"); });
}
BENCHMARK(BM_DeleteBox)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CopyPasteBox(benchmark::State& state) {
  program().open10();
  timeAction(
      state,
      [](int) {
        Program::run("ActionCopyBOX");
        Program::run("ActionPasteBOX");
      },
      [](int) { selectBox(middleBox()); },
      [](int) {
        selectBox(FormBOX->TabControlBOX->tabIndex() + 1);  // the pasted box
        Program::run("ActionDelBOX");
      });
}
BENCHMARK(BM_CopyPasteBox)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MoveBox(benchmark::State& state) {
  openOnMiddleBox();
  timeAction(state, [](int r) { Program::run(r % 2 ? "ActionMoveBOX_B" : "ActionMoveBOX_F"); });
}
BENCHMARK(BM_MoveBox)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MirrorBox(benchmark::State& state) {
  openOnMiddleBox();
  timeAction(state, [](int) { Program::run("ActionMirrorBOX"); });
}
BENCHMARK(BM_MirrorBox)->UseManualTime()->Unit(benchmark::kMillisecond);

// A drag of the current box's top edge in the Blue Print, up and down by
// turns: the press and the release (the release stores and shows the box).
void BM_BluePrintDragRelease(benchmark::State& state) {
  openOnMiddleBox();
  timeAction(state, [](int r) {
    BPMarker* handle = FormBP->marker(BPMarker::Shape2T);
    const QPointF from(1, 1), to(1, r % 2 ? -4 : 6);
    QMouseEvent press(QEvent::MouseButtonPress, from, handle->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, to, handle->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &press);
    QApplication::sendEvent(handle, &release);
  });
}
BENCHMARK(BM_BluePrintDragRelease)->UseManualTime()->Unit(benchmark::kMillisecond);

// The Change Scale dialog opened from the menu and its OK, by turns with 2.0
// and 0.5, which bring the geometry back.
void BM_ScaleOK(benchmark::State& state) {
  openOnMiddleBox();
  timeAction(state, [](int r) {
    platform::ScriptedDialogs dialogs;
    dialogs.then<TFormSCALE>("FormSCALE", [r](TFormSCALE& dialog) {
      ShowFactorText(dialog.MaskEditSCALE, RealToText(r % 2 ? 0.5 : 2.0));
      dialog.ButtonOK->click();
    });
    FormMAIN->EditScaleClick();
  });
}
BENCHMARK(BM_ScaleOK)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--write-profile") == 0) {
    std::ofstream out(argv[2], std::ios::binary);
    out << profileText(std::atoi(argv[3]));
    return out ? 0 : 1;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  started.reset();
  return 0;
}
