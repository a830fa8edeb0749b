// The section windows' tab handlers, and the comments and misc windows.
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>

#include "platform/controls/tab_strip.h"
#include "tests/voxa/windows/frame_fixture.h"
#include "voxa/document/document.h"
#include "voxa/document/dp_file.h"
#include "voxa/windows/FormBOX.h"
#include "voxa/windows/FormBOXNO.h"
#include "voxa/windows/FormGUN.h"
#include "voxa/windows/FormHP.h"
#include "voxa/windows/FormMISC.h"
#include "voxa/windows/FormPAYLOAD.h"
#include "voxa/windows/FormREM.h"
#include "voxa/windows/FormSTRLIST.h"
#include "voxa/windows/FormSYSTEM.h"

namespace voxa_test {
namespace {

using voxa::FormBOX;

// Tabs that name no entry (more tabs than the table has entries, as a stale
// tab list could) show the empty-table label and touch no table.
TEST_F(FrameTest, HandlersIgnoreTabsNamingNoEntry) {
  // start() is called with no profile, and the checks at the end expect the box tables to stay
  // empty, so tab 2 of three can name no entry in any of these sections.
  start();
  // Each case pairs a section's tab control with its change handler and with the label that must
  // show when the selected tab has no entry behind it.
  struct Case {
    const char* name;
    platform::TabControl* tabs;
    // A std::function wraps each lambda so that handlers that are members of different window
    // classes can be called through one type.
    std::function<void()> change;
    QLabel* none;
  };
  const std::vector<Case> cases = {
      {"BOX", FormBOX->TabControlBOX, [] { FormBOX->TabControlBOXChange(); }, FormBOX->LabelNoBox},
      {"BOXNO", voxa::FormBOXNO->TabControlBOXNO, [] { voxa::FormBOXNO->TabControlBOXNOChange(); },
       voxa::FormBOXNO->Label1},
      {"STRING", voxa::FormSYSTEM->TabControlSTRING,
       [] { voxa::FormSYSTEM->TabControlSTRINGChange(); }, voxa::FormSYSTEM->LabelNoPart},
      {"GUNSTATION", voxa::FormGUN->TabControlGUNSTATION,
       [] { voxa::FormGUN->TabControlGUNSTATIONChange(); }, voxa::FormGUN->LabelNoGunstation},
      {"HP", voxa::FormHP->TabControlHP, [] { voxa::FormHP->TabControlHPChange(); },
       voxa::FormHP->LabelNOHP},
      {"PLPOINT", voxa::FormPAYLOAD->TabControlPLPOINT,
       [] { voxa::FormPAYLOAD->TabControlPLPOINTChange(); }, voxa::FormPAYLOAD->LabelNOPL},
  };
  // Three tabs are set with the last one selected, and then the handler is called directly rather
  // than through a click, so the handler alone decides what the stale index shows.
  for (const auto& c : cases) {
    c.tabs->setTabs({"0", "1", "2"});
    c.tabs->setTabIndex(2);
    c.change();
    EXPECT_FALSE(c.none->isHidden()) << c.name;
    // Clearing the tabs brings the control's tab count back into line with the empty table it
    // stands for.
    c.tabs->clearTabs();
  }
  // If any handler had made an entry to match the selected tab, these tables would no longer be
  // empty.
  EXPECT_TRUE(voxa::DataBOXES.empty());
  EXPECT_TRUE(voxa::DataBOXMAPS.empty());
}

TEST_F(FrameTest, SubListsFollowTheCurrentEntry) {
  // The profile is written into the fixture's folder and opened at start-up; the checks below
  // expect at least two boxes, one part named Engine and a box named Tail in row 1 of the string
  // list.
  const std::string path = (folder / "Test.dp").string();
  testing_support::writeFile(path, kSampleProfile);
  start({path});
  // The reader gave box 1, which had no map, its default map and left it shown.
  EXPECT_EQ(FormBOX->TabControlBOX->tabIndex(), 1);
  // A single map tab named "0" is the default map that the reader supplied.
  EXPECT_EQ(FormBOX->TabControlBOXMAP->tabs(), (QStringList{"0"}));
  EXPECT_TRUE(FormBOX->LabelNOBOXMAP->isHidden());
  // The user picks box 0.
  platform::TabStrip* bar = FormBOX->TabControlBOX->tabBar();
  // The window is shown and events are processed so that the tab bar has real tab geometry for the
  // click to aim at.
  FormBOX->showNormal();
  QApplication::processEvents();
  const QPoint at = bar->tabRect(0).center();
  // A real press and release are sent to the tab bar, so the selection travels the same route a
  // user's click takes to the change handler.
  QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &release);
  EXPECT_EQ(FormBOX->TabControlBOX->tabIndex(), 0);
  EXPECT_EQ(voxa::FormBOXNO->TabControlBOXNO->tabIndex(), 0) << "the box numbers follow";
  // Box 0 also shows a single map tab.
  EXPECT_EQ(FormBOX->TabControlBOXMAP->tabs(), (QStringList{"0"}));
  // The box-number window leads the box window back.
  voxa::FormBOXNO->TabControlBOXNO->setTabIndex(1);
  voxa::FormBOXNO->TabControlBOXNOChange();
  EXPECT_EQ(FormBOX->TabControlBOX->tabIndex(), 1);
  // Parts: the effect list of part 0; showing the part put the string list
  // on the parts, with the part's row.
  EXPECT_EQ(voxa::FormSYSTEM->TabControlEFFECT->tabs(), (QStringList{"0"}));
  // After the load, the payload window's ComboBoxHP holds one item.
  EXPECT_EQ(voxa::FormPAYLOAD->ComboBoxHP->count(), 1);
  EXPECT_EQ(voxa::FormSTRLIST->TabControlSTRLIST->tabIndex(), voxa::TFormSTRLIST::TabSYSTEM);
  // ASSERT stops the test before item() is called on a row that is not there, where it would
  // return null.
  ASSERT_EQ(voxa::FormSTRLIST->StringGrid1->rowCount(), 1);
  EXPECT_EQ(voxa::FormSTRLIST->StringGrid1->item(0, 1)->text(), "Engine");
  // ShowList switches the grid to the boxes; column 1 holds the name, and the current row follows
  // the current box, which is 1.
  voxa::FormSTRLIST->ShowList(voxa::TFormSTRLIST::TabBOX);
  ASSERT_EQ(voxa::FormSTRLIST->StringGrid1->rowCount(), 2);
  EXPECT_EQ(voxa::FormSTRLIST->StringGrid1->item(1, 1)->text(), "Tail");
  EXPECT_EQ(voxa::FormSTRLIST->StringGrid1->currentRow(), 1);
}

TEST_F(FrameTest, StringListRowSelectsItsEntry) {
  const std::string path = (folder / "Test.dp").string();
  testing_support::writeFile(path, kSampleProfile);
  start({path});
  auto* list = voxa::FormSTRLIST;
  // Refilling the list must not change which box is current.
  list->ShowList(voxa::TFormSTRLIST::TabBOX);
  EXPECT_EQ(FormBOX->TabControlBOX->tabIndex(), 1) << "a refresh selects nothing";
  // setCurrentCell stands in for the user's pick; choosing row 0 must make box 0 current.
  list->StringGrid1->setCurrentCell(0, 1);  // the user picks row 0
  EXPECT_EQ(FormBOX->TabControlBOX->tabIndex(), 0);
  // Box 0's map names the part Engine: the list ends on the parts.
  EXPECT_EQ(list->TabControlSTRLIST->tabIndex(), voxa::TFormSTRLIST::TabSYSTEM);
}

TEST_F(FrameTest, AddCommandsRunByTheUserMarkTheDocumentChanged) {
  start();
  // With no box there is nothing to attach a map to, so DPChanged has to stay false.
  voxa::FormMAIN->action("ActionNewBOXMAP")->trigger();
  EXPECT_FALSE(voxa::DPChanged) << "no box, so nothing was added";
  // Adding the first box gives both the box window and the box-number window a tab "0".
  voxa::FormMAIN->action("ActionNewBOX")->trigger();
  EXPECT_EQ(FormBOX->TabControlBOX->tabs(), (QStringList{"0"}));
  EXPECT_EQ(voxa::FormBOXNO->TabControlBOXNO->tabs(), (QStringList{"0"}));
  EXPECT_TRUE(voxa::DPChanged);
  // The flag is cleared before each command, so each later check counts only that command.
  voxa::DPChanged = false;
  voxa::FormMAIN->action("ActionNewBOXMAP")->trigger();
  EXPECT_EQ(FormBOX->TabControlBOXMAP->tabs(), (QStringList{"0"}));
  EXPECT_TRUE(FormBOX->LabelNOBOXMAP->isHidden());
  EXPECT_TRUE(voxa::DPChanged);
  voxa::DPChanged = false;
  // A new payload point becomes point 0 and is selected; LabelNOMP stays shown because the point
  // has no payloads yet.
  voxa::FormMAIN->action("ActionNewPLNAME")->trigger();
  EXPECT_EQ(voxa::FormPAYLOAD->TabControlPLPOINT->tabIndex(), 0);
  EXPECT_TRUE(voxa::FormPAYLOAD->LabelNOPL->isHidden());
  EXPECT_FALSE(voxa::FormPAYLOAD->LabelNOMP->isHidden()) << "a point without payloads";
  EXPECT_TRUE(voxa::DPChanged);
}

TEST_F(FrameTest, TypedCommentsAndMiscLinesReachTheDocument) {
  start();
  voxa::DPChanged = false;
  // Setting the memo text is enough to reach RemLines; the trailing newline does not add an empty
  // third line.
  voxa::FormREM->Memo1->setPlainText("; my aircraft\n; second line\n");
  EXPECT_EQ(voxa::RemLines, (std::vector<std::string>{"; my aircraft", "; second line"}));
  EXPECT_TRUE(voxa::DPChanged);
  voxa::DPChanged = false;
  // The line is 315 characters long: the 15-character "payload_note = " followed by 300 letters,
  // which is long enough for the memo to wrap it on screen.
  const std::string longLine = "payload_note = " + std::string(300, 'w');
  voxa::FormMISC->Memo1->setPlainText(QString::fromStdString(longLine + "\nfuel = 5"));
  EXPECT_EQ(voxa::MiscLines, (std::vector<std::string>{longLine, "fuel = 5"}))
      << "wrapping on the screen never splits a line";
  EXPECT_TRUE(voxa::DPChanged);
  // FormatDPText is given the kind "2"; its output ends each line with CRLF, and the MISC_DATA
  // lines appear under their own heading.
  const std::string text = voxa::FormatDPText("2");
  EXPECT_NE(text.find("[MISC_DATA]\r\n" + longLine + "\r\nfuel = 5\r\n"), std::string::npos);
  // rfind with position 0 succeeds only when the text begins with the two comment lines.
  EXPECT_EQ(text.rfind("; my aircraft\r\n; second line\r\n", 0), 0u);
}

TEST_F(FrameTest, ShowingALoadedProfileDoesNotMarkItChanged) {
  const std::string path = (folder / "Test.dp").string();
  // Our profile with a gun station, a payload point and bytes that the code
  // page cannot show.
  testing_support::writeFile(
      path, std::string("; caf\xe9 \x81\r\n") + kSampleProfile +
                "[GUNSTATIONS]\r\ngunstation.0=1,5,2,0.06,850,2.5,0.01,600,3,20,1d1*8,-1,0.3,1.75,"
                "1.5,0,-90,30,30,45,10,1.2\r\n\r\n[guns.0]\r\ngun.0=500,0.1,0,0.2,0,1.5,1,400\r\n"
                "gun.1=250,-0.1,0,0.2,0,-1.5,0,-1\r\n\r\n[PAYLOADS]\r\npayload.0=Bombs\r\n\r\n"
                "[PAYLOAD.0]\r\nmount.0=wep_bomb, 1, 2\r\n\r\n[END]\r\n");
  start({path});
  // ASSERT stops the test if the load itself left the document marked changed.
  ASSERT_FALSE(voxa::DPChanged);
  ASSERT_EQ(voxa::DataGUNS.size(), 1u);
  ASSERT_EQ(voxa::DataPAYLOADS.size(), 1u);

  // The load has cleared the flag; now the user looks at every entry of every
  // section window and of the string list, and the windows show it again.
  const std::vector<platform::TabControl*> tabs = {
      FormBOX->TabControlBOX,           FormBOX->TabControlBOXMAP,
      voxa::FormBOXNO->TabControlBOXNO, voxa::FormSYSTEM->TabControlSTRING,
      voxa::FormSYSTEM->TabControlEFFECT, voxa::FormGUN->TabControlGUNSTATION,
      voxa::FormGUN->TabControlGUN,     voxa::FormHP->TabControlHP,
      voxa::FormPAYLOAD->TabControlPLPOINT, voxa::FormPAYLOAD->TabControlPAYLOAD};
  // setCurrentIndex emits no change when the index is already current, so each control is walked
  // from its last tab down and the sweep is made twice; that way every tab, including whichever
  // one was current, is reached by a real change.
  for (int round = 0; round < 2; ++round) {
    for (platform::TabControl* control : tabs) {
      for (int i = control->count() - 1; i >= 0; --i) control->tabBar()->setCurrentIndex(i);
    }
  }
  auto* list = voxa::FormSTRLIST;
  // Each tab of the string list and each row on it is selected, and selecting a row also moves the
  // section windows.
  for (int tab = 0; tab < list->TabControlSTRLIST->count(); ++tab) {
    list->TabControlSTRLIST->tabBar()->setCurrentIndex(tab);
    for (int row = 0; row < list->StringGrid1->rowCount(); ++row) list->StringGrid1->setCurrentCell(row, 1);
  }
  // These calls refill the memos and the list from the document; a memo edit marks the document
  // changed, as the earlier test shows, so a refill must not.
  main().showComments();
  main().showMisc();
  main().refreshStringList(voxa::StringListTab::BOX);
  EXPECT_FALSE(voxa::DPChanged);

  ASSERT_FALSE(voxa::RemLines.empty());
  // The first comment line must come back byte for byte.
  EXPECT_EQ(voxa::RemLines[0], "; caf\xe9 \x81") << "bytes the code page cannot show survive";
  // The memo must hold exactly the document's lines, the raw line included.
  EXPECT_EQ(voxa::FormREM->Memo1->lines(), voxa::RemLines);
}

}  // namespace
}  // namespace voxa_test
