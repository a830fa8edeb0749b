/*
 * Tests TKWMostRecentlyUsedList: the order of its entries, its cap, name sorting, and the menu
 * items it creates through an MruMenuFactory and places around a root item. They also cover clicks
 * handled through OnSelect, and Load and Save through its TKWStorage to an INI file or the
 * registry. FakeItem and FakeMenus model a menu tree in memory, and FileMenu builds the main
 * window's File menu. The fixture points the Wine prefix, the registry's own file and the program
 * folder into a temporary folder, so INILocal files and registry writes stay there.
 */
#include "quillet/storage/recent_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "platform/errors.h"
#include "platform/program_folder.h"
#include "platform/registry.h"
#include "tests/support/test_support.h"

namespace quillet {
namespace {

using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;
using Names = std::vector<std::string>;

// A menu tree in memory: what the list does to a real menu, without one.
class FakeItem : public MruMenuItem {
 public:
  explicit FakeItem(std::string caption = {}, std::function<void()> onClick = {})
      : caption_(std::move(caption)), onClick_(std::move(onClick)) {}
  // Detaching from the parent and clearing the children's parent pointers leaves neither side
  // pointing at a freed item. This matters when the list destroys an item it made, or when
  // FileMenu's members go out of scope.
  ~FakeItem() override {
    if (parent_) parent_->detach(this);
    for (FakeItem* child : children_) child->parent_ = nullptr;
  }
  MruMenuItem* parent() override { return parent_; }
  int count() override { return static_cast<int>(children_.size()); }
  // Gives -1 for an item that is not a child.
  int indexOf(MruMenuItem* child) override {
    const auto it = std::find(children_.begin(), children_.end(), child);
    return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
  }
  // The item is first taken from any earlier parent, so it never sits in two child lists. An index
  // past the end is clamped and appends. The cast relies on every item being a FakeItem.
  void insert(int index, MruMenuItem* child) override {
    auto* item = static_cast<FakeItem*>(child);
    if (item->parent_) item->parent_->detach(item);
    index = std::clamp(index, 0, count());
    children_.insert(children_.begin() + index, item);
    item->parent_ = this;
  }
  // The index is clamped after detaching, against the shortened list, so an old count() moves the
  // item to the end.
  void move(MruMenuItem* child, int index) override {
    auto* item = static_cast<FakeItem*>(child);
    detach(item);
    index = std::clamp(index, 0, count());
    children_.insert(children_.begin() + index, item);
    item->parent_ = this;
  }
  void setCaption(const std::string& caption) override { caption_ = caption; }
  bool enabled() override { return enabled_; }
  void setEnabled(bool enabled) override { enabled_ = enabled; }

  void add(FakeItem* child) { insert(count(), child); }
  // A copy runs, as a real menu keeps the handler of an item freed in its click.
  void click() {
    const auto handler = onClick_;
    handler();
  }
  // at() throws std::out_of_range for an index outside the children, so a wrong index fails the
  // test.
  FakeItem* child(int i) { return children_.at(static_cast<size_t>(i)); }
  const std::string& caption() const { return caption_; }
  Names captions() const {
    Names out;
    for (const FakeItem* child : children_) out.push_back(child->caption_);
    return out;
  }

 private:
  // Removes every occurrence and clears the back pointer; callers set a new parent afterwards.
  void detach(FakeItem* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    child->parent_ = nullptr;
  }
  std::string caption_;
  std::function<void()> onClick_;
  bool enabled_ = true;
  FakeItem* parent_ = nullptr;
  std::vector<FakeItem*> children_;
};

class FakeMenus : public MruMenuFactory {
 public:
  // Items handed out belong to the caller through the unique_ptr. made counts how many were
  // created.
  std::unique_ptr<MruMenuItem> newItem(std::function<void()> onClick) override {
    ++made;
    return std::make_unique<FakeItem>("", std::move(onClick));
  }
  int made = 0;
};

// The File menu of the main window: Open, Save, Save As, -, Print, -, Exit.
struct FileMenu {
  // Children land at indices 0 to 6 in this order. Save As, at index 2, is the root that configure
  // uses.
  FileMenu() {
    for (FakeItem* item : {&open, &save, &saveAs, &n2, &print, &n4, &exit}) file.add(item);
  }
  FakeItem file{"&File"}, open{"&Open"}, save{"&Save"}, saveAs{"Save &As"}, n2{"-"},
      print{"&Print"}, n4{"-"}, exit{"E&xit"};
};

class RecentFilesTest : public ::testing::Test {
 protected:
  // The registry is reloaded after the override so it reads the temporary own.reg. The program
  // folder is the temporary folder itself, so quillet.ini with INILocal lies directly in temp.
  void SetUp() override {
    std::filesystem::create_directories(temp / "prefix");
    setenv("WINEPREFIX", (temp / "prefix").c_str(), 1);
    platform::Registry::setOwnFileOverride(temp / "own.reg");
    platform::Registry::reload();
    platform::setProgramFolder(temp.path());
  }
  // Clearing the overrides and reloading keeps the next test from reading this test's registry
  // file or program folder.
  void TearDown() override {
    platform::Registry::setOwnFileOverride(std::nullopt);
    platform::Registry::reload();
    platform::setProgramFolder(std::nullopt);
  }
  // The main window's configuration of KWMRUList, on an INI file.
  void configure(TKWMostRecentlyUsedList& list, FileMenu& menu) {
    list.Storage().setKind(kwskINI);
    list.Storage().setININame("quillet.ini");
    list.Storage().setINILocal(true);
    list.MaxItems = 5;
    list.setMenuKind(mkInsertWithSeparator);
    list.setRootMenuItem(&menu.saveAs);
  }
  TempFolder temp;
  FakeMenus menus;
};

// OnChange fires once per change that takes effect: five adds, "f" and "C" make 7, and the empty
// name makes none. A sixth distinct name drops the oldest.
TEST_F(RecentFilesTest, KeepsTheMostRecentFirstAndDropsTheOldest) {
  TKWMostRecentlyUsedList list;
  int changes = 0;
  list.OnChange = [&](TKWMostRecentlyUsedList&) { ++changes; };
  for (const char* name : {"a", "b", "c", "d", "e"}) list.Add(name);
  EXPECT_EQ(list.Items(), (Names{"e", "d", "c", "b", "a"}));
  list.Add("f");
  EXPECT_EQ(list.Items(), (Names{"f", "e", "d", "c", "b"}));
  list.Add("");  // ignored
  list.Add("C");  // listed without regard to case: moved up, its own text kept
  EXPECT_EQ(list.Items(), (Names{"c", "f", "e", "d", "b"}));
  EXPECT_EQ(list.IndexOf("D"), 3);
  EXPECT_EQ(list.IndexOf("z"), -1);
  EXPECT_EQ(changes, 7);

  // Touch returns true when the name was listed and moves it up. It returns false when it adds it:
  // "g" goes on top and pushes "d" off the end.
  EXPECT_TRUE(list.Touch("B"));
  EXPECT_EQ(list.Item(0), "b");
  EXPECT_FALSE(list.Touch("g"));
  EXPECT_EQ(list.Items(), (Names{"g", "b", "c", "f", "e"}));

  // ItemInUse removes a listed entry, matched without regard to case, only while HideInUse is set.
  list.HideInUse = false;
  list.ItemInUse("g");
  EXPECT_EQ(list.Count(), 5);
  list.HideInUse = true;
  list.ItemInUse("G");
  EXPECT_EQ(list.Items(), (Names{"b", "c", "f", "e"}));
  list.Remove("nothing");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

// MoveToTop of an unlisted name raises PlatformError with the name quoted in a fixed text. Under
// name order MoveToTop does nothing and raises nothing.
TEST_F(RecentFilesTest, MovingAnUnlistedNameRaises) {
  TKWMostRecentlyUsedList list;
  list.Add("a");
  try {
    list.MoveToTop("C:\\x.air");
    ADD_FAILURE() << "no error";
  } catch (const platform::PlatformError& error) {
    EXPECT_STREQ(error.what(), "Cannot move \"C:\\x.air\" to top of MRU - it is not in the MRU");
  }
  list.setSortBy(skName);
  EXPECT_NO_THROW(list.MoveToTop("unlisted"));  // name order moves nothing
}

// Under name order with MaxItems 2, the two names first in case-blind order are kept. Adding "a"
// to {B, c} drops "c", while "d" itself falls off. Switching an existing list to name order
// re-sorts it: b, a, C becomes a, b, C.
TEST_F(RecentFilesTest, NameOrderKeepsTheAlphabeticallyFirst) {
  struct Case {
    const char* added;
    Names expected;
  };
  for (const Case& c : {Case{"a", {"a", "B"}}, Case{"d", {"B", "c"}}}) {
    TKWMostRecentlyUsedList list;
    list.setSortBy(skName);
    list.MaxItems = 2;
    list.Add("c");
    list.Add("B");
    list.Add(c.added);
    EXPECT_EQ(list.Items(), c.expected) << c.added;
  }
  TKWMostRecentlyUsedList list;
  list.Add("b");
  list.Add("a");
  list.Add("C");
  list.setSortBy(skName);
  EXPECT_EQ(list.Items(), (Names{"a", "b", "C"}));
}

// Entries go after the root behind a new separator and are captioned "&" plus their index, a blank
// and the name, with any "&" in the name left as it is. While entries exist, RootMenuItem reports
// the separator at index 3. Removing the last entry removes the separator and Save As is the root
// again.
TEST_F(RecentFilesTest, SeparatorModePutsEntriesAfterTheRootBehindASeparator) {
  FileMenu menu;
  TKWMostRecentlyUsedList list(&menus);
  configure(list, menu);
  list.Loaded();  // nothing stored yet
  EXPECT_EQ(menu.file.captions(), (Names{"&Open", "&Save", "Save &As", "-", "&Print", "-", "E&xit"}));
  EXPECT_EQ(list.RootMenuItem(), &menu.saveAs);

  list.Add("/games/a.air");
  list.Add("/games/b&c.air");
  EXPECT_EQ(menu.file.captions(),
            (Names{"&Open", "&Save", "Save &As", "-", "&0 /games/b&c.air", "&1 /games/a.air", "-",
                   "&Print", "-", "E&xit"}));
  EXPECT_NE(list.RootMenuItem(), &menu.saveAs);  // the separator stands in
  EXPECT_EQ(menu.file.indexOf(list.RootMenuItem()), 3);

  list.Add("/games/a.air");  // to the top again: items move with it
  EXPECT_EQ(menu.file.child(4)->caption(), "&0 /games/a.air");
  EXPECT_EQ(menu.file.child(5)->caption(), "&1 /games/b&c.air");

  list.Remove("/games/a.air");
  // Remove matches without regard to case.
  list.Remove("/games/B&C.AIR");
  EXPECT_EQ(menu.file.captions(), (Names{"&Open", "&Save", "Save &As", "-", "&Print", "-", "E&xit"}));
  EXPECT_EQ(list.RootMenuItem(), &menu.saveAs);
}

// The sixth name drops "1", so exactly five numbered items lie between the two separators.
TEST_F(RecentFilesTest, SixthEntryFreesTheMenuItemOfTheOldest) {
  FileMenu menu;
  TKWMostRecentlyUsedList list(&menus);
  configure(list, menu);
  for (const char* name : {"1", "2", "3", "4", "5", "6"}) list.Add(name);
  EXPECT_EQ(menu.file.captions(),
            (Names{"&Open", "&Save", "Save &As", "-", "&0 6", "&1 5", "&2 4", "&3 3", "&4 2", "-",
                   "&Print", "-", "E&xit"}));
}

// Without setMenuKind, entries become children of the root itself, and bar keeps its single child.
// Clear on an empty list disables the root and adding enables it. The second list shows a root
// disabled elsewhere is not enabled by adding.
TEST_F(RecentFilesTest, SubMenuKindDisablesTheEmptyRoot) {
  FakeItem bar, recent("&Recent"), other("Other");
  bar.add(&recent);
  TKWMostRecentlyUsedList list(&menus);
  list.setRootMenuItem(&recent);
  list.Clear();
  EXPECT_FALSE(recent.enabled());
  list.Add("x");
  list.Add("y");
  EXPECT_TRUE(recent.enabled());
  EXPECT_EQ(recent.captions(), (Names{"&0 y", "&1 x"}));
  EXPECT_EQ(bar.count(), 1);

  // A root that something else disabled stays disabled.
  TKWMostRecentlyUsedList second(&menus);
  bar.add(&other);
  other.setEnabled(false);
  second.setRootMenuItem(&other);
  second.Add("z");
  EXPECT_FALSE(other.enabled());
}

// With NumberOffset 30 the first accelerator is "&U", and they run up to "&Y". The sixth entry,
// which would come after Y, gets no prefix. With NumberAccelerators off no caption has a prefix,
// and "b" moves to the top.
TEST_F(RecentFilesTest, AcceleratorsFollowTheOffsetAndEndAtY) {
  FakeItem bar, recent("&Recent");
  bar.add(&recent);
  TKWMostRecentlyUsedList list(&menus);
  list.setRootMenuItem(&recent);
  list.MaxItems = 6;
  list.NumberOffset = 30;
  for (const char* name : {"f", "e", "d", "c", "b", "a"}) list.Add(name);
  EXPECT_EQ(recent.captions(), (Names{"&U a", "&V b", "&W c", "&X d", "&Y e", "f"}));
  list.NumberAccelerators = false;
  list.Add("b");
  EXPECT_EQ(recent.captions(), (Names{"b", "a", "c", "d", "e", "f"}));
}

// When the root is the last child, the first entry is appended after it. From the second add on,
// the entries stand before the root.
TEST_F(RecentFilesTest, InsertBeforeALastRootAppendsFirstThenMovesBefore) {
  FakeItem bar, root("Root");
  bar.add(&root);
  TKWMostRecentlyUsedList list(&menus);
  list.setMenuKind(mkInsertBefore);
  list.setRootMenuItem(&root);
  list.Add("x");
  EXPECT_EQ(bar.captions(), (Names{"Root", "&0 x"}));
  list.Add("y");
  EXPECT_EQ(bar.captions(), (Names{"&0 y", "&1 x", "Root"}));
}

// Placing a null item raises PlatformError with a fixed text that names the function.
TEST_F(RecentFilesTest, MenuPlacementRaisesWithoutItemOrAnchor) {
  FakeItem anchor;
  try {
    AddAt(0, nullptr, false, &anchor);
    ADD_FAILURE();
  } catch (const platform::PlatformError& error) {
    EXPECT_STREQ(error.what(), "AddAt: src or dest is nil");
  }
  try {
    AddAfter(&anchor, nullptr);
    ADD_FAILURE();
  } catch (const platform::PlatformError& error) {
    EXPECT_STREQ(error.what(), "AddAfter: src or dest is nil");
  }
}

// Clicking "a" runs OnSelect, whose Touch drops "a" and its menu item while the click is still
// running. That is why FakeItem::click calls a copy of its handler. Setting ok to false keeps the
// clicked entry listed, and a click with no OnSelect changes nothing.
TEST_F(RecentFilesTest, ClickOpensAndTakesTheEntryOffWithoutTouchingItsFreedItem) {
  FileMenu menu;
  TKWMostRecentlyUsedList list(&menus);
  configure(list, menu);
  for (const char* name : {"a", "b", "c", "d", "e"}) list.Add(name);
  // Like the main window: the open file goes back on the list (dropping the
  // oldest entry, the one clicked), then the chosen one opens.
  std::vector<std::string> opened;
  list.OnSelect = [&](TKWMostRecentlyUsedList& sender, const std::string& item, bool&) {
    sender.Touch("open.air");
    opened.push_back(item);
  };
  // Indices 0 to 3 are Open, Save, Save As and the separator, so index 8 is the fifth entry.
  static_cast<FakeItem*>(menu.file.child(8))->click();  // "&4 a"
  EXPECT_EQ(opened, (Names{"a"}));
  EXPECT_EQ(list.Items(), (Names{"open.air", "e", "d", "c", "b"}));

  list.OnSelect = [&](TKWMostRecentlyUsedList&, const std::string& item, bool& ok) {
    opened.push_back(item);
    ok = false;  // not opened: stays listed
  };
  // After the first click the list is open.air, e, d, c, b, so index 5 is "e".
  static_cast<FakeItem*>(menu.file.child(5))->click();  // "&1 e"
  EXPECT_EQ(opened.back(), "e");
  EXPECT_EQ(list.Count(), 5);

  list.OnSelect = nullptr;
  static_cast<FakeItem*>(menu.file.child(5))->click();
  EXPECT_EQ(list.Count(), 5);
}

// The third Touch differs from the first only in case, so it moves that entry up and keeps the
// first spelling. Save writes Count and the keys 0 and up in list order, with "\n" line ends for a
// new file. The second list's Loaded rebuilds the menu in that order.
TEST_F(RecentFilesTest, QuilletIniAfterASession) {
  {
    FileMenu menu;
    TKWMostRecentlyUsedList list(&menus);
    configure(list, menu);
    list.Loaded();
    list.Touch("/home/pilot/.wine/drive_c/FS98/Aircraft/c172/c172.air");
    list.Touch("/home/pilot/.wine/drive_c/FS98/Aircraft/b737/b737.air");
    list.Touch("/home/pilot/.wine/drive_c/FS98/Aircraft/c172/C172.AIR");
    list.Save();
  }
  EXPECT_EQ(readFile(temp / "quillet.ini"),
            "Count=2\n"
            "0=/home/pilot/.wine/drive_c/FS98/Aircraft/c172/c172.air\n"
            "1=/home/pilot/.wine/drive_c/FS98/Aircraft/b737/b737.air\n");

  // The next start shows them again, in the same order.
  FileMenu menu;
  TKWMostRecentlyUsedList list(&menus);
  configure(list, menu);
  list.Loaded();
  EXPECT_EQ(menu.file.captions(),
            (Names{"&Open", "&Save", "Save &As", "-",
                   "&0 /home/pilot/.wine/drive_c/FS98/Aircraft/c172/c172.air",
                   "&1 /home/pilot/.wine/drive_c/FS98/Aircraft/b737/b737.air", "-", "&Print", "-",
                   "E&xit"}));
}

// Only keys named exactly by an index below Count are read: "00" and "+1" are not, blanks around "
// 2 " and "3 " are trimmed, and the first "2" wins. Empty and repeated values are skipped and
// don't count toward the five kept. A huge Count still reads just the values present. A negative
// or non-numeric Count, or a Count only inside another section, yields an empty list.
TEST_F(RecentFilesTest, LoadReadsEveryStoredValueFromTheLastAndKeepsTheFirstStored) {
  struct Case {
    const char* ini;
    Names expected;
  };
  const Case cases[] = {
      {"Count=3\n0=a\n1=\n2=c\n", {"a", "c"}},
      {"Count=7\n0=a\n1=b\n2=c\n3=d\n4=e\n5=f\n6=g\n", {"a", "b", "c", "d", "e"}},
      // Empty and repeated values take no place among the five.
      {"Count=7\n0=a\n1=\n2=c\n3=d\n4=e\n5=f\n6=g\n", {"a", "c", "d", "e", "f"}},
      {"Count=7\n0=a\n1=b\n2=a\n3=c\n4=d\n5=e\n6=f\n", {"a", "b", "c", "d", "e"}},
      {"Count=7\n6=g\n", {"g"}},
      // A damaged count reads the values there are, and costs nothing.
      {"Count=2147483647\n0=a\n1=\n9=z\n", {"a", "z"}},
      {"Count=2\n0=a\n1=b\n2=c\n", {"a", "b"}},  // none at or past the count
      // Only the names values are stored under, the first of each name.
      {"Count=4\n00=x\n+1=y\n 2 = c \n2=d\n3 =e\n", {"c", "e"}},
      {"[]\nCount=2\n0=a\n1=b\n", {"a", "b"}},
      {"Count=-5\n0=a\n", {}},
      {"Count=x\n0=a\n", {}},
      {"[Other]\nCount=1\n0=z\n", {}},
  };
  for (const Case& c : cases) {
    writeFile(temp / "quillet.ini", c.ini);
    FileMenu menu;
    TKWMostRecentlyUsedList list(&menus);
    configure(list, menu);
    list.Load();
    EXPECT_EQ(list.Items(), c.expected) << c.ini;
    // Load closes the storage it opened.
    EXPECT_FALSE(list.Storage().IsOpen());
  }
}

// Save rewrites the empty section as Count=2 with keys 0 and 1, erases the old 2 and 3, and leaves
// [Keep] as it was.
TEST_F(RecentFilesTest, SaveErasesHigherEntriesAndKeepsOtherSections) {
  writeFile(temp / "quillet.ini", "Count=4\n0=w\n1=x\n2=y\n3=z\n[Keep]\nk=v\n");
  TKWMostRecentlyUsedList list;
  list.Storage().setKind(kwskINI);
  list.Storage().setININame("quillet.ini");
  list.Storage().setINILocal(true);
  list.Add("b");
  list.Add("a");
  list.Save();
  EXPECT_EQ(readFile(temp / "quillet.ini"), "Count=2\n0=a\n1=b\n[Keep]\nk=v\n");
}

// walkFileStepFailures repeats the save, failing each file step in turn. The first lambda restores
// the file and records the folder before each run, and the last demands a FileError and an
// unchanged folder after each failure. A plain save afterwards keeps the file's CRLF line ends and
// [Keep].
TEST_F(RecentFilesTest, ASaveThatFailsAtAnyStepLeavesTheFileAsItWas) {
  const std::string stored = "Count=2\r\n0=old\r\n1=older\r\n[Keep]\r\nk=v\r\n";
  auto save = [&] {
    TKWMostRecentlyUsedList list;
    list.Storage().setKind(kwskINI);
    list.Storage().setININame("quillet.ini");
    list.Storage().setINILocal(true);
    for (const char* name : {"e", "d", "c", "b", "a"}) list.Add(name);
    list.Save();
  };
  testing_support::FolderState before;
  bool failed = false;
  const int steps = testing_support::walkFileStepFailures(
      [&] {
        writeFile(temp / "quillet.ini", stored);
        before = testing_support::folderState(temp.path());
        failed = false;
      },
      [&] {
        try {
          save();
        } catch (const platform::FileError&) {
          failed = true;
        }
      },
      [&](int step, const char* kind) {
        SCOPED_TRACE("step " + std::to_string(step) + " (" + kind + ")");
        EXPECT_TRUE(failed);
        const auto after = testing_support::folderState(temp.path());
        EXPECT_EQ(after, before) << testing_support::describe(after);
      });
  // The count of steps shows the save touches the file exactly three times.
  EXPECT_EQ(steps, 3) << "one replacement of the file: write, sync, rename";

  writeFile(temp / "quillet.ini", stored);
  save();
  EXPECT_EQ(readFile(temp / "quillet.ini"), "Count=5\r\n0=a\r\n1=b\r\n2=c\r\n3=d\r\n4=e\r\n[Keep]\r\nk=v\r\n");
}

// A list's own storage is registry kind with an empty Key, so Save and Load raise and leave it
// closed, while Loaded swallows the error. A folder at quillet.ini then makes the INI save raise
// FileError, again leaving the storage closed.
TEST_F(RecentFilesTest, StorageFailuresReachTheCallerAndLeaveTheStorageClosed) {
  TKWMostRecentlyUsedList list;  // own storage: registry kind without a key
  list.Add("a");
  EXPECT_THROW(list.Save(), platform::PlatformError);
  EXPECT_THROW(list.Load(), platform::PlatformError);
  EXPECT_FALSE(list.Storage().IsOpen());
  EXPECT_NO_THROW(list.Loaded());  // loading at start-up swallows them

  std::filesystem::create_directories(temp / "quillet.ini");  // cannot be written
  FileMenu menu;
  TKWMostRecentlyUsedList ini(&menus);
  configure(ini, menu);
  ini.Add("a");
  EXPECT_THROW(ini.Save(), platform::FileError);
  EXPECT_FALSE(ini.Storage().IsOpen());
}

// Both lists use one TKWSettings and its registry key. The reload makes the reader see only what
// Save stored in the registry file, and the order comes back with the newest first.
TEST_F(RecentFilesTest, SharedSettingsAndTheRegistryKind) {
  TKWSettings settings;
  settings.Storage().setKey("Software\\Carrow\\Tarnwick\\MRU");
  TKWMostRecentlyUsedList writer;
  writer.Settings = &settings;
  writer.Add("one");
  writer.Add("two");
  writer.Save();
  platform::Registry::reload();
  TKWMostRecentlyUsedList reader;
  reader.Settings = &settings;
  reader.Load();
  EXPECT_EQ(reader.Items(), (Names{"two", "one"}));
}

}  // namespace
}  // namespace quillet
