// The main window driven offscreen over a small prefix: start-up, Open with
// the chooser, the editors, Save and Save As, Exit and the close box, and the
// open by name from the command line.
#include "quillet/windows/Form1.h"

#include <QApplication>
#include <QFileDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "platform/controls/memo.h"
#include "platform/locale.h"
#include "platform/messages.h"
#include "quillet/model/air_file.h"
#include "quillet/model/value_codec.h"
#include "quillet/windows/DBaseMaskEdit.h"
#include "quillet/windows/Form3.h"
#include "quillet/windows/Form4.h"
#include "quillet/windows/HxListBox.h"
#include "quillet/windows/Form5.h"
#include "quillet/windows/SplashScreen.h"
#include "quillet/windows/mru_menu.h"
#include "quillet/windows/simulators.h"
#include "tests/quillet/windows/quillet_fixture.h"

namespace quillet_test {
namespace {

using quillet::TForm1;
using quillet::TForm3;

std::string cell(const TForm1& form, int row, int column = 1) {
  const QTableWidgetItem* item = form.StringGrid1->item(row, column);
  return item ? item->text().toStdString() : std::string("<none>");
}

// Selects a grid row as a click or an arrow key does.
void clickRow(TForm1& form, int row) { form.StringGrid1->setCurrentCell(row, 1); }

// A real mouse click on a cell of the grid.
void clickCell(TForm1& form, int row, int column) {
  QTableWidget* grid = form.StringGrid1;
  // The click goes to the viewport at the item's centre, because the table's mouse handling runs
  // on its viewport, not on the table widget itself.
  const QRect rect = grid->visualItemRect(grid->item(row, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
}

// The window shown and active, as the user has it: the focus moves in it.
// (Asked of the application: a window counts as active to Qt's own wait
// while the window it belongs to is.)
void showActive(QWidget& window) {
  window.show();
  window.activateWindow();
  // qWaitFor keeps processing events until the condition holds or its default timeout ends.
  // Activation is asynchronous, so checking once right after activateWindow could fail.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }))
      << "the window did not become active";
}

class Form1Test : public QuilletWorld {
 protected:
  void SetUp() override {
    // The '.' separator keeps the expected cell texts, such as "1200.50000000", the same on any
    // host locale. Each test with another separator sets its own.
    QuilletWorld::SetUp();
    platform::setDecimalSeparatorOverride('.');
    // Cub has two titles in one folder, each with its own file. Spit lives under FS98 with its own
    // sample file content.
    cub_ = addAircraft(kFS2000, "Cub", cfg({{"Cub Yellow", "cub"}, {"Cub Red", "cubred"}}), {"cub", "cubred"});
    addAircraft(kFS98, "Spit", cfg({{"Spitfire", "spit"}}), {"spit"}, sampleAir("Spit"));
  }
  void TearDown() override {
    // The override is reset before the base teardown, so no later test inherits the '.' forced
    // here.
    platform::setDecimalSeparatorOverride(std::nullopt);
    QuilletWorld::TearDown();
  }

  // Open, choosing `title` in the chooser (nothing when empty: Cancel).
  void openAircraft(TForm1& form, const std::string& title) {
    // title is captured by value because the hook is stored on the form and only runs later,
    // inside Open's trigger.
    form.runChooser = [title](TForm3& chooser) {
      chooser.FormShow();
      if (title.empty()) return chooser.CancelButtonClick();
      const auto items = chooser.AircraftHxListBox->findItems(QString::fromStdString(title), Qt::MatchExactly);
      // The ASSERT returns from the lambda only, so a missing title ends the chooser without a
      // choice, not the test.
      ASSERT_FALSE(items.isEmpty()) << title;
      chooser.AircraftHxListBox->setCurrentItem(items.front());
      chooser.OpenButtonClick();
    };
    form.Open->trigger();  // as the menu runs it: errors end in the error box
  }

  fs::path cubAir() const { return cub_ / "cub.air"; }

  // Records every message box the code shows and answers it with the button set by answer().
  // texts() and shown() are read back below.
  platform::ScriptedMessages messages_;
  fs::path cub_;
};

TEST_F(Form1Test, DefaultSimulatorAndCannotLocate) {
  struct Case {
    const char* name;
    std::vector<Sim> installed;
    bool starts;
    const char* simName;
  };
  // The program starts only when FS98 or CFS is installed; FS2000 alone is refused. FS2000 is
  // preferred when present with another simulator, otherwise FS98 before CFS: "FS98 and CFS"
  // starts on FS98.
  const std::vector<Case> cases = {
      {"all", {kFS98, kFS2000, kCFS}, true, "FS2000"},
      {"FS98 and CFS", {kFS98, kCFS}, true, "FS98"},
      {"CFS alone", {kCFS}, true, "CFS"},
      {"FS2000 and CFS", {kFS2000, kCFS}, true, "FS2000"},
      {"FS2000 alone", {kFS2000}, false, ""},
      {"none", {}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case replaces the installed set before building a fresh form, so no case sees the
    // previous one's folders.
    installSims(c.installed);
    messages_.clear();
    TForm1 form;
    EXPECT_EQ(form.started(), c.starts);
    if (!c.starts) {
      EXPECT_EQ(messages_.texts(), std::vector<std::string>{"Cannot Locate FS98 nor CFS"});
      continue;
    }
    EXPECT_TRUE(messages_.texts().empty());
    EXPECT_EQ(quillet::simulators().SimName, c.simName);
    EXPECT_EQ(form.FlightSim2000->isChecked(), std::string(c.simName) == "FS2000");
    EXPECT_EQ(form.FlightSim98->isChecked(), std::string(c.simName) == "FS98");
    EXPECT_EQ(form.CombatFlightSim->isChecked(), std::string(c.simName) == "CFS");
    // The FS98 menu item is enabled exactly when the FS98 folder is valid.
    EXPECT_EQ(form.FlightSim98->isEnabled(), quillet::isValidFolder(quillet::simulators().FS98Folder));
  }
}

TEST_F(Form1Test, SecondInstanceIsRefused) {
  // The first window is held in a unique_ptr so it can be destroyed on purpose below, releasing
  // its single-instance lock.
  auto first = std::make_unique<TForm1>();
  ASSERT_TRUE(first->started());
  {
    TForm1 second;
    EXPECT_FALSE(second.started());
    EXPECT_EQ(messages_.texts(), std::vector<std::string>{"Tarnwick Already Running"});
    EXPECT_EQ(messages_.shown().back().icon, platform::MsgIcon::Warning);
  }
  first.reset();  // the lock goes with the window
  // With the first window gone, a new one starts again.
  TForm1 third;
  EXPECT_TRUE(third.started());
}

TEST_F(Form1Test, FirstShowingAndOptionsMenu) {
  TForm1 form;
  form.show();
  EXPECT_TRUE(form.AircraftNameLabel->text().isEmpty());
  EXPECT_FALSE(form.StringGrid1->isVisible());
  EXPECT_TRUE(form.Image2->isVisible());
  EXPECT_FALSE(form.Memo1->isVisible() || form.TzMaskEdit1->isVisible() || form.RadioGroup1->isVisible());
  // The size is checked before and after a larger resize: the main window keeps a fixed size.
  const QSize size = form.size();
  form.resize(size.width() + 100, size.height() + 50);
  EXPECT_EQ(form.size(), size);

  form.FlightSim98->trigger();
  EXPECT_EQ(quillet::simulators().SimName, "FS98");
  EXPECT_EQ(quillet::simulators().SimFolder, "C:\\Games\\FS98");
  EXPECT_TRUE(form.FlightSim98->isChecked());
  EXPECT_FALSE(form.FlightSim2000->isChecked());
  form.FlightSim98->trigger();  // a checked item stays checked
  EXPECT_TRUE(form.FlightSim98->isChecked());

  // The menu item toggles the ShowCtrlInfo field each time it runs.
  form.ShowControlFileInfo->trigger();
  EXPECT_TRUE(form.ShowCtrlInfo);
  form.ShowControlFileInfo->trigger();
  EXPECT_FALSE(form.ShowCtrlInfo);

  form.About1->trigger();
  EXPECT_EQ(messages_.texts(), std::vector<std::string>{"Tarnwick V1.2.0.14"});
  form.Help2->trigger();
  // More turns to the second help page and Close shuts the window, so the next Help must bring
  // back the first page.
  form.Form5()->Button2Click();
  form.Form5()->Button1Click();
  form.Help2->trigger();
  EXPECT_TRUE(form.Form5()->Memo1->isVisible());  // always the first page
  EXPECT_FALSE(form.Form5()->Memo2->isVisible());
  form.Form5()->close();
}

TEST_F(Form1Test, OpenFillsTheGridAndEachEditorSavesOnlyItsBytes) {
  TForm1 form;
  form.FormShow();
  openAircraft(form, "Cub Yellow");
  ASSERT_EQ(quillet::AirFileName, cubAir().string());
  EXPECT_EQ(form.AircraftNameLabel->text(), "Cub Yellow");
  EXPECT_EQ(form.AirFileLabel->text(), "Filename: cub.air");
  // FormShow runs without show() here, so the grid can be visible only when the form is. The check
  // holds grid visibility only for a shown form.
  EXPECT_TRUE(form.StringGrid1->isVisible() || !form.isVisible());
  EXPECT_EQ(cell(form, kHeading, 0), "*****  GENERAL  *****");
  EXPECT_EQ(cell(form, kTitle), "Cub");
  // Doubles show eight decimals and the scaled value five, so the stored weight 1200.5 reads
  // "1200.50000000".
  EXPECT_EQ(cell(form, kWeight), "1200.50000000");
  EXPECT_EQ(cell(form, kFlaps), "3");
  EXPECT_EQ(cell(form, kGear), "No");
  EXPECT_EQ(cell(form, kScaled), "-2.50000");
  EXPECT_EQ(cell(form, kMissing), "Variable is not part of this file");
  // The fill leaves no editor open.
  EXPECT_EQ(form.editLine(), -1);
  EXPECT_FALSE(quillet::Modified);

  // A number: typed, then the user clicks the next row.
  clickRow(form, kFlaps);
  EXPECT_EQ(form.editLine(), kFlaps);
  // An integer row uses the "#9999999" mask: an optional sign place, then digit places only.
  EXPECT_EQ(form.TzMaskEdit1->editMask(), "#9999999");
  EXPECT_EQ(form.NumericLabel->text(), "Flap positions");
  EXPECT_EQ(form.SectionLabel->text(), "SECTION:  401");
  form.TzMaskEdit1->setText("7");
  // Moving to another row leaves the numeric editor, and leaving it stores the typed 7 in the grid
  // and marks the file.
  clickRow(form, kGear);
  EXPECT_EQ(cell(form, kFlaps), "7");
  EXPECT_TRUE(quillet::Modified);

  // Yes/No: the pick goes in when the editor is left.
  EXPECT_EQ(form.editLine(), kGear);
  EXPECT_TRUE(form.RadioNo->isChecked());
  // The Yes pick stays in the radio group until the row is left.
  form.RadioYes->click();
  clickRow(form, kTitle);
  EXPECT_EQ(cell(form, kGear), "Yes");

  // Text, same length.
  EXPECT_EQ(form.TextLabel->text(), "Aircraft title");
  form.Memo1->setPlainText("Cux");
  clickRow(form, kWeight);
  EXPECT_EQ(cell(form, kTitle), "Cux");

  // A number still being typed when Save runs is part of the save.
  form.TzMaskEdit1->setText("1300.25");
  // The bytes before the save, compared below with cub.bak, show that the save backs up the old
  // file first.
  const std::string before = testing_support::readFile(cubAir());
  form.SaveClick();
  EXPECT_EQ(messages_.texts().back(), "File " + cubAir().string() + " saved.");
  // The expected bytes hold the edited title, the weight still in the editor, flaps 7, gear -1
  // (Yes) and the unchanged scaled value.
  EXPECT_EQ(testing_support::readFile(cubAir()), sampleAir("Cux", 1300.25, 7, -1, -5));
  EXPECT_EQ(testing_support::readFile(cub_ / "cub.bak"), before);
  EXPECT_FALSE(quillet::Modified);
  // After the save the weight cell shows the committed 1300.25 in the eight-decimal form.
  EXPECT_EQ(cell(form, kWeight), "1300.25000000");

  // Nothing changed: Save writes nothing and says nothing.
  messages_.clear();
  form.SaveClick();
  EXPECT_TRUE(messages_.texts().empty());
  // cub.bk2 not existing shows no second backup was taken by a save with nothing to write.
  EXPECT_FALSE(fs::exists(cub_ / "cub.bk2"));
}

TEST_F(Form1Test, AnEditGoesToTheLineWhoseEditorWasOpened) {
  TForm1 form;
  form.FormShow();
  openAircraft(form, "Cub Yellow");
  clickRow(form, kFlaps);
  form.TzMaskEdit1->setText("9");
  {
    // The grid's row moves without the editor being left (as code or a
    // printout may move it).
    const QSignalBlocker block(form.StringGrid1);
    // Blocking the grid's signals moves the current row without the row-change handler running, so
    // the numeric editor stays open on the flaps row.
    form.StringGrid1->setCurrentCell(kScaled, 1);
  }
  // 13 is the Return key code. The edit must land on the row the editor was opened for, not on the
  // grid's current row.
  form.TzMaskEdit1KeyPress(13);
  EXPECT_EQ(cell(form, kFlaps), "9");
  EXPECT_EQ(cell(form, kScaled), "-2.50000");
  form.SaveClick();
  // Gear stays 0 (No), since this test picks nothing there.
  EXPECT_EQ(testing_support::readFile(cubAir()), sampleAir("Cub", 1200.5, 9, 0, -5));
}

TEST_F(Form1Test, ViewingYesNoValuesChangesNothingAndAPickMarksTheFile) {
  TForm1 form;
  form.FormShow();
  openAircraft(form, "Cub Yellow");
  // Visiting a Yes/No row, text rows and the missing row without picking anything must not mark
  // the file.
  for (int row : {kGear, kTitle, kGear, kWeight, kMissing}) clickRow(form, row);
  EXPECT_FALSE(quillet::Modified);
  EXPECT_EQ(form.WarningLabel->text(), "Selected variable not part of this file");
  // The missing variable shows the warning and keeps the numeric editor hidden.
  EXPECT_FALSE(form.TzMaskEdit1->isVisibleTo(&form));
  form.SaveClick();
  EXPECT_TRUE(messages_.texts().empty());

  // A pick that differs from the shown value marks the file at once, and
  // picking back does not take that back: the user changed the value.
  clickRow(form, kGear);
  // A pick that differs from the shown value marks the file at once, not when the row is left.
  form.RadioYes->click();
  EXPECT_TRUE(quillet::Modified);
  form.RadioNo->click();
  clickRow(form, kTitle);
  EXPECT_TRUE(quillet::Modified);
  EXPECT_EQ(cell(form, kGear), "No");
  form.SaveClick();
  EXPECT_EQ(messages_.texts(), std::vector<std::string>{"File " + cubAir().string() + " saved."});
  // After Yes then No the bytes equal the original, yet the save still ran and made a backup equal
  // to the original.
  EXPECT_EQ(testing_support::readFile(cubAir()), sampleAir());
  EXPECT_EQ(testing_support::readFile(cub_ / "cub.bak"), sampleAir());

  // Clicking the value already chosen is no pick.
  clickRow(form, kGear);
  // No is already chosen after the save, so this click is no pick and leaves Modified false.
  form.RadioNo->click();
  clickRow(form, kTitle);
  EXPECT_FALSE(quillet::Modified);
}

TEST_F(Form1Test, ExitAndCloseBoxAskBeforeLosingChanges) {
  struct Case {
    const char* name;
    bool closeBox;
    platform::MsgButton answer;
    bool ends;
    bool saved;
  };
  // Yes saves and ends, No ends without saving, and Cancel keeps the window and its changes, alike
  // for Exit and the close box.
  const std::vector<Case> cases = {
      {"Exit, Yes", false, platform::MsgYes, true, true},
      {"Exit, No", false, platform::MsgNo, true, false},
      {"Exit, Cancel", false, platform::MsgCancel, false, false},
      {"close box, Yes", true, platform::MsgYes, true, true},
      {"close box, No", true, platform::MsgNo, true, false},
      {"close box, Cancel", true, platform::MsgCancel, false, false},
  };
  const std::string original = sampleAir();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::writeFile(cubAir(), original);
    TForm1 form;
    form.show();
    openAircraft(form, "Cub Yellow");
    clickRow(form, kFlaps);
    // The 5 is still in the editor when the question comes, so a Yes must commit it before
    // writing.
    form.TzMaskEdit1->setText("5");  // still in the editor when Exit runs
    messages_.clear();
    messages_.answer(c.answer);
    // close() goes through the window's close event; Exit through the menu action. Both must ask
    // the same question.
    if (c.closeBox) form.close();
    else form.Exit->trigger();
    ASSERT_FALSE(messages_.shown().empty());
    EXPECT_EQ(messages_.shown().front().text, "Save changes to file?");
    EXPECT_EQ(messages_.shown().front().icon, platform::MsgIcon::Warning);
    EXPECT_EQ(form.isVisible(), !c.ends);
    // The file differs from the original exactly when the Yes case wrote the edited flaps.
    EXPECT_EQ(testing_support::readFile(cubAir()) != original, c.saved);
    if (!c.ends) {
      EXPECT_TRUE(quillet::Modified);
      EXPECT_EQ(cell(form, kFlaps), "5");
    }
  }
}

TEST_F(Form1Test, AFailedOpenLeavesTheOpenDocumentACancelledOneNone) {
  // A listed aircraft whose *.air is missing.
  addAircraft(kFS2000, "Ghost", cfg({{"Ghost", "ghost"}}));
  TForm1 form;
  form.FormShow();
  quillet::TForm4 contents(&form);
  // Wires the contents window to the main form, so its list follows each fill.
  quillet::HookUpFileContents(form, contents);
  openAircraft(form, "Cub Yellow");
  clickRow(form, kFlaps);
  form.TzMaskEdit1->setText("8");

  // The answer is queued before Open: the change prompt comes first and is answered No, then the
  // open fails.
  messages_.answer(platform::MsgNo);  // "Save changes to file?"
  openAircraft(form, "Ghost");
  // At least the prompt and the open's error were shown.
  EXPECT_GE(messages_.texts().size(), 2u);
  EXPECT_EQ(quillet::AirFileName, cubAir().string());
  EXPECT_EQ(form.AircraftNameLabel->text(), "Cub Yellow");
  EXPECT_EQ(form.AirFileLabel->text(), "Filename: cub.air");
  EXPECT_EQ(cell(form, kFlaps), "8");
  EXPECT_TRUE(quillet::Modified);  // still the changed file, still unsaved
  // The failed open left the contents listing too: one line for each of the three records.
  EXPECT_EQ(contents.HxListBox1->count(), 3);

  // No, then Cancel in the chooser: no values, no contents, nothing to edit
  // or save, and Exit asks nothing again.
  messages_.clear();
  messages_.answer(platform::MsgNo);
  // Declining the save empties the grid before the chooser runs, and a cancelled chooser brings
  // nothing back.
  openAircraft(form, "");
  EXPECT_EQ(messages_.texts(), std::vector<std::string>{"Save changes to file?"});
  EXPECT_FALSE(quillet::Modified);
  EXPECT_EQ(cell(form, kTitle), "");
  EXPECT_EQ(cell(form, kFlaps), "");
  // Only the values go: the names in column 0 stay from the control file.
  EXPECT_EQ(cell(form, kFlaps, 0), "Flap positions");
  EXPECT_EQ(contents.HxListBox1->count(), 0);
  EXPECT_EQ(form.AirFileLabel->text(), "Filename: cub.air");  // the last choice's
  clickRow(form, kFlaps);
  // With no document open, a click on a row opens no editor.
  EXPECT_EQ(form.editLine(), -1);
  form.SaveClick();
  // Save adds no message to the one prompt above and writes nothing.
  EXPECT_EQ(messages_.texts().size(), 1u);
  EXPECT_EQ(testing_support::readFile(cubAir()), sampleAir());

  // A control file over capacity: "Unable to continue", grid as it was.
  std::string big;
  // 1502 lines exceed what the control reader holds, so the open ends with the two capacity
  // messages.
  for (int i = 0; i < 1502; ++i) big += ",,x,,\r\n";
  testing_support::writeFile(programFolder() / "TWKctrl.txt", big);
  messages_.clear();
  openAircraft(form, "Cub Red");
  EXPECT_EQ(messages_.texts(), (std::vector<std::string>{"Control file capacity exceeded.", "Unable to continue"}));
  // The grid keeps its kEnd + 1 rows from the last good fill.
  EXPECT_EQ(form.StringGrid1->rowCount(), kEnd + 1);
  EXPECT_EQ(quillet::AirFileName, cubAir().string());
  messages_.clear();
  form.show();
  // Nothing is modified, so Exit closes without asking.
  form.Exit->trigger();
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(messages_.texts().empty());
}

TEST_F(Form1Test, OpenWithNothingUnsavedEmptiesTheValuesAndTheContentsFirst) {
  TForm1 form;
  form.FormShow();
  quillet::TForm4 contents(&form);
  quillet::HookUpFileContents(form, contents);
  openAircraft(form, "Cub Yellow");
  ASSERT_EQ(contents.HxListBox1->count(), 3);
  std::vector<std::string> valuesInChooser;
  int contentsInChooser = -1;
  // Runs inside Open, just before the chooser shows, to record what the grid and the contents list
  // hold at that moment.
  form.runChooser = [&](TForm3& chooser) {
    for (int row = 0; row <= kEnd; ++row) valuesInChooser.push_back(cell(form, row));
    contentsInChooser = contents.HxListBox1->count();
    chooser.FormShow();
    chooser.CancelButtonClick();
  };
  form.Open->trigger();
  // Every value is already empty when the chooser appears, though the previous file had nothing
  // unsaved.
  EXPECT_EQ(valuesInChooser, std::vector<std::string>(kEnd + 1, ""));
  EXPECT_EQ(contentsInChooser, 0);
  EXPECT_EQ(cell(form, kTitle), "");  // a cancelled chooser brings no values back
  EXPECT_EQ(contents.HxListBox1->count(), 0);
  EXPECT_FALSE(quillet::Modified);
  // AirFileName still names the previous file after the cancel, while its values are gone.
  EXPECT_EQ(quillet::AirFileName, cubAir().string());
}

TEST_F(Form1Test, CancelOnTheFirstOpenShowsAnEmptyGrid) {
  TForm1 form;
  form.FormShow();
  openAircraft(form, "");
  EXPECT_EQ(form.StringGrid1->rowCount(), kEnd + 1);
  EXPECT_EQ(cell(form, kTitle), "");
  // With no file chosen yet the base name is empty, which gives "Filename: .air".
  EXPECT_EQ(form.AirFileLabel->text(), "Filename: .air");
  clickRow(form, kFlaps);  // no document: no editor, and the warning
  EXPECT_EQ(form.editLine(), -1);
  EXPECT_EQ(form.WarningLabel->text(), "Selected variable not part of this file");
}

TEST_F(Form1Test, AnOpenLeavesNoLabelOfThePreviousFile) {
  // Reads the five detail labels in a fixed order, so two windows can be compared label by label.
  auto labels = [](const TForm1& form) {
    std::vector<std::string> texts;
    for (const QLabel* label : {form.WarningLabel, form.SectionLabel, form.DebugLabel, form.NumericLabel,
                                form.TextLabel})
      texts.push_back(label->text().toStdString());
    return texts;
  };
  std::vector<std::string> fresh;
  {
    TForm1 form;
    form.FormShow();
    form.ShowControlFileInfo->trigger();
    openAircraft(form, "Cub Red");
    fresh = labels(form);
  }
  TForm1 form;
  form.FormShow();
  form.ShowControlFileInfo->trigger();
  openAircraft(form, "Cub Yellow");
  clickRow(form, kTitle);
  // The debug line reports the title's control line: number 1, TEXT, 32 characters allowed, 3 in
  // the stored text.
  EXPECT_EQ(form.DebugLabel->text().toStdString(),
            "Ctrl File Line #: 1, Data Format: TEXT, Offset: 0, Factor: 32, Length: 3");
  clickRow(form, kMissing);
  EXPECT_EQ(form.WarningLabel->text(), "Selected variable not part of this file");
  // The labels after an open are the fill's, as in a window that showed
  // nothing before.
  openAircraft(form, "Cub Red");
  // The labels left by the earlier clicks are gone: an open leaves exactly what a fresh window
  // shows.
  EXPECT_EQ(labels(form), fresh);

  // The fill leaves the labels and the editor of the last line it decoded.
  testing_support::writeFile(programFolder() / "TWKctrl.txt",
                             "401,8,Flap positions,INTEGER2,1\r\n999,0,Missing variable,FLOAT8,1\r\n"
                             "1001,0,Aircraft title,TEXT,32\r\n");
  openAircraft(form, "Cub Yellow");
  EXPECT_EQ(form.WarningLabel->text(), "");
  EXPECT_EQ(form.SectionLabel->text(), "SECTION:  1001");
  EXPECT_EQ(form.DebugLabel->text().toStdString(),
            "Ctrl File Line #: 2, Data Format: TEXT, Offset: 0, Factor: 32, Length: 3");
  EXPECT_EQ(form.editLine(), 2);
}

// A left-button drag from `from` to `to` inside `widget`.
void drag(QWidget* widget, QPoint from, QPoint to) {
  // The event gives the same point in widget and global coordinates, so the header sees a
  // consistent position.
  auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton);
  // Four moves share the path evenly: from x = 10 to x = 110 they land at 35, 60, 85 and 110, as a
  // steady drag would.
  for (int step = 1; step <= 4; ++step) send(QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton);
  // The release carries no buttons, since the left button is up once the event is done.
  send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

TEST_F(Form1Test, TheUserSizesTheGridsColumnsAndTheNamesStayFixed) {
  TForm1 form;
  form.show();
  openAircraft(form, "Cub Yellow");
  QHeaderView* strip = form.StringGrid1->horizontalHeader();
  ASSERT_TRUE(strip->isVisible());
  // The start of section 1 in the viewport is the border between the names and the values.
  const int border = strip->sectionViewportPosition(1);
  // The handle is grabbed one pixel left of that border and let go 100 pixels further, so column 0
  // grows from 225 to 325.
  drag(strip->viewport(), QPoint(border - 1, 4), QPoint(border + 99, 4));
  EXPECT_EQ(form.StringGrid1->columnWidth(0), 325);

  // The value column dragged before the names stays where it is.
  drag(strip->viewport(), QPoint(strip->sectionViewportPosition(1) + 100, 4), QPoint(5, 4));
  EXPECT_EQ(strip->visualIndex(1), 1);
  EXPECT_EQ(strip->visualIndex(0), 0);

  // A click on a name selects nothing and opens no editor; on a value it does.
  clickCell(form, kFlaps, 0);
  // A click in the names column changes neither the current row nor the editor.
  EXPECT_EQ(form.StringGrid1->currentRow(), -1);
  EXPECT_EQ(form.editLine(), -1);
  clickCell(form, kFlaps, 1);
  EXPECT_EQ(form.editLine(), kFlaps);
  // The details appear only on the next value click, so a click on a name that ran the click would
  // fill DebugLabel.
  form.ShowControlFileInfo->trigger();  // the details fill at the next click
  clickCell(form, kGear, 0);
  EXPECT_EQ(form.StringGrid1->currentRow(), kFlaps);
  EXPECT_EQ(form.editLine(), kFlaps);
  EXPECT_EQ(form.DebugLabel->text(), "") << "a click on a name ran the click";
  // Nor do the arrow keys reach the names.
  QTest::keyClick(form.StringGrid1, Qt::Key_Left);
  EXPECT_EQ(form.StringGrid1->currentColumn(), 1);
  form.close();
}

TEST_F(Form1Test, APointTypedUnderACommaLocaleIsTheDecimalSeparator) {
  platform::setDecimalSeparatorOverride(',');
  TForm1 form;
  form.FormShow();
  openAircraft(form, "Cub Yellow");
  clickRow(form, kWeight);
  form.TzMaskEdit1->clear();
  for (const char* key : {"2", ".", "5"}) {
    // Key code 0 with text only: the field acts on the typed character, as a keyboard with a comma
    // locale sends it.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
    QApplication::sendEvent(form.TzMaskEdit1, &press);
  }
  // Under a comma locale the typed point is entered as the decimal separator.
  EXPECT_EQ(form.TzMaskEdit1->text(), "2,5");
  form.TzMaskEdit1KeyPress(13);
  // The committed weight uses the locale's comma in its eight-decimal form.
  EXPECT_EQ(cell(form, kWeight), "2,50000000");
}

TEST_F(Form1Test, SaveAsAdoptsTheNewNameOnlyWhenWritten) {
  TForm1 form;
  form.FormShow();
  openAircraft(form, "Cub Yellow");
  clickRow(form, kFlaps);
  form.TzMaskEdit1->setText("4");

  const fs::path existing = cub_ / "cubred.air";
  const std::string existingBytes = testing_support::readFile(existing);
  // The save dialog hook receives the current file name as its start and here returns an existing
  // file, which triggers the replace question.
  form.saveDialog = [&](const fs::path& current) {
    EXPECT_EQ(current, cubAir());
    return std::optional<fs::path>(existing);
  };
  // No and Cancel both decline the replace: name, both files and the modified state stay as they
  // were.
  for (platform::MsgButton declined : {platform::MsgNo, platform::MsgCancel}) {
    messages_.clear();
    messages_.answer(declined);
    form.SaveAsClick();
    EXPECT_EQ(messages_.texts(),
              std::vector<std::string>{"This file already exisits.\n\r\n\rReplace existing file?"});
    EXPECT_EQ(quillet::AirFileName, cubAir().string());
    EXPECT_EQ(testing_support::readFile(existing), existingBytes);
    EXPECT_TRUE(quillet::Modified);
  }

  // A new name in a writable folder: written, adopted as AirFileName, and the original cub.air
  // left untouched.
  const fs::path fresh = temp_.path() / "copy.air";
  form.saveDialog = [&](const fs::path&) { return std::optional<fs::path>(fresh); };
  messages_.clear();
  form.SaveAsClick();
  EXPECT_EQ(messages_.texts(), std::vector<std::string>{"File " + fresh.string() + " saved."});
  EXPECT_EQ(quillet::AirFileName, fresh.string());
  EXPECT_EQ(testing_support::readFile(fresh), sampleAir("Cub", 1200.5, 4));
  EXPECT_EQ(testing_support::readFile(cubAir()), sampleAir());
  // The labels keep the names from the last open, not from the Save As.
  EXPECT_EQ(form.AirFileLabel->text(), "Filename: cub.air");  // labels keep what they showed
}

TEST_F(Form1Test, SaveAsOfAnUnchangedFileDoesNothingAndAFailedOneKeepsTheName) {
  TForm1 form;
  form.FormShow();
  openAircraft(form, "Cub Yellow");
  int dialogs = 0;
  const fs::path fresh = temp_.path() / "copy.air";
  form.saveDialog = [&](const fs::path&) {
    ++dialogs;
    return std::optional<fs::path>(fresh);
  };
  messages_.clear();
  // Nothing is modified, so Save As returns before asking for a name: the dialog hook never runs.
  form.SaveAs->trigger();
  EXPECT_EQ(dialogs, 0) << "nothing to save";
  EXPECT_TRUE(messages_.texts().empty());
  EXPECT_FALSE(fs::exists(fresh));

  // Changed, then saved as into a folder that does not exist: the error is
  // shown, and the file keeps its name, so Save then writes where it came from.
  clickRow(form, kFlaps);
  form.TzMaskEdit1->setText("6");
  clickRow(form, kGear);
  // The folder does not exist, so the write fails with an error box and the name is not adopted.
  const fs::path nowhere = temp_.path() / "no such folder" / "copy.air";
  form.saveDialog = [&](const fs::path&) { return std::optional<fs::path>(nowhere); };
  form.SaveAs->trigger();
  ASSERT_EQ(messages_.shown().size(), 1u);
  EXPECT_EQ(messages_.shown()[0].icon, platform::MsgIcon::Error);
  EXPECT_FALSE(fs::exists(nowhere));
  messages_.clear();
  // Save then writes the edit to the file the document came from.
  form.Save->trigger();
  EXPECT_EQ(messages_.texts(), std::vector<std::string>{"File " + cubAir().string() + " saved."});
  EXPECT_EQ(testing_support::readFile(cubAir()), sampleAir("Cub", 1200.5, 6));
}

TEST_F(Form1Test, CommandLineOpensAnAircraftByName) {
  const fs::path spit = simFolder(kFS98) / "Aircraft" / "Spit" / "spit.air";
  {
    TForm1 form;
    // OpenFileName is set before show(), so the showing opens that file by name.
    form.OpenFileName = spit.string();
    form.show();
    // The file lies in a simulator's aircraft folder, so its title comes from aircraft.cfg and the
    // simulator switches to FS98.
    EXPECT_EQ(form.AircraftNameLabel->text(), "Spitfire");
    EXPECT_EQ(form.AirFileLabel->text(), "Filename: spit.air");
    EXPECT_TRUE(form.StringGrid1->isVisible());
    EXPECT_EQ(cell(form, kTitle), "Spit");
    EXPECT_EQ(quillet::simulators().SimName, "FS98");
    EXPECT_EQ(quillet::AirFileName, spit.string());
    form.close();
  }
  {
    const fs::path other = temp_.path() / "loose" / "Hawk.air";
    testing_support::writeFile(other, sampleAir("Hawk"));
    TForm1 form;
    form.OpenFileName = other.string();
    form.show();
    // A file outside every simulator folder: the name label shows the file name and the file label
    // its base name, without the "Filename:" prefix.
    EXPECT_EQ(form.AircraftNameLabel->text(), "Hawk.air");
    EXPECT_EQ(form.AirFileLabel->text(), "Hawk");
    EXPECT_EQ(cell(form, kTitle), "Hawk");
    form.close();
  }
  {
    messages_.clear();
    TForm1 form;
    form.OpenFileName = (temp_.path() / "missing.air").string();
    form.show();
    // A file that cannot be opened gives one message pointing to File | Open, and the grid stays
    // hidden.
    EXPECT_EQ(messages_.texts(),
              std::vector<std::string>{"Unable to open file: " + form.OpenFileName +
                                       "\n\r\n\r   Choose aircraft from File | Open menu."});
    EXPECT_FALSE(form.StringGrid1->isVisible());
    form.close();
  }
}

TEST_F(Form1Test, OpenByNameAsksAboutUnsavedChanges) {
  TForm1 form;
  form.FormShow();
  openAircraft(form, "Cub Yellow");
  clickRow(form, kFlaps);
  form.TzMaskEdit1->setText("6");
  messages_.clear();
  // Cancel on the change prompt must stop the open by name before anything is replaced.
  messages_.answer(platform::MsgCancel);
  form.KWMRUListSelect((simFolder(kFS98) / "Aircraft" / "Spit" / "spit.air").string());
  EXPECT_EQ(messages_.texts(), std::vector<std::string>{"Save changes to file?"});
  EXPECT_EQ(quillet::AirFileName, cubAir().string());
  EXPECT_EQ(cell(form, kFlaps), "6");
}

TEST_F(Form1Test, TitlesAndNamesAreShownAsPlainText) {
  addAircraft(kFS2000, "Html", cfg({{"<b>Bold</b> & co", "html"}}), {"html"});
  std::string control = kControlFile;
  // 16 is the length of "Retractable gear", which the name with markup replaces in the control
  // file.
  control.replace(control.find("Retractable gear"), 16, "Gear & <i>brakes</i>");
  testing_support::writeFile(programFolder() / "TWKctrl.txt", control);
  TForm1 form;
  form.FormShow();
  openAircraft(form, "<b>Bold</b> & co");
  // Plain text format keeps the markup in the title from being rendered.
  EXPECT_EQ(form.AircraftNameLabel->textFormat(), Qt::PlainText);
  EXPECT_EQ(form.AircraftNameLabel->text(), "<b>Bold</b> & co");
  EXPECT_EQ(cell(form, kGear, 0), "Gear & <i>brakes</i>");
  clickRow(form, kGear);
  // A group box title treats "&" as a mnemonic marker, so it is doubled to show one "&".
  EXPECT_EQ(form.RadioGroup1->title(), "Gear && <i>brakes</i>");  // shown as one "&"
}

TEST_F(Form1Test, LeavingAnEditorCommitsItAndTextKeepsItsLimit) {
  TForm1 form;
  showActive(form);
  openAircraft(form, "Cub Yellow");

  clickRow(form, kFlaps);
  form.TzMaskEdit1->setFocus();
  // The commit on focus loss can be tested only once the focus really is in the field.
  ASSERT_TRUE(form.TzMaskEdit1->hasFocus()) << "the focus did not move into the field";
  form.TzMaskEdit1->setText("12");
  // Moving the focus to the grid leaves the field, which commits the typed 12.
  form.StringGrid1->setFocus();  // the user leaves the field
  ASSERT_FALSE(form.TzMaskEdit1->hasFocus()) << "the focus did not leave the field";
  EXPECT_EQ(cell(form, kFlaps), "12");
  EXPECT_TRUE(quillet::Modified);

  // The text editor holds one line; typing stops at the control file's
  // length (32), and a longer paste is cut to it.
  clickRow(form, kTitle);
  EXPECT_EQ(form.Memo1->toPlainText(), "Cub");
  // The 40 characters are set by code, past the editor's typing limit, so Save's commit cuts them
  // to the control file's 32.
  form.Memo1->setPlainText(QString(40, 'x'));
  form.SaveClick();
  EXPECT_EQ(cell(form, kTitle), std::string(32, 'x'));
}

TEST_F(Form1Test, ATypedTextThatIsNoNumberIsRefusedOnceAndTrapsNoCommand) {
  TForm1 form;
  form.show();
  openAircraft(form, "Cub Yellow");
  clickRow(form, kFlaps);
  // An empty field is no number, so the commit at Exit fails with one error box and Exit stops.
  form.TzMaskEdit1->setText("");
  messages_.clear();
  form.Exit->trigger();  // the conversion error ends this Exit; the editor shows the stored value
  ASSERT_EQ(messages_.shown().size(), 1u);
  EXPECT_EQ(messages_.shown().front().icon, platform::MsgIcon::Error);
  EXPECT_TRUE(form.isVisible());
  // After the error the field shows the stored 3 again, and nothing was marked changed.
  EXPECT_EQ(form.TzMaskEdit1->text().toStdString(), "3");
  EXPECT_FALSE(quillet::Modified);
  messages_.clear();
  // The second Exit finds nothing to commit or save and closes without a message.
  form.Exit->trigger();
  EXPECT_TRUE(messages_.shown().empty());
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(testing_support::readFile(cubAir()), sampleAir());
}

TEST_F(Form1Test, ATextWithLineBreaksIsLeftAsStoredUnlessEdited) {
  // The editor shows such a text on several lines; passing through it must
  // not store it back joined.
  const std::string air = airRecord(0x1001, std::string("Cub\r\nRed\n\0", 10)) + sampleAir().substr(12);
  testing_support::writeFile(cubAir(), air);
  TForm1 form;
  form.FormShow();
  openAircraft(form, "Cub Yellow");
  clickRow(form, kTitle);
  ASSERT_EQ(form.editLine(), kTitle);
  // Passing through the multi-line title without typing must leave it as stored, so Save writes
  // nothing and the bytes stay equal.
  clickRow(form, kWeight);
  form.SaveClick();
  EXPECT_FALSE(quillet::Modified);
  EXPECT_EQ(testing_support::readFile(cubAir()), air);
}

TEST_F(Form1Test, ATextAlreadyLongerThanItsLengthKeepsItsOtherCharactersWhenEdited) {
  // The control file allows 5 characters, but the stored title has 15.
  testing_support::writeFile(programFolder() / "TWKctrl.txt",
                             "1001,0,Aircraft title,TEXT,5\r\n,,END,,\r\n");
  testing_support::writeFile(cubAir(), airRecord(0x1001, std::string("Cub Yellow Long\0", 16)) +
                                           sampleAir().substr(12));
  TForm1 form;
  form.FormShow();
  openAircraft(form, "Cub Yellow");
  clickRow(form, 0);
  // A shorter edit of an over-long text is kept whole, not cut to the control file's 5.
  form.Memo1->setPlainText("Cub Yellow Lon");  // one character deleted
  form.SaveClick();
  EXPECT_EQ(cell(form, 0), "Cub Yellow Lon");
  // The limit is the longer of the control file's 5 and the current text's 14, so the 24
  // characters are cut to "Cub Yellow Lon".
  form.Memo1->setPlainText("Cub Yellow Long and more");  // cut to the longer of the two
  form.SaveClick();
  EXPECT_EQ(cell(form, 0), "Cub Yellow Lon");
}

TEST_F(Form1Test, TextKeepsAtMost511CharactersWhateverTheControlFileSays) {
  testing_support::writeFile(programFolder() / "TWKctrl.txt",
                             "1001,0,Aircraft title,TEXT,600\r\n,,END,,\r\n");
  TForm1 form;
  form.FormShow();
  openAircraft(form, "Cub Yellow");
  clickRow(form, 0);
  // The control file asks for 600, yet the editor allows 511.
  EXPECT_EQ(form.Memo1->property("maxLength").toInt(), 511);
  // A paste past what a record holds is refused with a message, not cut.
  form.Memo1->setPlainText(QString(600, 'x'));
  form.SaveClick();
  EXPECT_EQ(messages_.texts(), std::vector<std::string>{quillet::TooLongTextMessage(0, std::string(600, 'x'))});
  EXPECT_FALSE(quillet::Modified);  // refused: nothing changed
  EXPECT_EQ(cell(form, 0), "Cub");
  EXPECT_EQ(form.Memo1->toPlainText(), "Cub");
  EXPECT_EQ(testing_support::readFile(cubAir()), sampleAir());
  form.Memo1->setPlainText(QString(511, 'x'));
  form.SaveClick();
  EXPECT_EQ(cell(form, 0), std::string(511, 'x'));
  // The record holds the 511 characters and a closing NUL, followed by the rest of the sample
  // file.
  EXPECT_EQ(testing_support::readFile(cubAir()),
            airRecord(0x1001, std::string(511, 'x') + std::string(1, '\0')) + sampleAir().substr(12));
}

TEST_F(Form1Test, DamagedControlLinesAndFilesEndInMessages) {
  // An offset the control reader lets through but that is no whole number:
  // its row ends the fill with the conversion error; the open still stands.
  testing_support::writeFile(programFolder() / "TWKctrl.txt",
                             "1001,0,Aircraft title,TEXT,32\r\n401,8x,Bad offset,INTEGER2,1\r\n"
                             "401,0,Empty weight,FLOAT8,1\r\n,,END,,\r\n");
  // A record with a length of 0 after the first two.
  testing_support::writeFile(cubAir(), sampleAir().substr(0, 8 + 4 + 8 + 14) + std::string(8, '\0'));
  TForm1 form;
  form.FormShow();
  openAircraft(form, "Cub Yellow");
  ASSERT_FALSE(messages_.shown().empty());
  EXPECT_EQ(messages_.shown().back().icon, platform::MsgIcon::Error);
  EXPECT_EQ(quillet::AirFileName, cubAir().string());
  EXPECT_EQ(form.AircraftNameLabel->text(), "Cub Yellow");
  EXPECT_EQ(cell(form, 0), "Cub");
  // The fill stopped on row 1, so row 2 keeps no value.
  EXPECT_EQ(cell(form, 2), "");  // after the failing row

  messages_.clear();
  // A click on the damaged row shows its error once and opens no editor; the healthy row after it
  // still edits.
  clickRow(form, 1);
  EXPECT_EQ(messages_.shown().size(), 1u);
  EXPECT_EQ(form.editLine(), -1);
  clickRow(form, 2);
  EXPECT_EQ(form.editLine(), 2);
}

TEST_F(Form1Test, PrintAndContentsHooksAndControlInfo) {
  TForm1 form;
  form.FormShow();
  std::vector<std::string> contents;
  std::vector<bool> shownStates;
  // The hooks replace the contents window: one receives the listing after each fill, the other
  // each show or hide.
  form.AirContentsChanged = [&] { contents = quillet::AirContentsLines; };
  form.ShowAirContents = [&](bool shown) { shownStates.push_back(shown); };
  openAircraft(form, "Cub Yellow");
  EXPECT_EQ(contents.size(), 3u);  // one listing line per record

  form.ShowairFileInfo->trigger();
  // Two triggers toggle the check mark and report shown, then hidden.
  form.ShowairFileInfo->trigger();
  EXPECT_EQ(shownStates, (std::vector<bool>{true, false}));
  EXPECT_FALSE(form.ShowairFileInfo->isChecked());

  form.ShowControlFileInfo->trigger();
  clickRow(form, kWeight);
  EXPECT_EQ(form.DebugLabel->text().toStdString(),
            "Ctrl File Line #: 2, Data Format: FLOAT8, Offset: 0, Factor: 1, Mask: ################");

  // Print sees the value still being typed.
  std::string printed;
  form.PrintHook = [&] { printed = cell(form, kWeight); };
  form.TzMaskEdit1->setText("99.5");
  // Print is enabled by hand here, so the hook runs without a printer.
  form.Print1->setEnabled(true);
  form.Print1->trigger();
  // Print commits the typed 99.5 first, so the hook reads the stored, formatted value.
  EXPECT_EQ(printed, "99.50000000");
}

// The widget with the focus lies in `editor` (or is it).
bool focusIn(const QWidget* editor) {
  // Covers editors made of several widgets, such as the radio group, whose buttons hold the focus.
  const QWidget* focus = QApplication::focusWidget();
  return focus && (focus == editor || editor->isAncestorOf(focus));
}

// Real keys into the numeric field: a click into it, all selected, typed over.
void typeNumber(TForm1& form, const char* text) {
  // A click gives the field the focus, Ctrl+A selects all, and the typed keys replace the
  // selection.
  QTest::mouseClick(form.TzMaskEdit1, Qt::LeftButton);
  QTest::keyClick(form.TzMaskEdit1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(form.TzMaskEdit1, text);
}

void typeText(TForm1& form, const char* text) {
  // The click goes to the viewport, where the text edit takes mouse input.
  QTest::mouseClick(form.Memo1->viewport(), Qt::LeftButton);
  QTest::keyClick(form.Memo1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(form.Memo1, text);
}

TEST_F(Form1Test, KeysAndFocusMovesCommitTheEditorsValue) {
  enum Leave { Return, Tab, ClickAnotherValue };
  struct Case {
    const char* name;
    int row;
    std::function<void(TForm1&)> edit;
    Leave leave;
    const char* cell;  // the row's value afterwards
    bool modified;
    size_t errors;
  };
  auto number = [](const char* text) { return [text](TForm1& form) { typeNumber(form, text); }; };
  auto text = [](const char* typed) { return [typed](TForm1& form) { typeText(form, typed); }; };
  // Each pick is a real click on the button's indicator at (8, 11), where a click checks it.
  auto picks = [](std::vector<bool> yes) {
    return [yes](TForm1& form) {
      // On the button's circle, where a click picks it.
      for (bool y : yes) QTest::mouseClick(y ? form.RadioYes : form.RadioNo, Qt::LeftButton, {}, QPoint(8, 11));
    };
  };
  // Return commits and marks the file even when the typed value equals the stored one ("-2.5"
  // against "-2.50000"). Tab or a click elsewhere with unchanged text stores nothing, and a lone
  // "-" is refused with one error.
  const std::vector<Case> cases = {
      {"number, Return", kFlaps, number("7"), Return, "7", true, 0},
      {"number typed as it was stored, Return", kScaled, number("-2.5"), Return, "-2.50000", true, 0},
      {"number, Tab", kFlaps, number("9"), Tab, "9", true, 0},
      {"number, click on another value", kFlaps, number("9"), ClickAnotherValue, "9", true, 0},
      {"number entered and left as it was", kFlaps, number("3"), Tab, "3", false, 0},
      {"no number, Return: refused", kFlaps, number("-"), Return, "3", false, 1},
      {"text, Tab", kTitle, text("Cux"), Tab, "Cux", true, 0},
      {"text, click on another value", kTitle, text("Cux"), ClickAnotherValue, "Cux", true, 0},
      {"text entered and left as it was", kTitle, text("Cub"), Tab, "Cub", false, 0},
      {"Yes picked, Tab", kGear, picks({true}), Tab, "Yes", true, 0},
      {"Yes then No picked, click on another value", kGear, picks({true, false}), ClickAnotherValue, "No", true, 0},
      {"the shown No clicked, click on another value", kGear, picks({false}), ClickAnotherValue, "No", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::writeFile(cubAir(), sampleAir());
    TForm1 form;
    showActive(form);
    openAircraft(form, "Cub Yellow");
    clickCell(form, c.row, 1);
    ASSERT_EQ(form.editLine(), c.row);
    messages_.clear();
    c.edit(form);
    // The editor is picked by row: the title uses Memo1, gear the radio group, the numeric rows
    // the masked field.
    QWidget* editor = c.row == kTitle ? static_cast<QWidget*>(form.Memo1)
                      : c.row == kGear ? static_cast<QWidget*>(form.RadioGroup1)
                                       : static_cast<QWidget*>(form.TzMaskEdit1);
    ASSERT_TRUE(focusIn(editor)) << "the focus did not move into the editor";
    switch (c.leave) {
      case Return:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
      case Tab:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        break;
      case ClickAnotherValue:
        clickCell(form, kMissing, 1);
        break;
    }
    // Return commits but leaves the focus in the field, so only Tab and a click must move it out.
    if (c.leave != Return) {
      ASSERT_FALSE(focusIn(editor)) << "the focus did not leave the editor";
    }
    EXPECT_EQ(cell(form, c.row), c.cell);
    EXPECT_EQ(quillet::Modified, c.modified);
    EXPECT_EQ(messages_.shown().size(), c.errors);
    // Hidden before the next case, so the next form can become the active window.
    form.hide();
  }
}

TEST_F(Form1Test, EachFurtherReturnCommitsAgain) {
  TForm1 form;
  showActive(form);
  openAircraft(form, "Cub Yellow");
  clickCell(form, kFlaps, 1);
  typeNumber(form, "7");
  QTest::keyClick(form.TzMaskEdit1, Qt::Key_Return);
  EXPECT_EQ(form.TzMaskEdit1->text(), "7");
  // Between saves the field still compares with the value it was entered
  // with: Return commits the shown value again, and marks the file changed
  // (cleared here only to see it set again).
  quillet::Modified = false;
  QTest::keyClick(form.TzMaskEdit1, Qt::Key_Return);
  EXPECT_TRUE(quillet::Modified);
  EXPECT_EQ(cell(form, kFlaps), "7");
  form.SaveClick();
  ASSERT_FALSE(quillet::Modified);
  // A command takes only a number typed since the field showed its value.
  messages_.clear();
  form.SaveClick();
  EXPECT_TRUE(messages_.texts().empty());
  EXPECT_FALSE(quillet::Modified);
  // A save renews what the field compares with: Return stores nothing more.
  QTest::keyClick(form.TzMaskEdit1, Qt::Key_Return);
  EXPECT_FALSE(quillet::Modified);
  EXPECT_EQ(cell(form, kFlaps), "7");
}

// A save that succeeds leaves nothing to save: the editor on the screen then
// compares with the value it shows, so leaving it without typing stores
// nothing, and Exit ends without asking. What is typed after the save is a
// change as before.
TEST_F(Form1Test, ASaveLeavesNothingToSave) {
  auto number = [](bool pressReturn) {
    return [pressReturn](TForm1& form) {
      typeNumber(form, "7");
      if (pressReturn) QTest::keyClick(form.TzMaskEdit1, Qt::Key_Return);
    };
  };
  auto text = [](TForm1& form) { typeText(form, "Cux"); };
  auto pickYes = [](TForm1& form) { QTest::mouseClick(form.RadioYes, Qt::LeftButton, {}, QPoint(8, 11)); };
  struct Case {
    const char* name;
    int row;
    std::function<void(TForm1&)> edit;
    bool saveAs;
    const char* cell;  // the row's value after the save
    std::string saved;
    bool typeAgain = false;  // a 9 typed after the save, stored at Exit
  };
  // The number cases all save flaps 7 over the sample; the Yes cases save gear -1 with flaps 3.
  const std::string seven = sampleAir("Cub", 1200.5, 7);
  const std::vector<Case> cases = {
      {"number, Return, Save", kFlaps, number(true), false, "7", seven},
      {"number, Save", kFlaps, number(false), false, "7", seven},
      {"number, Return, Save As", kFlaps, number(true), true, "7", seven},
      {"number, Save As", kFlaps, number(false), true, "7", seven},
      {"text, Save", kTitle, text, false, "Cux", sampleAir("Cux")},
      {"text, Save As", kTitle, text, true, "Cux", sampleAir("Cux")},
      {"Yes, Save", kGear, pickYes, false, "Yes", sampleAir("Cub", 1200.5, 3, -1)},
      {"Yes, Save As", kGear, pickYes, true, "Yes", sampleAir("Cub", 1200.5, 3, -1)},
      {"number, Return, Save, typed again", kFlaps, number(true), false, "7", seven, true},
  };
  const fs::path copy = temp_.path() / "saved as" / "copy.air";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from a new target folder, a fresh cub.air and the old backups "older" and
    // "oldest". Any later backup rotation would change the folder states compared below.
    fs::remove_all(copy.parent_path());
    fs::create_directories(copy.parent_path());
    for (const char* ext : {".air", ".bak", ".bk2", ".bk3"}) fs::remove(cub_ / ("cub" + std::string(ext)));
    testing_support::writeFile(cubAir(), sampleAir());
    testing_support::writeFile(cub_ / "cub.bak", "older");
    testing_support::writeFile(cub_ / "cub.bk2", "oldest");
    TForm1 form;
    showActive(form);
    openAircraft(form, "Cub Yellow");
    form.saveDialog = [&](const fs::path&) { return std::optional<fs::path>(copy); };
    clickCell(form, c.row, 1);
    c.edit(form);
    messages_.clear();
    if (c.saveAs) form.SaveAs->trigger();
    else QTest::mouseClick(form.SaveSpeedButton, Qt::LeftButton);
    const fs::path saved = c.saveAs ? copy : cubAir();
    ASSERT_EQ(messages_.texts(), std::vector<std::string>{"File " + saved.string() + " saved."});
    EXPECT_EQ(testing_support::readFile(saved), c.saved);
    EXPECT_FALSE(quillet::Modified);
    EXPECT_EQ(cell(form, c.row), c.cell);
    // Folder states after the save, checked again after Exit: a leftover commit or a second save
    // would change them.
    const auto files = testing_support::folderState(cub_);
    const auto copies = testing_support::folderState(copy.parent_path());

    messages_.clear();
    if (c.typeAgain) {
      // A 9 typed after the save is a change, and Exit must ask and then write it to the file just
      // saved.
      typeNumber(form, "9");
      clickCell(form, kWeight, 1);
      EXPECT_EQ(cell(form, c.row), "9");
      EXPECT_TRUE(quillet::Modified);
      messages_.answer(platform::MsgYes);
      form.Exit->trigger();
      EXPECT_EQ(messages_.texts(), (std::vector<std::string>{"Save changes to file?",
                                                             "File " + saved.string() + " saved."}));
      EXPECT_EQ(testing_support::readFile(saved), sampleAir("Cub", 1200.5, 9));
      EXPECT_FALSE(form.isVisible());
      continue;
    }
    // The focus is still in the editor, as the saved box gives it back.
    clickCell(form, kWeight, 1);
    EXPECT_EQ(cell(form, c.row), c.cell);
    EXPECT_FALSE(quillet::Modified) << "leaving the editor marked the file changed";
    form.Exit->trigger();
    EXPECT_EQ(messages_.texts(), std::vector<std::string>{}) << "Exit asked";
    EXPECT_FALSE(form.isVisible());
    // Each pair holds a folder and its state after the save; both must be unchanged after leaving
    // the editor and exiting.
    for (const auto& [folder, before] : {std::pair{cub_, files}, std::pair{copy.parent_path(), copies}}) {
      const auto after = testing_support::folderState(folder);
      EXPECT_TRUE(after == before) << "now:\n" << testing_support::describe(after) << "after the save:\n"
                                   << testing_support::describe(before);
    }
  }
}

TEST_F(Form1Test, AClickOnTheCurrentRowRunsTheClickAgain) {
  TForm1 form;
  showActive(form);
  openAircraft(form, "Cub Yellow");
  clickCell(form, kWeight, 1);
  // The check mark alone fills nothing.
  form.ShowControlFileInfo->trigger();
  EXPECT_EQ(form.DebugLabel->text(), "");  // fills at the next click
  // A second click on the current row runs the click handler again, which fills the details.
  clickCell(form, kWeight, 1);
  EXPECT_EQ(form.DebugLabel->text().toStdString(),
            "Ctrl File Line #: 2, Data Format: FLOAT8, Offset: 0, Factor: 1, Mask: ################");
}

// What the user typed stays a change when they look at another window and
// come back: the way back into the main window is no entering of the editor.
TEST_F(Form1Test, ATypedValueOutlivesALookAtAnotherWindow) {
  auto appendText = [](TForm1& form) {
    // Ctrl+End puts the cursor at the end, so " SSS" is appended to the stored title instead of
    // replacing it.
    QTest::mouseClick(form.Memo1->viewport(), Qt::LeftButton);
    QTest::keyClick(form.Memo1, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(form.Memo1, " SSS");
  };
  auto number = [](TForm1& form) { typeNumber(form, "7"); };
  auto clickAnotherRow = [](TForm1& form) { clickCell(form, kWeight, 1); };
  auto pressReturn = [](TForm1& form) { QTest::keyClick(form.TzMaskEdit1, Qt::Key_Return); };
  struct Case {
    const char* name;
    int row;
    std::function<void(TForm1&)> type;
    bool help;  // the Help window, else another top-level window
    std::function<void(TForm1&)> commit;  // back in the main window
    const char* cell;
    std::string saved;
  };
  const std::string text = sampleAir("Cub SSS"), seven = sampleAir("Cub", 1200.5, 7);
  const std::vector<Case> cases = {
      {"text, the Help window, another row", kTitle, appendText, true, clickAnotherRow, "Cub SSS", text},
      {"text, another window, another row", kTitle, appendText, false, clickAnotherRow, "Cub SSS", text},
      {"number, the Help window, Return", kFlaps, number, true, pressReturn, "7", seven},
      {"number, another window, Return", kFlaps, number, false, pressReturn, "7", seven},
      {"number, another window, another row", kFlaps, number, false, clickAnotherRow, "7", seven},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::writeFile(cubAir(), sampleAir());
    TForm1 form;
    showActive(form);
    openAircraft(form, "Cub Yellow");
    clickCell(form, c.row, 1);
    c.type(form);
    QWidget* editor = c.row == kTitle ? static_cast<QWidget*>(form.Memo1) : static_cast<QWidget*>(form.TzMaskEdit1);
    ASSERT_TRUE(focusIn(editor)) << "the focus did not move into the editor";

    // A plain top-level widget that takes the activation away from the main window.
    QWidget other;  // as a message box or another program takes the focus
    other.resize(200, 100);
    if (c.help) {
      form.Help2->trigger();
      ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.Form5(); }))
          << "the Help window did not become active";
    } else {
      showActive(other);
    }
    // The focus must really have left the editor, or the return would test nothing.
    ASSERT_FALSE(focusIn(editor)) << "the focus stayed in the editor";
    showActive(form);
    // Coming back restores the focus to the editor. This must not count as entering it anew, or
    // the typed text would be taken as the stored value.
    ASSERT_TRUE(focusIn(editor)) << "the focus did not come back to the editor";
    // Closing the help window is harmless in the cases where it was never shown.
    form.Form5()->close();
    other.hide();

    // The commit runs only after the return, so the typed value must have outlived the switch.
    c.commit(form);
    EXPECT_EQ(cell(form, c.row), c.cell);
    EXPECT_TRUE(quillet::Modified);
    messages_.clear();
    messages_.answer(platform::MsgYes);
    form.Exit->trigger();
    EXPECT_EQ(messages_.texts(),
              (std::vector<std::string>{"Save changes to file?", "File " + cubAir().string() + " saved."}));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(testing_support::readFile(cubAir()), c.saved);
  }
}

// A number entered with Return stays in its field, which belongs to the file
// it was opened on: opening another file, by the chooser or a recent-file
// entry, never stores it into the new one.
TEST_F(Form1Test, AValueTypedInOneFileStaysWithIt) {
  const fs::path cubRed = cub_ / "cubred.air";
  struct Case {
    const char* name;
    bool recentEntry;  // else File | Open and the chooser
    platform::MsgButton answer;
  };
  const std::vector<Case> cases = {
      {"recent entry, No", true, platform::MsgNo},
      {"recent entry, Yes", true, platform::MsgYes},
      {"recent entry, Cancel", true, platform::MsgCancel},
      {"chooser, No", false, platform::MsgNo},
      {"chooser, Yes", false, platform::MsgYes},
      {"chooser, Cancel", false, platform::MsgCancel},
  };
  const std::string original = sampleAir(), seven = sampleAir("Cub", 1200.5, 7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::writeFile(cubAir(), original);
    testing_support::writeFile(cubRed, original);
    // A recent-files list of one entry, cubred.air, which the recent-files menu adds to the File
    // menu.
    testing_support::writeFile(programFolder() / "quillet.ini", "Count=1\n0=" + cubRed.string() + "\n");
    TForm1 form;
    quillet::RecentFilesMenu recent(form);
    showActive(form);
    openAircraft(form, "Cub Yellow");
    clickCell(form, kFlaps, 1);
    typeNumber(form, "7");
    QTest::keyClick(form.TzMaskEdit1, Qt::Key_Return);
    // Return commits without leaving the field, so the 7 is still on screen when the other file is
    // asked for.
    ASSERT_TRUE(form.TzMaskEdit1->hasFocus()) << "Return moved the focus";
    ASSERT_TRUE(quillet::Modified);

    messages_.clear();
    messages_.answer(c.answer);
    if (c.recentEntry) {
      QAction* entry = nullptr;
      // The entry is found by its text ending in the path, so any number or accelerator in front
      // of it does not matter.
      for (QAction* action : form.File1->actions())
        if (action->text().endsWith(QString::fromStdString(cubRed.string()))) entry = action;
      ASSERT_TRUE(entry) << "no recent-file entry";
      entry->trigger();
    } else {
      openAircraft(form, "Cub Red");
    }
    std::vector<std::string> asked{"Save changes to file?"};
    if (c.answer == platform::MsgYes) asked.push_back("File " + cubAir().string() + " saved.");
    EXPECT_EQ(messages_.texts(), asked);
    // Only Yes writes the 7, and it writes it into cub.air. cubred.air stays the original in every
    // case.
    EXPECT_EQ(testing_support::readFile(cubAir()), c.answer == platform::MsgYes ? seven : original);

    messages_.clear();
    if (c.answer == platform::MsgCancel) {
      // The first file and its editor as they were.
      EXPECT_EQ(quillet::AirFileName, cubAir().string());
      EXPECT_TRUE(quillet::Modified);
      EXPECT_EQ(form.editLine(), kFlaps);
      // Cancel leaves the editor exactly as it was, focus and typed text included.
      EXPECT_TRUE(form.TzMaskEdit1->hasFocus());
      EXPECT_EQ(form.TzMaskEdit1->text(), "7");
      EXPECT_EQ(cell(form, kFlaps), "7");
      messages_.answer(platform::MsgYes);
      form.Exit->trigger();
      EXPECT_EQ(messages_.texts(), (std::vector<std::string>{"Save changes to file?",
                                                             "File " + cubAir().string() + " saved."}));
      EXPECT_EQ(testing_support::readFile(cubAir()), seven);
    } else {
      // The new file with its own values, unchanged.
      EXPECT_EQ(quillet::AirFileName, cubRed.string());
      EXPECT_FALSE(quillet::Modified);
      // After the other file opens no editor is open, and its flaps show its own 3, not the typed
      // 7.
      EXPECT_EQ(form.editLine(), -1);
      EXPECT_EQ(cell(form, kFlaps), "3");
      form.Exit->trigger();
      EXPECT_TRUE(messages_.texts().empty()) << "Exit asked about the new file";
    }
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(testing_support::readFile(cubRed), original);
  }
}

TEST_F(Form1Test, EveryCaptionAUserReads) {
  TForm1 form;
  TForm3& chooser = *form.Form3();
  quillet::TForm5& help = *form.Form5();
  // The chooser builds its file dialog on request, so its title, filter and suffix can be read
  // without showing it.
  QFileDialog& browse = chooser.OpenDialog1();
  struct Case {
    const char* control;
    QString shown;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"main window", form.windowTitle(), "Pellum Tarnwick"},
      {"Label2", form.Label2->text(), "Pellum  Tarnwick"},
      {"Label7", form.Label7->text(), "Flight Dynamics Parameter"},
      {"Label1", form.Label1->text(), "Click on a value to edit."},
      {"Options1", form.Options1->title(), "&Options"},
      {"FlightSim2000", form.FlightSim2000->text(), "Flight Sim 2000"},
      {"FlightSim98", form.FlightSim98->text(), "Flight Sim 98"},
      {"CombatFlightSim", form.CombatFlightSim->text(), "Combat Flight Sim"},
      {"ShowControlFileInfo", form.ShowControlFileInfo->text(), "Show Control File Info"},
      {"ShowairFileInfo", form.ShowairFileInfo->text(), "Show *.air File Info"},
      {"Help1", form.Help1->title(), "&Help"},
      {"Help2", form.Help2->text(), "&Help"},
      {"About1", form.About1->text(), "&About"},
      {"OpenSpeedButton hint", form.OpenSpeedButton->toolTip(), "Open *.air file"},
      {"SaveSpeedButton hint", form.SaveSpeedButton->toolTip(), "Save "},
      {"SaveAsSpeedButton hint", form.SaveAsSpeedButton->toolTip(), "Save As"},
      {"ExitSpeedButton hint", form.ExitSpeedButton->toolTip(), "Exit"},
      {"chooser", chooser.windowTitle(), "Pellum Tarnwick"},
      {"chooser Label2", chooser.Label2->text(), "Open Aircraft File"},
      {"chooser Label1", chooser.Label1->text(), "Please select the aircraft from this list and click Open."},
      {"FS2000RadioButton", chooser.FS2000RadioButton->text(), "Flight Simulator 2000"},
      {"FS98RadioButton", chooser.FS98RadioButton->text(), "Flight Simulator 98"},
      {"CFSRadioButton", chooser.CFSRadioButton->text(), "Combat Flight Simulator"},
      {"OpenButton", chooser.OpenButton->text(), "Open"},
      {"CancelButton", chooser.CancelButton->text(), "Cancel"},
      {"BrowseButton", chooser.BrowseButton->text(), "Browse"},
      {"Browse dialog", browse.windowTitle(), "Browse for Aircraft Performance File"},
      {"Browse filter", browse.nameFilters().join(";;"), "Aircraft Performance File (*.air)"},
      {"Browse extension", browse.defaultSuffix(), "air"},
      {"help window", help.windowTitle(), "Pellum Tarnwick"},
      {"help Label2", help.Label2->text(), "Pellum  Tarnwick"},
      {"help Button2", help.Button2->text(), "More"},
      {"help Button1", help.Button1->text(), "Close"},
  };
  // The control's name goes into each failure, so a mismatch names its caption.
  for (const Case& c : cases) EXPECT_EQ(c.shown.toStdString(), c.expected) << c.control;
}

TEST_F(Form1Test, InfoLabelsAndCheckMarksFollowTheirCommands) {
  const fs::path spit = simFolder(kFS98) / "Aircraft" / "Spit" / "spit.air";
  TForm1 form;
  form.OpenFileName = spit.string();
  showActive(form);
  // Open by name leaves the two grid labels as they were: hidden at first...
  EXPECT_TRUE(form.StringGrid1->isVisible());
  // The open by name leaves Label1 and Label7 hidden, as they were before any file.
  EXPECT_FALSE(form.Label1->isVisible());
  EXPECT_FALSE(form.Label7->isVisible());
  // The chooser opens on FS98 because the open by name switched to it, so Spitfire is listed.
  openAircraft(form, "Spitfire");  // the open by name chose Flight Simulator 98
  EXPECT_TRUE(form.Label1->isVisible());
  EXPECT_TRUE(form.Label7->isVisible());
  // An open from the recent list keeps the labels shown by the last Open.
  form.KWMRUListSelect(cubAir().string());  // ...and shown after an Open
  EXPECT_EQ(quillet::AirFileName, cubAir().string());
  EXPECT_TRUE(form.Label1->isVisible());
  EXPECT_TRUE(form.Label7->isVisible());

  // Removing the check mark of "Show Control File Info" empties the details.
  form.ShowControlFileInfo->trigger();
  clickCell(form, kWeight, 1);
  EXPECT_FALSE(form.DebugLabel->text().isEmpty());
  // Removing the check mark empties DebugLabel at once, and later clicks leave it empty.
  form.ShowControlFileInfo->trigger();
  EXPECT_FALSE(form.ShowControlFileInfo->isChecked());
  EXPECT_EQ(form.DebugLabel->text(), "");
  clickCell(form, kFlaps, 1);
  EXPECT_EQ(form.DebugLabel->text(), "");

  // Coming back to the main window takes the check mark off "Show *.air
  // File Info" once its window is no longer shown.
  form.ShowairFileInfo->trigger();
  ASSERT_TRUE(form.ShowairFileInfo->isChecked());
  // Stands in for the contents window's Close, which leaves this field false.
  form.AirInfoShown = false;  // as the contents window's Close leaves it
  showActive(*form.Form5());
  // The mark comes off only when the main window becomes active again, not when another window
  // does.
  EXPECT_TRUE(form.ShowairFileInfo->isChecked());
  showActive(form);
  EXPECT_FALSE(form.ShowairFileInfo->isChecked());
  form.Form5()->close();
}

TEST_F(Form1Test, HelpComesToTheFrontOnItsPageAndOpensAnewOnTheFirst) {
  TForm1 form;
  showActive(form);
  quillet::TForm5& help = *form.Form5();
  // The first page shows Memo1 and hides Memo2.
  auto firstPage = [&] { return help.Memo1->isVisible() && !help.Memo2->isVisible(); };
  form.Help2->trigger();
  ASSERT_TRUE(help.isVisible());
  EXPECT_TRUE(firstPage());
  QTest::mouseClick(help.Button2, Qt::LeftButton);  // More
  EXPECT_FALSE(firstPage());
  showActive(form);
  // Help on an open help window brings it to the front without turning back to the first page.
  form.Help2->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &help; })) << "help not in front";
  EXPECT_FALSE(firstPage()) << "Help on an open help window turned its page";
  help.showMinimized();
  // Help on a minimized help window restores it, still on the page it showed.
  form.Help2->trigger();
  EXPECT_FALSE(help.isMinimized());
  EXPECT_FALSE(firstPage()) << "restoring the help window turned its page";
  QTest::mouseClick(help.Button1, Qt::LeftButton);  // Close
  EXPECT_FALSE(help.isVisible());
  // Help after Close shows the first page again.
  form.Help2->trigger();
  EXPECT_TRUE(firstPage());
  help.close();
}

TEST_F(Form1Test, FileNamesAreShownAsTheHostNamesThem) {
  const fs::path file = temp_.path() / "loose" / "Ñandú.air";
  testing_support::writeFile(file, sampleAir("Nandu"));
  TForm1 form;
  form.FormShow();
  // The chooser's Browse picks the file, which lies outside every simulator folder.
  form.runChooser = [&](TForm3& chooser) {
    chooser.FormShow();
    chooser.browseDialog = [&](const fs::path&) { return std::optional<fs::path>(file); };
    chooser.BrowseButtonClick();
  };
  form.Open->trigger();
  EXPECT_EQ(quillet::AirFileName, file.string());
  // The non-ASCII name must come back as the host's file system names it, in labels as in
  // AirFileName.
  EXPECT_EQ(form.AircraftNameLabel->text().toStdString(), "Ñandú.air");
  EXPECT_EQ(form.AirFileLabel->text().toStdString(), "Filename: Ñandú.air");
  EXPECT_EQ(cell(form, kTitle), "Nandu");
  // A cancelled chooser shows the last choice's names the same way.
  openAircraft(form, "");
  EXPECT_EQ(form.AircraftNameLabel->text().toStdString(), "Ñandú.air");
  // The open by name as well (it turns to Flight Simulator 98); a title from
  // aircraft.cfg is code-page text.
  form.KWMRUListSelect(file.string());
  EXPECT_EQ(form.AircraftNameLabel->text().toStdString(), "Ñandú.air");
  EXPECT_EQ(form.AirFileLabel->text().toStdString(), "Ñandú");
  // The title is stored in the cfg as code-page bytes and must show as the expected title.
  addAircraft(kFS98, "Nandu", cfg({{std::string("\xD1" "and\xFA" " Mk I"), "nandu"}}), {"nandu"});
  openAircraft(form, "Ñandú Mk I");
  EXPECT_EQ(form.AircraftNameLabel->text().toStdString(), "Ñandú Mk I");
  EXPECT_EQ(form.AirFileLabel->text().toStdString(), "Filename: nandu.air");
}

TEST(SplashScreen, AgreesToCloseOnceItsTimerFired) {
  // A splash made with 0 has a timer that fires at the first chance, after which it agrees to
  // close.
  quillet::TSplashScreen splash(0);
  EXPECT_EQ(splash.size(), QSize(602, 284));
  QElapsedTimer clock;
  clock.start();
  while (!splash.FormCloseQuery() && clock.elapsed() < 2000) QApplication::processEvents();
  EXPECT_TRUE(splash.FormCloseQuery());
  // A splash made with 3000 has not fired yet just after construction, so it refuses to close.
  EXPECT_EQ(quillet::TSplashScreen(3000).FormCloseQuery(), false);
}

}  // namespace
}  // namespace quillet_test
