#include "voxa/document/model_reader.h"

#include <cctype>
#include <initializer_list>
#include <string_view>

#include "platform/file_io.h"
#include "platform/wine_paths.h"
#include "voxa/document/error_log.h"
#include "voxa/document/model_data.h"
#include "voxa/document/text_helpers.h"
#include "voxa/document/model_module.h"

namespace fs = std::filesystem;

namespace voxa {
namespace {

constexpr uint64_t kResourceSkippedBytes = 30;

std::span<const uint8_t> asBytes(const std::string& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

std::optional<fs::path> existingFile(const fs::path& folder, const std::string& relative) {
  const auto found =
      platform::resolveCaseInsensitive(folder.empty() ? fs::path(".") : folder, relative);
  if (found && platform::fileExists(*found)) return found;
  return std::nullopt;
}

bool hasModelExtension(const fs::path& path) {
  std::string extension = path.extension().string();
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension == ".MDL";
}

void logProblem(const fs::path& modelPath, const std::string& text) {
  WriteErrorLog(JoinText({"(", modelPath.filename().string(), ") ", text}));
}

}  // namespace

std::optional<fs::path> LocateModelFile(const std::string& path, bool original) {
  const fs::path given(path);
  const fs::path folder = given.parent_path();
  if (hasModelExtension(given)) return existingFile(folder, given.filename().string());
  const std::string stem = given.stem().string();
  if (auto model = existingFile(folder, JoinText({"MODEL/", stem, ".MDL"}))) return model;
  if (original) return existingFile(folder, JoinText({"MODEL/", stem, "_n.MDL"}));
  return std::nullopt;
}

MdlReadStatus WalkModelResource(const fs::path& modelPath, std::span<const uint8_t> file) {
  std::optional<std::span<const uint8_t>> resource;
  if (const auto module = ParsePeModule(file)) resource = FindRcdataOne(file, *module);
  if (!resource) {
    logProblem(modelPath, "Resource Data \"#1\" Not Found");
    MDLLoaded = false;
    return MdlReadStatus::NotRead;
  }
  WalkMDLData(modelPath, *resource, kResourceSkippedBytes, resource->size());
  return MdlReadStatus::Walked;
}

MdlReadStatus WalkModelThirdSection(const fs::path& modelPath, std::span<const uint8_t> file) {
  // Only a module's third section is model data; anything else would be
  // walked over arbitrary bounds and shown as an empty wireframe.
  const auto module = ParsePeModule(file);
  if (!module || module->sections.size() < 3 || !PeSectionData(file, *module, 2))
    return MdlReadStatus::NotRead;
  const PeSection& third = module->sections[2];
  WalkMDLData(modelPath, file, third.rawOffset, uint64_t{third.rawOffset} + third.rawSize);
  return MdlReadStatus::Walked;
}

namespace {

MdlReadResult readModelLogged(const std::string& path, bool original) {
  // Both routes share one read of the file into one buffer of its size: a
  // model without the resource is not read a second time for its section.
  MDLLoaded = false;
  const auto modelPath = LocateModelFile(path, original);
  if (!modelPath) {
    ResetModelTables();
    return {MdlReadStatus::NoModelFile, {}};
  }
  const auto bytes = platform::readFileBytes(*modelPath);
  const std::span<const uint8_t> file = bytes ? asBytes(*bytes) : std::span<const uint8_t>();
  MdlReadResult result{WalkModelResource(*modelPath, file), *modelPath};
  if (!MDLLoaded) {
    if (!bytes) {
      logProblem(*modelPath, "File open error");
      result.status = MdlReadStatus::NotRead;
    } else {
      result.status = WalkModelThirdSection(*modelPath, file);
    }
  }
  if (result.status == MdlReadStatus::Walked && !MDLLoaded) result.status = MdlReadStatus::NotRead;
  return result;
}

}  // namespace

MdlReadResult ReadModel(const std::string& path, bool original) {
  // Every line the read logs is in the file when it returns or throws, before
  // the caller can show a message.
  ErrorLogRun logRun;
  MdlReadResult result = readModelLogged(path, original);
  logRun.Close();
  return result;
}

std::string MdlBluePrintCaption(const fs::path& modelPath) {
  return JoinText({"Blue Print   [", modelPath.filename().string(), "]"});
}

}  // namespace voxa
