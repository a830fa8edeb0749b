/*
 * Collects sample steps that static SampleStep objects register from other files, and main runs
 * them in ascending order against the output folder given as the only argument. stable_sort keeps
 * steps with equal order in registration order, which across files follows static initialization.
 * writeSample is the shared writer and ends the process when a write fails.
 */
#include "samples/generator/generator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace samples {
namespace {

struct Registered {
  int order;
  std::string name;
  StepFunction step;
};

// A function-local static, so registrations made during other files' static initialization always
// find the vector already constructed.
std::vector<Registered>& steps() {
  static std::vector<Registered> all;
  return all;
}

}  // namespace

SampleStep::SampleStep(int order, std::string name, StepFunction step) {
  steps().push_back({order, std::move(name), std::move(step)});
}

void writeSample(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Checked after the write, so a failed open also lands here.
  if (!out) {
    std::fprintf(stderr, "sample_generator: cannot write %s\n", file.c_str());
    std::exit(1);
  }
}

}  // namespace samples

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sample_generator OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path out(argv[1]);
  auto& all = samples::steps();
  std::stable_sort(all.begin(), all.end(),
                   [](const auto& a, const auto& b) { return a.order < b.order; });
  for (const auto& step : all) step.step(out);
  return 0;
}
