#pragma once
// VOXA.INI in the program folder: name lists, simulator kind and folders,
// wireframe and error-log options, window layouts and the recent files. Read
// once at start-up, written once at closing (the previous file kept as
// VOXA.~IN). A missing file means every default; the writer then creates it.
// A file that exists but cannot be read also means every default, and is then
// left as it is, with VOXA.~IN, for the rest of the run.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace voxa {

// [FLIGHT SIM]; values stored upper-cased, as read.
extern std::string SimVersion;   // "1", "2" or "2000"; only "2" is kind 2
extern std::string SimPath;      // FS_PATH, a Windows path (may be empty)
extern std::string SimRegKey;    // under HKEY_LOCAL_MACHINE
extern std::string SimRegValue;

// Code lists run parallel to their name lists.
extern std::vector<std::string> PartCodes, PartNames;
extern std::vector<std::string> EffectNames;
extern std::vector<std::string> TriggerCodes, TriggerNames;
extern std::vector<std::string> SpecCodes, SpecNames;
extern std::vector<std::string> SoundCodes, SoundNames;
extern std::vector<std::string> MiscDataLines;

// [WIRE FRAME]; ErrorLogOn lives in error_log.h.
extern std::string WireOriginal;  // "NO"
extern std::string WireCenter;    // "C"
extern std::string WireMdlAdrs;   // "NO"

struct TWinLayout {
  int32_t Left = 0;
  int32_t Top = 0;
  std::string State;  // "wsNormal", "wsMinimized", "wsMaximized" (others kept)
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const TWinLayout&) const = default;
};

enum WinIndex {
  WinMAIN, WinBOX, WinBOXNO, WinSYSTEM, WinGUN, WinREM, WinBP, WinSTRLIST,
  WinHARDPOINT, WinPAYLOAD, WinMISC_DATA, WinCount
};
// Section keys, "[WIN " + key + "]", in WinIndex order.
extern const std::array<const char*, WinCount> WinLayoutKeys;
// Read by ReadSettings. Before WriteSettings the main window stores the live
// child windows' places here (WinMAIN is always written as 0,0,640,480,
// wsMaximized).
extern std::array<TWinLayout, WinCount> WinLayouts;

// The settings file's path: VOXA.INI in the program folder (any letter case).
std::filesystem::path SettingsPath();

// Reads VOXA.INI; screen size gives the main window's default layout. Sets
// voxa::ErrorLogOn.
void ReadSettings(int screenWidth = 640, int screenHeight = 480);
// Rewrites VOXA.INI from the file on disk, WinLayouts and FileHistory; the
// previous file becomes VOXA.~IN. Raises platform::FileError when the new file
// cannot be written, or the file on disk cannot be read (the previous file
// then stays in place). Does nothing after SettingsProblem was set.
void WriteSettings();
// Set by ReadSettings when VOXA.INI exists but cannot be read: the message
// that names the file and the reason, for the main window to show. Empty
// when the file was read or does not exist.
extern std::string SettingsProblem;

// The pieces, for tests and the fuzz target.
void ParseSettingsText(std::string_view text, int screenWidth = 640, int screenHeight = 480);
std::string FormatSettingsText(std::string_view previousText);
// One window section's data line; false (layout unchanged) when it does not
// fit the line form.
bool ParseWinLayoutLine(std::string_view line, TWinLayout& layout);

// Simulator folders, through the Wine prefix's registry.
// The registry value SimRegValue of HKEY_LOCAL_MACHINE\SimRegKey, or empty.
std::string SimInstallFolder();
// The aircraft folder (host path) for the open and save dialogs; the program
// folder when the simulator is not found.
std::filesystem::path GetAircraftDir();
// Data side of FillEffectLibraries: names (without extension) of the entries
// matching <SimPath>\EFFECTS\*.fx in any letter case; fills an empty SimPath
// from the registry first.
std::vector<std::string> EffectLibraryNames();
// Data side of FillPayloadObjects: <SimPath or registry>\OBJECTS_DP\wep_*.dp.
std::vector<std::string> PayloadObjectNames();

}  // namespace voxa
