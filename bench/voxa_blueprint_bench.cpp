// The Blue Print render at 1280x960: each view for models of 10k, 100k and
// 1M draw entries with the wireframe on and off, and the redraw after a box
// edit with a 100k-entry model loaded (the wireframe layer kept). Aims, in a
// Release build: a full render of 100k and the box-edit redraw under 16 ms,
// 1M linear in size. BM_RendersPerAction drives the real windows offscreen
// and counts the renders a drag release, a scale-like update of every shown
// entry, and a profile load cost: one each.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>
#include <random>
#include <string>

#include "platform/controls/modal_dialog.h"
#include "platform/messages.h"
#include "platform/program_folder.h"
#include "platform/registry.h"
#include "voxa/document/document.h"
#include "voxa/document/dp_file.h"
#include "voxa/document/model_data.h"
#include "voxa/document/number_text.h"
#include "voxa/windows/FormBP.h"
#include "voxa/windows/FormMAIN.h"
#include "voxa/windows/FormSCALE.h"
#include "voxa/windows/blueprint_render.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/startup.h"

namespace {

// A model of closed quads made in small steps around an aircraft-sized
// cloud (about 12 m across), `entries` draw-list entries in all.
void makeModel(size_t entries) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> place(-3000, 3000), step(-150, 150);
  voxa::ResetModelTables();
  constexpr uint32_t kListSize = 64;
  while (voxa::MDLDrawList.size() < entries) {
    voxa::MdlVertexList list;
    list.PointStart = voxa::MDLPoints.size();
    list.PointCount = kListSize;
    const int cx = place(random), cy = place(random) / 3, cz = place(random);
    for (uint32_t k = 0; k < kListSize; ++k)
      voxa::MDLPoints.push_back({static_cast<int16_t>(cx + step(random)), static_cast<int16_t>(cy + step(random)),
                                 static_cast<int16_t>(cz + step(random)), 0});
    const int32_t listNo = static_cast<int32_t>(voxa::MDLVertexLists.size());
    voxa::MDLVertexLists.push_back(list);
    for (int32_t q = 0; q + 3 < static_cast<int32_t>(kListSize) && voxa::MDLDrawList.size() < entries; q += 4) {
      voxa::MDLDrawList.push_back({listNo, q, 1});
      for (int32_t v : {q + 1, q + 2, q + 3, q}) voxa::MDLDrawList.push_back({listNo, v, 0});
    }
  }
  voxa::MDLDrawList.resize(entries);
  ++voxa::MDLGeneration;
}

void makeBoxes(size_t count) {
  voxa::DataBOXES.clear();
  for (size_t i = 0; i < count; ++i) {
    const double at = static_cast<double>(i % 20) - 10;
    voxa::DataBOXES.push_back({"B", at * 0.5, -0.5, at, at * 0.5 + 0.4, 0.5, at + 0.8});
  }
}

voxa::BPViewState view1280() {
  voxa::BPViewState state;
  voxa::InitBPView(state);
  voxa::CalcBPGeometry(state, 1280, 980, 20);
  return state;
}

// Arguments: draw entries, view (0 front, 1 side, 2 top), wireframe on.
void BM_FullRender(benchmark::State& bench) {
  makeModel(static_cast<size_t>(bench.range(0)));
  makeBoxes(40);
  voxa::BPViewState state = view1280();
  const auto view = static_cast<voxa::BPView>(bench.range(1));
  voxa::BPScene scene = voxa::BPScene::FromDocument();
  scene.showPoly = bench.range(2) != 0;
  scene.currentBox = 3;
  voxa::BluePrintRenderer renderer;
  for (auto _ : bench) {
    ++scene.modelGeneration;  // nothing kept from the last round
    benchmark::DoNotOptimize(renderer.render(state, view, scene));
  }
  bench.counters["entries"] = static_cast<double>(bench.range(0));
}
BENCHMARK(BM_FullRender)
    ->ArgsProduct({{10000, 100000, 1000000}, {0, 1, 2}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// The redraw after a box corner changed: the wireframe layer is reused.
void BM_BoxEditRedraw(benchmark::State& bench) {
  makeModel(100000);
  makeBoxes(40);
  voxa::BPViewState state = view1280();
  voxa::BPScene scene = voxa::BPScene::FromDocument();
  scene.showPoly = true;
  scene.currentBox = 3;
  voxa::BluePrintRenderer renderer;
  renderer.render(state, voxa::BPView::Side, scene);
  double corner = 0;
  for (auto _ : bench) {
    voxa::DataBOXES[3].FA1 = (corner += 0.01);
    benchmark::DoNotOptimize(renderer.render(state, voxa::BPView::Side, scene));
  }
  bench.counters["layer_draws"] = renderer.wireframeDrawCount();
}
BENCHMARK(BM_BoxEditRedraw)->Unit(benchmark::kMillisecond);

// The windows of a started Voxa, in a folder of their own.
struct Program {
  std::filesystem::path folder;
  platform::ScriptedMessages messages;  // "MDL read error" answered
  Program() {
    folder = std::filesystem::temp_directory_path() / ("voxa_bp_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    platform::setProgramFolder(folder);
    setenv("WINEPREFIX", (folder / "prefix").c_str(), 1);
    platform::Registry::setOwnFileOverride(folder / "own.reg");
    platform::Registry::reload();
    voxa::CreateVoxaWindows();
    voxa::FormMAIN->FinishStartUp({});
    voxa::FormMAIN->show();
    voxa::FormBP->showNormal();
    voxa::FormBP->resize(1290, 1010);
    QApplication::processEvents();
  }
  ~Program() {
    voxa::DestroyVoxaWindows();
    platform::setProgramFolder(std::nullopt);
    platform::Registry::setOwnFileOverride(std::nullopt);
    std::filesystem::remove_all(folder);
  }
};

int rendersDuring(const std::function<void()>& action) {
  QApplication::processEvents();
  const int before = voxa::FormBP->Renderer().renderCount();
  action();
  QApplication::processEvents();
  return voxa::FormBP->Renderer().renderCount() - before;
}

void BM_RendersPerAction(benchmark::State& bench) {
  Program program;
  std::string profile = "[BOXES]\r\n";
  for (int i = 0; i < 300; ++i)
    profile += "box." + std::to_string(i) + "=B" + std::to_string(i) + ",-1,0,2,1,0.8,3.1\r\n";
  profile += "[HARDPOINTS]\r\nmount.0=1,0,0\r\n";
  const std::string path = (program.folder / "many.dp").string();
  std::ofstream(path, std::ios::binary) << profile;
  int load = 0, release = 0, scale = 0;
  for (auto _ : bench) {
    voxa::DPChanged = false;
    load = rendersDuring([&] { voxa::FormMAIN->OpenByExtension(path); });
    release = rendersDuring([&] {
      voxa::BPMarker* handle = voxa::FormBP->marker(voxa::BPMarker::Shape2T);
      QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), handle->mapToGlobal(QPointF(1, 1)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QMouseEvent up(QEvent::MouseButtonRelease, QPointF(4, 9), handle->mapToGlobal(QPointF(4, 9)),
                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(handle, &press);
      QApplication::sendEvent(handle, &up);
    });
    // The Scale dialog's OK: every table scaled, the current entries' fields
    // shown again (each field's store redraws), the view rendered.
    scale = rendersDuring([&] {
      platform::ScriptedDialogs dialogs;
      dialogs.then<voxa::TFormSCALE>("FormSCALE", [](voxa::TFormSCALE& dialog) {
        voxa::ShowFactorText(dialog.MaskEditSCALE, voxa::RealToText(1.5));
        dialog.ButtonOK->click();
      });
      voxa::FormMAIN->EditScaleClick();
    });
  }
  bench.counters["renders_per_profile_load"] = load;
  bench.counters["renders_per_drag_release"] = release;
  bench.counters["renders_per_scale_ok"] = scale;
}
BENCHMARK(BM_RendersPerAction)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
