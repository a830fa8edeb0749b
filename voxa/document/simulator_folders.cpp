// The simulator's folders, found through the Wine prefix's registry. Kept
// apart from the settings file so that the readers link without the registry.
#include <system_error>

#include "platform/codepage.h"
#include "platform/program_folder.h"
#include "platform/registry.h"
#include "platform/wine_paths.h"
#include "voxa/document/settings_file.h"

namespace voxa {
namespace {

namespace fs = std::filesystem;

// The settings store the key upper-cased and with a leading "\".
std::string keyPath(std::string key) {
  while (!key.empty() && key.front() == '\\') key.erase(key.begin());
  return key;
}

// Names of the entries of <folder>\<sub> matching pattern in any letter case,
// without their extension. Only files and folders count.
std::vector<std::string> matchingNames(const std::string& windowsFolder, const char* sub,
                                       const char* pattern) {
  std::vector<std::string> names;
  if (windowsFolder.empty()) return names;
  const auto host = platform::windowsToHost(windowsFolder);
  if (!host) return names;
  const auto folder = platform::resolveCaseInsensitive(*host, sub);
  if (!folder) return names;
  for (const auto& entry : platform::listMatching(*folder, pattern, false)) {
    std::error_code ec;
    const auto status = fs::status(entry, ec);
    if (ec || !(fs::is_regular_file(status) || fs::is_directory(status))) continue;
    const std::string name = entry.filename().string();
    const size_t dot = name.rfind('.');
    names.push_back(dot == std::string::npos ? name : name.substr(0, dot));
  }
  return names;
}

}  // namespace

std::string SimInstallFolder() {
  const auto& registry = platform::Registry::instance();
  const std::string key = keyPath(SimRegKey);
  if (auto value = registry.readString(platform::RegistryRoot::LocalMachine, key, SimRegValue))
    return *value;
  // A REG_PATH from the settings is upper-cased; value names match in any case.
  for (const auto& name : registry.valueNames(platform::RegistryRoot::LocalMachine, key))
    if (platform::sameTextIgnoreCase(name, SimRegValue))
      if (auto value = registry.readString(platform::RegistryRoot::LocalMachine, key, name))
        return *value;
  return {};
}

fs::path GetAircraftDir() {
  const std::string folder = SimInstallFolder();
  if (!folder.empty()) {
    if (const auto host = platform::windowsToHost(folder)) {
      if (auto aircraft = platform::resolveCaseInsensitive(*host, "Aircraft")) return *aircraft;
      return *host / "Aircraft";
    }
  }
  return platform::programFolder();
}

std::vector<std::string> EffectLibraryNames() {
  if (SimPath.empty()) SimPath = SimInstallFolder();
  return matchingNames(SimPath, "EFFECTS", "*.fx");
}

std::vector<std::string> PayloadObjectNames() {
  const std::string folder = SimPath.empty() ? SimInstallFolder() : SimPath;
  return matchingNames(folder, "OBJECTS_DP", "wep_*.dp");
}

}  // namespace voxa
