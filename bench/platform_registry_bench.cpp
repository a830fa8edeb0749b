// Start-up reads a real prefix's system.reg (often 5-10 MB): parsing it and
// building the key tree must stay well under a second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/registry.h"

namespace {

std::string bigHive(int keys) {
  std::string text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n";
  for (int k = 0; k < keys; ++k) {
    const std::string id = std::to_string(k);
    text += "\n[Software\\\\Classes\\\\CLSID\\\\{" + id + "-1234-5678}\\\\InprocServer32] 1700000000\n";
    text += "#time=1d9a1b2c3d4e5f6\n@=\"C:\\\\windows\\\\system32\\\\ole" + id + ".dll\"\n";
    text += "\"ThreadingModel\"=\"Both\"\n\"Flags\"=dword:00000001\n";
  }
  text += "\n[Software\\\\Microsoft\\\\Windows NT\\\\CurrentVersion\\\\Fonts] 1700000000\n";
  for (int v = 0; v < 5000; ++v)
    text += "\"Font " + std::to_string(v) + " (TrueType)\"=\"font" + std::to_string(v) + ".ttf\"\n";
  return text;
}

void BM_ParseRegistryText(benchmark::State& state) {
  const std::string text = bigHive(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(platform::parseRegistryText(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseRegistryText)->Arg(60000)->Unit(benchmark::kMillisecond);

void BM_FirstRegistryLookup(benchmark::State& state) {
  const auto prefix = std::filesystem::temp_directory_path() / "registry-bench-prefix";
  std::filesystem::create_directories(prefix);
  std::ofstream(prefix / "system.reg", std::ios::binary) << bigHive(static_cast<int>(state.range(0)));
  setenv("WINEPREFIX", prefix.c_str(), 1);
  platform::Registry::setOwnFileOverride(prefix / "own.reg");
  for (auto _ : state) {
    platform::Registry::reload();
    benchmark::DoNotOptimize(platform::Registry::instance().readString(
        platform::RegistryRoot::LocalMachine, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts",
        "font 4999 (truetype)"));
  }
  std::filesystem::remove_all(prefix);
}
BENCHMARK(BM_FirstRegistryLookup)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace
