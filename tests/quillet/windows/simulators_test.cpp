// The simulators' folders from the registry and the chooser's entries from
// the aircraft folders.
#include "quillet/windows/simulators.h"

#include "tests/quillet/windows/quillet_fixture.h"

namespace quillet_test {
namespace {

using quillet::Simulators;

class SimulatorsTest : public QuilletWorld {};

TEST_F(SimulatorsTest, FoldersFromTheRegistryAndInvalidForMissingOrEmpty) {
  struct Case {
    const char* name;
    std::vector<Sim> installed;
    const Sim* empty;
    bool fs98, fs2000, cfs;
  };
  const std::vector<Case> cases = {
      {"all three", {kFS98, kFS2000, kCFS}, nullptr, true, true, true},
      {"FS2000 and CFS", {kFS2000, kCFS}, nullptr, false, true, true},
      {"none", {}, nullptr, false, false, false},
      {"FS98 value empty", {kFS98, kCFS}, &kFS98, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    installSims(c.installed, c.empty);
    Simulators sims;
    sims.readFolders();
    EXPECT_EQ(quillet::isValidFolder(sims.FS98Folder), c.fs98) << sims.FS98Folder;
    EXPECT_EQ(quillet::isValidFolder(sims.FS2000Folder), c.fs2000) << sims.FS2000Folder;
    EXPECT_EQ(quillet::isValidFolder(sims.CFSFolder), c.cfs) << sims.CFSFolder;
    if (c.fs2000) {
      EXPECT_EQ(sims.FS2000Folder, "C:\\Games\\FS2000");
    }
  }
}

TEST_F(SimulatorsTest, ScanListsVariantsUntilTheFirstGapAndRefusesUnsafeNames) {
  // fltsim.0, .1 and .3: the scan stops at the missing .2.
  addAircraft(kFS98, "Cub",
              "[fltsim.0]\ntitle=Cub Yellow\nsim=cub\n[fltsim.1]\ntitle=Cub Red\nsim=cub\n"
              "[fltsim.3]\ntitle=Cub Blue\nsim=cub\n",
              {"cub"});
  // A title without sim ends the file; an empty sim is listed (".air").
  addAircraft(kFS98, "Glider",
              "[FLTSIM.0]\nTitle = Glider \nSIM=\n[fltsim.1]\ntitle=No sim\n[fltsim.2]\ntitle=Later\nsim=x\n");
  // A sim leading out of the folder, or naming another file through a zero
  // byte, is never listed; the next variant is.
  addAircraft(kFS98, "Bad",
              "[fltsim.0]\ntitle=Escape\nsim=..\\..\\victim\n[fltsim.1]\ntitle=Slash\nsim=a/b\n"
              "[fltsim.2]\ntitle=Zero\nsim=aircraft.cfg" + std::string(1, '\0') + "x\n"
              "[fltsim.3]\ntitle=Fine\nsim=fine\n");
  // Names matched without regard to case: AIRCRAFT.CFG in a folder.
  addAircraft(kFS98, "Upper", "");
  testing_support::writeFile(simFolder(kFS98) / "Aircraft" / "Upper" / "AIRCRAFT.CFG",
                             "[fltsim.0]\ntitle=\"Quoted Upper\"\nsim=UP\n");
  fs::remove(simFolder(kFS98) / "Aircraft" / "Upper" / "aircraft.cfg");
  // An empty title ends the file at once.
  addAircraft(kFS98, "Empty", "[fltsim.0]\ntitle=\nsim=e\n");
  // A plain file in the Aircraft folder is no aircraft.
  testing_support::writeFile(simFolder(kFS98) / "Aircraft" / "readme.txt", "x");

  Simulators sims;
  sims.readFolders();
  sims.select("FS98");
  sims.AircraftChosen = true;
  sims.ScanAircraft();
  EXPECT_FALSE(sims.AircraftChosen);

  std::vector<std::string> titles;
  for (int i : sims.sortedOrder()) titles.push_back(sims.Aircraft[i].title);
  EXPECT_EQ(titles, (std::vector<std::string>{"Cub Red", "Cub Yellow", "Fine", "Glider", "Quoted Upper"}));

  for (const auto& entry : sims.Aircraft) {
    if (entry.title == "Glider") {
      EXPECT_EQ(entry.airName, "");
    } else if (entry.title == "Quoted Upper") {
      EXPECT_EQ(entry.airName, "UP");
    }
    EXPECT_EQ(entry.folder.parent_path(), sims.AircraftDir);
  }
}

TEST_F(SimulatorsTest, EqualTitlesKeepTheirOwnEntryAndFilesAreFoundByPath) {
  const fs::path a = addAircraft(kFS2000, "A", cfg({{"Twin", "one"}}), {"one"});
  const fs::path b = addAircraft(kFS2000, "B", cfg({{"Twin", "two"}}), {"TWO"});
  Simulators sims;
  sims.readFolders();
  sims.select("FS2000");
  sims.ScanAircraft();
  ASSERT_EQ(sims.AircraftCount(), 2);
  std::vector<fs::path> files;
  for (int i : sims.sortedOrder()) files.push_back(sims.Aircraft[i].airFile());
  std::sort(files.begin(), files.end());
  // The sim "two" names the file TWO.air: found without regard to case.
  EXPECT_EQ(files, (std::vector<fs::path>{a / "one.air", b / "TWO.air"}));

  const int hit = sims.findByAirFile(b / "TWO.air");
  ASSERT_GE(hit, 0);
  EXPECT_EQ(sims.Aircraft[hit].airName, "two");
  EXPECT_EQ(sims.findByAirFile(temp_.path() / "elsewhere.air"), -1);
}

TEST_F(SimulatorsTest, NoListWithoutAnInstalledFolder) {
  installSims({kFS2000, kCFS});
  Simulators sims;
  sims.readFolders();
  sims.select("FS98");  // "Invalid", as an open by name sets it
  sims.ScanAircraft();
  EXPECT_EQ(sims.AircraftCount(), 0);
  // An installed simulator without an Aircraft folder lists nothing either.
  fs::remove_all(simFolder(kCFS) / "Aircraft");
  sims.select("CFS");
  sims.ScanAircraft();
  EXPECT_EQ(sims.AircraftCount(), 0);
}

TEST(IniValue, SectionsAndKeysWithoutRegardToCase) {
  const std::string text = "; comment\r\n[Fltsim.0]\r\ntitle= A B \r\ntitle=second\r\n[other]\r\nsim=z\r\n";
  EXPECT_EQ(quillet::iniValue(text, "fltsim.0", "TITLE", "Noname"), "A B");
  EXPECT_EQ(quillet::iniValue(text, "fltsim.0", "sim", "Noname"), "Noname");
  EXPECT_EQ(quillet::iniValue(text, "fltsim.1", "title", "Noname"), "Noname");
  EXPECT_EQ(quillet::iniValue("[a]\nk\n=v\n[broken\nk=w", "a", "k", "-"), "-");
}

}  // namespace
}  // namespace quillet_test
