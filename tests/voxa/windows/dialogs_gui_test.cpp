// The Armaments, armament title, Change Scale and about dialogs, opened from
// their menus in a started Voxa and answered by a script.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "platform/controls/edit.h"
#include "platform/controls/modal_dialog.h"
#include "platform/controls/tab_control.h"
#include "platform/locale.h"
#include "tests/voxa/windows/frame_fixture.h"
#include "voxa/document/arms_file.h"
#include "voxa/document/document.h"
#include "voxa/document/dp_file.h"
#include "voxa/document/number_text.h"
#include "voxa/document/settings_file.h"
#include "voxa/windows/FormARM.h"
#include "voxa/windows/FormBOX.h"
#include "voxa/windows/FormBP.h"
#include "voxa/windows/FormGUN.h"
#include "voxa/windows/FormNewARM.h"
#include "voxa/windows/FormSCALE.h"
#include "voxa/windows/FormVER.h"
#include "voxa/windows/section_window.h"

namespace {

using testing_support::readFile;
using testing_support::writeFile;
using voxa::DataARMS;
using voxa::DataGUNSTATIONS;
using voxa::TFormARM;
using voxa::TFormNewARM;
using voxa::TFormSCALE;
using voxa::TFormVER;

// Two gun stations: the first (part 3, pivot 1,0,2) with three guns, the
// second (part 7, pivot -1,0,2) with none; a box and a hard point.
const char* const kGunProfile =
    "[BOXES]\r\n"
    "box.0=%box_name.0%,0.1,0,-1.25,0.3,0.5,1.25\r\n"
    "\r\n"
    "[SYSTEMS]\r\n"
    "system.0=%system_name.0%,100,3\r\n"
    "system.1=%system_name.1%,100,7\r\n"
    "\r\n"
    "[BOXMAPS.0]\r\n"
    "\r\n"
    "[GUNSTATIONS]\r\n"
    "gunstation.0=2,3,5,0.06,870,3,0.5,700,4,25,2d4,1,0,2,10,20,30,40,50,60,70,1.5\r\n"
    "gunstation.1=1,7,1,0.1,800,2,0,600,1,0,1d1*8,-1,0,2,0,0,0,5,5,5,5,1\r\n"
    "\r\n"
    "[guns.0]\r\n"
    "gun.0=500,0.1,0.2,0.3,1,2,1,500\r\n"
    "gun.1=500,-0.1,0.2,0.3,1,2,1,500\r\n"
    "gun.2=500,0.5,-0.25,1,1,2,1,500\r\n"
    "\r\n"
    "[guns.1]\r\n"
    "\r\n"
    "[HARDPOINTS]\r\n"
    "mount.0=1,1,1\r\n"
    "\r\n"
    "[STRINGS]\r\n"
    "\"box_name.0\"=Nose\r\n"
    "\"system_name.0\"=Gun left\r\n"
    "\"system_name.1\"=Gun right\r\n";

// The template holds one entry per line after [ARMS]: a title, the station's fields and a remark
// last, ending at [END]. The first entry's fields repeat gun station 0 of the profile, and ^! in a
// title reads back as a comma, as "Twin, nose" in the list shows.
const char* const kTemplate =
    "; This is weapons' template data file for Voxa.\r\n"
    "\r\n"
    "[ARMS]\r\n"
    "Twin^! nose,2,3,5,0.06,870,3,0.5,700,4,25,2d4,1,0,2,10,20,30,40,50,60,70,1.5,first\r\n"
    "Cannon,1,3,2,0.2,600,1,1,500,2,10,3d6,0,0,0,0,0,0,0,0,0,0,4,second\r\n"
    "\r\n"
    "[END]\r\n";

// Sends only a right-button press at the row's centre, to the viewport where the list takes its
// mouse events.
void rightClick(QListWidget* list, int row) {
  const QPoint at = list->visualItemRect(list->item(row)).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at),
                    Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(list->viewport(), &press);
}

// Feeds the press, release, double-click, release sequence that a real double click produces; the
// releases carry no held buttons.
void doubleClick(QListWidget* list, int row) {
  const QPoint at = list->visualItemRect(list->item(row)).center();
  const QPoint global = list->viewport()->mapToGlobal(at);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, global, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &event);
  }
}

// Returns the row texts in list order.
QStringList lines(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// Returns the titles as held in DataARMS, after whatever changes the dialogs made to what was
// typed.
std::vector<std::string> titles() {
  std::vector<std::string> out;
  for (const auto& arm : DataARMS) out.push_back(arm.Title);
  return out;
}

// Each test gets the template as ARMS.DAT and the gun profile as gun.dp in the fixture folder. The
// decimal separator is pinned to '.' so that typed and shown numbers match the strings used here.
class Dialogs : public voxa_test::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    platform::setDecimalSeparatorOverride('.');
    writeFile(folder / "ARMS.DAT", kTemplate);
    writeFile(folder / "gun.dp", kGunProfile);
  }
  void TearDown() override {
    FrameTest::TearDown();
    platform::setDecimalSeparatorOverride(std::nullopt);
  }
  void startOnProfile() {
    start({(folder / "gun.dp").string()});
    messages.clear();  // "MDL read error": the profile has no model
  }
  // Runs the tab's change handler after setting the index, so the gun window takes that station as
  // current; Add and Apply then act on it.
  void selectStation(int index) {
    voxa::FormGUN->TabControlGUNSTATION->setTabIndex(index);
    voxa::FormGUN->TabControlGUNSTATIONChange();
  }
  // Closes the program as the user does (no profile changes pending).
  void closeProgram() {
    voxa::DPChanged = false;
    // Closing the main window is when a changed template gets written, with the file before it
    // kept as ARMS.OLD, which the tests then read.
    main().close();
  }
  // Reads ARMS.DAT afresh into an emptied DataARMS, as the next start would.
  void restartTemplate() {
    DataARMS.clear();
    voxa::ReadArms();
  }

  // Scripts queued with then<T> answer the named modal dialogs in the order they open. shown()
  // lists the names that opened, and pending() counts the scripts left unused.
  platform::ScriptedDialogs dialogs;
};

TEST_F(Dialogs, AddedTitlesSurviveARestartAndTheOldFileIsKept) {
  // Each of the three Add clicks opens the title dialog, which the next queued title script
  // answers while that click is still running.
  startOnProfile();
  selectStation(1);
  dialogs.then<TFormARM>("FormARM", [](TFormARM& arm) {
    EXPECT_EQ(arm.windowTitle(), "Armaments");
    EXPECT_EQ(arm.ItemIndex(), -1);
    EXPECT_EQ(arm.LabelREM->text(), "");
    arm.ButtonAdd->click();
    arm.ButtonAdd->click();
    arm.ButtonAdd->click();
    EXPECT_EQ(lines(arm.ListBox1),
              QStringList({"Twin, nose", "Cannon", "20mm, twin", " [MG] 20mm", "two lines"}));
    EXPECT_EQ(arm.ItemIndex(), -1) << "Add leaves the selection";
  });
  // A title starting with '[' gets a leading blank and a line break becomes a blank, while the
  // comma stays.
  for (const char* typed : {"20mm, twin", "[MG] 20mm", "two\nlines"}) {
    dialogs.then<TFormNewARM>("FormNewARM", [typed](TFormNewARM& title) {
      EXPECT_EQ(title.windowTitle(), "New Armament");
      EXPECT_EQ(title.EditNAME->text(), "* New Weapon *");
      EXPECT_EQ(title.EditREM->text(), "");
      title.EditNAME->setText(typed);
      title.EditREM->setText("left, right");
      title.ButtonOK->click();
    });
  }
  item("EditArm")->trigger();
  EXPECT_EQ(dialogs.shown(), (std::vector<std::string>{"FormARM", "FormNewARM", "FormNewARM",
                                                       "FormNewARM"}));
  EXPECT_TRUE(voxa::ArmsChanged);
  EXPECT_FALSE(voxa::DPChanged) << "the template is not the profile";
  // The added entry copies current station 1, including its part 7 and pivot LR -1.
  EXPECT_EQ(DataARMS.back().PartNo, 7) << "every field of the station, part included";
  EXPECT_EQ(DataARMS.back().LR, -1);

  closeProgram();
  // The template as read at start survives as ARMS.OLD once the new one is written.
  EXPECT_EQ(readFile(folder / "ARMS.OLD"), kTemplate);
  // The added titles, including the blank-led one and the joined line, read back in the order
  // shown.
  restartTemplate();
  EXPECT_EQ(titles(), (std::vector<std::string>{"Twin, nose", "Cannon", "20mm, twin",
                                                " [MG] 20mm", "two lines"}));
  EXPECT_EQ(DataARMS[2].Remark, "left, right");
}

TEST_F(Dialogs, UpOnTheSecondEntryWritesItFirst) {
  // Up on row 1 swaps it with row 0 and keeps it selected with its remark. Up on the first row and
  // Down on the last change nothing.
  startOnProfile();
  dialogs.then<TFormARM>("FormARM", [](TFormARM& arm) {
    arm.ListBox1->setCurrentRow(1);  // a click on the line
    EXPECT_EQ(arm.LabelREM->text(), "second");
    arm.ButtonUp->click();
    EXPECT_EQ(lines(arm.ListBox1), QStringList({"Cannon", "Twin, nose"}));
    EXPECT_EQ(arm.ItemIndex(), 0) << "it stays selected";
    EXPECT_EQ(arm.LabelREM->text(), "second");
    arm.ButtonUp->click();  // already first
    arm.ListBox1->setCurrentRow(1);
    arm.ButtonDown->click();  // already last
    EXPECT_EQ(lines(arm.ListBox1), QStringList({"Cannon", "Twin, nose"}));
  });
  item("EditArm")->trigger();
  closeProgram();
  restartTemplate();
  // The order written at exit is the order read back.
  EXPECT_EQ(titles(), (std::vector<std::string>{"Cannon", "Twin, nose"}));
}

TEST_F(Dialogs, DownOnAMiddleEntryChangesPlacesWithTheNextOnly) {
  // Add appends after the file's two entries, and Down on row 1 swaps it with row 2 only, leaving
  // Bomb last.
  startOnProfile();
  dialogs.then<TFormARM>("FormARM", [](TFormARM& arm) {
    arm.ButtonAdd->click();  // "Rocket" and "Bomb" after the two of the file
    arm.ButtonAdd->click();
    arm.ListBox1->setCurrentRow(1);
    arm.ButtonDown->click();
    EXPECT_EQ(lines(arm.ListBox1), QStringList({"Twin, nose", "Rocket", "Cannon", "Bomb"}));
    EXPECT_EQ(arm.ItemIndex(), 2) << "it stays selected";
    EXPECT_EQ(arm.LabelREM->text(), "second");
  });
  for (const char* typed : {"Rocket", "Bomb"}) {
    dialogs.then<TFormNewARM>("FormNewARM", [typed](TFormNewARM& title) {
      title.EditNAME->setText(typed);
      title.ButtonOK->click();
    });
  }
  item("EditArm")->trigger();
  EXPECT_EQ(titles(), (std::vector<std::string>{"Twin, nose", "Rocket", "Cannon", "Bomb"}));
  EXPECT_EQ(DataARMS[2].Remark, "second") << "the whole entry moved";
  EXPECT_TRUE(voxa::ArmsChanged);
}

TEST_F(Dialogs, DelAndModifyByRightClick) {
  // A right click modifies the selected entry, not the row under the pointer: here row 1 is
  // selected while row 0 is clicked.
  startOnProfile();
  dialogs.then<TFormARM>("FormARM", [](TFormARM& arm) {
    arm.ListBox1->setCurrentRow(1);
    rightClick(arm.ListBox1, 0);  // on the first line: the selected one is modified
    EXPECT_EQ(arm.ItemIndex(), 1);
    // The title typed as "; 30mm" gains a leading blank.
    EXPECT_EQ(lines(arm.ListBox1), QStringList({"Twin, nose", " ; 30mm"}));
    EXPECT_EQ(arm.LabelREM->text(), QString::fromUtf8("new remark f\u00fcr"));
    arm.ListBox1->setCurrentRow(0);
    arm.ButtonDel->click();
    EXPECT_EQ(lines(arm.ListBox1), QStringList({" ; 30mm"}));
    // Deleting the selected row leaves no selection and an empty remark label.
    EXPECT_EQ(arm.ItemIndex(), -1);
    EXPECT_EQ(arm.LabelREM->text(), "");
    rightClick(arm.ListBox1, 0);  // nothing selected: no title dialog
  });
  dialogs.then<TFormNewARM>("FormNewARM", [](TFormNewARM& title) {
    EXPECT_EQ(title.windowTitle(), "Modify Armament");
    EXPECT_EQ(title.EditNAME->text(), "Cannon");
    EXPECT_EQ(title.EditREM->text(), "second");
    title.EditNAME->setText("; 30mm");
    title.EditREM->setText(QString::fromUtf8("new remark f\u00fcr"));
    title.ButtonOK->click();
  });
  item("EditArm")->trigger();
  EXPECT_EQ(dialogs.shown(), (std::vector<std::string>{"FormARM", "FormNewARM"}));
  ASSERT_EQ(DataARMS.size(), 1u);
  EXPECT_EQ(DataARMS[0].Title, " ; 30mm") << "a leading \";\" is kept from the reader";
  EXPECT_EQ(DataARMS[0].Remark, "new remark f\xfcr") << "typed text is kept as code-page bytes";
}

// The remark is stored as typed, for Add and Modify alike: it never starts a
// line of the template file, so a leading "[" or ";" needs no blank in front
// of it. The title keeps its guard.
TEST_F(Dialogs, RemarksAreStoredAsTyped) {
  // The file has a single entry whose remark starts with '['.
  writeFile(folder / "ARMS.DAT",
            "[ARMS]\r\n"
            "Pod,1,3,2,0.2,600,1,1,500,2,10,3d6,0,0,0,0,0,0,0,0,0,0,4,[bracket\r\n"
            "[END]\r\n");
  startOnProfile();
  dialogs.then<TFormARM>("FormARM", [](TFormARM& arm) {
    arm.ListBox1->setCurrentRow(0);
    rightClick(arm.ListBox1, 0);
    EXPECT_EQ(arm.LabelREM->text(), "[bracket");
    arm.ButtonAdd->click();
  });
  // The first title script answers the Modify opened by the right click, and the second answers
  // the Add.
  dialogs.then<TFormNewARM>("FormNewARM", [](TFormNewARM& title) {
    EXPECT_EQ(title.EditREM->text(), "[bracket");
    title.ButtonOK->click();  // touching nothing
  });
  dialogs.then<TFormNewARM>("FormNewARM", [](TFormNewARM& title) {
    title.EditNAME->setText("[MG]");
    // The line break becomes a blank, and the remark's leading ';' gets no blank in front of it.
    title.EditREM->setText("; left,\nright");
    title.ButtonOK->click();
  });
  item("EditArm")->trigger();
  ASSERT_EQ(DataARMS.size(), 2u);
  EXPECT_EQ(DataARMS[0].Title, "Pod");
  EXPECT_EQ(DataARMS[0].Remark, "[bracket");
  // The title still gets its leading blank.
  EXPECT_EQ(DataARMS[1].Title, " [MG]");
  EXPECT_EQ(DataARMS[1].Remark, "; left, right");
  closeProgram();
  const std::string written = readFile(folder / "ARMS.DAT");
  // The remark is written as typed after the last field, with its comma written as ^!.
  EXPECT_NE(written.find(",4,[bracket\r\n"), std::string::npos) << written;
  EXPECT_NE(written.find(",; left^! right\r\n"), std::string::npos) << written;
  const auto stored = DataARMS;
  restartTemplate();
  // Reading the file back gives exactly the entries held before the exit.
  EXPECT_EQ(DataARMS, stored);
}

TEST_F(Dialogs, TitleDialogLeftWithoutOkChangesNothing) {
  // Each way of leaving is tried on both title dialogs, Modify by right click and then Add; no way
  // may change the list, the flags or either file.
  writeFile(folder / "ARMS.OLD", "an older template");
  startOnProfile();
  struct Way {
    const char* name;
    std::function<void(TFormNewARM&)> leave;
  } ways[] = {
      {"another application",
       [](TFormNewARM& title) {
         // WindowActivate marks the dialog as having been active; only after that does the
         // application going inactive close it.
         QEvent activate(QEvent::WindowActivate);
         QApplication::sendEvent(&title, &activate);
         // A focus change inside the program keeps it open.
         QEvent deactivate(QEvent::WindowDeactivate);
         QApplication::sendEvent(&title, &deactivate);
         EXPECT_TRUE(title.isVisible());
         // The application as a whole going inactive closes the dialog, unlike a window
         // deactivation within the program.
         title.ApplicationStateChanged(Qt::ApplicationInactive);
         EXPECT_FALSE(title.isVisible());
       }},
      {"Esc",
       [](TFormNewARM& title) {
         // Esc sent to the title edit closes the whole dialog.
         QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(title.EditNAME, &esc);
         EXPECT_FALSE(title.isVisible());
       }},
      {"close box", [](TFormNewARM& title) { title.close(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    dialogs.then<TFormARM>("FormARM", [](TFormARM& arm) {
      arm.ListBox1->setCurrentRow(0);
      rightClick(arm.ListBox1, 0);
      arm.ButtonAdd->click();
      EXPECT_EQ(lines(arm.ListBox1), QStringList({"Twin, nose", "Cannon"}));
    });
    // Two title dialogs open per way: Modify first, then Add.
    for (int k = 0; k < 2; ++k) {
      dialogs.then<TFormNewARM>("FormNewARM", [&way](TFormNewARM& title) {
        // Going inactive before the dialog was ever active is no leaving.
        title.ApplicationStateChanged(Qt::ApplicationInactive);
        EXPECT_TRUE(title.isVisible());
        title.EditNAME->setText("typed");
        way.leave(title);
      });
    }
    item("EditArm")->trigger();
    // Both queued title scripts ran.
    EXPECT_EQ(dialogs.pending(), 0u);
  }
  EXPECT_FALSE(voxa::ArmsChanged);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Twin, nose", "Cannon"}));
  closeProgram();
  // Nothing changed, so the template is not written and ARMS.OLD keeps its older content.
  EXPECT_EQ(readFile(folder / "ARMS.DAT"), kTemplate);
  EXPECT_EQ(readFile(folder / "ARMS.OLD"), "an older template");
}

TEST_F(Dialogs, ApplyKeepsTheStationsPartAndPivot) {
  // Each way applies the template's first entry to station 1.
  startOnProfile();
  struct Way {
    const char* name;
    QAction* open;
    std::function<void(TFormARM&)> apply;
  } ways[] = {
      {"Edit menu, Apply", item("EditArm"), [](TFormARM& arm) { arm.ButtonApply->click(); }},
      {"gun station popup, double click",
       voxa::PopupItemNamed(voxa::FormGUN->PopupMenuGUNSTATION, "Armaments2"),
       [](TFormARM& arm) { doubleClick(arm.ListBox1, 0); }},
      {"gun popup, Apply", voxa::PopupItemNamed(voxa::FormGUN->PopupMenuGUN, "Armaments1"),
       [](TFormARM& arm) { arm.ButtonApply->click(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // Reading the profile afresh resets station 1, so every way starts from the same station.
    voxa::ReadDPFile((folder / "gun.dp").string(), main());
    selectStation(1);
    const voxa::RECGUNSTATION before = DataGUNSTATIONS[1];
    dialogs.then<TFormARM>("FormARM", [&way](TFormARM& arm) {
      arm.ListBox1->setCurrentRow(0);
      way.apply(arm);
      EXPECT_FALSE(arm.isVisible()) << "Apply closes the dialog";
    });
    ASSERT_TRUE(way.open);
    way.open->trigger();
    EXPECT_EQ(dialogs.pending(), 0u);
    const voxa::RECGUNSTATION& after = DataGUNSTATIONS[1];
    // Trigger, spec, dice and weight come from the first template entry, while the part and pivot
    // stay the station's own.
    EXPECT_EQ(after.Trigger, 2);
    EXPECT_EQ(after.Spec, 5);
    EXPECT_EQ(after.Dice, "2d4");
    EXPECT_EQ(after.Weight, 1.5);
    EXPECT_EQ(after.PartNo, 7);
    EXPECT_EQ(voxa::FormGUN->EditDICE->text(), "2d4") << "the gun window shows the new values";
    EXPECT_EQ(voxa::FormGUN->EditLR->text(), "-1");
    EXPECT_EQ((std::vector<double>{after.LR, after.UL, after.FA, after.Pitch, after.Left}),
              (std::vector<double>{before.LR, before.UL, before.FA, before.Pitch, before.Left}));
    // Apply changes the profile, not the template.
    EXPECT_TRUE(voxa::DPChanged);
    EXPECT_FALSE(voxa::ArmsChanged);
  }
}

TEST_F(Dialogs, ApplyAndAddNeedAGunStation) {
  // With an empty profile there is no current station. Apply leaves the dialog open, and Add adds
  // no row and opens no title dialog, so the two template rows remain.
  start();  // an empty profile
  dialogs.then<TFormARM>("FormARM", [](TFormARM& arm) {
    arm.ListBox1->setCurrentRow(0);
    arm.ButtonApply->click();
    EXPECT_TRUE(arm.isVisible());
    arm.ButtonAdd->click();
    EXPECT_EQ(arm.ListBox1->count(), 2);
  });
  item("EditArm")->trigger();
  EXPECT_EQ(dialogs.shown(), std::vector<std::string>{"FormARM"}) << "no title dialog";
  EXPECT_FALSE(voxa::DPChanged);
  EXPECT_FALSE(voxa::ArmsChanged);
}

// ---------------------------------------------------------------- Change Scale

class ScaleDialog : public Dialogs {
 protected:
  // Opens Scale, types the factor, runs `step` on the dialog.
  void scale(const QString& typed, std::function<void(TFormSCALE&)> step) {
    // The script captures typed and step by reference; trigger runs it before scale returns, and
    // the pending() check confirms this.
    dialogs.then<TFormSCALE>("FormSCALE", [&](TFormSCALE& dialog) {
      // Every opening starts at factor 1.0, shown with the current decimal separator.
      EXPECT_EQ(voxa::ScaleFactor, 1.0);
      EXPECT_EQ(dialog.MaskEditSCALE->displayText(),
                QString("1") + QString::fromStdString(voxa::GetDecimalSep()) + "0");
      dialog.MaskEditSCALE->setText(typed);
      step(dialog);
    });
    item("EditScale")->trigger();
    EXPECT_EQ(dialogs.pending(), 0u);
  }
};

TEST_F(ScaleDialog, TwoDoublesBoxesPivotsAndEveryGun) {
  // Factor 2 doubles the box corners, the station pivots and every gun offset of station 0. Pitch
  // stays 10 and the hard points are left alone.
  startOnProfile();
  selectStation(0);
  // Gun tab 2 is made current so the test can check that it survives the scale.
  voxa::FormGUN->TabControlGUN->setTabIndex(2);
  voxa::FormGUN->TabControlGUNChange();
  const auto hardPoints = voxa::DataHARDPOINTS;
  voxa::FormBP->RBTOPClick();  // the view on show
  // Flushing first gives a settled render count, so exactly one more render can be checked after
  // the scale.
  voxa::FormBP->FlushRender();
  const int renders = voxa::FormBP->Renderer().renderCount();
  scale("2.0", [](TFormSCALE& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Change Scale");
    dialog.ButtonOK->click();
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_EQ(voxa::DataBOXES[0], (voxa::RECBOX{"Nose", 0.2, 0, -2.5, 0.6, 1, 2.5}));
  // Station 0 had pivot (1, 0, 2) and pitch 10.
  EXPECT_EQ((std::vector<double>{DataGUNSTATIONS[0].LR, DataGUNSTATIONS[0].UL,
                                 DataGUNSTATIONS[0].FA, DataGUNSTATIONS[0].Pitch}),
            (std::vector<double>{2, 0, 4, 10}));
  EXPECT_EQ(DataGUNSTATIONS[1].LR, -2);
  std::vector<double> offsets;
  for (const auto& gun : voxa::DataGUNS[0]) offsets.insert(offsets.end(), {gun.LR, gun.UL, gun.FA});
  // The third gun, at (0.5, -0.25, 1), becomes (1, -0.5, 2).
  EXPECT_EQ(offsets, (std::vector<double>{0.2, 0.4, 0.6, -0.2, 0.4, 0.6, 1, -0.5, 2}));
  EXPECT_EQ(voxa::DataHARDPOINTS, hardPoints);
  EXPECT_EQ(voxa::ScaleFactor, 2.0);

  // The entries on show show their new values; the current gun stays current.
  auto texts = [](std::initializer_list<platform::Edit*> edits) {
    QStringList out;
    for (const platform::Edit* edit : edits) out << edit->text();
    return out;
  };
  const voxa::TFormBOX& box = *voxa::FormBOX;
  EXPECT_EQ(texts({box.EditLR1, box.EditUL1, box.EditFA1, box.EditLR2, box.EditUL2, box.EditFA2}),
            QStringList({"0.2", "0", "-2.5", "0.6", "1", "2.5"}));
  const voxa::TFormGUN& gun = *voxa::FormGUN;
  // The gun window shows station 0's doubled pivot and the current third gun's doubled offset.
  EXPECT_EQ(texts({gun.EditLR, gun.EditUL, gun.EditFA, gun.EditLR1, gun.EditUL1, gun.EditFA1}),
            QStringList({"2", "0", "4", "1", "-0.5", "2"}));
  EXPECT_EQ(gun.TabControlGUN->tabIndex(), 2);
  voxa::FormBP->FlushRender();
  EXPECT_EQ(voxa::FormBP->Renderer().renderCount(), renders + 1) << "rendered once";
  EXPECT_EQ(voxa::FormBP->CurrentView(), voxa::BPView::Top);
  EXPECT_TRUE(voxa::DPChanged);
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ScaleDialog, RefusedFactorsLeaveTheTablesAndTheDialogOpen) {
  // Factors 0.4 and 5.1 lie outside 0.5..5.0 and are refused with a message, with the edit reset
  // to 1.0. A factor of 1.0 is refused silently and stays typed. The dialog stays open in every
  // case, and the whole check runs under both separators.
  for (char separator : {'.', ','}) {
    platform::setDecimalSeparatorOverride(separator);
    startOnProfile();
    // Builds "a<sep>b", such as "0.4" or "0,4".
    auto typed = [separator](char a, char b) { return QString(QChar(a)) + separator + QChar(b); };
    const QString one = typed('1', '0');
    const auto boxes = voxa::DataBOXES;
    struct Case {
      QString typed;
      bool message;
    } cases[] = {
        {typed('0', '4'), true},
        {typed('5', '1'), true},
        {one, false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed.toStdString());
      messages.clear();
      scale(c.typed, [&](TFormSCALE& dialog) {
        dialog.ButtonOK->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.MaskEditSCALE->displayText(), c.message ? one : c.typed);
      });
      EXPECT_EQ(messages.texts(),
                c.message ? std::vector<std::string>{"Invalid Scale."} : std::vector<std::string>{});
    }
    EXPECT_EQ(voxa::DataBOXES, boxes);
    EXPECT_FALSE(voxa::DPChanged);
    // Destroying the windows lets the next start build them again under the other separator.
    voxa::DestroyVoxaWindows();
  }
}

TEST_F(ScaleDialog, AProductBeyondTheRangeChangesNothing) {
  // Doubling 1e308 overflows, so the whole scale is refused: boxes, stations and guns all stay as
  // they were, even the values that were in range.
  startOnProfile();
  voxa::DataGUNS[0][2].FA = 1e308;
  const auto boxes = voxa::DataBOXES;
  const auto stations = DataGUNSTATIONS;
  scale("2.0", [](TFormSCALE& dialog) {
    dialog.ButtonOK->click();
    EXPECT_TRUE(dialog.isVisible());
  });
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Invalid Scale."});
  EXPECT_EQ(voxa::DataBOXES, boxes);
  EXPECT_EQ(DataGUNSTATIONS, stations);
  EXPECT_EQ(voxa::DataGUNS[0][2].FA, 1e308);
  EXPECT_FALSE(voxa::DPChanged);
}

TEST_F(ScaleDialog, ArrowsStopAtTheRange) {
  startOnProfile();
  // The arrows step by 0.1, hold at 5.0 above and 0.5 below, and set ScaleFactor as they step.
  scale("4.9", [this](TFormSCALE& dialog) {
    dialog.SpinButton1Up->click();
    EXPECT_EQ(dialog.MaskEditSCALE->displayText(), "5.0");
    EXPECT_EQ(voxa::ScaleFactor, 5.0);
    dialog.SpinButton1Up->click();
    EXPECT_EQ(dialog.MaskEditSCALE->displayText(), "5.0");
    dialog.MaskEditSCALE->setText("0.6");
    dialog.SpinButton1Down->click();
    EXPECT_EQ(dialog.MaskEditSCALE->displayText(), "0.5");
    dialog.SpinButton1Down->click();
    EXPECT_EQ(dialog.MaskEditSCALE->displayText(), "0.5");
    dialog.MaskEditSCALE->setText("1.0");
    dialog.SpinButton1Up->click();
    EXPECT_EQ(dialog.MaskEditSCALE->displayText(), "1.1");
    EXPECT_TRUE(messages.shown().empty());
  });
  EXPECT_FALSE(voxa::DPChanged);
}

// ------------------------------------------- Change Scale: "0" in empty digit places

TEST_F(ScaleDialog, EmptyDigitPlacesShowAndReadAsZero) {
  // An emptied digit place is drawn as 0 and read as 0, under both separators.
  for (char separator : {'.', ','}) {
    SCOPED_TRACE(std::string(1, separator));
    platform::setDecimalSeparatorOverride(separator);
    startOnProfile();
    const auto boxes = voxa::DataBOXES;
    const QString sep(QChar::fromLatin1(separator));
    scale("1" + sep + "5", [&](TFormSCALE& dialog) {
      QLineEdit* edit = dialog.MaskEditSCALE;
      // One Backspace at the end of "1.5": its last place is empty, drawn as 0.
      edit->setFocus();
      edit->end(false);
      QTest::keyClick(edit, Qt::Key_Backspace);
      EXPECT_EQ(edit->displayText(), "1" + sep + "0");
      dialog.ButtonOK->click();  // reads 1.0: refused silently
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_TRUE(messages.shown().empty());
      // The up arrow steps from the read value 1.0 to 1.1.
      dialog.SpinButton1Up->click();
      EXPECT_EQ(edit->displayText(), "1" + sep + "1");
      // Both places emptied: "0.0", a factor out of range.
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Delete);
      EXPECT_EQ(edit->displayText(), "0" + sep + "0");
      dialog.ButtonOK->click();
      EXPECT_EQ(messages.texts(), std::vector<std::string>{"Invalid Scale."});
      // After the message, the refused 0.0 is reset to 1.0.
      EXPECT_EQ(edit->displayText(), "1" + sep + "0");
      EXPECT_TRUE(dialog.isVisible());
      // A digit typed into the first place of an emptied edit: "2.0" doubles.
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Delete);
      edit->home(false);
      // A digit typed at the start fills the first place, while the second place stays empty and
      // reads as 0.
      QTest::keyClick(edit, Qt::Key_2);
      EXPECT_EQ(edit->displayText(), "2" + sep + "0");
      dialog.ButtonOK->click();
      EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(voxa::ScaleFactor, 2.0);
    // The doubled FA2 confirms that the accepted 2.0 reached the tables.
    EXPECT_EQ(voxa::DataBOXES[0].FA2, boxes[0].FA2 * 2);
    voxa::DestroyVoxaWindows();
    messages.clear();
  }
}

// ---------------------------------------------------------------- about box

TEST_F(Dialogs, AboutBoxShowsTheSimulatorKind) {
  start();
  // SimVersion must match exactly: "1", "2" and "2000" each name a simulator, while "3" and "2"
  // with a trailing blank show Unknown. The path is shown as stored.
  const struct {
    const char* kind;
    const char* shown;
  } cases[] = {{"1", "MS CFS"}, {"2", "MS CFS2"}, {"2000", "MS FS2000"}, {"3", "Unknown"},
               {"2 ", "Unknown"}};
  for (const auto& c : cases) {
    voxa::SimVersion = c.kind;
    voxa::SimPath = "C:\\Games\\CFS2";
    dialogs.then<TFormVER>("FormVER", [&](TFormVER& about) {
      EXPECT_EQ(about.windowTitle(), "Voxa");
      EXPECT_EQ(about.LabelVER->text(), "Version 1.10");
      EXPECT_EQ(about.LabelFS_VER->text(), c.shown) << c.kind;
      EXPECT_EQ(about.LabelFS_PATH->text(), "C:\\Games\\CFS2");
      about.ButtonOK->click();
      EXPECT_FALSE(about.isVisible());
    });
    item("Version1")->trigger();
  }
  EXPECT_EQ(dialogs.pending(), 0u);
}


// A template that exists but cannot be read is named once at each start and
// in the error log; the dialog works on an empty template kept in memory, and
// neither ARMS.DAT nor ARMS.OLD is written over.
TEST_F(Dialogs, ATemplateThatCannotBeReadIsNamedOnceAndKeptAsItIs) {
  const std::filesystem::path arms = folder / "ARMS.DAT", old = folder / "ARMS.OLD";
  // The error log is switched on so that the named message can be found in Voxa_Err.log.
  writeSettings("[WIRE FRAME]\r\nERROR_LOG=YES\r\n[END]\r\n");
  // Each case lays out ARMS.DAT in a different state. Cases with a reason cannot be read, and
  // every case starts with an empty DataARMS.
  for (const testing_support::ProgramFileCase& c : testing_support::programFileCases()) {
    SCOPED_TRACE(c.name);
    testing_support::LaidOutProgramFile laidOut(c, arms, kTemplate, old);
    // An unreadable template gets two starts, to show that it is named again at each start and
    // that the first run's exit left it untouched.
    for (int run = 0; run < (c.reason ? 2 : 1); ++run) {
      messages.clear();
      DataARMS.clear();
      start({(folder / "gun.dp").string()});
      std::vector<platform::MessageRequest> named;
      // Only messages naming ARMS.DAT count; other messages, such as the profile's missing model,
      // are ignored.
      for (const auto& shown : messages.shown())
        if (shown.text.find(arms.string()) != std::string::npos) named.push_back(shown);
      ASSERT_EQ(named.size(), c.reason ? 1u : 0u);
      if (c.reason) {
        testing_support::expectFileErrorBox(named[0], arms, c.reason);
        // The message also says that changes cannot be stored.
        EXPECT_NE(named[0].text.find("cannot be stored"), std::string::npos) << named[0].text;
      }
      EXPECT_TRUE(DataARMS.empty());

      selectStation(1);
      dialogs.then<TFormARM>("FormARM", [](TFormARM& arm) {
        arm.ButtonAdd->click();
        EXPECT_EQ(lines(arm.ListBox1), QStringList({"Kept in memory"}));
      });
      dialogs.then<TFormNewARM>("FormNewARM", [](TFormNewARM& title) {
        title.EditNAME->setText("Kept in memory");
        title.ButtonOK->click();
      });
      item("EditArm")->trigger();
      EXPECT_EQ(titles(), std::vector<std::string>{"Kept in memory"});
      EXPECT_TRUE(voxa::ArmsChanged);

      // The message count is taken before closing, to prove that the exit shows nothing more.
      const size_t shown = messages.texts().size();
      closeProgram();
      voxa::DestroyVoxaWindows();
      EXPECT_EQ(messages.texts().size(), shown) << "nothing more at the exit";
      const std::string log = readFile(folder / "Voxa_Err.log");
      // For an unreadable template, both files stay as laid out and the message appears in the
      // error log. Otherwise the added entry is written to ARMS.DAT and the log never mentions
      // that file.
      if (c.reason) {
        laidOut.expectKept();
        EXPECT_NE(log.find(named[0].text), std::string::npos) << log;
      } else {
        laidOut.expectBackupKept();
        EXPECT_NE(readFile(arms).find("Kept in memory,"), std::string::npos);
        EXPECT_EQ(log.find("ARMS.DAT"), std::string::npos) << log;
      }
    }
  }
}

}  // namespace
