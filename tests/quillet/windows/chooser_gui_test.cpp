// The aircraft chooser driven offscreen: sorted titles, the simulator radio
// buttons, Open, Cancel and Browse.
#include "quillet/windows/Form3.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <set>

#include "quillet/windows/simulators.h"
#include "tests/quillet/windows/quillet_fixture.h"

namespace quillet_test {
namespace {

using quillet::Simulators;
using quillet::TForm3;

// Collects the titles in row order, row 0 first, so a test can compare the whole list with the
// order the chooser sorted it into.
QStringList listed(const TForm3& chooser) {
  QStringList titles;
  for (int i = 0; i < chooser.AircraftHxListBox->count(); ++i)
    titles << chooser.AircraftHxListBox->item(i)->text();
  return titles;
}

class ChooserTest : public QuilletWorld {
 protected:
  // SimName is set after readFolders, so the chosen simulator stands whatever readFolders left in
  // that field; the chooser built on this object then starts on that simulator.
  Simulators startedWith(const char* simName) {
    Simulators sims;
    sims.readFolders();
    sims.SimName = simName;
    return sims;
  }
};

TEST_F(ChooserTest, ListsSortedTitlesAndEqualTitlesOpenTheirOwnFile) {
  // The titles come out case-insensitively sorted: "Alpha", "beta", "Twin", "Twin", "zephyr".
  // Plain byte order would put "Twin" before "beta". The two "Twin" entries come from different
  // folders with different files.
  addAircraft(kFS2000, "b", cfg({{"zephyr", "z"}, {"Alpha", "a"}}), {"z", "a"});
  addAircraft(kFS2000, "a", cfg({{"Twin", "one"}}), {"one"});
  addAircraft(kFS2000, "c", cfg({{"Twin", "two"}, {"beta", "b"}}), {"two", "b"});
  Simulators sims = startedWith("FS2000");
  TForm3 chooser(sims);
  chooser.FormShow();
  EXPECT_EQ(listed(chooser), (QStringList{"Alpha", "beta", "Twin", "Twin", "zephyr"}));
  EXPECT_EQ(chooser.AircraftHxListBox->currentRow(), 0);
  EXPECT_TRUE(chooser.OpenButton->isEnabled());
  EXPECT_TRUE(chooser.FS2000RadioButton->isChecked());

  std::set<std::string> opened;
  // Rows 2 and 3 are the two "Twin" entries. The set ends with two names only if each row opens
  // its own file, not the first match by title.
  for (int row : {2, 3}) {
    chooser.AircraftHxListBox->setCurrentRow(row);
    chooser.AircraftHxListBoxDblClick();
    ASSERT_TRUE(chooser.choice());
    EXPECT_EQ(chooser.choice()->AircraftCaption, "Twin");
    opened.insert(chooser.choice()->AirFileName.filename().string());
    // entry indexes sims.Aircraft, so the chosen row must still point at the aircraft record it
    // was listed from.
    EXPECT_EQ(sims.Aircraft[chooser.choice()->entry].airName, chooser.choice()->AirBaseName);
  }
  EXPECT_EQ(opened, (std::set<std::string>{"one.air", "two.air"}));

  // Cancel clears both the chooser's choice and the shared AircraftChosen flag.
  chooser.CancelButtonClick();
  EXPECT_FALSE(chooser.choice());
  EXPECT_FALSE(sims.AircraftChosen);
}

TEST_F(ChooserTest, RadioButtonsFollowTheInstalledSimulators) {
  // FS98 is not installed, so its radio button is disabled. The only aircraft belongs to CFS, so
  // the FS2000 list starts empty.
  installSims({kFS2000, kCFS});
  addAircraft(kCFS, "Fw", cfg({{"Fw 190", "fw"}}), {"fw"});
  Simulators sims = startedWith("FS2000");
  TForm3 chooser(sims);
  chooser.FormShow();
  EXPECT_FALSE(chooser.FS98RadioButton->isEnabled());
  EXPECT_TRUE(chooser.FS2000RadioButton->isEnabled());
  EXPECT_TRUE(chooser.FS2000RadioButton->isChecked());
  // An empty list offers nothing to open.
  EXPECT_EQ(chooser.AircraftHxListBox->count(), 0);
  EXPECT_FALSE(chooser.OpenButton->isEnabled());
  chooser.OpenButtonClick();
  EXPECT_FALSE(chooser.choice());

  // A click on the CFS button switches the shared Simulators object itself (name and folder) and
  // refills the list from that simulator.
  chooser.CFSRadioButton->click();
  EXPECT_EQ(sims.SimName, "CFS");
  EXPECT_EQ(sims.SimFolder, "C:\\Games\\CFS");
  EXPECT_EQ(listed(chooser), QStringList{"Fw 190"});
  EXPECT_TRUE(chooser.OpenButton->isEnabled());
}

TEST_F(ChooserTest, BrowseStartsInTheSimulatorFolderAndOpensAnyFile) {
  Simulators sims = startedWith("FS98");
  TForm3 chooser(sims);
  chooser.FormShow();
  fs::path askedIn;
  // The browseDialog hook stands in for the file dialog. It receives the starting folder, and an
  // empty optional acts as Cancel.
  chooser.browseDialog = [&](const fs::path& folder) {
    askedIn = folder;
    return std::optional<fs::path>();
  };
  chooser.BrowseButtonClick();  // cancelled: nothing changes
  EXPECT_EQ(askedIn, simFolder(kFS98));
  EXPECT_FALSE(chooser.choice());

  const fs::path file = temp_.path() / "elsewhere" / "Mosquito.air";
  // A file outside every simulator folder: its caption keeps the extension, its base name drops
  // it, and entry -1 marks it as not taken from the list.
  chooser.browseDialog = [&](const fs::path&) { return std::optional<fs::path>(file); };
  chooser.BrowseButtonClick();
  ASSERT_TRUE(chooser.choice());
  EXPECT_EQ(chooser.choice()->AirFileName, file);
  EXPECT_EQ(chooser.choice()->AircraftCaption, "Mosquito.air");
  EXPECT_EQ(chooser.choice()->AirBaseName, "Mosquito");
  EXPECT_EQ(chooser.choice()->entry, -1);
  EXPECT_TRUE(sims.AircraftChosen);
}

}  // namespace
}  // namespace quillet_test
