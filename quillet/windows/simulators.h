#pragma once
// The installed simulators as the registry names them, the current simulator,
// and the chooser's table of aircraft entries built from the aircraft folders'
// aircraft.cfg files. Plain C++: the chooser window and the main window read
// and set this state; tests drive it directly.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// A folder text of exactly this value means "not installed".
inline constexpr std::string_view kInvalidFolder = "Invalid";
bool isValidFolder(std::string_view folder);

// Installation folder of each simulator (a Windows path as the registry
// holds it), or "Invalid" when its key is missing or names no folder.
std::string GetFS98Folder();
std::string GetFS2000Folder();
std::string GetCFSFolder();

// One variant of an aircraft: a [fltsim.N] section of an aircraft.cfg.
struct AircraftEntry {
  std::string title;              // `AircraftTitle`, code-page bytes
  std::filesystem::path folder;   // `AircraftFolder`, a host path
  std::string airName;            // `AircraftAirName`, base name of its *.air
  // The flight-model file: folder + sim + ".air", its name matched without
  // regard to case when such a file exists.
  std::filesystem::path airFile() const;
};

// Module-level simulator and chooser state.
struct Simulators {
  std::string FS98Folder{kInvalidFolder};
  std::string FS2000Folder{kInvalidFolder};
  std::string CFSFolder{kInvalidFolder};
  std::string SimName;    // "FS98", "FS2000" or "CFS"
  std::string SimFolder;  // the current simulator's folder text
  std::filesystem::path AircraftDir;  // host path of SimFolder\Aircraft, empty when none
  std::vector<AircraftEntry> Aircraft;  // the chooser entries, in scan order
  int CurrentAircraft = 0;   // entry last opened from the list or found by name
  bool AircraftChosen = false;
  std::string AircraftCaption;  // title (or file name) for the aircraft label
  std::string AirBaseName;      // base name for the file label
  // The two above come from a file's own name (Browse, an open by name
  // without an entry): host text, not aircraft.cfg's code page.
  bool NamesFromFile = false;

  int AircraftCount() const { return static_cast<int>(Aircraft.size()); }

  // Reads the three folders from the registry.
  void readFolders();
  // The folder of "FS98", "FS2000" or "CFS"; "Invalid" for anything else.
  const std::string& folderOf(std::string_view simName) const;
  // SimName := simName, SimFolder := its folder.
  void select(std::string_view simName);

  // Rebuilds the entries for SimFolder (clears AircraftChosen).
  void ScanAircraft();
  // Entry indexes ordered as the chooser lists them: by title without regard
  // to case, equal titles in scan order.
  std::vector<int> sortedOrder() const;
  // The first entry whose flight-model file is `file` (compared without
  // regard to case, as Windows paths are), or -1.
  int findByAirFile(const std::filesystem::path& file) const;
  // The current entry, or nullptr when CurrentAircraft names none.
  const AircraftEntry* currentEntry() const;
};

Simulators& simulators();

// Keys of one section of an INI text (aircraft.cfg): section and key names
// without regard to case, the first occurrence winning; values trimmed of
// blanks and of one pair of surrounding quotes, as the system's profile
// reader gives them. Exposed for tests.
std::string iniValue(std::string_view text, std::string_view section,
                     std::string_view key, std::string_view fallback);

}  // namespace quillet
