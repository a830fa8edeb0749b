/*
 * Reads each simulator's install folder from the registry's local-machine root, with "Invalid"
 * standing for absent. For the selected simulator, it turns the Windows folder into a host path
 * and finds its Aircraft folder regardless of case. It then turns each subfolder's aircraft.cfg
 * sections into entries using a small INI reader. The expected order is readFolders, then select,
 * then ScanAircraft. sortedOrder, findByAirFile and currentEntry index into the resulting table.
 * simulators() returns the single shared instance.
 */
#include "quillet/windows/simulators.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "platform/codepage.h"
#include "platform/file_io.h"
#include "platform/registry.h"
#include "platform/text_lines.h"
#include "platform/wine_paths.h"

namespace fs = std::filesystem;

namespace quillet {
namespace {

// An aircraft.cfg is a few kilobytes; anything far larger is no such file.
constexpr std::uintmax_t kMaxCfgBytes = 4u << 20;

// A missing key, a missing value and an empty value all give kInvalidFolder.
std::string readFolder(std::string_view key, std::string_view value) {
  const auto& registry = platform::Registry::instance();
  if (!registry.keyExists(platform::RegistryRoot::LocalMachine, key))
    return std::string(kInvalidFolder);
  const auto text = registry.readString(platform::RegistryRoot::LocalMachine, key, value);
  // An empty value names no folder: counting it as installed would scan the
  // current folder's "Aircraft".
  if (!text || text->empty()) return std::string(kInvalidFolder);
  return *text;
}

// Only spaces and tabs are trimmed.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Only a to z are folded, so bytes outside ASCII must match exactly.
bool sameAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

// A `sim` that would lead out of the aircraft's folder (a path separator, a
// drive colon or "..") or end its path early (a zero byte: the system sees
// the name only up to it) is not listed: opening it would read and then
// overwrite another file.
bool safeAirName(std::string_view sim) {
  // The explicit length of 4 keeps the zero byte in the set; a plain literal would end before it.
  return sim.find_first_of(std::string_view("\\/:\0", 4)) == std::string_view::npos &&
         sim.find("..") == std::string_view::npos;
}

std::string folded(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

// The error_code overloads mean this never throws. It falls back to the raw path, then to a
// lexical normal form.
fs::path normalised(const fs::path& p) {
  std::error_code ec;
  fs::path abs = fs::absolute(p, ec);
  if (ec) abs = p;
  fs::path canon = fs::weakly_canonical(abs, ec);
  return ec ? abs.lexically_normal() : canon;
}

}  // namespace

// The comparison is exact, so "invalid" in lower case counts as valid.
bool isValidFolder(std::string_view folder) { return folder != kInvalidFolder; }

std::string GetFS98Folder() {
  return readFolder("Software\\Microsoft\\Microsoft Games\\Flight Simulator\\6.1", "InstallDir");
}
std::string GetFS2000Folder() {
  return readFolder("Software\\Microsoft\\Microsoft Games\\Flight Simulator\\7.0", "path");
}
std::string GetCFSFolder() {
  return readFolder("Software\\Microsoft\\Microsoft Games\\Combat Flight Simulator\\1.00",
                    "InstalledTo");
}

// Skips ';' comments and blank lines. A header without ']' leaves no section open. The first
// matching key returns immediately. For example, in [FLTSIM.0] a line reading Title = "Cub" gives
// Cub for section fltsim.0 and key title.
std::string iniValue(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view fallback) {
  bool inSection = false;
  for (std::string_view line : platform::splitLines(text)) {
    line = trim(line);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const auto close = line.find(']');
      inSection = close != std::string_view::npos && sameAscii(trim(line.substr(1, close - 1)), section);
      continue;
    }
    if (!inSection) continue;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos || !sameAscii(trim(line.substr(0, eq)), key)) continue;
    std::string_view value = trim(line.substr(eq + 1));
    // Quotes are stripped only when both ends have one; "a stays as it is.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    return std::string(value);
  }
  return std::string(fallback);
}

// When no file matches regardless of case, the plain joined path is returned even though it may
// not exist.
fs::path AircraftEntry::airFile() const {
  const std::string name = airName + ".air";
  if (auto found = platform::resolveCaseInsensitive(folder, name)) return *found;
  return folder / name;
}

Simulators& simulators() {
  static Simulators state;
  return state;
}

void Simulators::readFolders() {
  FS98Folder = GetFS98Folder();
  FS2000Folder = GetFS2000Folder();
  CFSFolder = GetCFSFolder();
}

const std::string& Simulators::folderOf(std::string_view simName) const {
  // The static exists so that unknown names can still get a reference.
  static const std::string invalid{kInvalidFolder};
  if (simName == "FS98") return FS98Folder;
  if (simName == "FS2000") return FS2000Folder;
  if (simName == "CFS") return CFSFolder;
  return invalid;
}

void Simulators::select(std::string_view simName) {
  // SimFolder is a copy, so a later readFolders does not change it until select is called again.
  SimName = simName;
  SimFolder = folderOf(simName);
}

void Simulators::ScanAircraft() {
  // Clearing first means every early return leaves an empty table and an empty AircraftDir.
  AircraftChosen = false;
  Aircraft.clear();
  AircraftDir.clear();
  if (!isValidFolder(SimFolder) || SimFolder.empty()) return;
  const auto simHost = platform::windowsToHost(SimFolder);
  if (!simHost) return;
  const auto dir = platform::resolveCaseInsensitive(*simHost, "Aircraft");
  if (!dir) return;
  AircraftDir = *dir;

  std::error_code ec;
  fs::directory_iterator it(*dir, fs::directory_options::skip_permission_denied, ec);
  if (ec) return;
  // The folder's own order, as the system's directory search returns it;
  // directory_iterator never yields "." and "..".
  std::vector<fs::path> folders;
  // An error during iteration keeps the folders gathered so far.
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code typeEc;
    if (it->is_directory(typeEc)) folders.push_back(it->path());
  }
  for (const fs::path& folder : folders) {
    const auto cfg = platform::resolveCaseInsensitive(folder, "aircraft.cfg");
    if (!cfg || !platform::fileExists(*cfg)) continue;
    std::error_code sizeEc;
    // A size error also skips the file.
    if (fs::file_size(*cfg, sizeEc) > kMaxCfgBytes || sizeEc) continue;
    const auto text = platform::readFileBytes(*cfg);
    if (!text) continue;
    // Sections are read in order from fltsim.0 to fltsim.9. The first section lacking a title or
    // sim ends that file. With fltsim.0 and fltsim.2 present, only 0 is listed. Unsafe names are
    // skipped without ending the scan.
    for (int n = 0; n <= 9; ++n) {
      const std::string section = "fltsim." + std::to_string(n);
      const std::string title = iniValue(*text, section, "title", "Noname");
      const std::string sim = iniValue(*text, section, "sim", "Noname");
      if (title == "Noname" || title.empty() || sim == "Noname") break;
      if (!safeAirName(sim)) continue;
      Aircraft.push_back({title, folder, sim});
    }
  }
}

// Sorting indexes with stable_sort keeps scan order for equal titles. Each comparison upper-cases
// fresh copies.
std::vector<int> Simulators::sortedOrder() const {
  std::vector<int> order(Aircraft.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const std::string x = platform::upperCase(Aircraft[a].title);
    const std::string y = platform::upperCase(Aircraft[b].title);
    return x < y;
  });
  return order;
}

// The first match wins. Each call normalises every entry's path, which touches the file system.
int Simulators::findByAirFile(const fs::path& file) const {
  const std::string wanted = folded(normalised(file).string());
  for (int i = 0; i < AircraftCount(); ++i)
    if (folded(normalised(Aircraft[i].airFile()).string()) == wanted) return i;
  return -1;
}

const AircraftEntry* Simulators::currentEntry() const {
  // CurrentAircraft starts at 0, so an empty table gives nullptr.
  if (CurrentAircraft < 0 || CurrentAircraft >= AircraftCount()) return nullptr;
  return &Aircraft[CurrentAircraft];
}

}  // namespace quillet
