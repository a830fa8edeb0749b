// The model walk over a generated model of 4 MB and of 40 MB: time must grow
// linearly with size (the larger within 12 times the smaller) at 50 MB/s or
// better in a Release build.
#include <benchmark/benchmark.h>

#include <string>

#include "samples/generator/model_builder.h"
#include "voxa/document/error_log.h"
#include "voxa/document/model_data.h"
#include "voxa/document/model_reader.h"

namespace {

const std::string& moduleOf(size_t megabytes) {
  static std::string small = modelgen::moduleWithModel(modelgen::mixedProgram(4u << 20), true, false);
  static std::string large = modelgen::moduleWithModel(modelgen::mixedProgram(40u << 20), true, false);
  return megabytes == 4 ? small : large;
}

void BM_WalkModelResource(benchmark::State& state) {
  voxa::ErrorLogOn = false;
  const std::string& module = moduleOf(static_cast<size_t>(state.range(0)));
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(module.data()), module.size());
  for (auto _ : state) {
    voxa::WalkModelResource("BENCH.MDL", bytes);
    benchmark::DoNotOptimize(voxa::MDLDrawList.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(module.size()));
  state.counters["vertices"] = static_cast<double>(voxa::MdlGridRowCount());
}
BENCHMARK(BM_WalkModelResource)->Arg(4)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
