// The section windows' fields: what they show of the current entry, and what
// an edit, a choice or a click writes into the tables.
#include <QAbstractButton>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QMdiArea>
#include <QTest>
#include <tuple>

#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "tests/voxa/windows/frame_fixture.h"
#include "voxa/document/document.h"
#include "voxa/document/dp_file.h"
#include "voxa/document/headless_windows.h"
#include "voxa/document/number_text.h"
#include "voxa/document/settings_file.h"
#include "voxa/windows/FormBOX.h"
#include "voxa/windows/FormBOXNO.h"
#include "voxa/windows/FormBP.h"
#include "voxa/windows/FormGUN.h"
#include "voxa/windows/FormHP.h"
#include "voxa/windows/FormMISC.h"
#include "voxa/windows/FormPAYLOAD.h"
#include "voxa/windows/FormREM.h"
#include "voxa/windows/FormSTRLIST.h"
#include "voxa/windows/FormSYSTEM.h"
#include "voxa/windows/section_window.h"
#include "voxa/windows/window_layout.h"

namespace voxa_test {
namespace {

using voxa::FormBOX;
using voxa::FormBOXNO;
using voxa::FormGUN;
using voxa::FormHP;
using voxa::FormPAYLOAD;
using voxa::FormSYSTEM;

const char* const kSettings =
    "[PARTS]\r\n5=Engine\r\n7=Pilot\r\n9=Fuel tank\r\n11=PILOT\r\n"
    "[EFFECTS]\r\nSmoke\r\nFire\r\nLIBRARY\r\n"
    "[TRIGGER]\r\n0=Key one\r\n1=Key two\r\n"
    "[SPEC]\r\n1=Machine gun\r\n2=Cannon\r\n"
    "[SOUND]\r\n3=Gun\r\n4=Big gun\r\n"
    "[FLIGHT SIM]\r\nVER=2\r\nFS_PATH=C:\\sim\r\n"
    // A state that is none of the three leaves the designed one.
    "[WIN BOX]\r\n0,0,0,0,-\r\n[WIN SYSTEM]\r\n0,0,0,0,-\r\n"
    "[WIN HARDPOINT]\r\n0,0,0,0,-\r\n[WIN PAYLOAD]\r\n0,0,0,0,-\r\n"
    "[WIN BOXNO]\r\n0,0,0,0,-\r\n"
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
    // The simulator's effect libraries and payload objects (fx_fire is not
    // among them).
    const auto sim = folder / "prefix" / "drive_c" / "sim";
    for (const char* file : {"EFFECTS/fx_smoke.fx", "EFFECTS/fx_spark.fx", "OBJECTS_DP/wep_bomb.dp",
                             "OBJECTS_DP/WEP_ROCKET.dp"})
      testing_support::writeFile(sim / file, "x");
    path = (folder / "Test.dp").string();
    testing_support::writeFile(path, kProfile);
    start({path});
    messages.clear();  // "MDL read error": the profile has no model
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
  // Key presses replacing the text of a spin edit, as the user types them.
  static void typeKeys(platform::SpinEdit* spin, const QString& typed) {
    spin->selectAll();
    for (QChar c : typed) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(spin, &press);
    }
  }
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
  EXPECT_EQ(FormBOX->ComboBoxSYSTEMS->currentText(), "Engine");
  EXPECT_EQ(FormSYSTEM->TabControlSTRING->tabIndex(), 0) << "the parts window shows the map's part";
  EXPECT_FALSE(voxa::DPChanged) << "showing is no change";
  type(FormBOX->EditNAME, "Nose cone");
  EXPECT_EQ(voxa::DataBOXES[0].Name, "Nose cone");
  EXPECT_TRUE(voxa::DPChanged);
  // A part chosen for the map: its number, and the parts window follows.
  choose(FormBOX->ComboBoxSYSTEMS, 2);
  EXPECT_EQ(voxa::DataBOXMAPS[0][0].PartNo, 9);
  EXPECT_EQ(FormSYSTEM->TabControlSTRING->tabIndex(), 2);
}

TEST_F(SectionFieldsTest, CornerEditsStoreZeroForLettersAndRedrawOnlyForNumbers) {
  selectBox(0);
  const unsigned before = voxa::BluePrintRedraws();
  type(FormBOX->EditLR1, "x");
  EXPECT_EQ(voxa::DataBOXES[0].LR1, 0.0);
  EXPECT_EQ(voxa::BluePrintRedraws(), before) << "no redraw for a text that is no number";
  EXPECT_EQ(FormBOX->EditLR1->text(), "x") << "the text stays as typed";
  type(FormBOX->EditLR1, "2");
  EXPECT_EQ(voxa::DataBOXES[0].LR1, 2.0);
  EXPECT_EQ(voxa::BluePrintRedraws(), before + 1);
  // Integers out of the 32-bit range store 0, as any text that is no number.
  type(FormBOX->EditPCT, "2147483648");
  EXPECT_EQ(voxa::DataBOXMAPS[0][0].Ratio, 0);
}

TEST_F(SectionFieldsTest, BoxMapTotalIsTheSumOfTheBoxsRatios) {
  selectBox(0);
  EXPECT_EQ(FormBOX->LabelTTL->text(), "100") << "40 + 35 + 25";
  type(FormBOX->EditPCT, "");
  EXPECT_EQ(voxa::DataBOXMAPS[0][0].Ratio, 0);
  EXPECT_EQ(FormBOX->LabelTTL->text(), "60");
  // Ratios near the limits still add up.
  voxa::DataBOXMAPS[0][1].Ratio = 2147483647;
  type(FormBOX->EditPCT, "2147483647");
  EXPECT_EQ(FormBOX->LabelTTL->text(), "4294967319");
  // Another box with the same ratio text shows its own total.
  voxa::DataBOXMAPS[1][0].Ratio = 2147483647;
  selectBox(1);
  EXPECT_EQ(FormBOX->LabelTTL->text(), "2147483647");
}

TEST_F(SectionFieldsTest, BoxNumbersShowThreeStatesAndAClickIsSavedAtOnce) {
  selectBox(0);
  struct Case {
    int number;
    bool checked, enabled;
  };
  const std::vector<Case> cases = {
      {5, true, true}, {6, true, true},      // box 0's own
      {7, true, false},                      // box 1's
      {9, false, true}, {120, false, true},  // free
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormBOXNO->CheckBoxes[c.number]->isChecked(), c.checked) << c.number;
    EXPECT_EQ(FormBOXNO->CheckBoxes[c.number]->isEnabled(), c.enabled) << c.number;
  }
  FormBOXNO->CheckBoxes[9]->click();
  FormBOXNO->CheckBoxes[5]->click();
  EXPECT_EQ(voxa::BOXNORefs[9], "0");
  EXPECT_EQ(voxa::BOXNORefs[5], "");
  EXPECT_TRUE(voxa::DPChanged);
  // File > OverWrite right away: no window change committed the clicks.
  messages.answer(platform::MsgOk);
  item("MenSaveOvr")->trigger();
  EXPECT_NE(testing_support::readFile(path).find("box.0=%box_name.0%,-1,0,2,1,0.8,3.1,6,9\r\n"),
            std::string::npos);
  // Box 1's tab shows 9 as another box's number.
  selectBox(1);
  EXPECT_TRUE(FormBOXNO->CheckBoxes[9]->isChecked());
  EXPECT_FALSE(FormBOXNO->CheckBoxes[9]->isEnabled());
}

TEST_F(SectionFieldsTest, BoxNumbersAreKeptWithoutACurrentBox) {
  FormBOX->TabControlBOX->setTabIndex(-1);
  FormBOX->TabControlBOXChange();
  EXPECT_EQ(FormBOXNO->TabControlBOXNO->count(), 3) << "the boxes are still there";
  EXPECT_FALSE(FormBOXNO->Label1->isHidden());
  emit FormBOXNO->aboutToActivate();
  FormBOX->showNormal();
  QApplication::processEvents();
  EXPECT_EQ(voxa::BOXNORefs[5], "0");
  EXPECT_EQ(voxa::BOXNORefs[7], "1");
}

// ---------------------------------------------------------------- guards
// What the user relies on when choosing entries and typing positions: the
// "Blue Print" follows, the windows keep each other on the same box, and each
// control reaches its own field or action.

// The user picks tab i: the control's own change handler runs.
void pick(platform::TabControl* tabs, int i) {
  tabs->setTabIndex(i);
  emit tabs->changed();
}

TEST_F(SectionFieldsTest, HardPointChoiceAndPositionEditsRedrawTheBluePrint) {
  voxa::FormBP->showNormal();
  voxa::SetDesignClientSize(voxa::FormBP, QSize(475, 320));
  QApplication::processEvents();
  voxa::FormBP->RBFRONTClick();
  pick(FormHP->TabControlHP, 0);
  const QRect first = voxa::FormBP->marker(voxa::BPMarker::Shape3)->geometry();
  // Hard point 2 stands where 0 does: showing it changes no edit, so only
  // the window's own redraw can show that another one is current.
  voxa::DataHARDPOINTS[2] = voxa::DataHARDPOINTS[0];
  unsigned before = voxa::BluePrintRedraws();
  pick(FormHP->TabControlHP, 2);
  EXPECT_GT(voxa::BluePrintRedraws(), before) << "hard point 2 at the same place";
  pick(FormHP->TabControlHP, 1);  // (-1, -0.5, 2): 20 pixels to the left
  EXPECT_EQ(voxa::FormBP->marker(voxa::BPMarker::Shape3)->geometry(), first.translated(20, 0));

  select(FormGUN->TabControlGUNSTATION, 0, [] { FormGUN->TabControlGUNSTATIONChange(); });
  struct Case {
    platform::Edit* edit;
    std::function<double()> field;
  };
  const std::vector<Case> cases = {
      {FormHP->EditLR, [] { return voxa::DataHARDPOINTS[1].LR; }},
      {FormHP->EditFA, [] { return voxa::DataHARDPOINTS[1].FA; }},
      {FormGUN->EditLR, [] { return voxa::DataGUNSTATIONS[0].LR; }},    // pivot
      {FormGUN->EditUL, [] { return voxa::DataGUNSTATIONS[0].UL; }},
      {FormGUN->EditFA1, [] { return voxa::DataGUNS[0][0].FA; }},      // gun offset
      {FormGUN->EditUL1, [] { return voxa::DataGUNS[0][0].UL; }},
  };
  for (const Case& c : cases) {
    const std::string name = c.edit->objectName().toStdString();
    before = voxa::BluePrintRedraws();
    type(c.edit, "0.25");
    EXPECT_EQ(c.field(), 0.25) << name;
    EXPECT_EQ(voxa::BluePrintRedraws(), before + 1) << name << ": a stored position redraws";
    type(c.edit, "-");
    EXPECT_EQ(c.field(), 0.0) << name;
    EXPECT_EQ(voxa::BluePrintRedraws(), before + 1) << name << ": a failed conversion does not";
  }
}

TEST_F(SectionFieldsTest, SpecChoiceStoresItsCodeAndRedrawsOnlyForACode) {
  select(FormGUN->TabControlGUNSTATION, 0, [] { FormGUN->TabControlGUNSTATIONChange(); });
  // A name whose line in the settings has no code ("Rocket" alone).
  voxa::SpecCodes.push_back("");
  voxa::SpecNames.push_back("Rocket");
  FormGUN->ComboBoxSPEC->setItems(voxa::SpecNames);
  voxa::DPChanged = false;
  unsigned before = voxa::BluePrintRedraws();
  choose(FormGUN->ComboBoxSPEC, 0);  // "Machine gun"
  EXPECT_EQ(voxa::DataGUNSTATIONS[0].Spec, 1);
  EXPECT_EQ(voxa::BluePrintRedraws(), before + 1);
  EXPECT_TRUE(voxa::DPChanged);
  before = voxa::BluePrintRedraws();
  choose(FormGUN->ComboBoxSPEC, 2);  // "Rocket"
  EXPECT_EQ(voxa::DataGUNSTATIONS[0].Spec, 0);
  EXPECT_EQ(voxa::BluePrintRedraws(), before);
}

TEST_F(SectionFieldsTest, BoxNumberTabBringsTheBoxWindowAlongAndRedraws) {
  selectBox(0);
  // Box 2 takes box 0's corners: showing it changes no corner edit, so the
  // redraw can only be the box-number window's own.
  auto& wing = voxa::DataBOXES[2];
  const auto& nose = voxa::DataBOXES[0];
  std::tie(wing.LR1, wing.UL1, wing.FA1, wing.LR2, wing.UL2, wing.FA2) =
      std::tie(nose.LR1, nose.UL1, nose.FA1, nose.LR2, nose.UL2, nose.FA2);
  const unsigned before = voxa::BluePrintRedraws();
  pick(FormBOXNO->TabControlBOXNO, 2);
  EXPECT_EQ(FormBOX->TabControlBOX->tabIndex(), 2);
  EXPECT_EQ(text(FormBOX->EditNAME), "Wing");
  EXPECT_GT(voxa::BluePrintRedraws(), before);
}

// After a box moved, every number the box-number window lets the user click
// is free or the shown box's own, and it shows the box the box window shows.
TEST_F(SectionFieldsTest, BoxMoveShowsTheBoxNumbersOfTheMovedBox) {
  struct Case {
    int box;
    const char* action;
  };
  for (const Case& c : std::vector<Case>{{0, "ActionMoveBOX_B"}, {2, "ActionMoveBOX_F"},
                                         {1, "ActionMoveBOX_F"}}) {
    selectBox(c.box);
    main().action(c.action)->trigger();
    const int shown = FormBOXNO->TabControlBOXNO->tabIndex();
    EXPECT_EQ(shown, FormBOX->TabControlBOX->tabIndex()) << c.action;
    for (int n = 1; n <= 120; ++n) {
      const std::string& slot = voxa::BOXNORefs[static_cast<size_t>(n)];
      EXPECT_EQ(FormBOXNO->CheckBoxes[static_cast<size_t>(n)]->isEnabled(),
                slot.empty() || slot == std::to_string(shown))
          << c.action << " from box " << c.box << ", number " << n;
    }
  }
}

TEST_F(SectionFieldsTest, CaptionsLabelsAndPageButtons) {
  struct Caption {
    QWidget* window;
    const char* caption;
  };
  const std::vector<Caption> captions = {
      {FormBOX, "[Boxes]"},          {FormBOXNO, "Box No."},
      {FormSYSTEM, "[PARTS]"},       {FormGUN, "[GUNS]"},
      {FormHP, "[HARDPOINTS]"},      {FormPAYLOAD, "[PAYLOADS]"},
      {voxa::FormSTRLIST, "STRING LIST"}, {voxa::FormREM, "Comments"},
      {voxa::FormMISC, "[MISC DATA]"},    {voxa::FormBP, "Blue Print"},
      {FormBOX->LabelNoBox, "No Boxes Defined"},
      {FormBOX->LabelNOBOXMAP, "No Parts Defined"},
      {FormBOXNO->Label1, "No Boxes Defined"},
      {FormSYSTEM->LabelNoPart, "No Parts Defined"},
      {FormSYSTEM->LabelNoEffect, "No Effects Defined"},
      {FormGUN->LabelNoGunstation, "No Gunstations Defined"},
      {FormGUN->LabelNoGun, "No Guns Defined"},
      {FormHP->LabelNOHP, "No Hardpoints Defined"},
      {FormPAYLOAD->LabelNOPL, "No Payloads Defined"},
      {FormPAYLOAD->LabelNOMP, "No Mount Datas Defined"},
  };
  for (const Caption& c : captions) {
    const auto* label = qobject_cast<QLabel*>(c.window);
    EXPECT_EQ((label ? label->text() : c.window->windowTitle()).toStdString(), c.caption)
        << c.window->objectName().toStdString();
  }

  // The box numbers: right-aligned in three places, ten to a row in reading order.
  FormBOXNO->showNormal();
  QApplication::processEvents();
  const auto box = [](int n) { return FormBOXNO->CheckBoxes[static_cast<size_t>(n)]; };
  for (int n = 1; n <= 120; ++n) {
    EXPECT_EQ(box(n)->text(), QString("%1").arg(n, 3)) << n;
    const int row = (n - 1) / 10, column = (n - 1) % 10;
    EXPECT_EQ(box(n)->y(), box(row * 10 + 1)->y()) << n << " in row " << row;
    EXPECT_EQ(box(n)->x(), box(column + 1)->x()) << n << " in column " << column;
    if (column > 0) {
      EXPECT_GT(box(n)->x(), box(n - 1)->x()) << n;
    }
    if (row > 0) {
      EXPECT_GT(box(n)->y(), box(n - 10)->y()) << n;
    }
  }
  EXPECT_EQ(box(1)->text(), "  1");

  // Each button runs its own action, and only that one.
  struct Button {
    QPushButton* button;
    const char* caption;
    const char* action;
  };
  const std::vector<Button> buttons = {
      {FormBOX->ButtonDelBOX, "Del", "ActionDelBOX"},
      {FormBOX->ButtonAddBOX, "Add", "ActionNewBOX"},
      {FormBOX->ButtonDelBOXMAP, "Del", "ActionDelBOXMAP"},
      {FormBOX->ButtonAddBOXMAP, "Add", "ActionNewBOXMAP"},
      {FormSYSTEM->ButtonDelSYSTEM, "Del", "ActionDelSYSTEM"},
      {FormSYSTEM->ButtonAddSYSTEM, "Add", "ActionNewSYSTEM"},
      {FormSYSTEM->ButtonDelEFFECT, "Del", "ActionDelEFFECT"},
      {FormSYSTEM->ButtonAddEFFECT, "Add", "ActionNewEFFECT"},
      {FormGUN->ButtonDelGUNSTATION, "Del", "ActionDelGUNSTATION"},
      {FormGUN->ButtonAddGUNSTATION, "Add", "ActionNewGUNSTATION"},
      {FormGUN->ButtonDelGUN, "Del", "ActionDelGUN"},
      {FormGUN->ButtonAddGUN, "Add", "ActionNewGUN"},
      {FormHP->ButtonDelHP, "Del", "ActionDelHP"},
      {FormHP->ButtonAddHP, "Add", "ActionNewHP"},
      {FormPAYLOAD->ButtonDelPLNAME, "Del", "ActionDelPLPOINT"},
      {FormPAYLOAD->ButtonAddPLNAME, "Add", "ActionNewPLNAME"},
      {FormPAYLOAD->ButtonDelPAYLOAD, "Del", "ActionDelPAYLOAD"},
      {FormPAYLOAD->ButtonAddPAYLOAD, "Add", "ActionNewPAYLOAD"},
  };
  std::vector<std::string> ran;
  for (QAction* action : main().findChildren<QAction*>()) {
    if (action->objectName().startsWith("ActionDel") || action->objectName().startsWith("ActionNew"))
      QObject::connect(action, &QAction::triggered,
                       [&ran, action] { ran.push_back(action->objectName().toStdString()); });
  }
  for (const Button& b : buttons) {
    ran.clear();
    EXPECT_EQ(b.button->text(), b.caption) << b.action;
    b.button->click();
    EXPECT_EQ(ran, std::vector<std::string>{b.action});
  }
}

TEST_F(SectionFieldsTest, LibraryEffectDetourKeepsTheParameters) {
  FormSYSTEM->ShowPart(0);
  ASSERT_EQ(FormSYSTEM->TabControlEFFECT->tabIndex(), 0);
  const voxa::RECEFFECT& effect = voxa::DataEFFECTS[0][0];
  choose(FormSYSTEM->ComboBoxEFCT, FormSYSTEM->ComboBoxEFCT->findIgnoringCase("LIBRARY"));
  EXPECT_EQ(effect.Effect, "LIBRARY");
  EXPECT_EQ(effect.Par1, 0);
  EXPECT_EQ(effect.Par2, 0);
  EXPECT_TRUE(FormSYSTEM->EditPAR1->isHidden());
  EXPECT_FALSE(FormSYSTEM->ComboBoxEFCTLIB->isHidden());
  choose(FormSYSTEM->ComboBoxEFCTLIB, FormSYSTEM->ComboBoxEFCTLIB->findIgnoringCase("fx_spark"));
  EXPECT_EQ(effect.LibName, "fx_spark");
  choose(FormSYSTEM->ComboBoxEFCT, FormSYSTEM->ComboBoxEFCT->findIgnoringCase("Fire"));
  EXPECT_EQ(effect.Effect, "Fire");
  EXPECT_EQ(effect.Par1, 1) << "back from the hidden edits";
  EXPECT_EQ(effect.Par2, 2);
  EXPECT_EQ(effect.LibName, "");
  EXPECT_FALSE(FormSYSTEM->EditPAR1->isHidden());
  EXPECT_TRUE(FormSYSTEM->ComboBoxEFCTLIB->isHidden());
  // A parameter that is no integer: 0 at once, and the rule stops with the
  // conversion message, the new effect name already stored.
  type(FormSYSTEM->EditPAR1, "a");
  EXPECT_EQ(effect.Par1, 0);
  choose(FormSYSTEM->ComboBoxEFCT, FormSYSTEM->ComboBoxEFCT->findIgnoringCase("Smoke"));
  EXPECT_EQ(effect.Effect, "Smoke");
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"'a' is not a valid integer value"}));
}

TEST_F(SectionFieldsTest, ShowingEffectsRewritesNoName) {
  struct Case {
    int part, effect;
    const char* shown;  // ComboBoxEFCT's text
    bool library;       // the library box instead of the parameters
  };
  const std::vector<Case> cases = {
      {0, 1, "LIBRARY", true},  // library fx_fire, missing from the folder
      {0, 2, "Smoke", false},   // "smoke" in another letter case
      {1, 0, "", false},        // "Vapour", not in the list
  };
  const auto effects = voxa::DataEFFECTS;
  for (const Case& c : cases) {
    FormSYSTEM->ShowPart(c.part);
    select(FormSYSTEM->TabControlEFFECT, c.effect, [] { FormSYSTEM->TabControlEFFECTChange(); });
    EXPECT_EQ(FormSYSTEM->ComboBoxEFCT->currentText(), c.shown) << c.part << c.effect;
    EXPECT_EQ(FormSYSTEM->ComboBoxEFCTLIB->isHidden(), !c.library) << c.part << c.effect;
    EXPECT_EQ(FormSYSTEM->EditPAR1->isHidden(), c.library) << c.part << c.effect;
  }
  EXPECT_EQ(voxa::DataEFFECTS, effects);
  EXPECT_FALSE(voxa::DPChanged);
}

TEST_F(SectionFieldsTest, PartCategoryAndLocation) {
  FormSYSTEM->ShowPart(0);
  EXPECT_EQ(FormSYSTEM->ComboBoxPART->currentText(), "Engine");
  EXPECT_TRUE(FormSYSTEM->CheckBoxLOCATION->isChecked());
  EXPECT_EQ(text(FormSYSTEM->EditFA), "2.25");
  // Two names alike but for case: the first one's code.
  choose(FormSYSTEM->ComboBoxPART, 3);
  EXPECT_EQ(voxa::DataSYSTEMS[0].PartNo, 7);
  FormSYSTEM->SpeedButtonCopyCat->click();
  EXPECT_EQ(voxa::DataSYSTEMS[0].Name, "PILOT");
  FormSYSTEM->CheckBoxLOCATION->click();
  EXPECT_FALSE(voxa::DataSYSTEMS[0].HasLocation);
  // Locations are kind "2" data: other kinds show them disabled.
  for (const char* kind : {"1", "2000", "2"}) {
    voxa::SimVersion = kind;
    FormSYSTEM->ShowPart(1);
    const bool enabled = std::string(kind) == "2";
    for (QWidget* control : std::initializer_list<QWidget*>{
             FormSYSTEM->CheckBoxLOCATION, FormSYSTEM->EditLR, FormSYSTEM->EditUL, FormSYSTEM->EditFA}) {
      EXPECT_EQ(control->isEnabled(), enabled) << kind << control->objectName().toStdString();
      EXPECT_FALSE(control->isHidden()) << kind;
    }
  }
}

TEST_F(SectionFieldsTest, MountPointChoiceMovesTheHardPointWindow) {
  EXPECT_EQ(FormPAYLOAD->ComboBoxHP->currentText(), "1") << "the load's refill keeps it shown";
  select(FormPAYLOAD->TabControlPLPOINT, 0, [] { FormPAYLOAD->TabControlPLPOINTChange(); });
  EXPECT_EQ(FormPAYLOAD->ComboBoxHP->count(), 3);
  EXPECT_EQ(FormPAYLOAD->ComboBoxHP->currentText(), "1");
  EXPECT_EQ(FormPAYLOAD->ComboBoxPAYLOAD->currentText(), "wep_bomb");
  EXPECT_EQ(FormHP->TabControlHP->tabIndex(), 1) << "the payload's hard point";
  choose(FormPAYLOAD->ComboBoxHP, 2);
  EXPECT_EQ(voxa::DataPAYLOADS[0][0].MountNo, 2);
  EXPECT_EQ(FormHP->TabControlHP->tabIndex(), 2);
  EXPECT_EQ(text(FormHP->EditUL), "-1");
  // Mount point 7 names no hard point: the hard-point window stays.
  select(FormPAYLOAD->TabControlPAYLOAD, 1, [] { FormPAYLOAD->TabControlPAYLOADChange(); });
  EXPECT_EQ(FormPAYLOAD->ComboBoxHP->itemIndex(), -1);
  EXPECT_EQ(FormPAYLOAD->ComboBoxPAYLOAD->currentText(), "WEP_ROCKET") << "any letter case";
  EXPECT_EQ(FormHP->TabControlHP->tabIndex(), 2);
  EXPECT_EQ(voxa::DataPAYLOADS[0][1].MountNo, 7) << "kept";
  // A hard point added behind the window's back is offered at the next show.
  voxa::DataHARDPOINTS.push_back({});
  FormPAYLOAD->TabControlPAYLOADChange();
  EXPECT_EQ(FormPAYLOAD->ComboBoxHP->count(), 4);
}

TEST_F(SectionFieldsTest, GunPartByNameByNumberAndInThePartsWindowAgree) {
  auto* gun = FormGUN;
  select(gun->TabControlGUNSTATION, 0, [gun] { gun->TabControlGUNSTATIONChange(); });
  const voxa::RECGUNSTATION& station = voxa::DataGUNSTATIONS[0];
  struct Shown {
    const char* name;
    const char* number;
    int partsTab;
  };
  auto expectShown = [&](const Shown& shown, const char* how) {
    EXPECT_EQ(gun->ComboBoxSTRING->currentText(), shown.name) << how;
    EXPECT_EQ(gun->SpinEditSTRNO->editText(), shown.number) << how;
    EXPECT_EQ(FormSYSTEM->TabControlSTRING->tabIndex(), shown.partsTab) << how;
  };
  expectShown({"Pilot", "7", 1}, "shown");
  choose(gun->ComboBoxSTRING, 2);
  EXPECT_EQ(station.PartNo, 9);
  expectShown({"Fuel tank", "9", 2}, "chosen by name");
  typeKeys(gun->SpinEditSTRNO, "5");
  EXPECT_EQ(station.PartNo, 5);
  expectShown({"Engine", "5", 0}, "typed");
  // The empty item: no part.
  choose(gun->ComboBoxSTRING, gun->ComboBoxSTRING->count() - 1);
  EXPECT_EQ(station.PartNo, -99);
  EXPECT_EQ(gun->SpinEditSTRNO->editText(), "-99");
  // A typed number beyond the arrows' range is stored, then clamped on leaving.
  typeKeys(gun->SpinEditSTRNO, "1500");
  EXPECT_EQ(station.PartNo, 1500);
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(gun->SpinEditSTRNO, &out);
  EXPECT_EQ(station.PartNo, 999);
}

TEST_F(SectionFieldsTest, GunValuesFromTheFileStayAsTheyAre) {
  auto* gun = FormGUN;
  // Station 1: part number 1500, trigger 8 and spec 5 missing from the lists.
  select(gun->TabControlGUNSTATION, 1, [gun] { gun->TabControlGUNSTATIONChange(); });
  EXPECT_EQ(gun->SpinEditSTRNO->editText(), "1500");
  EXPECT_EQ(gun->ComboBoxSTRING->itemIndex(), gun->ComboBoxSTRING->count() - 1) << "the empty item";
  EXPECT_EQ(gun->ComboBoxTRIG->itemIndex(), -1);
  emit gun->aboutToActivate();  // FormActivate refills the parts alike
  EXPECT_EQ(gun->ComboBoxSTRING->itemIndex(), gun->ComboBoxSTRING->count() - 1);
  QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
  QApplication::sendEvent(gun->SpinEditSTRNO, &in);
  QApplication::sendEvent(gun->SpinEditSTRNO, &out);
  EXPECT_EQ(voxa::DataGUNSTATIONS[1].PartNo, 1500) << "not clamped by showing or focus";
  EXPECT_EQ(voxa::DataGUNSTATIONS[1].Trigger, 8);
  // Gun 1 of station 0 has TracerOn 2.
  select(gun->TabControlGUNSTATION, 0, [gun] { gun->TabControlGUNSTATIONChange(); });
  select(gun->TabControlGUN, 1, [gun] { gun->TabControlGUNChange(); });
  EXPECT_FALSE(gun->CheckBoxTRCR1->isChecked());
  EXPECT_EQ(voxa::DataGUNS[0][1].TracerOn, 2);
  EXPECT_FALSE(voxa::DPChanged);
  gun->CheckBoxTRCR1->click();
  EXPECT_EQ(voxa::DataGUNS[0][1].TracerOn, 1);
  gun->CheckBoxTRCR1->click();
  EXPECT_EQ(voxa::DataGUNS[0][1].TracerOn, 0);
  // A code choice: the code of the first name in any case; sound is not drawn.
  const unsigned before = voxa::BluePrintRedraws();
  choose(gun->ComboBoxSOUND, 1);
  EXPECT_EQ(voxa::DataGUNSTATIONS[0].Sound, 4);
  EXPECT_EQ(voxa::BluePrintRedraws(), before);
  choose(gun->ComboBoxTRIG, 1);
  EXPECT_EQ(voxa::DataGUNSTATIONS[0].Trigger, 1);
  EXPECT_EQ(voxa::BluePrintRedraws(), before + 1);
}

// Every entry of every section shown, and the profile written is the one read.
TEST_F(SectionFieldsTest, ShowingEveryEntryChangesNothing) {
  const std::string before = voxa::FormatDPText("2");
  // Each tab of a list in turn, and each tab of its sub-list for each.
  using Show = std::function<void()>;
  auto each = [](platform::TabControl* tabs, const Show& change, const Show& inner) {
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setTabIndex(i);
      change();
      if (inner) inner();
    }
  };
  auto eachOnly = [each](platform::TabControl* tabs, const Show& change) { each(tabs, change, {}); };
  each(FormBOX->TabControlBOX, [] { FormBOX->TabControlBOXChange(); },
       [&] { eachOnly(FormBOX->TabControlBOXMAP, [] { FormBOX->TabControlBOXMAPChange(); }); });
  each(FormSYSTEM->TabControlSTRING, [] { FormSYSTEM->TabControlSTRINGChange(); },
       [&] { eachOnly(FormSYSTEM->TabControlEFFECT, [] { FormSYSTEM->TabControlEFFECTChange(); }); });
  each(FormGUN->TabControlGUNSTATION, [] { FormGUN->TabControlGUNSTATIONChange(); },
       [&] { eachOnly(FormGUN->TabControlGUN, [] { FormGUN->TabControlGUNChange(); }); });
  eachOnly(FormHP->TabControlHP, [] { FormHP->TabControlHPChange(); });
  each(FormPAYLOAD->TabControlPLPOINT, [] { FormPAYLOAD->TabControlPLPOINTChange(); },
       [&] { eachOnly(FormPAYLOAD->TabControlPAYLOAD, [] { FormPAYLOAD->TabControlPAYLOADChange(); }); });
  each(FormBOXNO->TabControlBOXNO, [] { FormBOXNO->TabControlBOXNOChange(); }, {});
  emit FormBOX->aboutToActivate();
  emit FormGUN->aboutToActivate();
  EXPECT_FALSE(voxa::DPChanged);
  EXPECT_EQ(voxa::FormatDPText("2"), before);
  // What the reader read, also before any window showed it.
  voxa::HeadlessWindows headless;
  const auto shown = voxa::FormatDPText("2");
  voxa::ReadDPFile(path, headless);
  EXPECT_EQ(voxa::FormatDPText("2"), shown);
}

// The arrows move the marked row's entry, even one the window does not show,
// and leave the list on the same tab with the moved row marked.
TEST_F(SectionFieldsTest, StringListArrowsMoveTheMarkedEntry) {
  auto* list = voxa::FormSTRLIST;
  struct Case {
    voxa::TFormSTRLIST::Tab tab;
    platform::TabControl* tabs;
    std::function<void()> show;
    std::function<std::string(int)> name;  // of entry i
    std::function<std::string()> shownName;
  };
  const std::vector<Case> cases = {
      {voxa::TFormSTRLIST::TabBOX, FormBOX->TabControlBOX, [] { FormBOX->TabControlBOXChange(); },
       [](int i) { return voxa::DataBOXES[static_cast<size_t>(i)].Name; },
       [] { return FormBOX->EditNAME->codeText(); }},
      {voxa::TFormSTRLIST::TabSYSTEM, FormSYSTEM->TabControlSTRING,
       [] { FormSYSTEM->TabControlSTRINGChange(); },
       [](int i) { return voxa::DataSYSTEMS[static_cast<size_t>(i)].Name; },
       [] { return FormSYSTEM->EditNAME->codeText(); }},
      {voxa::TFormSTRLIST::TabPAYLOAD, FormPAYLOAD->TabControlPLPOINT,
       [] { FormPAYLOAD->TabControlPLPOINTChange(); },
       [](int i) { return voxa::DataPLNAMES[static_cast<size_t>(i)].Name; },
       [] { return FormPAYLOAD->EditPLNAME->codeText(); }},
  };
  for (const Case& c : cases) {
    const int last = c.tabs->count() - 1;
    select(c.tabs, last, c.show);  // the window shows the last entry
    list->ShowList(c.tab);
    {
      const QSignalBlocker markOnly(list->StringGrid1);
      list->StringGrid1->setCurrentCell(1, 0);
    }
    const std::string moved = c.name(1);
    list->SpeedButtonUP->click();
    ASSERT_EQ(c.name(0), moved) << c.tab << ": the marked entry moved up";
    EXPECT_EQ(c.tabs->tabIndex(), 0) << c.tab;
    EXPECT_EQ(c.shownName(), moved) << c.tab << ": the window shows what its tab names";
    EXPECT_EQ(list->TabControlSTRLIST->tabIndex(), c.tab);
    EXPECT_EQ(list->StringGrid1->currentRow(), 0) << c.tab;
    list->SpeedButtonUP->click();  // row 0: nothing
    EXPECT_EQ(c.name(0), moved) << c.tab;
    for (int k = 0; k < last; ++k) list->SpeedButtonDN->click();
    EXPECT_EQ(c.name(last), moved) << c.tab << ": the same entry moved on";
    list->SpeedButtonDN->click();  // the last row: refused
    EXPECT_EQ(c.name(last), moved) << c.tab;
    EXPECT_EQ(c.shownName(), moved) << c.tab;
    EXPECT_EQ(list->StringGrid1->currentRow(), last) << c.tab;
  }
  // Box "Tail" (numbers 7) went to the end: its number followed it, and box 0
  // "Nose" (5 and 6) is box 1 now.
  EXPECT_EQ(voxa::BOXNORefs[7], "2");
  EXPECT_EQ(voxa::BOXNORefs[5], "0");
  // A marked row past the table (the list not refreshed yet) moves nothing.
  list->ShowList(voxa::TFormSTRLIST::TabPAYLOAD);
  voxa::DataPLNAMES.pop_back();
  voxa::DataPAYLOADS.pop_back();
  {
    const QSignalBlocker markOnly(list->StringGrid1);
    list->StringGrid1->setCurrentCell(1, 0);
  }
  const auto points = voxa::DataPLNAMES;
  list->SpeedButtonUP->click();
  EXPECT_EQ(voxa::DataPLNAMES, points);
}

TEST_F(SectionFieldsTest, PopupPasteFollowsItsClipboard) {
  struct Case {
    QMenu* menu;
    const char* paste;
    std::function<void()> fill;
  };
  const std::vector<Case> cases = {
      {FormBOX->PopupMenuBOX, "PMenu_PasteBOX", [] { voxa::ClipBOX.Name = "Nose"; }},
      {FormBOX->PopupMenuBOXMAP, "PMenu_PasteBOXMAP", [] { voxa::ClipBOXMAPS.resize(1); }},
      {FormSYSTEM->PopupMenuSYSTEM, "PMenu_PasteSYSTEM", [] { voxa::ClipSYSTEM.Name = "Engine"; }},
      {FormSYSTEM->PopupMenuEFFECT, "PMenu_PasteEFFECT", [] { voxa::ClipEFFECTS.resize(1); }},
      {FormGUN->PopupMenuGUNSTATION, "PMenu_PasteGUNSTATION", [] { voxa::ClipGUNSTATION.Trigger = 0; }},
      {FormGUN->PopupMenuGUN, "PMenu_PasteGUN", [] { voxa::ClipGUNS.resize(1); }},
      {FormHP->PopupMenuHP, "PMenu_PasteHP", [] { voxa::ClipHP.LR = 0; }},
  };
  for (const Case& c : cases) {
    QAction* paste = voxa::PopupItemNamed(c.menu, c.paste);
    ASSERT_NE(paste, nullptr) << c.paste;
    emit c.menu->aboutToShow();
    EXPECT_FALSE(paste->isEnabled()) << c.paste << " after start-up";
    c.fill();
    emit c.menu->aboutToShow();
    EXPECT_TRUE(paste->isEnabled()) << c.paste;
  }
  // The payload menus have no such rule.
  EXPECT_TRUE(voxa::PopupItemNamed(FormPAYLOAD->PopupMenuPLPOINT, "PMenu_PasteSYSTEM")->isEnabled());
  // Items and buttons run the main window's actions and show their captions.
  int copies = 0;
  QObject::connect(main().action("ActionCopyGUNSTATION"), &QAction::triggered, [&] { ++copies; });
  QAction* copy = voxa::PopupItemNamed(FormGUN->PopupMenuGUNSTATION, "PMenu_CopyGUNSTATION");
  EXPECT_EQ(copy->text(), "Copy");
  copy->trigger();
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(voxa::PopupItemNamed(FormGUN->PopupMenuGUNSTATION, "PMenu_MoveGUNSTATIONF")->statusTip(),
            "Move Forward");
  EXPECT_EQ(FormBOX->ButtonAddBOX->text(), "Add");
  FormBOX->ButtonAddBOX->click();
  EXPECT_EQ(voxa::DataBOXES.size(), 4u);
}

TEST_F(SectionFieldsTest, HintsAndDesignedSizes) {
  struct Case {
    QWidget* control;
    const char* hint;
  };
  const std::vector<Case> cases = {
      {FormGUN->EditFLUSH, "Muzzle flash| 0.01 for guns, 0.05 for cannons. "},
      {FormGUN->ComboBoxSPEC, "Kind of Weapon"},
      {FormSYSTEM->EditPCT,
       "Threshold %|| Specified effect will appear when the damage reach to this ratio of lifepoint"},
      {FormSYSTEM->EditUL, "Right(+);Left (-)|Set location of the part (m)"},
      {FormSYSTEM->ComboBoxEFCTLIB, "Library | CFS will show this effect"},
      {FormPAYLOAD->ComboBoxHP, "Effect| CFS will show this effect"},
      {FormHP->EditFA, "Right(+);Left (-)| Set one end of the Box width (m)"},
      {FormBOX->EditPCT, "Probability| Probability of Hit in % (Total ratio of each Box may 100%)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.control->statusTip().toStdString(), c.hint) << c.control->objectName().toStdString();
  // Only the box window shows the short part as a tooltip.
  EXPECT_EQ(FormBOX->EditPCT->toolTip(), "Probability");
  EXPECT_EQ(FormHP->EditFA->toolTip(), "");
  struct Size {
    QMdiSubWindow* window;
    QSize client;
    bool minimized;
  };
  const std::vector<Size> sizes = {
      {FormHP, {306, 135}, false},
      {FormPAYLOAD, {300, 301}, false},
      {FormBOX, {385, 351}, true},
      {FormSYSTEM, {304, 425}, true},
      {FormBOXNO, {503, 344}, false},
  };
  for (const Size& size : sizes) {
    EXPECT_EQ(size.window->isMinimized(), size.minimized) << size.window->objectName().toStdString();
    size.window->showNormal();
    EXPECT_EQ(size.window->widget()->size(), size.client) << size.window->objectName().toStdString();
  }
}

// Each edit writes its own field of the current entry.
TEST_F(SectionFieldsTest, EveryEditWritesItsOwnField) {
  // In this order, as showing one selects the next one's entry.
  select(FormGUN->TabControlGUNSTATION, 0, [] { FormGUN->TabControlGUNSTATIONChange(); });
  select(FormPAYLOAD->TabControlPLPOINT, 0, [] { FormPAYLOAD->TabControlPLPOINTChange(); });
  select(FormHP->TabControlHP, 0, [] { FormHP->TabControlHPChange(); });
  selectBox(0);
  FormSYSTEM->ShowPart(0);
  using voxa::DataBOXES, voxa::DataBOXMAPS, voxa::DataSYSTEMS, voxa::DataEFFECTS,
      voxa::DataGUNSTATIONS, voxa::DataGUNS, voxa::DataHARDPOINTS, voxa::DataPLNAMES,
      voxa::DataPAYLOADS;
  struct Case {
    platform::Edit* edit;
    const char* typed;
    std::function<std::string()> field;  // as text, to compare with what was typed
  };
  auto real = [](const double& x) { return [&x] { return voxa::RealToText(x); }; };
  auto whole = [](const int32_t& x) { return [&x] { return std::to_string(x); }; };
  auto text = [](const std::string& x) { return [&x] { return x; }; };
  const auto& st = DataGUNSTATIONS[0];
  const auto& gn = DataGUNS[0][0];
  const std::vector<Case> cases = {
      {FormBOX->EditNAME, "Z", text(DataBOXES[0].Name)},
      {FormBOX->EditLR1, "7.25", real(DataBOXES[0].LR1)},
      {FormBOX->EditUL1, "7.5", real(DataBOXES[0].UL1)},
      {FormBOX->EditFA1, "7.75", real(DataBOXES[0].FA1)},
      {FormBOX->EditLR2, "8.25", real(DataBOXES[0].LR2)},
      {FormBOX->EditUL2, "8.5", real(DataBOXES[0].UL2)},
      {FormBOX->EditFA2, "8.75", real(DataBOXES[0].FA2)},
      {FormBOX->EditPCT, "12", whole(DataBOXMAPS[0][0].Ratio)},
      {FormSYSTEM->EditNAME, "Y", text(DataSYSTEMS[0].Name)},
      {FormSYSTEM->EditDP, "13", whole(DataSYSTEMS[0].LifePoint)},
      {FormSYSTEM->EditLR, "1.25", real(DataSYSTEMS[0].LR)},
      {FormSYSTEM->EditUL, "1.5", real(DataSYSTEMS[0].UL)},
      {FormSYSTEM->EditFA, "1.75", real(DataSYSTEMS[0].FA)},
      {FormSYSTEM->EditPCT, "14", whole(DataEFFECTS[0][0].Ratio)},
      {FormSYSTEM->EditPAR1, "15", whole(DataEFFECTS[0][0].Par1)},
      {FormSYSTEM->EditPAR2, "16", whole(DataEFFECTS[0][0].Par2)},
      {FormGUN->EditTURN, "0.125", real(st.Round)},
      {FormGUN->EditSPEED, "901", real(st.Speed)},
      {FormGUN->EditTRACE, "2.25", real(st.Trace)},
      {FormGUN->EditFLUSH, "0.5", real(st.Flush)},
      {FormGUN->EditRANGE, "17", whole(st.Range)},
      {FormGUN->EditTRCR, "18", whole(st.Tracer)},
      {FormGUN->EditDICE, "3d6", text(st.Dice)},
      {FormGUN->EditLR, "2.125", real(st.LR)},
      {FormGUN->EditUL, "2.375", real(st.UL)},
      {FormGUN->EditFA, "2.625", real(st.FA)},
      {FormGUN->EditPITCH, "3.125", real(st.Pitch)},
      {FormGUN->EditBANK, "3.375", real(st.Bank)},
      {FormGUN->EditHOL, "3.625", real(st.Heading)},
      {FormGUN->EditLEFT, "4.125", real(st.Left)},
      {FormGUN->EditRIGHT, "4.375", real(st.Right)},
      {FormGUN->EditUP, "4.625", real(st.Up)},
      {FormGUN->EditDN, "4.875", real(st.Down)},
      {FormGUN->EditWEIGHT, "5.125", real(st.Weight)},
      {FormGUN->EditMAX, "19", whole(gn.MaxAmmo)},
      {FormGUN->EditBUL, "20", whole(gn.DefaultAmmo)},
      {FormGUN->EditLR1, "5.25", real(gn.LR)},
      {FormGUN->EditUL1, "5.5", real(gn.UL)},
      {FormGUN->EditFA1, "5.75", real(gn.FA)},
      {FormGUN->EditPITCH1, "6.25", real(gn.Pitch)},
      {FormGUN->EditHOL1, "6.5", real(gn.Heading)},
      {FormHP->EditLR, "9.25", real(DataHARDPOINTS[0].LR)},
      {FormHP->EditUL, "9.5", real(DataHARDPOINTS[0].UL)},
      {FormHP->EditFA, "9.75", real(DataHARDPOINTS[0].FA)},
      {FormPAYLOAD->EditPLNAME, "X", text(DataPLNAMES[0].Name)},
      {FormPAYLOAD->EditPAR1, "21", whole(DataPAYLOADS[0][0].Par1)},
      {FormPAYLOAD->EditPAR2, "22", whole(DataPAYLOADS[0][0].Par2)},
  };
  for (const Case& c : cases) type(c.edit, c.typed);
  // Checked after all were typed: an edit bound to another's field shows here.
  for (const Case& c : cases) EXPECT_EQ(c.field(), c.typed) << c.edit->objectName().toStdString();
  // A fraction in a whole-number field stores 0; a payload parameter of 12, 12.
  type(FormPAYLOAD->EditPAR1, "1.5");
  EXPECT_EQ(DataPAYLOADS[0][0].Par1, 0);
  type(FormPAYLOAD->EditPAR1, "12");
  EXPECT_EQ(DataPAYLOADS[0][0].Par1, 12);
}

// ------------------------------------------- string list: activation, picks and columns

TEST_F(SectionFieldsTest, StringListRefreshesWhenActivatedInsideTheFrame) {
  auto* list = voxa::FormSTRLIST;
  QMdiArea* area = main().MDIClient();
  list->showNormal();
  FormSYSTEM->showNormal();
  struct Case {
    const char* how;
    std::function<void()> activate;
  };
  const std::vector<Case> cases = {
      {"a click on it", [&] { area->setActiveSubWindow(list); }},
      {"the Window menu", [&] { item("WinSTRLIST")->trigger(); }},
      {"the Window menu on its icon", [&] {
         list->showMinimized();
         area->setActiveSubWindow(FormSYSTEM);
         item("WinSTRLIST")->trigger();
       }},
      {"Ctrl+Tab", [&] {
         while (area->activeSubWindow() != list) area->activateNextSubWindow();
       }},
  };
  int k = 0;
  for (const Case& c : cases) {
    // A name typed in the parts window while another window is active.
    area->setActiveSubWindow(FormSYSTEM);
    FormSYSTEM->ShowPart(0);
    ASSERT_EQ(list->TabControlSTRLIST->tabIndex(), voxa::TFormSTRLIST::TabSYSTEM);
    const QString name = "Renamed " + QString::number(++k);
    type(FormSYSTEM->EditNAME, name);
    ASSERT_NE(list->StringGrid1->item(0, 1)->text(), name) << c.how;
    c.activate();
    EXPECT_EQ(area->activeSubWindow(), list) << c.how;
    EXPECT_EQ(list->StringGrid1->item(0, 1)->text(), name) << c.how;
  }
}

TEST_F(SectionFieldsTest, StringListClickOnTheMarkedRowSelectsItsEntryToo) {
  auto* list = voxa::FormSTRLIST;
  list->showNormal();
  QApplication::processEvents();
  selectBox(1);
  list->ShowList(voxa::TFormSTRLIST::TabBOX);
  ASSERT_EQ(list->StringGrid1->currentRow(), 1);
  FormSYSTEM->ShowPart(2);  // the parts window elsewhere
  list->ShowList(voxa::TFormSTRLIST::TabBOX);
  // A mouse click on row 1, already marked: box 1 is shown again, which
  // brings its box map's part into the parts window and the list onto it.
  QTableWidget* grid = list->StringGrid1;
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    grid->visualRect(grid->model()->index(1, 1)).center());
  EXPECT_EQ(FormBOX->TabControlBOX->tabIndex(), 1);
  EXPECT_EQ(FormSYSTEM->TabControlSTRING->tabIndex(), 1) << "the part of box 1's map";
  EXPECT_EQ(list->TabControlSTRLIST->tabIndex(), voxa::TFormSTRLIST::TabSYSTEM);
  EXPECT_EQ(grid->currentRow(), 1);
  // A click below the last row picks nothing.
  list->ShowList(voxa::TFormSTRLIST::TabBOX);
  FormSYSTEM->ShowPart(2);
  list->ShowList(voxa::TFormSTRLIST::TabBOX);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(100, grid->viewport()->height() - 2));
  EXPECT_EQ(list->TabControlSTRLIST->tabIndex(), voxa::TFormSTRLIST::TabBOX);
}

TEST_F(SectionFieldsTest, StringListColumnsFollowTheWidthAndTheUsersDrag) {
  auto* list = voxa::FormSTRLIST;
  list->showNormal();
  QApplication::processEvents();
  QTableWidget* grid = list->StringGrid1;
  auto expectDesigned = [&](const char* when) {
    EXPECT_EQ(grid->columnWidth(0), 64) << when;
    EXPECT_EQ(grid->columnWidth(1), grid->viewport()->width() - 66) << when;
  };
  expectDesigned("at start");
  list->resize(list->size() + QSize(70, 0));
  QApplication::processEvents();
  expectDesigned("after the window grew");
  // The user drags the grid line right of column 0 from 64 to 100 pixels.
  QWidget* cells = grid->viewport();
  const int marked = grid->currentRow();
  const int shown = FormSYSTEM->TabControlSTRING->tabIndex();
  const int y = grid->visualRect(grid->model()->index(0, 0)).center().y();
  QTest::mouseMove(cells, QPoint(64, y));
  EXPECT_EQ(cells->cursor().shape(), Qt::SplitHCursor);
  QTest::mousePress(cells, Qt::LeftButton, {}, QPoint(64, y));
  QMouseEvent drag(QEvent::MouseMove, QPointF(100, y), cells->mapToGlobal(QPointF(100, y)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(cells, &drag);
  QTest::mouseRelease(cells, Qt::LeftButton, {}, QPoint(100, y));
  QApplication::processEvents();  // the horizontal scroll bar the wider column brings
  EXPECT_EQ(grid->columnWidth(0), 100);
  const int second = grid->columnWidth(1);
  EXPECT_EQ(grid->currentRow(), marked) << "sizing picks no row";
  EXPECT_EQ(FormSYSTEM->TabControlSTRING->tabIndex(), shown);
  // And the last column by its right edge.
  const int edge = grid->columnViewportPosition(1) + second;
  QTest::mousePress(cells, Qt::LeftButton, {}, QPoint(edge, y));
  QMouseEvent narrower(QEvent::MouseMove, QPointF(edge - 30, y), cells->mapToGlobal(QPointF(edge - 30, y)),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(cells, &narrower);
  QTest::mouseRelease(cells, Qt::LeftButton, {}, QPoint(edge - 30, y));
  QApplication::processEvents();
  EXPECT_EQ(grid->columnWidth(1), second - 30);
  EXPECT_EQ(grid->columnWidth(0), 100);
}

// ------------------------------------------- parts window: library effects in any letter case

TEST_F(SectionFieldsTest, LibraryInAnotherLetterCaseShowsTheLibraryBox) {
  struct Case {
    const char* stored;
    const char* shown;  // ComboBoxEFCT's text
    bool library;
  };
  const std::vector<Case> cases = {
      {"library", "LIBRARY", true},
      {"Library", "LIBRARY", true},
      {" library", "", true},  // not an item as stored: compared as the box compares
      {"Libraries", "", false},
      {"smoke", "Smoke", false},
  };
  for (const Case& c : cases) {
    voxa::DataEFFECTS[0][1].Effect = c.stored;
    FormSYSTEM->ShowPart(0);
    select(FormSYSTEM->TabControlEFFECT, 1, [] { FormSYSTEM->TabControlEFFECTChange(); });
    EXPECT_EQ(FormSYSTEM->ComboBoxEFCT->currentText(), c.shown) << c.stored;
    EXPECT_EQ(FormSYSTEM->ComboBoxEFCTLIB->isHidden(), !c.library) << c.stored;
    EXPECT_EQ(FormSYSTEM->EditPAR1->isHidden(), c.library) << c.stored;
    EXPECT_EQ(FormSYSTEM->Label6->isHidden(), c.library) << c.stored;
    EXPECT_EQ(voxa::DataEFFECTS[0][1].Effect, c.stored) << "showing rewrites nothing";
    EXPECT_EQ(voxa::DataEFFECTS[0][1].LibName, "fx_fire") << c.stored;
  }
  EXPECT_FALSE(voxa::DPChanged);
}

}  // namespace
}  // namespace voxa_test
