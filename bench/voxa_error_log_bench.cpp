// Walking a damaged model (two bad words in every loop of the generated
// program, about 13,000 log lines per 4 MB) with the error log off and on,
// both in the same run. Target: the walk with the log on within 10 times the
// same walk with the log off, in a Release build.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>

#include "platform/program_folder.h"
#include "samples/generator/model_builder.h"
#include "voxa/document/error_log.h"
#include "voxa/document/model_data.h"
#include "voxa/document/model_reader.h"

namespace {

namespace fs = std::filesystem;

const std::string& damagedModule(int megabytes) {
  static std::map<int, std::string> modules;
  std::string& module = modules[megabytes];
  if (module.empty())
    module = modelgen::moduleWithModel(modelgen::mixedProgram(static_cast<size_t>(megabytes) << 20),
                                       true, false);
  return module;
}

// Seconds per walk, per (log on, size), for the summary.
std::map<std::pair<bool, int>, double> seconds;
std::map<int, size_t> logLines;

size_t countLines(const fs::path& file) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return 0;
  size_t lines = 0;
  for (int c; (c = std::fgetc(in)) != EOF;) lines += c == '\n';
  std::fclose(in);
  return lines;
}

void BM_DamagedModelWalk(benchmark::State& state) {
  const bool logOn = state.range(0) != 0;
  const int megabytes = static_cast<int>(state.range(1));
  const std::string& module = damagedModule(megabytes);
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(module.data()), module.size());
  voxa::ErrorLogOn = logOn;
  for (auto _ : state) {
    // Every walk starts from a fresh log, as after the program's start.
    state.PauseTiming();
    voxa::ResetErrorLog();
    state.ResumeTiming();
    voxa::WalkModelResource("DAMAGED.MDL", bytes);
    benchmark::DoNotOptimize(voxa::MDLDrawList.data());
  }
  voxa::ErrorLogOn = false;
  const size_t lines = countLines(platform::programFolder() / "Voxa_Err.log");
  if (logOn) logLines[megabytes] = lines;
  state.counters["log_lines"] = static_cast<double>(lines);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(module.size()));
}

// Keeps each benchmark's time per walk for the ratio printed at the end: the
// median of the repetitions when there are several, else the mean.
class Recorder : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (!(median || run.run_type == Run::RT_Iteration) || run.iterations == 0) continue;
      const std::string name = run.run_name.function_name + "/" + run.run_name.args;
      const bool on = name.find("log:1") != std::string::npos;
      const int megabytes = name.find("MB:40") != std::string::npos ? 40 : 4;
      const auto key = std::make_pair(on, megabytes);
      if (median || !medians.count(key))
        seconds[key] = run.real_accumulated_time / static_cast<double>(run.iterations);
      if (median) medians.insert(key);
    }
    ConsoleReporter::ReportRuns(runs);
  }

 private:
  std::set<std::pair<bool, int>> medians;
};

}  // namespace

BENCHMARK(BM_DamagedModelWalk)
    ->ArgNames({"log", "MB"})
    ->Args({0, 4})
    ->Args({1, 4})
    ->Args({0, 40})
    ->Args({1, 40})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  char folderTemplate[] = "/tmp/voxa-error-log-bench-XXXXXX";
  if (!::mkdtemp(folderTemplate)) return 1;
  platform::setProgramFolder(fs::path(folderTemplate));
  Recorder recorder;
  benchmark::RunSpecifiedBenchmarks(&recorder);
  benchmark::Shutdown();

  std::printf("\nDamaged model walk, time per walk:\n");
  std::printf("%5s %12s %12s %10s %10s\n", "size", "log off", "log on", "on/off", "log lines");
  for (int megabytes : {4, 40}) {
    const auto off = seconds.find({false, megabytes});
    const auto on = seconds.find({true, megabytes});
    if (off == seconds.end() || on == seconds.end()) continue;
    std::printf("%3d MB %9.2f ms %9.2f ms %9.1fx %10zu\n", megabytes, off->second * 1e3,
                on->second * 1e3, on->second / off->second, logLines[megabytes]);
  }
  platform::setProgramFolder(std::nullopt);
  fs::remove_all(folderTemplate);
  return 0;
}
