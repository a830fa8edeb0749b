// Start-up reads a real prefix's system.reg (10-30 MB): the look-ups the two
// programs make at start-up must cost tens of milliseconds and little memory,
// and grow no more than linearly with the hive. The hive is generated in the
// shape of a real one (samples/generator/registry_hive.h).
#include <benchmark/benchmark.h>
#include <malloc.h>  // malloc_trim

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/registry.h"
#include "samples/generator/registry_hive.h"

namespace {

constexpr size_t kMegabyte = 1024 * 1024;

// Resident kilobytes from /proc/self/status ("VmRSS", "VmHWM").
double residentMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1) / 1024.0;
  return 0;
}

// What both programs look up while they start: the simulators' folders.
void startUpLookups() {
  auto& registry = platform::Registry::instance();
  const auto machine = platform::RegistryRoot::LocalMachine;
  const std::string games = "Software\\Microsoft\\Microsoft Games\\";
  for (const char* key : {"Flight Simulator\\6.1", "Flight Simulator\\7.0", "Combat Flight Simulator\\1.00"})
    if (registry.keyExists(machine, games + key))
      benchmark::DoNotOptimize(registry.readString(machine, games + key, "InstallDir"));
  benchmark::DoNotOptimize(registry.readString(machine, games + "Combat Flight Simulator\\2.0", "InstalledTo"));
  benchmark::DoNotOptimize(registry.valueNames(machine, games + "Combat Flight Simulator\\2.0"));
}

// Arg: the hive's size in megabytes. Each iteration drops what was read,
// hands the memory back as a fresh process would not have it, and does the
// start-up look-ups afresh, the hive file in the page cache.
void BM_StartUpLookups(benchmark::State& state) {
  const auto prefix = std::filesystem::temp_directory_path() / "registry-bench-prefix";
  std::filesystem::create_directories(prefix);
  std::ofstream(prefix / "system.reg", std::ios::binary)
      << samples::realShapedHive(static_cast<size_t>(state.range(0)) * kMegabyte, samples::kSampleSimulators);
  setenv("WINEPREFIX", prefix.c_str(), 1);
  platform::Registry::setOwnFileOverride(prefix / "own.reg");
  malloc_trim(0);

  // Memory of one start-up: the peak while reading, and what stays held.
  const double residentBefore = residentMegabytes("VmRSS");
  std::ofstream("/proc/self/clear_refs") << "5";  // restarts the peak count
  startUpLookups();
  state.counters["peak_extra_MB"] = residentMegabytes("VmHWM") - residentBefore;
  state.counters["held_MB"] = residentMegabytes("VmRSS") - residentBefore;

  for (auto _ : state) {
    state.PauseTiming();
    platform::Registry::reload();
    malloc_trim(0);
    state.ResumeTiming();
    startUpLookups();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * static_cast<int64_t>(kMegabyte));
  platform::Registry::reload();
  platform::Registry::setOwnFileOverride(std::nullopt);
  std::filesystem::remove_all(prefix);
}
BENCHMARK(BM_StartUpLookups)->Arg(11)->Arg(110)->Unit(benchmark::kMillisecond);

// The whole-file parser, for the fuzz target and the tests.
void BM_ParseRegistryText(benchmark::State& state) {
  const std::string text = samples::realShapedHive(static_cast<size_t>(state.range(0)) * kMegabyte, samples::kSampleSimulators);
  for (auto _ : state) benchmark::DoNotOptimize(platform::parseRegistryText(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseRegistryText)->Arg(11)->Unit(benchmark::kMillisecond);

}  // namespace
