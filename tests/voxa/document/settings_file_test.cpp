/*
 * Tests the settings reader and writer against INI text. Reading fills global name lists,
 * simulator fields, window layouts and the file history. Writing replaces the file, carries over
 * sections it does not own, keeps the previous file as a backup, and is compared with a golden
 * file. The Settings fixture points the program folder at a temporary folder and caps the history
 * at five. SimulatorFolders adds a Wine prefix whose registry and drive hold a simulator folder,
 * to test how folders and file lists are found.
 */
#include "voxa/document/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/errors.h"
#include "platform/program_folder.h"
#include "platform/registry.h"
#include "tests/support/test_support.h"
#include "voxa/document/error_log.h"
#include "voxa/document/file_history.h"

namespace {

namespace fs = std::filesystem;
using namespace voxa;
using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;

using Strings = std::vector<std::string>;

// WriteAgainstGoldenWithBackup compares its output with this file, and rewrites it first when
// VOXA_UPDATE_GOLDEN is set.
fs::path goldenPath(const char* name) {
  return testing_support::testSource("voxa/document/golden") / name;
}

// Mixes CRLF lines, comment lines before the first section, padded keys and values, mixed-case
// section names, an unowned [MY OWN] section, an exact LIBRARY line and a padded one, seven
// history entries against a cap of five, and a WIN BP line with only two fields.
const char* const kSettings =
    "; Voxa settings\r\n"
    "; kept as the preamble\r\n"
    "[parts]\r\n"
    "  5 = Engine \r\n"
    "Pilot\r\n"
    "; 6=commented out\r\n"
    "   \r\n"
    "[EFFECTS]\r\n"
    "Smoke\r\n"
    "LIBRARY\r\n"
    " Fire \r\n"
    "[LIBRARY]\r\n"
    "anything at all\r\n"
    "[MY OWN]\r\n"
    "x=1\r\n"
    "[TRIGGER]\r\n"
    "0=Pilot trigger\r\n"
    "[SPEC]\r\n"
    "1=Machine gun\r\n"
    "[SOUND]\r\n"
    "3=Gun\r\n"
    "[MISC DATA]\r\n"
    "stall_speed=50\r\n"
    " spaced = 1 \r\n"
    "[WIRE FRAME]\r\n"
    "original=yes\r\n"
    "Error_Log = yes\r\n"
    "[DP Path]\r\n"
    "C:\\somewhere\r\n"
    "[FLIGHT SIM]\r\n"
    "ver = 1\r\n"
    "fs_path = c:\\program files\\sim\r\n"
    "[WIN GUN]\r\n"
    "12,34,wsNormal\r\n"
    "[WIN BOX]\r\n"
    "10,10,0,0,wsMaximized\r\n"
    "[WIN BP]\r\n"
    "1,2\r\n"
    "[File History]\r\n"
    "/a/1.dp\r\n"
    " /a/2.dp \r\n"
    "/a/3.dp\r\n"
    "/a/4.dp\r\n"
    "/a/5.dp\r\n"
    "/a/6.dp\r\n"
    "/a/7.dp\r\n"
    "[END]\r\n";

class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    // Makes VOXA.INI resolve inside the temporary folder, so every read and write stays there.
    platform::setProgramFolder(folder.path());
    // With seven entries in kSettings, a cap of five shows that the history is cut to its first
    // five.
    HistoryMax = 5;
  }
  // Clears the override so later fixtures do not point at this fixture's folder.
  void TearDown() override { platform::setProgramFolder(std::nullopt); }
  TempFolder folder;
};

TEST_F(Settings, ReadsEverySection) {
  writeFile(folder / "VOXA.INI", kSettings);
  ReadSettings(1920, 1080);
  EXPECT_EQ(SimVersion, "1");
  // fs_path is upper-cased on reading, and ver = 1 selects the 1.00 registry key.
  EXPECT_EQ(SimPath, "C:\\PROGRAM FILES\\SIM");
  EXPECT_EQ(SimRegKey, "\\Software\\Microsoft\\Microsoft Games\\Combat Flight Simulator\\1.00");
  EXPECT_EQ(SimRegValue, "InstalledTo");
  // "  5 = Engine " splits and trims to code "5" and name "Engine". "Pilot" has no '=', so its
  // code is empty. The comment line and the blank line add nothing.
  EXPECT_EQ(PartCodes, (Strings{"5", ""}));
  EXPECT_EQ(PartNames, (Strings{"Engine", "Pilot"}));
  EXPECT_EQ(EffectNames, (Strings{"Smoke", "Fire"}));  // no LIBRARY for kind "1"
  EXPECT_EQ(TriggerCodes, Strings{"0"});
  EXPECT_EQ(TriggerNames, Strings{"Pilot trigger"});
  EXPECT_EQ(SpecNames, Strings{"Machine gun"});
  EXPECT_EQ(SoundCodes, Strings{"3"});
  EXPECT_EQ(MiscDataLines, (Strings{"stall_speed=50", " spaced = 1 "}));
  // WireOriginal is upper-cased. WireCenter and WireMdlAdrs are absent, so they keep "C" and "NO".
  // The key "Error_Log" matches in any letter case.
  EXPECT_EQ(WireOriginal, "YES");
  EXPECT_EQ(WireCenter, "C");
  EXPECT_EQ(WireMdlAdrs, "NO");
  EXPECT_TRUE(ErrorLogOn);
  EXPECT_EQ(FileHistory, (Strings{"/a/1.dp", "/a/2.dp", "/a/3.dp", "/a/4.dp", "/a/5.dp"}));

  // No [WIN MAIN] section, so the main window takes the screen size passed to ReadSettings.
  EXPECT_EQ(WinLayouts[WinMAIN], (TWinLayout{0, 0, "wsMaximized", 1920, 1080}));
  EXPECT_EQ(WinLayouts[WinBOX], (TWinLayout{10, 10, "wsMaximized", 0, 0}));
  EXPECT_EQ(WinLayouts[WinBOXNO], (TWinLayout{20, 20, "wsMinimized", 0, 0}));
  EXPECT_EQ(WinLayouts[WinGUN], (TWinLayout{12, 34, "wsNormal", 0, 0}));
  EXPECT_EQ(WinLayouts[WinREM], (TWinLayout{22, 44, "wsMinimized", 0, 0}));
  // "1,2" lacks the State: the window keeps its defaults.
  EXPECT_EQ(WinLayouts[WinBP], (TWinLayout{32, 54, "wsMinimized", 600, 400}));
  EXPECT_EQ(WinLayouts[WinMISC_DATA], (TWinLayout{72, 94, "wsMinimized", 0, 0}));
}

// ErrorLogOn is set first so that the check below proves a missing file resets it to false.
TEST_F(Settings, MissingFileGivesDefaultsAndKindRules) {
  ErrorLogOn = true;
  ReadSettings(800, 600);
  EXPECT_EQ(SimVersion, "2");
  EXPECT_EQ(SimRegKey, "\\Software\\Microsoft\\Microsoft Games\\Combat Flight Simulator\\2.0");
  EXPECT_TRUE(PartCodes.empty());
  EXPECT_FALSE(ErrorLogOn);
  EXPECT_TRUE(FileHistory.empty());
  // Windows without a line get offsets of ten times their index and start minimised.
  for (int w = WinBOX; w < WinCount; ++w) {
    EXPECT_EQ(WinLayouts[w].Left, 10 * w);
    EXPECT_EQ(WinLayouts[w].Top, 10 * w);
    EXPECT_EQ(WinLayouts[w].State, "wsMinimized");
  }

  struct Case {
    const char* flightSim;
    const char* key;
    const char* value;
    bool library;
  };
  // VER=2000 picks the 6.1 key and an unknown VER=3 falls back to 2.0. REGISTRY replaces the key
  // and is upper-cased. REG_PATH changes the value name only together with REGISTRY. Only the
  // VER=1 case drops the exact LIBRARY line.
  const Case cases[] = {
      {"VER=2000", "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\6.1", "InstalledTo", true},
      {"VER=2", "\\Software\\Microsoft\\Microsoft Games\\Combat Flight Simulator\\2.0", "InstalledTo", true},
      {"VER=1\r\nREG_PATH=Other", "\\Software\\Microsoft\\Microsoft Games\\Combat Flight Simulator\\1.00",
       "InstalledTo", false},
      {"registry=\\Software\\X", "\\SOFTWARE\\X", "InstalledTo", true},
      {"REGISTRY=\\Software\\X\r\nREG_PATH=Dir", "\\SOFTWARE\\X", "DIR", true},
      {"VER=3", "\\Software\\Microsoft\\Microsoft Games\\Combat Flight Simulator\\2.0", "InstalledTo", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flightSim);
    // Parses text without a file. Each case parses again, so any field the previous case left
    // behind would show up here.
    ParseSettingsText(std::string("[EFFECTS]\r\nLIBRARY\r\n LIBRARY\r\n[FLIGHT SIM]\r\n") +
                      c.flightSim + "\r\n[END]\r\n");
    EXPECT_EQ(SimRegKey, c.key);
    EXPECT_EQ(SimRegValue, c.value);
    // " LIBRARY" is not the exact word: always kept (trimmed).
    EXPECT_EQ(EffectNames, c.library ? (Strings{"LIBRARY", "LIBRARY"}) : Strings{"LIBRARY"});
  }
}

TEST_F(Settings, SectionRunningToTheEndOfTheFile) {
  // LF endings and no [END]: the section runs to the end, and the last line counts without a
  // newline.
  ParseSettingsText("[PARTS]\n1=A\n2=B");
  EXPECT_EQ(PartNames, (Strings{"A", "B"}));
}

TEST_F(Settings, WindowLineForms) {
  struct Case {
    const char* line;
    bool fits;
    TWinLayout layout;
  };
  // A non-zero width and height show that the three-field form leaves them as they were, and that
  // a rejected line changes nothing.
  const TWinLayout start{5, 6, "wsMinimized", 7, 8};
  // Five fields are read as Left, Top, Width, Height, State. Spaces around fields are trimmed, and
  // State is not checked. Two or four fields, non-numbers, fractions and values past int range are
  // all rejected.
  const Case cases[] = {
      {"12,34,wsNormal", true, {12, 34, "wsNormal", 7, 8}},
      {" -3 , 4 , 100 , 200 , wsMaximized ", true, {-3, 4, "wsMaximized", 100, 200}},
      {"1,2,3,4,odd", true, {1, 2, "odd", 3, 4}},
      {"1,2", false, start},
      {"1,2,3,4", false, start},
      {"x,2,wsNormal", false, start},
      {"1,2,3.5,4,wsNormal", false, start},
      {"1,99999999999,wsNormal", false, start},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TWinLayout layout = start;
    EXPECT_EQ(ParseWinLayoutLine(c.line, layout), c.fits);
    EXPECT_EQ(layout, c.layout);
  }
}

TEST_F(Settings, WriteAgainstGoldenWithBackup) {
  writeFile(folder / "VOXA.INI", kSettings);
  ReadSettings();
  // Negative and zero sizes are set to check how the writer formats them against the golden file.
  WinLayouts[WinBOX] = {-5, 20, "wsNormal", 300, 200};
  WinLayouts[WinBP] = {0, 0, "wsMaximized", 0, -1};
  FileHistory = {"/x/first.dp", "/x/second.dp"};
  WriteSettings();
  const std::string written = readFile(folder / "VOXA.INI");
  if (std::getenv("VOXA_UPDATE_GOLDEN")) writeFile(goldenPath("settings.ini"), written);
  EXPECT_EQ(written, readFile(goldenPath("settings.ini")));
  // The backup holds the earlier file byte for byte.
  EXPECT_EQ(readFile(folder / "VOXA.~IN"), kSettings);

  // The next write keeps the same copied sections; the backup rotates.
  WriteSettings();
  EXPECT_EQ(readFile(folder / "VOXA.INI"), written);
  EXPECT_EQ(readFile(folder / "VOXA.~IN"), written);
  // Two entries show that the write leaves no temporary files behind.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 2);
}

TEST_F(Settings, WriteWithoutFileCreatesOne) {
  ReadSettings();
  FileHistory = {"/x/a.dp"};
  WriteSettings();
  const std::string written = readFile(folder / "VOXA.INI");
  // ReadSettings() without a screen size gives the main window 640x480. Lines are written as Left,
  // Top, Width, Height, State.
  EXPECT_EQ(written.rfind("[WIN MAIN]\r\n0,0,640,480,wsMaximized\r\n[WIN BOX]\r\n10,10,0,0,wsMinimized\r\n", 0), 0u);
  EXPECT_NE(written.find("\r\n\r\n[File History]\r\n/x/a.dp\r\n\r\n[END]\r\n"), std::string::npos);
  // With no earlier file there is nothing to back up.
  EXPECT_FALSE(fs::exists(folder / "VOXA.~IN"));
}

TEST_F(Settings, AFileThatCannotBeReadAtClosingIsNotReplaced) {
  writeFile(folder / "VOXA.INI", kSettings);
  writeFile(folder / "VOXA.~IN", "; before\r\n[END]\r\n");
  ReadSettings();
  // Makes sure the first read worked, so the failure below comes only from the unreadable file.
  ASSERT_TRUE(SettingsProblem.empty());
  const auto state = testing_support::folderState(folder.path());
  // It became unreadable while the program ran: its sections cannot be
  // copied, so nothing is written.
  testing_support::UnreadableFile unreadable(folder / "VOXA.INI", EIO);
  EXPECT_THROW(WriteSettings(), platform::FileError);
  // Neither the settings file nor the backup was touched.
  EXPECT_EQ(testing_support::folderState(folder.path()), state);
}

TEST_F(Settings, HistoryReadsBackAsWritten) {
  // Entries the reader could not give back (a "[" line would end the section
  // and lose every later entry) are left out; the rest keep their order.
  writeFile(folder / "VOXA.INI", "[PARTS]\r\n1=A\r\n[END]\r\n");
  ReadSettings();
  // "[draft].dp" would start a section and "; note.dp" would read as a comment. " /x/padded.dp"
  // would come back trimmed, and "" is empty. Both case variants stay as separate entries.
  FileHistory = {"[draft].dp", "/x/CASE.dp", "; note.dp", " /x/padded.dp", "", "/x/case.dp"};
  WriteSettings();
  const std::string written = readFile(folder / "VOXA.INI");
  EXPECT_NE(written.find("\r\n\r\n[File History]\r\n/x/CASE.dp\r\n/x/case.dp\r\n\r\n[END]\r\n"),
            std::string::npos);
  FileHistory.clear();
  ReadSettings();
  EXPECT_EQ(FileHistory, (Strings{"/x/CASE.dp", "/x/case.dp"}));
  EXPECT_EQ(PartNames, Strings{"A"});
}

TEST_F(Settings, FileWithoutPreambleKeepsItsFirstSection) {
  // The lower-case name is found and written back under that same name.
  writeFile(folder / "voxa.ini", "[PARTS]\r\n1=A\r\n");
  ReadSettings();
  EXPECT_EQ(PartNames, Strings{"A"});
  WriteSettings();
  const std::string written = readFile(folder / "voxa.ini");
  // The first section stays at the top instead of being treated as preamble.
  EXPECT_EQ(written.rfind("[PARTS]\r\n1=A\r\n[WIN MAIN]\r\n", 0), 0u);
}

// A Wine prefix whose registry names CFS2's folder.
class SimulatorFolders : public Settings {
 protected:
  void SetUp() override {
    Settings::SetUp();
    const char* old = std::getenv("WINEPREFIX");
    if (old) oldPrefix = old;
    // The registry lookup reads system.reg under this prefix. The old value is saved so TearDown
    // can restore it.
    setenv("WINEPREFIX", (prefix / "wine").c_str(), 1);
    // Wine's registry format doubles each backslash in keys and values.
    writeFile(prefix / "wine" / "system.reg",
              "WINE REGISTRY Version 2\n\n"
              "[Software\\\\Microsoft\\\\Microsoft Games\\\\Combat Flight Simulator\\\\2.0] 1\n"
              "\"InstalledTo\"=\"C:\\\\Program Files\\\\CFS2\"\n");
    writeFile(prefix / "wine" / "user.reg", "WINE REGISTRY Version 2\n");
    // Keeps the program's own registry file inside the temporary prefix.
    platform::Registry::setOwnFileOverride(prefix / "own.reg");
    // The folder is lower case while the registry says "Program Files\\CFS2", so lookups must
    // ignore letter case. readme.txt, plane.dp and a folder named folder.fx test which entries are
    // listed.
    const fs::path sim = prefix / "wine" / "drive_c" / "program files" / "cfs2";
    fs::create_directories(sim / "aircraft");
    writeFile(sim / "effects" / "fx_smoke.fx", "");
    writeFile(sim / "effects" / "FX_FIRE.FX", "");
    writeFile(sim / "effects" / "readme.txt", "");
    fs::create_directories(sim / "effects" / "folder.fx");
    writeFile(sim / "Objects_DP" / "WEP_bomb.DP", "");
    writeFile(sim / "Objects_DP" / "wep_rocket.dp", "");
    writeFile(sim / "Objects_DP" / "plane.dp", "");
  }
  // Undoes SetUp in reverse order, base fixture last.
  void TearDown() override {
    if (oldPrefix.empty()) {
      unsetenv("WINEPREFIX");
    } else {
      setenv("WINEPREFIX", oldPrefix.c_str(), 1);
    }
    platform::Registry::setOwnFileOverride(std::nullopt);
    Settings::TearDown();
  }
  // Directory order is unspecified, so lists are sorted before comparing.
  static Strings sorted(Strings names) {
    std::sort(names.begin(), names.end());
    return names;
  }
  TempFolder prefix;
  std::string oldPrefix;
};

TEST_F(SimulatorFolders, FoundThroughTheRegistryInAnyLetterCase) {
  ParseSettingsText("[FLIGHT SIM]\r\nVER=2\r\n[END]\r\n");
  EXPECT_EQ(GetAircraftDir(), prefix / "wine" / "drive_c" / "program files" / "cfs2" / "aircraft");
  // Names lose their extension, any case of ".fx" counts, and the directory folder.fx is listed
  // too.
  EXPECT_EQ(sorted(EffectLibraryNames()), (Strings{"FX_FIRE", "folder", "fx_smoke"}));
  EXPECT_EQ(SimPath, "C:\\Program Files\\CFS2");  // filled from the registry
  // Only files whose names start with WEP_, in any case, are listed.
  EXPECT_EQ(sorted(PayloadObjectNames()), (Strings{"WEP_bomb", "wep_rocket"}));

  // An upper-cased FS_PATH still finds the folders.
  ParseSettingsText("[FLIGHT SIM]\r\nfs_path=c:\\program files\\cfs2\r\n[END]\r\n");
  EXPECT_EQ(sorted(PayloadObjectNames()), (Strings{"WEP_bomb", "wep_rocket"}));

  // An upper-cased REG_PATH value name is found too.
  ParseSettingsText(
      "[FLIGHT SIM]\r\nREGISTRY=\\Software\\Microsoft\\Microsoft Games\\Combat Flight "
      "Simulator\\2.0\r\nREG_PATH=installedto\r\n[END]\r\n");
  // The value name "installedto" matches "InstalledTo" in the registry.
  EXPECT_EQ(SimInstallFolder(), "C:\\Program Files\\CFS2");
}

TEST_F(SimulatorFolders, MissingSimulatorFallsBackToTheProgramFolder) {
  // The 6.1 key is missing from system.reg, so the aircraft folder falls back to the program
  // folder and both lists come back empty.
  ParseSettingsText("[FLIGHT SIM]\r\nVER=2000\r\n[END]\r\n");
  EXPECT_EQ(GetAircraftDir(), folder.path());
  EXPECT_TRUE(EffectLibraryNames().empty());
  EXPECT_TRUE(PayloadObjectNames().empty());
  EXPECT_EQ(SimPath, "");
}

}  // namespace
