// The section commands from the windows: every action of ActionList1 runs its
// document operation, marks the document changed only when a table changed,
// and leaves the windows showing the tables; Mirror goes through the edits.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <set>

#include "tests/voxa/windows/frame_fixture.h"
#include "voxa/document/document.h"
#include "voxa/windows/FormBOX.h"
#include "voxa/windows/FormBOXNO.h"
#include "voxa/windows/FormGUN.h"
#include "voxa/windows/FormHP.h"
#include "voxa/windows/FormPAYLOAD.h"
#include "voxa/windows/FormSTRLIST.h"
#include "voxa/windows/FormSYSTEM.h"
#include "voxa/windows/section_window.h"

namespace voxa_test {
namespace {

using voxa::FormBOX;
using voxa::FormBOXNO;
using voxa::FormGUN;
using voxa::FormHP;
using voxa::FormPAYLOAD;
using voxa::FormSYSTEM;

// Each test starts with kSampleProfile loaded from Sample.dp: two boxes, one map for box 0, one
// hard point, one part and no payload points.
class SectionCommandsTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    writeSettings("[PARTS]\r\n5=Engine\r\n[FLIGHT SIM]\r\nVER=2\r\n[END]\r\n");
    const std::string path = (folder / "Sample.dp").string();
    testing_support::writeFile(path, kSampleProfile);
    start({path});
  }
  // ASSERT_NE inside a void helper returns only from trigger, so the test goes on after a missing
  // action, with the failure recorded.
  void trigger(const char* action) {
    QAction* act = main().action(action);
    ASSERT_NE(act, nullptr) << action;
    act->trigger();
  }
  static std::vector<std::string> tabs(const platform::TabControl* control) {
    std::vector<std::string> out;
    for (int i = 0; i < control->count(); ++i) out.push_back(control->tabText(i).toStdString());
    return out;
  }
  // Gives the captions "0" to "n-1" that a tab list shows for n entries; upTo(0) is empty.
  static std::vector<std::string> upTo(size_t n) {
    std::vector<std::string> out;
    for (size_t i = 0; i < n; ++i) out.push_back(std::to_string(i));
    return out;
  }
};

// Each step: an action, whether the document is then marked changed (the
// flag cleared before every step), and the number of boxes, maps of box 0,
// hard points and payload points afterwards.
TEST_F(SectionCommandsTest, ActionsRunTheirCommandsAndMarkOnlyChanges) {
  // changed is the expected DPChanged after the action; the four counts are DataBOXES,
  // DataBOXMAPS[0], DataHARDPOINTS and DataPLNAMES sizes.
  struct Step {
    const char* action;
    bool changed;
    size_t boxes, maps0, hardPoints, points;
  };
  // The steps run in order, each on the state the previous ones left. For example, Copy leaves two
  // boxes, Paste makes three, and Cut brings them back to two.
  const std::vector<Step> steps = {
      {"ActionCopyBOX", false, 2, 1, 1, 0},
      {"ActionPasteBOX", true, 3, 1, 1, 0},
      {"ActionMoveBOX_F", false, 3, 1, 1, 0},  // box 0 is current: refused
      {"ActionMoveBOX_B", true, 3, 1, 1, 0},
      {"ActionMirrorBOX", false, 3, 1, 1, 0},  // from -1 to 1: stays
      {"ActionCutBOX", true, 2, 1, 1, 0},
      {"ActionNewBOXMAP", true, 2, 2, 1, 0},  // the current box is box 0 again
      {"ActionNewHP", true, 2, 2, 2, 0},
      {"ActionCopyHP", false, 2, 2, 2, 0},
      {"ActionPasteHP", true, 2, 2, 3, 0},
      {"ActionMoveHP_B", true, 2, 2, 3, 0},
      {"ActionMirrorHP", true, 2, 2, 3, 0},
      {"ActionDelHP", true, 2, 2, 2, 0},
      {"ActionMoveHP_F", false, 2, 2, 2, 0},  // hard point 0 is current
      {"ActionCutHP", true, 2, 2, 1, 0},
      {"ActionNewPLNAME", true, 2, 2, 1, 1},
      {"ActionNewPAYLOAD", true, 2, 2, 1, 1},
      {"ActionCopyPAYLOAD", false, 2, 2, 1, 1},
      {"ActionPastePAYLOAD", true, 2, 2, 1, 1},
      {"ActionCutPAYLOAD", true, 2, 2, 1, 1},
      {"ActionDelPAYLOAD", true, 2, 2, 1, 1},
      {"ActionCopyPLPOINT", false, 2, 2, 1, 1},
      {"ActionCutPLPOINT", true, 2, 2, 1, 0},
      {"ActionPastePLPOINT", true, 2, 2, 1, 1},
      {"ActionMovePLNAME_B", false, 2, 2, 1, 1},
      {"ActionMovePLNAME_F", false, 2, 2, 1, 1},
      {"ActionDelPLPOINT", true, 2, 2, 1, 0},
      {"ActionNewSYSTEM", true, 2, 2, 1, 0},
      {"ActionNewEFFECT", true, 2, 2, 1, 0},
      {"ActionCopyEFFECT", false, 2, 2, 1, 0},
      {"ActionPasteEFFECT", true, 2, 2, 1, 0},
      {"ActionCutEFFECT", true, 2, 2, 1, 0},
      {"ActionMoveSYSTEM_B", false, 2, 2, 1, 0},  // the new part is the last
      {"ActionMoveSYSTEM_F", true, 2, 2, 1, 0},
      {"ActionCopySYSTEM", false, 2, 2, 1, 0},
      {"ActionPasteSYSTEM", true, 2, 2, 1, 0},
      {"ActionDelEFFECT", true, 2, 2, 1, 0},
      {"ActionCutSYSTEM", true, 2, 2, 1, 0},
      {"ActionDelSYSTEM", true, 2, 2, 1, 0},
      {"ActionNewGUNSTATION", true, 2, 2, 1, 0},
      {"ActionNewGUN", true, 2, 2, 1, 0},
      {"ActionCopyGUN", false, 2, 2, 1, 0},
      {"ActionPasteGUN", true, 2, 2, 1, 0},
      {"ActionCutGUN", true, 2, 2, 1, 0},
      {"ActionDelGUN", true, 2, 2, 1, 0},
      {"ActionDelGUN", false, 2, 2, 1, 0},  // no gun left
      {"ActionCopyGUNSTATION", false, 2, 2, 1, 0},
      {"ActionPasteGUNSTATION", true, 2, 2, 1, 0},
      {"ActionMoveGUNSTATION_B", true, 2, 2, 1, 0},
      {"ActionMoveGUNSTATION_F", true, 2, 2, 1, 0},
      {"ActionCutGUNSTATION", true, 2, 2, 1, 0},
      {"ActionDelGUNSTATION", true, 2, 2, 1, 0},
      {"ActionCopyBOXMAP", false, 2, 2, 1, 0},
      {"ActionPasteBOXMAP", true, 2, 3, 1, 0},
      {"ActionMoveBOXMAP_B", true, 2, 3, 1, 0},
      {"ActionMoveBOXMAP_F", true, 2, 3, 1, 0},
      {"ActionCutBOXMAP", true, 2, 2, 1, 0},
      {"ActionDelBOXMAP", true, 2, 1, 1, 0},
      {"ActionNewBOX", true, 3, 1, 1, 0},
      {"ActionDelBOX", true, 2, 1, 1, 0},
      {"ActionDelPAYLOAD", false, 2, 1, 1, 0},  // no payload point
  };
  // Every command action of ActionList1 is among the steps.
  std::set<QString> run;
  // The set drops the repeated ActionDelGUN and ActionDelPAYLOAD, so the 61 steps name 59 distinct
  // actions.
  for (const Step& step : steps) run.insert(step.action);
  int commands = 0;
  for (QAction* act : main().ActionList1()) {
    const QString name = act->objectName();
    for (const char* family : {"ActionNew", "ActionDel", "ActionCopy", "ActionCut", "ActionPaste",
                               "ActionMove", "ActionMirror"})
      if (name.startsWith(family) && name != "ActionNEW") {
        // Each name is tested against the seven prefixes in turn, so it is counted once for each
        // prefix it starts with.
        ++commands;
        EXPECT_TRUE(run.count(name)) << name.toStdString();
      }
  }
  // Together with the membership check, 59 command actions all found in a set of 59 names means
  // the steps and the commands are the same actions.
  EXPECT_EQ(commands, 59);

  // The load leaves the last box it gave a map current.
  FormBOX->TabControlBOX->setTabIndex(0);
  // Selects box 0 and runs its change handler, so box 0 is current as the first steps expect; the
  // refused ActionMoveBOX_F relies on this.
  FormBOX->TabControlBOXChange();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.action);
    // Cleared before each step, so the flag reflects only that step's action.
    voxa::DPChanged = false;
    trigger(step.action);
    EXPECT_EQ(voxa::DPChanged, step.changed);
    EXPECT_EQ(voxa::DataBOXES.size(), step.boxes);
    // A failure here stops the test before DataBOXMAPS[0] is indexed.
    ASSERT_FALSE(voxa::DataBOXMAPS.empty());
    EXPECT_EQ(voxa::DataBOXMAPS[0].size(), step.maps0);
    EXPECT_EQ(voxa::DataHARDPOINTS.size(), step.hardPoints);
    EXPECT_EQ(voxa::DataPLNAMES.size(), step.points);
    // The windows list what the tables hold.
    EXPECT_EQ(tabs(FormBOX->TabControlBOX), upTo(voxa::DataBOXES.size()));
    EXPECT_EQ(tabs(FormBOXNO->TabControlBOXNO), upTo(voxa::DataBOXES.size()));
    EXPECT_EQ(tabs(FormHP->TabControlHP), upTo(voxa::DataHARDPOINTS.size()));
    EXPECT_EQ(tabs(FormSYSTEM->TabControlSTRING), upTo(voxa::DataSYSTEMS.size()));
    EXPECT_EQ(tabs(FormGUN->TabControlGUNSTATION), upTo(voxa::DataGUNSTATIONS.size()));
    EXPECT_EQ(tabs(FormPAYLOAD->TabControlPLPOINT), upTo(voxa::DataPLNAMES.size()));
  }
}

TEST_F(SectionCommandsTest, MirrorGoesThroughTheEdits) {
  // Box 1 runs from LR 0 to 1; the hard point stands at LR 1.5.
  FormBOX->TabControlBOX->setTabIndex(1);
  // Selecting the tab alone doesn't run the handler, so it is called directly to make box 1
  // current.
  FormBOX->TabControlBOXChange();
  voxa::DataHARDPOINTS[0].LR = 0.1 + 0.2;  // shown as 0.3
  voxa::DPChanged = false;
  trigger("ActionMirrorBOX");
  // The corners are negated and swapped: box 1's LR1 0 and LR2 1 become -1 and 0, so LR1 stays the
  // smaller one.
  EXPECT_EQ(voxa::DataBOXES[1].LR1, -1.0);
  EXPECT_EQ(voxa::DataBOXES[1].LR2, 0.0);
  EXPECT_EQ(FormBOX->EditLR1->codeText(), "-1");
  EXPECT_EQ(FormBOX->EditLR2->codeText(), "0");
  // The flag was cleared just before, so only the mirror can have set it.
  EXPECT_TRUE(voxa::DPChanged);
  trigger("ActionMirrorHP");
  // An exact -0.3, not -(0.1 + 0.2), shows that the mirrored value is read back from the edit's
  // shown text rather than negated from the stored double.
  EXPECT_EQ(voxa::DataHARDPOINTS[0].LR, -0.3);
  EXPECT_EQ(FormHP->EditLR->codeText(), "-0.3");
}

TEST_F(SectionCommandsTest, ButtonsAndPopupsReachTheCommands) {
  // Adding makes the new box, number 2, current in both the box window and the box-number window,
  // and the box window shows its name.
  FormBOX->ButtonAddBOX->click();
  ASSERT_EQ(voxa::DataBOXES.size(), 3u);
  EXPECT_EQ(voxa::DataBOXES[2].Name, "*** New Box *** (2)");
  EXPECT_EQ(FormBOX->TabControlBOX->tabIndex(), 2);
  EXPECT_EQ(FormBOX->EditNAME->codeText(), "*** New Box *** (2)");
  EXPECT_EQ(FormBOXNO->TabControlBOXNO->tabIndex(), 2);

  QAction* paste = voxa::PopupItemNamed(FormBOX->PopupMenuBOX, "PMenu_PasteBOX");
  // The menu is never opened, so aboutToShow is emitted by hand; the paste item's enabled state is
  // updated on that signal.
  emit FormBOX->PopupMenuBOX->aboutToShow();
  // Nothing has been copied yet, so paste starts out disabled.
  EXPECT_FALSE(paste->isEnabled());
  voxa::PopupItemNamed(FormBOX->PopupMenuBOX, "PMenu_CopyBOX")->trigger();
  emit FormBOX->PopupMenuBOX->aboutToShow();
  EXPECT_TRUE(paste->isEnabled());
  paste->trigger();
  EXPECT_EQ(voxa::DataBOXES.size(), 4u);
  EXPECT_EQ(FormBOX->TabControlBOX->tabIndex(), 2) << "Paste keeps the selection";

  // With four boxes and box 2 current, deleting leaves three and makes box 1 current, and the box
  // window shows that box's name.
  FormBOX->ButtonDelBOX->click();
  EXPECT_EQ(voxa::DataBOXES.size(), 3u);
  EXPECT_EQ(FormBOX->TabControlBOX->tabIndex(), 1);
  EXPECT_EQ(FormBOX->EditNAME->codeText(), voxa::DataBOXES[1].Name);
}

}  // namespace
}  // namespace voxa_test
