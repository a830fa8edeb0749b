// The recently-used list on real Qt menus, and the main window's list kept in
// quillet.ini across a restart.
#include "quillet/windows/mru_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QTableWidget>
#include <fcntl.h>

#include <cerrno>

#include "platform/file_io.h"
#include "platform/messages.h"
#include "quillet/model/air_file.h"
#include "quillet/model/value_codec.h"
#include "quillet/windows/DBaseMaskEdit.h"
#include "quillet/windows/Form1.h"
#include "tests/quillet/windows/quillet_fixture.h"

namespace quillet_test {
namespace {

using quillet::TKWMostRecentlyUsedList;
using Names = std::vector<std::string>;

// Texts of a menu's actions, "-" for a separator; hidden ones left out.
Names shownItems(const QMenu& menu) {
  // Separators become "-" so expected lists read like the menu. Hidden actions are skipped, so a
  // hidden separator of the list does not count.
  Names out;
  for (const QAction* action : menu.actions()) {
    if (!action->isVisible()) continue;
    out.push_back(action->isSeparator() ? "-" : action->text().toStdString());
  }
  return out;
}

// Returns the first action whose text matches exactly, accelerator ampersand included. It returns
// nullptr when none matches, which the tests also use as a false check.
QAction* itemNamed(const QMenu& menu, const std::string& text) {
  for (QAction* action : menu.actions())
    if (action->text().toStdString() == text) return action;
  return nullptr;
}

// Runs pending deleteLater deletions without entering an event loop. Removed menu actions are only
// really destroyed here, and each test flushes them so none outlive it.
void deleteDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A File menu in the main window's order. open and saveAs are kept so a list can be rooted at one
// of them.
struct FileMenu {
  FileMenu() {
    open = file.addAction("&Open");
    file.addAction("&Save");
    saveAs = file.addAction("Save &As");
    file.addSeparator();
    file.addAction("&Print");
    file.addSeparator();
    file.addAction("E&xit");
  }
  QMenu file{"&File"};
  QAction* open;
  QAction* saveAs;
};

TEST(QtMruMenus, EntriesFollowTheRootBehindTheListsOwnSeparator) {
  FileMenu menu;
  QObject owner;
  quillet::QtMruMenus menus(&owner);
  {
    // The list lives in this block so the test can check what its destruction does to the menu.
    TKWMostRecentlyUsedList list(&menus);
    // mkInsertWithSeparator places the entries right after the root item, behind a separator of
    // the list's own.
    list.setMenuKind(quillet::mkInsertWithSeparator);
    // wrap adapts the QAction to the list's menu interface. QtMruMenus creates the entry actions
    // under owner.
    list.setRootMenuItem(menus.wrap(menu.saveAs));
    list.Add("/games/a.air");
    list.Add("/games/b.air");
    // Newest entry first, each numbered from 0 with an accelerator prefix. The list's separator
    // sits before the entries; the menu's own separator still comes before Print.
    EXPECT_EQ(shownItems(menu.file), (Names{"&Open", "&Save", "Save &As", "-", "&0 /games/b.air",
                                            "&1 /games/a.air", "-", "&Print", "-", "E&xit"}));
    // A name differing only in case counts as the same entry. It moves to the top and keeps its
    // first spelling, so no second entry appears.
    list.Add("/games/A.AIR");
    EXPECT_EQ(shownItems(menu.file)[4], "&0 /games/a.air");
    // Clear removes the entries together with the list's separator, leaving the menu as it was
    // built.
    list.Clear();
    EXPECT_EQ(shownItems(menu.file), (Names{"&Open", "&Save", "Save &As", "-", "&Print", "-", "E&xit"}));
    // An entry is added just before the list goes out of scope, so the check after the block shows
    // that destruction removes it.
    list.Add("/games/c.air");
  }
  // The list's items leave the menu with it.
  EXPECT_EQ(shownItems(menu.file), (Names{"&Open", "&Save", "Save &As", "-", "&Print", "-", "E&xit"}));
  deleteDeferred();
}

TEST(QtMruMenus, SubMenuRootIsDisabledWhileEmpty) {
  QMenu file("&File");
  QMenu* recent = file.addMenu("&Recent");
  QObject owner;
  quillet::QtMruMenus menus(&owner);
  TKWMostRecentlyUsedList list(&menus);
  list.setRootMenuItem(menus.wrap(recent->menuAction()));
  // With a submenu as root and the default menu kind, an empty list disables the submenu's action.
  list.Clear();
  EXPECT_FALSE(recent->menuAction()->isEnabled());
  list.Add("x");
  // The first entry enables the submenu again, and entries go inside the submenu with no
  // separator.
  EXPECT_TRUE(recent->menuAction()->isEnabled());
  EXPECT_EQ(shownItems(*recent), Names{"&0 x"});
}

TEST(QtMruMenus, AClickThatDropsItsOwnEntryRunsToItsEnd) {
  FileMenu menu;
  QObject owner;
  quillet::QtMruMenus menus(&owner);
  TKWMostRecentlyUsedList list(&menus);
  list.setMenuKind(quillet::mkInsertWithSeparator);
  list.setRootMenuItem(menus.wrap(menu.saveAs));
  // Five entries, newest first, so "a" is shown as "&4 a".
  for (const char* name : {"a", "b", "c", "d", "e"}) list.Add(name);
  Names chosen;
  // The handler runs while the clicked action is still being triggered. Its last parameter is not
  // used here.
  list.OnSelect = [&](TKWMostRecentlyUsedList& sender, const std::string& item, bool&) {
    // With open.air on top the list keeps five entries here, so "a", the one clicked, is dropped
    // inside its own handler.
    sender.Touch("open.air");  // drops the oldest entry: the one clicked
    chosen.push_back(item);
  };
  // A QPointer goes null when the action is deleted, which lets the test see exactly when that
  // happens.
  QPointer<QAction> clicked = itemNamed(menu.file, "&4 a");
  ASSERT_TRUE(clicked);
  clicked->trigger();
  // The handler still receives the item text even though its entry leaves the list during the
  // call.
  EXPECT_EQ(chosen, Names{"a"});
  EXPECT_EQ(list.Items(), (Names{"open.air", "e", "d", "c", "b"}));
  // The entry's action leaves the menu at once, but it is deleted only through deferred delete.
  // The action whose trigger is still running is therefore not destroyed under it.
  EXPECT_FALSE(itemNamed(menu.file, "&4 a"));
  EXPECT_TRUE(clicked);  // still alive until the event loop's turn
  deleteDeferred();
  EXPECT_FALSE(clicked);
}

class RecentFilesWindowTest : public QuilletWorld {
 protected:
  void SetUp() override {
    QuilletWorld::SetUp();
    // Two aircraft, so one can be open while the other is a list entry.
    addAircraft(kFS98, "Spit", cfg({{"Spitfire", "spit"}}), {"spit"}, sampleAir("Spit"));
    addAircraft(kFS98, "Cub", cfg({{"Cub", "cub"}}), {"cub"}, sampleAir("Cub"));
  }
  // Builds the path of an aircraft's air file from its folder name and simulator name.
  std::string air(const char* folder, const char* sim) const {
    return (simFolder(kFS98) / "Aircraft" / folder / (std::string(sim) + ".air")).string();
  }
  platform::ScriptedMessages messages_;
};

TEST_F(RecentFilesWindowTest, TheFileMenuShowsRecentAircraftAfterARestart) {
  const std::string spit = air("Spit", "spit"), cub = air("Cub", "cub");
  {
    quillet::TForm1 form;
    quillet::RecentFilesMenu recent(form);
    form.OpenFileName = spit;
    form.show();
    // The file being worked on is kept off the list while it is open.
    EXPECT_EQ(recent.KWMRUList().Count(), 0);  // the open file is not listed
    form.close();                               // Exit puts it on the list and saves
  }
  // The list file holds a Count line and one index=path line per entry, with no section header.
  EXPECT_EQ(testing_support::readFile(programFolder() / "quillet.ini"), "Count=1\n0=" + spit + "\n");
  deleteDeferred();

  quillet::TForm1 form;
  quillet::RecentFilesMenu recent(form);
  // The new window reads quillet.ini as it is built, so the entry is in the menu before show().
  EXPECT_EQ(shownItems(*form.File1),
            (Names{"&Open", "&Save", "Save &As", "-", "&0 " + spit, "-", "&Print", "-", "E&xit"}));
  form.OpenFileName = cub;
  form.show();

  // Choosing the entry puts the open file on the list and opens the entry,
  // which leaves the list as in use (its own menu item with it).
  itemNamed(*form.File1, "&0 " + spit)->trigger();
  // The trigger puts the open Cub on the list and opens the Spit entry. Being open now, the Spit
  // entry leaves the list and its own menu item goes with it.
  EXPECT_EQ(quillet::AirFileName, spit);
  EXPECT_EQ(recent.KWMRUList().Items(), Names{cub});
  EXPECT_EQ(shownItems(*form.File1),
            (Names{"&Open", "&Save", "Save &As", "-", "&0 " + cub, "-", "&Print", "-", "E&xit"}));
  form.close();
  // On Exit the open Spit joins the list at the top, so it is written first.
  EXPECT_EQ(testing_support::readFile(programFolder() / "quillet.ini"),
            "Count=2\n0=" + spit + "\n1=" + cub + "\n");
  EXPECT_TRUE(messages_.texts().empty());
  deleteDeferred();
}

TEST_F(RecentFilesWindowTest, AnEntryPickedAndThenCancelledStaysListed) {
  const std::string spit = air("Spit", "spit"), cub = air("Cub", "cub");
  // The list is seeded through the file so the window starts with one entry.
  testing_support::writeFile(programFolder() / "quillet.ini", "Count=1\n0=" + spit + "\n");
  quillet::TForm1 form;
  quillet::RecentFilesMenu recent(form);
  form.OpenFileName = cub;
  form.show();
  // Unsaved changes make switching files ask first. The scripted Cancel answer stops the switch.
  quillet::Modified = true;  // unsaved changes to the Cub
  messages_.answer(platform::MsgCancel);
  itemNamed(*form.File1, "&0 " + spit)->trigger();
  EXPECT_EQ(messages_.texts(), Names{"Save changes to file?"});
  EXPECT_EQ(quillet::AirFileName, cub);
  // A cancelled switch leaves the list untouched: the picked entry is not removed and the open
  // file is not added.
  EXPECT_EQ(recent.KWMRUList().Items(), Names{spit});  // neither dropped nor joined by the open file
  // Cleared before the close so the close runs with no unsaved changes.
  quillet::Modified = false;
  form.close();
  deleteDeferred();
}

TEST_F(RecentFilesWindowTest, SavingPutsTheFileAtTheTopOfTheList) {
  const std::string spit = air("Spit", "spit"), cub = air("Cub", "cub");
  testing_support::writeFile(programFolder() / "quillet.ini", "Count=1\n0=" + spit + "\n");
  quillet::TForm1 form;
  quillet::RecentFilesMenu recent(form);
  form.OpenFileName = cub;
  form.show();
  // An edit, then File | Save.
  form.StringGrid1->setCurrentCell(kFlaps, 1);
  // The flaps row is selected, 5 is typed into the mask editor, and moving to the gear row makes
  // the edit before Save.
  form.TzMaskEdit1->setText("5");
  form.StringGrid1->setCurrentCell(kGear, 1);
  form.Save->trigger();
  EXPECT_EQ(messages_.texts(), Names{"File " + cub + " saved."});
  // Unlike opening, saving lists the file that stays open, at the top, ahead of the older entry.
  EXPECT_EQ(shownItems(*form.File1), (Names{"&Open", "&Save", "Save &As", "-", "&0 " + cub, "&1 " + spit,
                                            "-", "&Print", "-", "E&xit"}));
  form.close();
  deleteDeferred();
}

TEST_F(RecentFilesWindowTest, ASaveThatFailsAtTheEndIsReported) {
  // Nothing can be created in the program folder.
  platform::setOpenFailureRule([folder = programFolder()](const fs::path& path, int flags) {
    // Any open that would create a file directly in the program folder fails with EACCES. A zero
    // return lets every other open through.
    return path.parent_path() == folder && (flags & O_CREAT) ? EACCES : 0;
  });
  {
    quillet::TForm1 form;
    quillet::RecentFilesMenu recent(form);
    form.OpenFileName = air("Spit", "spit");
    form.show();
    // Exit adds the open file to the list and tries to write quillet.ini, which fails under the
    // rule.
    form.close();
  }
  // The rule is removed before any ASSERT. An early return would otherwise leave it in force for
  // later tests.
  platform::setOpenFailureRule(nullptr);
  ASSERT_EQ(messages_.texts().size(), 1u);
  EXPECT_NE(messages_.texts().front().find("Unable to write to " + (programFolder() / "quillet.ini").string()),
            std::string::npos);
  // A failed write leaves no partial quillet.ini behind.
  EXPECT_FALSE(fs::exists(programFolder() / "quillet.ini"));
  deleteDeferred();
}

TEST_F(RecentFilesWindowTest, TheStoredListIsShownAndWrittenBackWhole) {
  struct Case {
    const char* name;
    std::string ini;
    Names entries;      // shown after "Save As" and its separator
    std::string after;  // quillet.ini after Exit
  };
  // Each case gives a stored list, the entries the menu shows after reading it, and the file
  // written back on Exit. The cases show these rules. Empty values and repeated paths are skipped.
  // At most five entries are kept, so /g/g.air is lost in the first case. A huge Count does not
  // stop keys being read, so 8= is still read. Keys at or past a small Count are ignored. Other
  // sections are written back unchanged.
  const std::vector<Case> cases = {
      {"seven values, one empty",
       "Count=7\n0=/g/a.air\n1=\n2=/g/c.air\n3=/g/d.air\n4=/g/e.air\n5=/g/f.air\n6=/g/g.air\n[Other]\nkept=yes\n",
       {"/g/a.air", "/g/c.air", "/g/d.air", "/g/e.air", "/g/f.air"},
       "Count=5\n0=/g/a.air\n1=/g/c.air\n2=/g/d.air\n3=/g/e.air\n4=/g/f.air\n[Other]\nkept=yes\n"},
      {"a repeated value takes no place",
       "Count=6\n0=/g/a.air\n1=/g/b.air\n2=/g/a.air\n3=/g/c.air\n4=/g/d.air\n5=/g/e.air\n",
       {"/g/a.air", "/g/b.air", "/g/c.air", "/g/d.air", "/g/e.air"},
       "Count=5\n0=/g/a.air\n1=/g/b.air\n2=/g/c.air\n3=/g/d.air\n4=/g/e.air\n"},
      {"a damaged count", "Count=2000000000\n0=/g/a.air\n8=/g/i.air\n", {"/g/a.air", "/g/i.air"},
       "Count=2\n0=/g/a.air\n1=/g/i.air\n"},
      {"values past the count", "Count=1\n0=/g/a.air\n1=/g/b.air\n", {"/g/a.air"}, "Count=1\n0=/g/a.air\n"},
  };
  const fs::path ini = programFolder() / "quillet.ini";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::writeFile(ini, c.ini);
    {
      quillet::TForm1 form;
      quillet::RecentFilesMenu recent(form);
      Names expected{"&Open", "&Save", "Save &As", "-"};
      // Entries are renumbered from 0 after skipped values, so the stored 2= shows as "&1 " in the
      // first case.
      for (size_t i = 0; i < c.entries.size(); ++i) expected.push_back("&" + std::to_string(i) + " " + c.entries[i]);
      for (const char* item : {"-", "&Print", "-", "E&xit"}) expected.emplace_back(item);
      EXPECT_EQ(shownItems(*form.File1), expected);
      form.show();
      // No file is opened, so Exit adds nothing and writes back only what was read.
      form.close();
    }
    EXPECT_EQ(testing_support::readFile(ini), c.after);
    deleteDeferred();
  }
  EXPECT_TRUE(messages_.texts().empty());
}

TEST_F(RecentFilesWindowTest, AListSaveThatFailsPartWayLeavesTheFileAsItWasWithOneMessage) {
  const fs::path ini = programFolder() / "quillet.ini";
  const std::string stored = "Count=3\r\n0=/g/a.air\r\n1=/g/b.air\r\n2=/g/c.air\r\n[Other]\r\nkept=yes\r\n";
  testing_support::FolderState before;
  // The helper runs the setup, then the action once for each file step made to fail, then the
  // check, and returns the number of steps walked.
  const int steps = testing_support::walkFileStepFailures(
      [&] {
        // CRLF line ends and a second section are stored, so a failure must leave the exact bytes
        // in place.
        testing_support::writeFile(ini, stored);
        // The folder is recorded after each fresh write, so every step is compared with the state
        // just before its own run.
        before = testing_support::folderState(programFolder());
        messages_.clear();
      },
      [&] {
        quillet::TForm1 form;
        quillet::RecentFilesMenu recent(form);
        form.OpenFileName = air("Spit", "spit");
        form.show();
        form.close();  // the open file joins the list, which is written
        deleteDeferred();
      },
      [&](int step, const char* kind) {
        SCOPED_TRACE("step " + std::to_string(step) + " (" + kind + ")");
        const auto after = testing_support::folderState(programFolder());
        // Whatever step fails, the folder matches its earlier state: the list write either happens
        // whole or leaves everything as it was.
        EXPECT_EQ(after, before) << testing_support::describe(after);
        // Each failure is reported in exactly one box, naming the file.
        ASSERT_EQ(messages_.shown().size(), 1u);
        testing_support::expectFileErrorBox(messages_.shown().front(), ini, "Unable to write to");
      });
  // At least one step was walked, so the loop has not checked nothing.
  EXPECT_GT(steps, 0);
}

TEST_F(RecentFilesWindowTest, AListFileThatCannotBeReadIsNamedOnceAndKeptAsItIs) {
  const std::string spit = air("Spit", "spit"), cub = air("Cub", "cub");
  const fs::path ini = programFolder() / "quillet.ini";
  const std::string stored = "Count=2\n0=" + spit + "\n1=" + cub + "\n[Other]\nkept=yes\n";
  for (const testing_support::ProgramFileCase& c : testing_support::programFileCases()) {
    SCOPED_TRACE(c.name);
    messages_.clear();
    {
      // Lays out quillet.ini as the case describes for the length of this block.
      testing_support::LaidOutProgramFile laidOut(c, ini, stored);
      // Start and Exit, twice.
      for (int run = 0; run < 2; ++run) {
        quillet::TForm1 form;
        quillet::RecentFilesMenu recent(form);
        // An unreadable list is named once each time a window reads it, so the count reaches run +
        // 1. A readable one gives no message.
        EXPECT_EQ(messages_.texts().size(), c.reason ? run + 1u : 0u) << "named as the list is read";
        // The menu starts empty on the first run in every case, and on both runs when the file
        // cannot be read. On the second run a readable file already holds the Cub.
        if (run == 0 || c.reason) {
          EXPECT_EQ(shownItems(*form.File1),
                    (Names{"&Open", "&Save", "Save &As", "-", "&Print", "-", "E&xit"}))
              << "the list starts empty";
        }
        form.OpenFileName = cub;
        form.show();
        form.close();
        deleteDeferred();
      }
      if (c.reason) {
        ASSERT_EQ(messages_.shown().size(), 2u);  // once a run
        for (const auto& shown : messages_.shown()) testing_support::expectFileErrorBox(shown, ini, c.reason);
        // A file that cannot be read is never replaced, even though Exit wrote the list twice.
        laidOut.expectKept();
      }
    }
    if (!c.reason) {
      EXPECT_TRUE(messages_.texts().empty());
      // For the readable layouts Exit writes a list holding only the Cub that was open.
      EXPECT_EQ(testing_support::readFile(ini), "Count=1\n0=" + cub + "\n");  // created as ever
    }
  }
}

}  // namespace
}  // namespace quillet_test
