// The section windows' fields: what they show of the current entry, and what
// an edit, a choice or a click writes into the tables.
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "tests/voxa/windows/frame_fixture.h"
#include "voxa/document/document.h"
#include "voxa/document/dp_file.h"
#include "voxa/windows/FormBOX.h"
#include "voxa/windows/FormBOXNO.h"
#include "voxa/windows/FormGUN.h"
#include "voxa/windows/FormHP.h"
#include "voxa/windows/FormPAYLOAD.h"
#include "voxa/windows/FormSTRLIST.h"
#include "voxa/windows/FormSYSTEM.h"

namespace voxa_test {
namespace {

using voxa::FormBOX;
using voxa::FormBOXNO;
using voxa::FormGUN;
using voxa::FormHP;
using voxa::FormPAYLOAD;
using voxa::FormSYSTEM;

const char* const kSettings =
    "[PARTS]\r\n5=Engine\r\n7=Pilot\r\n9=Fuel tank\r\n"
    "[EFFECTS]\r\nSmoke\r\nFire\r\nLIBRARY\r\n"
    "[TRIGGER]\r\n0=Key one\r\n1=Key two\r\n"
    "[SPEC]\r\n1=Machine gun\r\n2=Cannon\r\n"
    "[SOUND]\r\n3=Gun\r\n4=Big gun\r\n"
    "[FLIGHT SIM]\r\nVER=2\r\n"
    "[END]\r\n";

// Three boxes (numbers 5 and 6 of box 0, 7 of box 1), three parts, two gun
// stations, three hard points and two payload points.
const char* const kProfile =
    "; Window test aircraft\r\n"
    "\r\n"
    "[BOXES]\r\n"
    "box.0=%box_name.0%,-1,0,2,1,0.8,3.1,5,6\r\n"
    "box.1=%box_name.1%,0,0,-4,1,1,-3,7\r\n"
    "box.2=%box_name.2%,0.5,0.5,0.5,1.5,1.5,1.5\r\n"
    "\r\n"
    "[SYSTEMS]\r\n"
    "system.0=%system_name.0%,100,5\r\n"
    "system.1=%system_name.1%,40,7\r\n"
    "system.2=%system_name.2%,60,9\r\n"
    "\r\n"
    "[BOXMAPS.0]\r\n"
    "boxmap.0=40,5\r\n"
    "boxmap.1=35,7\r\n"
    "boxmap.2=25,9\r\n"
    "\r\n"
    "[BOXMAPS.1]\r\n"
    "boxmap.0=100,7\r\n"
    "\r\n"
    "[BOXMAPS.2]\r\n"
    "boxmap.0=100,42\r\n"
    "\r\n"
    "[EFFECTS.0]\r\n"
    "Location = 0.5,0,2.25\r\n"
    "effect.0=50,Smoke,1,2\r\n"
    "effect.1=20,LIBRARY,fx_fire,\r\n"
    "effect.2=10,smoke,3,3\r\n"
    "\r\n"
    "[EFFECTS.1]\r\n"
    "effect.0=30,Vapour,1,1\r\n"
    "\r\n"
    "[EFFECTS.2]\r\n"
    "\r\n"
    "[GUNSTATIONS]\r\n"
    "gunstation.0=1,7,2,0.06,850,2.5,0.01,600,4,20,1d1*8,-1.25,0.3,1.75,1.5,0,-90,30,30,45,10,1.2\r\n"
    "gunstation.1=8,1500,5,0.333333333333333,900,2,0.05,500,9,10,2d4,1,0,0,0,0,0,0,0,0,0,2\r\n"
    "\r\n"
    "[guns.0]\r\n"
    "gun.0=500,0.1,0,0.2,0,1.5,1,400\r\n"
    "gun.1=300,-0.1,0,0.2,0,-1.5,2,200\r\n"
    "\r\n"
    "[guns.1]\r\n"
    "\r\n"
    "[HARDPOINTS]\r\n"
    "mount.0=1,-0.5,2\r\n"
    "mount.1=-1,-0.5,2\r\n"
    "mount.2=0,-1,0\r\n"
    "\r\n"
    "[PAYLOADS]\r\n"
    "payload.0=%payload_name.0%\r\n"
    "payload.1=%payload_name.1%\r\n"
    "\r\n"
    "[PAYLOAD.0]\r\n"
    "mount.1=wep_bomb, 1, 2\r\n"
    "mount.7=wep_rocket, 3, 4\r\n"
    "\r\n"
    "[PAYLOAD.1]\r\n"
    "\r\n"
    "[STRINGS]\r\n"
    "\"box_name.0\"=Nose\r\n"
    "\"box_name.1\"=Tail\r\n"
    "\"box_name.2\"=Wing\r\n"
    "\"system_name.0\"=Engine\r\n"
    "\"system_name.1\"=Pilot\r\n"
    "\"system_name.2\"=Fuel tank\r\n"
    "\"payload_name.0\"=Left wing\r\n"
    "\"payload_name.1\"=Right wing\r\n"
    "\r\n"
    "; Voxa Version 1.10\r\n";

class SectionFieldsTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    writeSettings(kSettings);
    path = (folder / "Test.dp").string();
    testing_support::writeFile(path, kProfile);
    start({path});
  }
  // Selects entry i of a tab list from code and runs its show handler.
  template <typename F>
  static void select(platform::TabControl* tabs, int i, F change) {
    tabs->setTabIndex(i);
    change();
  }
  static void selectBox(int i) { select(FormBOX->TabControlBOX, i, [] { FormBOX->TabControlBOXChange(); }); }
  static std::string text(const platform::Edit* edit) { return edit->codeText(); }
  // The user types a text into an edit.
  static void type(platform::Edit* edit, const QString& typed) { edit->setText(typed); }
  // The user chooses item k.
  static void choose(platform::ComboBox* box, int k) {
    box->setCurrentIndex(k);
    emit box->activated(k);
  }

  std::string path;
};

TEST_F(SectionFieldsTest, BoxWindowShowsAndEditsTheCurrentBox) {
  selectBox(0);
  EXPECT_EQ(text(FormBOX->EditNAME), "Nose");
  EXPECT_EQ(text(FormBOX->EditFA2), "3.1");
  EXPECT_EQ(FormBOX->LabelTTL->text(), "100");
  EXPECT_EQ(FormBOX->ComboBoxSYSTEMS->currentText(), "Engine");
  EXPECT_FALSE(voxa::DPChanged) << "showing is no change";
  type(FormBOX->EditUL2, "2");
  EXPECT_EQ(voxa::DataBOXES[0].UL2, 2.0);
  EXPECT_TRUE(voxa::DPChanged);
}

}  // namespace
}  // namespace voxa_test
