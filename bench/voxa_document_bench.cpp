// Damage-profile read and write, without windows, on the generated profiles
// of bench/voxa_profile_builder.h: scale 1 is a large real profile (240 boxes),
// scale 10 ten times it (2,400 boxes). Time should grow linearly (scale 10
// within 12x of scale 1) and a scale-1 round trip stay under 16 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/voxa_profile_builder.h"
#include "voxa/document/document.h"
#include "voxa/document/dp_file.h"
#include "voxa/document/headless_windows.h"

namespace {

using namespace voxa;
using voxa_bench::buildProfile;

std::string profileText(int scale) {
  buildProfile(scale);
  return FormatDPText("2");
}

void BM_DpRead(benchmark::State& state) {
  const std::string text = profileText(static_cast<int>(state.range(0)));
  HeadlessWindows windows;
  for (auto _ : state) {
    ClearDocument(windows);
    ParseDPText(text, windows);
    benchmark::DoNotOptimize(DataBOXES.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_DpWrite(benchmark::State& state) {
  buildProfile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string text = FormatDPText("2");
    benchmark::DoNotOptimize(text.data());
  }
}

void BM_DpRoundTrip(benchmark::State& state) {
  const std::string text = profileText(static_cast<int>(state.range(0)));
  HeadlessWindows windows;
  for (auto _ : state) {
    ClearDocument(windows);
    ParseDPText(text, windows);
    std::string again = FormatDPText("2");
    benchmark::DoNotOptimize(again.data());
  }
}

BENCHMARK(BM_DpRead)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DpWrite)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DpRoundTrip)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
