/*
 * Checks how Windows paths become host paths inside the Wine prefix named by WINEPREFIX. Drive
 * letters go through the prefix's dosdevices links when present and through drive_c otherwise.
 * Each component is matched without regard to case, including code-page names against UTF-8 host
 * names. The fixture builds a small tree under a temporary prefix before each test and clears the
 * variable after it; writing paths, wildcard listing and the default prefix are checked too.
 */
#include "platform/wine_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/support/test_support.h"

namespace fs = std::filesystem;
using testing_support::TempFolder;
using testing_support::writeFile;

namespace {

// Each test gets its own folder with a prefix whose drive_c holds a Sim tree of mixed-case names,
// so a lookup in another case has exactly one real spelling to find.
class WinePathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prefix_ = folder_ / "prefix";
    const fs::path sim = prefix_ / "drive_c/Program Files/Sim";
    writeFile(sim / "Effects/fx_smoke.fx", "fx");
    writeFile(sim / "aircraft/Spit/model/name.mdl", "mdl");
    writeFile(sim / "aircraft/Spit/Spit.AIR", "air");
    writeFile(sim / "aircraft/Spit/spit.dp", "dp");
    fs::create_directories(sim / "aircraft/Spit/panel");
    // The last argument 1 overwrites any WINEPREFIX already set, so every path here resolves under
    // this test's prefix.
    setenv("WINEPREFIX", prefix_.c_str(), 1);
  }
  void TearDown() override { unsetenv("WINEPREFIX"); }

  TempFolder folder_;
  fs::path prefix_;
};

TEST_F(WinePathsTest, MapsDriveLettersThroughDriveC) {
  const fs::path sim = prefix_ / "drive_c/Program Files/Sim";
  struct Case {
    const char* windows;
    std::optional<fs::path> host;
  };
  // nullopt means no host path: a missing component, an unmapped drive, a drive-relative path, a
  // UNC share or empty text. Dot and dot-dot are folded, so spit\..\Spit\.\spit.air reaches
  // Spit.AIR.
  const std::vector<Case> cases = {
      {"C:\\Program Files\\Sim", sim},
      {"c:/program files/SIM/", sim},
      {"C:\\PROGRAM FILES\\sim\\EFFECTS", sim / "Effects"},
      {"C:\\Program Files\\Sim\\Aircraft\\SPIT\\MODEL\\NAME.MDL", sim / "aircraft/Spit/model/name.mdl"},
      {"C:\\Program Files\\Sim\\aircraft\\spit\\..\\Spit\\.\\spit.air", sim / "aircraft/Spit/Spit.AIR"},
      {"C:", prefix_ / "drive_c"},
      {"C:\\Program Files\\Sim\\Aircraft\\Nothing", std::nullopt},
      {"D:\\Program Files", std::nullopt},  // no such drive
      {"C:relative", std::nullopt},
      {"\\\\server\\share", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::windowsToHost(c.windows), c.host) << c.windows;
}

TEST_F(WinePathsTest, PrefersTheDosdevicesLink) {
  const fs::path elsewhere = folder_ / "elsewhere";
  writeFile(elsewhere / "Games/x.txt", "x");
  fs::create_directories(prefix_ / "dosdevices");
  // c: points outside the prefix, so C: must follow the link rather than drive_c; e: exists only
  // as a link back to drive_c.
  fs::create_directory_symlink(elsewhere, prefix_ / "dosdevices/c:");
  fs::create_directory_symlink(folder_ / "prefix/drive_c", prefix_ / "dosdevices/e:");
  // The expected paths keep the link in them, while each name's case comes from the target: games
  // finds Games, X.TXT finds x.txt.
  EXPECT_EQ(platform::windowsToHost("C:\\games\\X.TXT"), prefix_ / "dosdevices/c:/Games/x.txt");
  EXPECT_EQ(platform::windowsToHost("e:\\Program files"), prefix_ / "dosdevices/e:/Program Files");
}

TEST_F(WinePathsTest, HostPathsAndWritingPaths) {
  const fs::path sim = prefix_ / "drive_c/Program Files/Sim";
  // A host path already under the prefix is accepted as well, and only its case is corrected.
  EXPECT_EQ(platform::windowsToHost((sim / "AIRCRAFT/spit/SPIT.DP").string()),
            sim / "aircraft/Spit/spit.dp");
  EXPECT_EQ(platform::resolveCaseInsensitive(sim, "AIRCRAFT\\Spit/Model"), sim / "aircraft/Spit/model");
  // A new file keeps its name; an existing one of another case is reused.
  EXPECT_EQ(platform::resolveForWriting(sim, "AIRCRAFT\\SPIT\\New.DP"), sim / "aircraft/Spit/New.DP");
  EXPECT_EQ(platform::resolveForWriting(sim, "aircraft\\spit\\SPIT.DP"), sim / "aircraft/Spit/spit.dp");
  // Writing needs every folder on the way to exist, and a file cannot stand in for a folder, so
  // neither of these gives a path.
  EXPECT_FALSE(platform::resolveForWriting(sim, "nofolder\\New.DP"));
  EXPECT_FALSE(platform::resolveForWriting(sim, "aircraft\\spit\\spit.dp\\x"));
  // A NUL inside a name would cut it short at the system: never mapped.
  using namespace std::string_literals;
  // The s suffix makes a std::string that keeps the NUL, so the whole text reaches each function.
  EXPECT_FALSE(platform::resolveCaseInsensitive(sim, "aircraft\0junk"s));
  EXPECT_FALSE(platform::resolveForWriting(sim, "aircraft\\new.dp\0.exe"s));
  EXPECT_FALSE(platform::windowsToHost("C:\\Program Files\0x"s));
}

// Programs name files in the code page (1252 here: \xC9 is "É", \xE9 "é");
// host names are UTF-8.
TEST_F(WinePathsTest, NonAsciiNamesMatchInAnyCaseAndTwinsAreChosenByName) {
  const fs::path games = prefix_ / "drive_c/Games";
  writeFile(games / "Caf\xC3\xA9/x.dp", "dp");
  // The folder is asked for in upper case with \xC9 from the code page and still found under its
  // UTF-8 lower-case name.
  EXPECT_EQ(platform::windowsToHost("C:\\GAMES\\CAF\xC9\\X.DP"), games / "Caf\xC3\xA9/x.dp");

  // Names that differ only in case: every spelling of "café" but the one
  // asked for. The smallest name wins, whatever order the folder lists them.
  const fs::path twins = games / "Twins";
  std::vector<std::string> names;
  // The four bits of mask choose the case of c, a, f and é, giving 16 spellings; mask 0, all lower
  // case, is left out because it is the one asked for.
  for (int mask = 0; mask < 16; ++mask) {
    std::string name;
    name += (mask & 1) ? 'C' : 'c';
    name += (mask & 2) ? 'A' : 'a';
    name += (mask & 4) ? 'F' : 'f';
    name += (mask & 8) ? "\xC3\x89" : "\xC3\xA9";
    if (mask != 0) names.push_back(name);
  }
  for (const std::string& name : names) writeFile(twins / name, name);
  const std::string smallest = *std::min_element(names.begin(), names.end());
  // Upper-case ASCII sorts before lower case and \xC3\x89 before \xC3\xA9, so mask 15, every
  // letter upper case, is the smallest.
  ASSERT_EQ(smallest, "CAF\xC3\x89");
  EXPECT_EQ(platform::windowsToHost("C:\\Games\\Twins\\caf\xE9"), twins / smallest);
  EXPECT_EQ(platform::resolveForWriting(games, "TWINS\\caf\xE9"), twins / smallest);
}

TEST_F(WinePathsTest, ListsByWildcardWithoutRegardToCase) {
  const fs::path spit = prefix_ / "drive_c/Program Files/Sim/aircraft/Spit";
  // Folders are listed only when the third argument is false, the expected lists are in byte order
  // (Spit.AIR before model), and *.* also takes a name with no dot.
  EXPECT_EQ(platform::listMatching(spit, "*.air"), std::vector<fs::path>{spit / "Spit.AIR"});
  EXPECT_EQ(platform::listMatching(spit, "*.*"),
            (std::vector<fs::path>{spit / "Spit.AIR", spit / "spit.dp"}));
  EXPECT_EQ(platform::listMatching(spit, "*", false),
            (std::vector<fs::path>{spit / "Spit.AIR", spit / "model", spit / "panel", spit / "spit.dp"}));
  EXPECT_TRUE(platform::listMatching(folder_ / "missing", "*").empty());

  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  // The last row has eight stars and 62 a's but no b; trying each star at every split before
  // giving up would take far too long.
  const std::vector<Case> cases = {
      {"*.dp", "SPIT.DP", true},   {"*.dp", "spit.dpx", false}, {"s?it.*", "Spit", true},
      {"*.*", "noext", true},      {"a*b*c", "aXbYbZc", true}, {"a*b*c", "aXbYbZ", false},
      {"", "", true},              {"?", "", false},
      {"*a*a*a*a*a*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::wildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(WinePrefixTest, DefaultsToDotWineInHome) {
  unsetenv("WINEPREFIX");
  const char* home = std::getenv("HOME");
  // The default is checked only when HOME is set and not empty.
  if (home && *home) {
    EXPECT_EQ(platform::winePrefix(), fs::path(home) / ".wine");
  }
  setenv("WINEPREFIX", "/some/prefix", 1);
  EXPECT_EQ(platform::winePrefix(), fs::path("/some/prefix"));
  unsetenv("WINEPREFIX");
}

}  // namespace
