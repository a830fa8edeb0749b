/*
 * Tests the document's global tables and their helpers: part lookups over DataSYSTEMS, clipboard
 * emptiness markers, ClearDocument, default records for new entries, the New... commands as they
 * drive the windows, NewDocument, and the recent-file history with its shortened captions.
 * RecordingWindows logs each window call as a string and keeps tab lists and captions, so tests
 * compare call sequences and tab contents. The fixture resets the document state before and after
 * each test because the tables are globals shared by every test.
 */
#include "voxa/document/document.h"

#include <gtest/gtest.h>

#include "tests/voxa/document/recording_windows.h"
#include "voxa/document/file_history.h"
#include "voxa/document/settings_file.h"

namespace {

using namespace voxa;
using voxa_test::RecordingWindows;
using Strings = std::vector<std::string>;

class Document : public ::testing::Test {
 protected:
  void SetUp() override { ResetDocumentState(); }
  void TearDown() override { ResetDocumentState(); }
  RecordingWindows windows;
};

TEST_F(Document, PartLookups) {
  // Entries 0 and 2 share the name "Wing", entries 0 and 3 share number 7, and entry 1 has no part
  // number, to show which match each lookup picks.
  DataSYSTEMS = {{1, 7, "Wing", false, 0, 0, 0},
                 {1, NoPart, "New", false, 0, 0, 0},
                 {1, 8, "Wing", false, 0, 0, 0},
                 {1, 7, "Tail", false, 0, 0, 0}};
  // Lookups by number find the first entry with that number. An unknown number gives an empty
  // name.
  EXPECT_EQ(PartNameByNumber(7), "Wing");
  EXPECT_EQ(PartNameByNumber(9), "");
  EXPECT_EQ(PartNameByIndex(3), "Tail");
  // Name lookups compare exactly and return the first match, so "Wing" gives index 0, not 2, and
  // "wing" finds nothing.
  EXPECT_EQ(PartIndexByName("Wing"), 0);
  EXPECT_EQ(PartIndexByName("wing"), NoPart);
  EXPECT_EQ(PartNumberByName("Wing"), 7);
  EXPECT_EQ(PartNumberByName("Nose"), NoPart);
  EXPECT_EQ(PartIndexByNumber(8), 2);
  // NoPart is itself a searchable number: it finds entry 1, which has no part number. An unknown
  // number also returns NoPart.
  EXPECT_EQ(PartIndexByNumber(NoPart), 1);
  EXPECT_EQ(PartIndexByNumber(5), NoPart);
}

TEST_F(Document, ClipboardsEmptyByTheirMarkers) {
  ClipBOX = {"Nose", 1, 2, 3, 4, 5, 6};
  ClipBOXMAPS = {{1, 2}};
  ClipSYSTEM.Name = "Wing";
  ClipEFFECTS = {RECEFFECT{}};
  ClipGUNSTATION.Trigger = 3;
  ClipGUNSTATION.Speed = 800;
  ClipGUNS = {TGunRec{}};
  ClipHP = {1, 2, 3};
  ClipPLNAME.Name = "P";
  ClipPAYLOADS = {RECPAYLD{}};
  // Each single-record clipboard counts as full once its marker field is set; the list clipboards
  // count as full when they hold an entry.
  EXPECT_FALSE(ClipBOXEmpty() || ClipSYSTEMEmpty() || ClipGUNSTATIONEmpty() || ClipHPEmpty() ||
               ClipPLNAMEEmpty());
  // ClearClipboards empties the lists and resets only the marker field of each single-record
  // clipboard.
  ClearClipboards();
  EXPECT_TRUE(ClipBOXEmpty() && ClipSYSTEMEmpty() && ClipGUNSTATIONEmpty() && ClipHPEmpty() &&
              ClipPLNAMEEmpty());
  EXPECT_TRUE(ClipBOXMAPS.empty() && ClipEFFECTS.empty() && ClipGUNS.empty() && ClipPAYLOADS.empty());
  // Only the markers change.
  EXPECT_EQ(ClipBOX.LR1, 1);
  EXPECT_EQ(ClipGUNSTATION.Speed, 800);
  EXPECT_EQ(ClipHP.UL, 2);
  // A box really named "_no_data_" counts as an empty clipboard.
  ClipBOX.Name = "_no_data_";
  EXPECT_TRUE(ClipBOXEmpty());
}

TEST_F(Document, ClearDocumentKeepsBoxNumberLengthAndComments) {
  DataBOXES = {{"A"}};
  DataBOXMAPS = {{{1, 2}}};
  DataGUNSTATIONS = {RECGUNSTATION{}};
  DataGUNS = {{}};
  // BOXNORefs is sized past its usual length, and entry 0 holds a value, to show that
  // ClearDocument keeps the size and entry 0.
  BOXNORefs.resize(130);
  BOXNORefs[0] = "keep";
  BOXNORefs[5] = "0";
  RemLines = {"; c"};
  ClipBOX.Name = "x";
  // The tables and clipboards are emptied, and the "0" in entry 5 becomes empty. The comment lines
  // survive.
  ClearDocument(windows);
  EXPECT_TRUE(DataBOXES.empty() && DataBOXMAPS.empty() && DataGUNSTATIONS.empty() && DataGUNS.empty());
  EXPECT_EQ(BOXNORefs.size(), 130u);
  EXPECT_EQ(BOXNORefs[0], "keep");
  EXPECT_EQ(BOXNORefs[5], "");
  EXPECT_EQ(RemLines, Strings{"; c"});
  EXPECT_TRUE(ClipBOXEmpty());
  // Ten tab lists are cleared, and no change handler runs.
  EXPECT_EQ(windows.callsStartingWith("clearTabs").size(), 10u);
  EXPECT_TRUE(windows.callsStartingWith("runChange").empty());
}

TEST_F(Document, NewDefaults) {
  // New names carry the index they are given in parentheses. A new box map holds 0 and no part. A
  // new gun station has Spec 1 and dice "1d1*8", with the numbers at 0.
  EXPECT_EQ(NewBoxRecord(4), (RECBOX{"*** New Box *** (4)", 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(NewBoxMapRecord(), (TBoxMapRec{0, NoPart}));
  EXPECT_EQ(NewSystemRecord(0), (RECSYSTEM{0, NoPart, "*** New Part *** (0)", false, 0, 0, 0}));
  const RECGUNSTATION station = NewGunStationRecord();
  EXPECT_EQ(station.Trigger, 0);
  EXPECT_EQ(station.PartNo, NoPart);
  EXPECT_EQ(station.Spec, 1);
  EXPECT_EQ(station.Dice, "1d1*8");
  EXPECT_EQ(station.Round, 0);
  EXPECT_EQ(station.Weight, 0);
  EXPECT_EQ(NewPayloadPointRecord(2).Name, "*** New Payload *** (2)");
  EXPECT_EQ(NewPayloadRecord(), (RECPAYLD{0, "", 0, 0}));
}

TEST_F(Document, NewCommandsOfTheReader) {
  // NewBOX adds a box and an empty map list, adds a tab to both the BOX and BOXNO lists, selects
  // the new box and runs its change handler.
  NewBOX(windows);
  EXPECT_EQ(DataBOXES.size(), 1u);
  EXPECT_EQ(DataBOXMAPS.size(), 1u);
  EXPECT_TRUE(DataBOXMAPS[0].empty());
  EXPECT_EQ(windows.calls, (Strings{"addTab BOX 0", "addTab BOXNO 0", "setTabIndex BOX 0",
                                    "runChange BOX"}));
  NewBOX(windows);
  windows.calls.clear();
  // NewBOXMAP adds to the box selected in the BOX list, so box 0 gets two maps and box 1 keeps
  // none; the newest map is selected.
  windows.setTabIndex(TabList::BOX, 0);
  NewBOXMAP(windows);
  NewBOXMAP(windows);
  EXPECT_EQ(DataBOXMAPS[0], (std::vector<TBoxMapRec>{{0, NoPart}, {0, NoPart}}));
  EXPECT_TRUE(DataBOXMAPS[1].empty());
  EXPECT_EQ(windows.tabs[static_cast<size_t>(TabList::BOXMAP)], (Strings{"0", "1"}));
  EXPECT_EQ(windows.tabIndex(TabList::BOXMAP), 1);
  EXPECT_EQ(windows.calls.back(), "runChange BOXMAP");

  // No current box: nothing happens.
  windows.setTabIndex(TabList::BOX, -1);
  NewBOXMAP(windows);
  EXPECT_EQ(DataBOXMAPS[0].size() + DataBOXMAPS[1].size(), 2u);

  // Each payload point comes with its own payload list, and the newest point is selected.
  NewPLNAME(windows);
  NewPLNAME(windows);
  EXPECT_EQ(DataPLNAMES[1].Name, "*** New Payload *** (1)");
  EXPECT_EQ(DataPAYLOADS.size(), 2u);
  EXPECT_EQ(windows.tabIndex(TabList::PLPOINT), 1);
}

TEST_F(Document, NewDocument) {
  DataBOXES = {{"A"}};
  DataBOXMAPS = {{}};
  MiscDataLines = {"a=1", "b=2"};
  DPChanged = true;
  // NewDocument copies MiscDataLines into MiscLines and writes two comment lines. Only the first
  // comment line is fixed text; the second only needs to start with "; " and carry some text. It
  // also clears DPChanged, resets both captions, empties the save name and runs the change
  // handlers of the five parent lists in order.
  NewDocument(windows);
  EXPECT_TRUE(DataBOXES.empty());
  EXPECT_EQ(MiscLines, (Strings{"a=1", "b=2"}));
  ASSERT_EQ(RemLines.size(), 2u);
  EXPECT_EQ(RemLines[0], "; Created or Modified by Voxa.");
  EXPECT_EQ(RemLines[1].rfind("; ", 0), 0u);
  EXPECT_GT(RemLines[1].size(), 4u);
  EXPECT_FALSE(DPChanged);
  EXPECT_EQ(windows.mainCaption, "Voxa");
  EXPECT_EQ(windows.bluePrintCaption, "Blue Print");
  EXPECT_EQ(windows.callsStartingWith("runChange"),
            (Strings{"runChange BOX", "runChange STRING", "runChange GUNSTATION", "runChange HP",
                     "runChange PLPOINT"}));
  EXPECT_EQ(windows.callsStartingWith("setSaveFileName"), Strings{"setSaveFileName "});
  EXPECT_EQ(windows.callsStartingWith("clear").back(), "clearWireframe");
  // MiscDataLines is global and is cleared here so later tests do not start with these lines.
  MiscDataLines.clear();
}

TEST_F(Document, HistoryMovesAndDrops) {
  // The history holds at most five paths.
  HistoryMax = 5;
  struct Case {
    const char* name;
    Strings before;
    std::string path;
    Strings after;
  };
  const std::vector<Case> cases = {
      {"empty", {}, "/a", {"/a"}},
      {"grows", {"/1", "/2", "/3"}, "/n", {"/n", "/1", "/2", "/3"}},
      {"full drops the oldest", {"/1", "/2", "/3", "/4", "/5"}, "/n", {"/n", "/1", "/2", "/3", "/4"}},
      {"entry 3 moves up", {"/1", "/2", "/3", "/4", "/5"}, "/4", {"/4", "/1", "/2", "/3", "/5"}},
      // Host paths are case-sensitive: two spellings are two files.
      {"other letter case", {"/1", "/A/b.dp"}, "/a/B.DP", {"/a/B.DP", "/1", "/A/b.dp"}},
      {"same spelling", {"/1", "/A/b.dp", "/a/B.DP"}, "/a/B.DP", {"/a/B.DP", "/1", "/A/b.dp"}},
      {"already first", {"/x", "/y"}, "/x", {"/x", "/y"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FileHistory = c.before;
    // AddToHistory puts the path first, removes an earlier entry with the same spelling, and drops
    // the oldest entry beyond HistoryMax.
    AddToHistory(c.path);
    EXPECT_EQ(FileHistory, c.after);
  }
  FileHistory.clear();
}

TEST_F(Document, HistoryCaptions) {
  // Up to 25 characters a path is shown whole. A longer path keeps its first 5 and last 17
  // characters around "...": the 26-character "/home/user/aircraft/abc.dp" gives "/home" + "..." +
  // "r/aircraft/abc.dp".
  EXPECT_EQ(HistoryCaption("/short.dp"), "/short.dp");
  EXPECT_EQ(HistoryCaption(std::string(25, 'x')), std::string(25, 'x'));
  EXPECT_EQ(HistoryCaption("/home/user/aircraft/abc.dp"), "/home...r/aircraft/abc.dp");
  EXPECT_EQ(HistoryCaption("012345678901234567890123456789"), "01234...34567890123456789");
  EXPECT_EQ(HistoryCaption("012345678901234567890123456789").size(), 25u);
  // A host path in UTF-8 counts characters, never cutting one in two.
  auto repeat = [](const std::string& piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
  };
  const std::string umlaut = "\xC3\xA4";
  EXPECT_EQ(HistoryCaption(repeat(umlaut, 25)), repeat(umlaut, 25));
  // The UTF-8 path is 31 characters: the 8 of "/häuser/", 18 x and the 5 of "/ü.dp". The caption
  // keeps "/häus", then "...", then 12 x and "/ü.dp" as the last 17 characters.
  EXPECT_EQ(HistoryCaption("/h\xC3\xA4user/" + repeat("x", 18) + "/\xC3\xBC.dp"),
            "/h\xC3\xA4us..." + repeat("x", 12) + "/\xC3\xBC.dp");
  // Code-page text (not UTF-8) counts bytes.
  EXPECT_EQ(HistoryCaption(repeat("\xE4", 30)), repeat("\xE4", 5) + "..." + repeat("\xE4", 17));
}

}  // namespace
