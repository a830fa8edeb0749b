// Reading a model file as the program does (a module whose model lies in its
// third section, so the resource route is tried first), each measurement in
// a fresh process of its own so that its peak memory is its own. Beside it,
// two baselines measured in the same run: reading the file's bytes alone, and
// the walk over bytes already in memory. Targets: the full read within 1.5
// times the sum of the two baselines, the 40 MB read within 11 times the 4 MB
// read, and the peak memory a read adds under 3 times the file size.
//
//   voxa_model_read_bench [benchmark flags]
//   voxa_model_read_bench --measure bytes|walk|full <model file>   (one child)
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "samples/generator/model_builder.h"
#include "voxa/document/error_log.h"
#include "voxa/document/model_data.h"
#include "voxa/document/model_reader.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A line of /proc/self/status ("VmHWM", "VmRSS") in kB.
long statusKilobytes(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(key) + ":";
  while (std::getline(status, line))
    if (line.rfind(prefix, 0) == 0) return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
  return -1;
}

std::span<const uint8_t> asBytes(const std::string& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

// The child: one measurement, printed as "seconds peak_kB start_kB".
int measure(const std::string& mode, const std::string& path) {
  voxa::ErrorLogOn = false;
  const long start = statusKilobytes("VmRSS");
  std::optional<std::string> bytes;
  if (mode == "walk") bytes = platform::readFileBytes(path);  // not timed
  const auto t0 = std::chrono::steady_clock::now();
  bool ok = true;
  if (mode == "bytes") {
    ok = platform::readFileBytes(path).has_value();
  } else if (mode == "walk") {
    ok = bytes && voxa::WalkModelThirdSection(path, asBytes(*bytes)) == voxa::MdlReadStatus::Walked;
  } else {
    ok = voxa::ReadModel(path, false).status == voxa::MdlReadStatus::Walked;
  }
  const auto t1 = std::chrono::steady_clock::now();
  if (!ok) return 1;
  std::printf("%.9f %ld %ld\n", std::chrono::duration<double>(t1 - t0).count(),
              statusKilobytes("VmHWM"), start);
  return 0;
}

struct Sample {
  double seconds = 0;
  double addedMegabytes = 0;  // peak minus the process's size at its start
  double peakMegabytes = 0;   // the process's whole peak
};

bool runChild(const std::string& mode, const std::string& path, Sample& out) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  std::vector<std::string> args = {self, "--measure", mode, path};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  if (spawned != 0) return false;
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  std::istringstream in(text);
  long peak = 0, start = 0;
  in >> out.seconds >> peak >> start;
  out.addedMegabytes = static_cast<double>(peak - start) / 1024.0;
  out.peakMegabytes = static_cast<double>(peak) / 1024.0;
  return static_cast<bool>(in);
}

// Best time and largest added peak per (mode, size), for the summary.
std::map<std::pair<std::string, int>, Sample> best;

void registerRead(const std::string& mode, int megabytes, const std::string& path) {
  const double fileMegabytes = static_cast<double>(fs::file_size(path)) / (1024.0 * 1024.0);
  benchmark::RegisterBenchmark(("ModelRead/" + mode + "/" + std::to_string(megabytes) + "MB").c_str(),
                               [=](benchmark::State& state) {
                                 Sample& kept = best[{mode, megabytes}];
                                 for (auto _ : state) {
                                   Sample sample;
                                   if (!runChild(mode, path, sample)) {
                                     state.SkipWithError("the measuring process failed");
                                     return;
                                   }
                                   state.SetIterationTime(sample.seconds);
                                   if (kept.seconds == 0 || sample.seconds < kept.seconds) kept.seconds = sample.seconds;
                                   kept.addedMegabytes = std::max(kept.addedMegabytes, sample.addedMegabytes);
                                   kept.peakMegabytes = std::max(kept.peakMegabytes, sample.peakMegabytes);
                                 }
                                 state.counters["file_MB"] = fileMegabytes;
                                 state.counters["peak_added_MB"] = kept.addedMegabytes;
                                 state.counters["peak_x_file"] = kept.addedMegabytes / fileMegabytes;
                               })
      ->UseManualTime()
      ->Iterations(5)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--measure") return measure(argv[2], argv[3]);

  benchmark::Initialize(&argc, argv);
  char folderTemplate[] = "/tmp/voxa-model-bench-XXXXXX";
  if (!::mkdtemp(folderTemplate)) return 1;
  const fs::path folder = folderTemplate;
  std::map<int, std::string> files;
  for (int megabytes : {4, 40}) {
    // The model only in the third section: the resource route is tried and
    // fails first, as for a module without the resource.
    const std::string module = modelgen::moduleWithModel(
        modelgen::mixedProgram(static_cast<size_t>(megabytes) << 20), false, true);
    files[megabytes] = (folder / ("MODEL" + std::to_string(megabytes) + ".MDL")).string();
    std::ofstream(files[megabytes], std::ios::binary).write(module.data(), static_cast<std::streamsize>(module.size()));
  }
  for (int megabytes : {4, 40})
    for (const char* mode : {"bytes", "walk", "full"}) registerRead(mode, megabytes, files[megabytes]);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::printf("\nBest of 5, fresh process each:\n");
  for (int megabytes : {4, 40}) {
    const Sample& bytes = best[{"bytes", megabytes}];
    const Sample& walk = best[{"walk", megabytes}];
    const Sample& full = best[{"full", megabytes}];
    const double fileMegabytes = static_cast<double>(fs::file_size(files[megabytes])) / (1024.0 * 1024.0);
    std::printf("%2d MB: bytes %.1f ms, walk %.1f ms, full %.1f ms = %.2f x (bytes + walk); "
                "full adds %.1f MB at peak = %.2f x the file (process peak %.1f MB)\n",
                megabytes, bytes.seconds * 1e3, walk.seconds * 1e3, full.seconds * 1e3,
                full.seconds / (bytes.seconds + walk.seconds), full.addedMegabytes,
                full.addedMegabytes / fileMegabytes, full.peakMegabytes);
  }
  std::printf("full 40 MB / full 4 MB: %.2f x\n", best[{"full", 40}].seconds / best[{"full", 4}].seconds);
  fs::remove_all(folder);
  return 0;
}
