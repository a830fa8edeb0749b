#pragma once
// The sample generator: each step writes its files below the output folder.
// Steps run in the order of their `order` number.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace samples {

using StepFunction = std::function<void(const std::filesystem::path& out)>;

struct SampleStep {
  SampleStep(int order, std::string name, StepFunction step);
};

// Writes bytes to out/relative, creating folders; exits with a message when
// the file cannot be written.
void writeSample(const std::filesystem::path& file, std::string_view bytes);

// Layout of the output folder, for every step.
inline std::filesystem::path prefixDir(const std::filesystem::path& out) { return out / "wineprefix"; }
inline std::filesystem::path driveC(const std::filesystem::path& out) { return prefixDir(out) / "drive_c"; }
// The programs' own folders (their VOXA.INI, TWKctrl.txt, ...).
inline std::filesystem::path voxaFolder(const std::filesystem::path& out) { return out / "voxa"; }
inline std::filesystem::path quilletFolder(const std::filesystem::path& out) { return out / "quillet"; }

}  // namespace samples
