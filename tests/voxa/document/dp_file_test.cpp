/*
 * Tests reading and writing .dp aircraft profiles. FormatDPText turns the global tables into text
 * for a simulator kind: "2" gives the full form, while "1", "2000" and "2 " give the reduced one.
 * ParseDPText and ReadDPFile fill the tables and drive the windows, and WriteDPFile saves with an
 * overwrite question and a .DBK backup. Golden files pin the writer's bytes, a hand-written
 * profile pins the format apart from the writer, and round trips show what the format keeps and
 * what it loses. RecordingWindows logs window calls, and ScriptedMessages answers the overwrite
 * question, so a test queues an answer before each save over an existing file.
 */
#include "voxa/document/dp_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/errors.h"
#include "platform/locale.h"
#include "platform/messages.h"
#include "tests/support/test_support.h"
#include "tests/voxa/document/recording_windows.h"
#include "voxa/document/document.h"
#include "voxa/document/file_history.h"
#include "voxa/document/settings_file.h"

namespace {

namespace fs = std::filesystem;
using namespace voxa;
using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;
using voxa_test::RecordingWindows;

fs::path goldenPath(const char* name) {
  // Golden files live in the source tree, so a rewrite changes the checked-in reference.
  return testing_support::testSource("voxa/document/golden") / name;
}

// Compares with a golden file; VOXA_UPDATE_GOLDEN=1 rewrites it on purpose.
void expectGolden(const std::string& bytes, const char* name) {
  // The rewrite happens before the comparison, so a run with the variable set passes and its bytes
  // become the new reference.
  if (std::getenv("VOXA_UPDATE_GOLDEN")) writeFile(goldenPath(name), bytes);
  EXPECT_EQ(bytes, readFile(goldenPath(name))) << name;
}

// PartNo and Dice vary per call. The fractional LR, UL and FA and the exponent weight exercise the
// number format. With part 2 and dice "1d1*8", the station equals the gunstation line of the
// hand-written profile.
RECGUNSTATION station(int32_t partNo, std::string dice) {
  RECGUNSTATION s;
  s.Trigger = 1;
  s.PartNo = partNo;
  s.Spec = 2;
  s.Round = 0.06;
  s.Speed = 850;
  s.Trace = 2.5;
  s.Flush = 0.01;
  s.Range = 600;
  s.Sound = 3;
  s.Tracer = 20;
  s.Dice = std::move(dice);
  s.LR = -1.25;
  s.UL = 0.3;
  s.FA = 1.75;
  s.Pitch = 1.5;
  s.Bank = 0;
  s.Heading = -90;
  s.Left = 30;
  s.Right = 30;
  s.Up = 45;
  s.Down = 10;
  s.Weight = 1.2e-5;
  return s;
}

// A small profile touching every section; box 0 has its corners the wrong way
// round and a map without part, the comments hold a blank line.
void buildSample() {
  ResetDocumentState();
  // The blank middle comment line is dropped by the writer; the golden test checks RemLines after
  // formatting.
  RemLines = {"; Sample profile", "   ", "; second line"};
  // Box 0 has its first corner larger on every axis (1.5 > -1.5, 0.8 > 0, 3.1 > 2), while box 1 is
  // already ordered.
  DataBOXES = {{"Nose", 1.5, 0.8, 3.1, -1.5, 0, 2}, {"Tail", -0.5, -0.25, -6, 0.5, 0.75, -4}};
  // The map entry without a part is the one a round trip loses.
  DataBOXMAPS = {{{60, 1}, {10, NoPart}, {30, 2}}, {{100, 3}}};
  // Each BOXNORefs entry is indexed by a box number and holds a box index as text: numbers 1 and 2
  // belong to box 0, and number 17 to box 1.
  BOXNORefs[1] = "0";
  BOXNORefs[2] = "0";
  BOXNORefs[17] = "1";
  // Only Engine has a location; its three values are written to its effects section.
  DataSYSTEMS = {{100, 1, "Engine", true, 0.5, 0, 2.25},
                 {50, 2, "Pilot", false, 0, 0, 0},
                 {80, 3, "Tail", false, 0, 0, 0}};
  // A LIBRARY effect keeps its library name in the last field. Pilot, the second system, has no
  // effects.
  DataEFFECTS = {{{50, "Smoke", 1, 2, ""}, {20, "LIBRARY", 0, 0, "fx_fire"}},
                 {},
                 {{10, "Fire", 0, 3, ""}}};
  // Part 99 matches none of the system numbers.
  DataGUNSTATIONS = {station(2, "1d1*8"), station(99, "2d4")};
  DataGUNS = {{{500, 0.1, 0, 0.2, 0, 1.5, 1, 400}, {500, -0.1, 0, 0.2, 0, -1.5, 0, 400}}, {}};
  DataHARDPOINTS = {{1, -0.5, 2}, {-1, -0.5, 2}};
  DataPLNAMES = {{"PAYLOAD A"}};
  DataPAYLOADS = {{{0, "wep_bomb", 1, 2}, {1, "wep_bomb", 1, 2}}};
  // The second misc line has no "=" and does not survive a read.
  MiscLines = {"stall_speed=50", "no equals sign here"};
}

class DpFile : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setDecimalSeparatorOverride('.');
    // Kind "2" is the full form that WriteDPFile uses here; the kind 1 test switches it before
    // saving.
    SimVersion = std::string("2");  // moved in: no false -Wrestrict alarm from GCC 12
    FileHistory.clear();
    ResetDocumentState();
  }
  void TearDown() override {
    platform::setDecimalSeparatorOverride(std::nullopt);
    ResetDocumentState();
  }
  // Reads text given in the test through a file.
  void readText(const std::string& text) {
    writeFile(folder / "in.dp", text);
    ReadDPFile((folder / "in.dp").string(), windows);
  }
  void parse(const std::string& text) {
    // ClearDocument empties the tables and tab lists first, so each text is parsed into an empty
    // document.
    ClearDocument(windows);
    ParseDPText(text, windows);
  }

  TempFolder folder;
  RecordingWindows windows;
  // Holds the queued answers given with answer() and records each message shown.
  platform::ScriptedMessages messages;
};

TEST_F(DpFile, GoldenKind2AndKind1) {
  // The sample is rebuilt before every format because formatting drops the blank comment line from
  // RemLines, so each kind starts from the same document.
  buildSample();
  expectGolden(FormatDPText("2"), "sample_kind2.dp");
  buildSample();
  expectGolden(FormatDPText("1"), "sample_kind1.dp");
  // Only the exact text "2" is kind 2: "2000" and "2 " write the reduced form.
  for (const char* kind : {"2000", "2 "}) {
    SCOPED_TRACE(kind);
    buildSample();
    EXPECT_EQ(FormatDPText(kind), readFile(goldenPath("sample_kind1.dp")));
  }
  // Blank comment lines are dropped from the document itself.
  EXPECT_EQ(RemLines, (std::vector<std::string>{"; Sample profile", "; second line"}));
}

// A kind "2" profile typed line by line from the format, not by our writer:
// it reads into the expected tables and is written back byte for byte.
TEST_F(DpFile, HandWrittenKind2ProfileReadsAndWritesBack) {
  // Box lines carry their box numbers after the six coordinates, and names are "%...%" keys
  // resolved from [STRINGS]. A "Location =" line gives a system its location. Effects show the
  // library and empty-parameter forms, the guns header is lower case, and payload mounts have
  // blanks after commas and appear out of key order.
  const std::string hand =
      "; Hand-made profile\r\n"
      "; two comment lines\r\n"
      "\r\n"
      "[BOXES]\r\n"
      "box.0=%box_name.0%,-1.5,0,2,1.5,0.8,3.1,1,2\r\n"
      "box.1=%box_name.1%,-0.5,-0.25,-6,0.5,0.75,-4,120\r\n"
      "\r\n"
      "[SYSTEMS]\r\n"
      "system.0=%system_name.0%,100,1\r\n"
      "system.1=%system_name.1%,50,2\r\n"
      "\r\n"
      "[BOXMAPS.0]\r\n"
      "; Box = Nose\r\n"
      "boxmap.0=60,1\r\n"
      "boxmap.1=40,2\r\n"
      "\r\n"
      "[BOXMAPS.1]\r\n"
      "; Box = Tail gun\r\n"
      "boxmap.0=100,2\r\n"
      "\r\n"
      "[EFFECTS.0]\r\n"
      "; System = Engine\r\n"
      "Location = 0.0001,-2.5E20,1E-5\r\n"
      "effect.0=50,Smoke,1,2\r\n"
      "effect.1=20,LIBRARY,fx_fire,\r\n"
      "effect.2=10,Fire,,3\r\n"
      "effect.3=5,Explosion,,\r\n"
      "\r\n"
      "[EFFECTS.1]\r\n"
      "; System = Gunner\r\n"
      "\r\n"
      "[GUNSTATIONS]\r\n"
      "; Gunner\r\n"
      "gunstation.0=1,2,2,0.06,850,2.5,0.01,600,3,20,1d1*8,-1.25,0.3,1.75,1.5,0,-90,30,30,45,10,"
      "1.2E-5\r\n"
      "\r\n"
      "[guns.0]\r\n"
      "gun.0=500,0.1,0,0.2,0,1.5,1,400\r\n"
      "gun.1=250,-0.1,0,0.2,0,-1.5,0,-1\r\n"
      "\r\n"
      "[HARDPOINTS]\r\n"
      "mount.0=1,-0.5,2\r\n"
      "mount.1=-1,0.333333333333333,100000000000000\r\n"
      "\r\n"
      "[PAYLOADS]\r\n"
      "payload.0=%payload_name.0%\r\n"
      "\r\n"
      "[PAYLOAD.0]\r\n"
      "; Payload = Bombs\r\n"
      "mount.1=wep_bomb, 1, 2\r\n"
      "mount.0=wep_bomb, 0, -3\r\n"
      "\r\n"
      "[MISC_DATA]\r\n"
      "stall_speed=50\r\n"
      "\r\n"
      "[STRINGS]\r\n"
      "\"box_name.0\"=Nose\r\n"
      "\"box_name.1\"=Tail gun\r\n"
      "\"system_name.0\"=Engine\r\n"
      "\"system_name.1\"=Gunner\r\n"
      "\"payload_name.0\"=Bombs\r\n"
      "\r\n"
      "; Voxa Version 1.10\r\n";
  readText(hand);

  // The blank line before the first header stays as an empty comment entry.
  EXPECT_EQ(RemLines, (std::vector<std::string>{"; Hand-made profile", "; two comment lines", ""}));
  EXPECT_EQ(DataBOXES, (std::vector<RECBOX>{{"Nose", -1.5, 0, 2, 1.5, 0.8, 3.1},
                                            {"Tail gun", -0.5, -0.25, -6, 0.5, 0.75, -4}}));
  for (int k = 1; k <= BoxNumberCount; ++k) {
    // Box 0 listed numbers 1 and 2 and box 1 listed 120; every other number stays empty.
    const char* expected = k == 1 || k == 2 ? "0" : k == 120 ? "1" : "";
    EXPECT_EQ(BOXNORefs[k], expected) << k;
  }
  EXPECT_EQ(DataBOXMAPS, (std::vector<std::vector<TBoxMapRec>>{{{60, 1}, {40, 2}}, {{100, 2}}}));
  // Engine gets HasLocation and its values from the Location line. Gunner's section has none, so
  // its location stays unset and zero.
  EXPECT_EQ(DataSYSTEMS, (std::vector<RECSYSTEM>{{100, 1, "Engine", true, 0.0001, -2.5e20, 1e-5},
                                                 {50, 2, "Gunner", false, 0, 0, 0}}));
  // "LIBRARY,fx_fire," puts the name in the last field with zero parameters, and an empty
  // parameter such as in "Fire,,3" reads as 0.
  EXPECT_EQ(DataEFFECTS, (std::vector<std::vector<RECEFFECT>>{{{50, "Smoke", 1, 2, ""},
                                                                {20, "LIBRARY", 0, 0, "fx_fire"},
                                                                {10, "Fire", 0, 3, ""},
                                                                {5, "Explosion", 0, 0, ""}},
                                                               {}}));
  EXPECT_EQ(DataGUNSTATIONS, std::vector<RECGUNSTATION>{station(2, "1d1*8")});
  EXPECT_EQ(DataGUNS, (std::vector<std::vector<TGunRec>>{
                          {{500, 0.1, 0, 0.2, 0, 1.5, 1, 400}, {250, -0.1, 0, 0.2, 0, -1.5, 0, -1}}}));
  // "100000000000000" reads as 1e14, and the write-back below shows the writer prints it in full
  // again, while 1.2e-5 prints as "1.2E-5".
  EXPECT_EQ(DataHARDPOINTS,
            (std::vector<THardPointRec>{{1, -0.5, 2}, {-1, 0.333333333333333, 1e14}}));
  EXPECT_EQ(DataPLNAMES, std::vector<RECPAYLOAD>{{"Bombs"}});
  // A payload entry's first value is the mount key's index, and the line order is kept as read.
  EXPECT_EQ(DataPAYLOADS,
            (std::vector<std::vector<RECPAYLD>>{{{1, "wep_bomb", 1, 2}, {0, "wep_bomb", 0, -3}}}));
  EXPECT_EQ(MiscLines, std::vector<std::string>{"stall_speed=50"});

  const fs::path out = folder / "out.dp";
  // The exact bytes come back, so every detail of the hand-written text is one the writer
  // reproduces.
  ASSERT_TRUE(WriteDPFile(out.string(), windows));
  EXPECT_EQ(readFile(out), hand);
}

TEST_F(DpFile, Kind2RoundTripKeepsTablesExceptWhatTheFormatLoses) {
  buildSample();
  const std::string path = (folder / "sample.dp").string();
  // SimVersion "2" makes the saved file equal the kind 2 golden file.
  ASSERT_TRUE(WriteDPFile(path, windows));
  EXPECT_EQ(readFile(path), readFile(goldenPath("sample_kind2.dp")));

  const auto boxes = DataBOXES;
  const auto maps = DataBOXMAPS;
  const auto systems = DataSYSTEMS;
  const auto effects = DataEFFECTS;
  const auto stations = DataGUNSTATIONS;
  const auto guns = DataGUNS;
  const auto hps = DataHARDPOINTS;
  const auto points = DataPLNAMES;
  const auto payloads = DataPAYLOADS;
  const auto refs = BOXNORefs;
  // Set before the load to show that reading clears it.
  DPChanged = true;
  ReadDPFile(path, windows);

  // Corners come back sorted per axis; the map without part is gone.
  EXPECT_EQ(DataBOXES[0], (RECBOX{"Nose", -1.5, 0, 2, 1.5, 0.8, 3.1}));
  EXPECT_EQ(DataBOXES[1], boxes[1]);
  EXPECT_EQ(DataBOXMAPS[0], (std::vector<TBoxMapRec>{{60, 1}, {30, 2}}));
  EXPECT_EQ(DataBOXMAPS[1], maps[1]);
  EXPECT_EQ(DataSYSTEMS, systems);
  EXPECT_EQ(DataEFFECTS, effects);
  EXPECT_EQ(DataGUNSTATIONS, stations);
  EXPECT_EQ(DataGUNS, guns);
  EXPECT_EQ(DataHARDPOINTS, hps);
  EXPECT_EQ(DataPLNAMES, points);
  EXPECT_EQ(DataPAYLOADS, payloads);
  EXPECT_EQ(BOXNORefs, refs);
  // Misc lines without "=" are lost; the comment block ends with the blank
  // line before the first header.
  EXPECT_EQ(MiscLines, std::vector<std::string>{"stall_speed=50"});
  EXPECT_EQ(RemLines, (std::vector<std::string>{"; Sample profile", "; second line", ""}));
  EXPECT_FALSE(DPChanged);
  // A load sets the caption, the save name and the history to the loaded path, and refills the box
  // tabs.
  EXPECT_EQ(windows.mainCaption, "Voxa   [" + path + "]");
  EXPECT_EQ(windows.saveFileName, path);
  EXPECT_EQ(FileHistory, std::vector<std::string>{path});
  EXPECT_EQ(windows.tabs[static_cast<size_t>(TabList::BOX)], (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(windows.tabs[static_cast<size_t>(TabList::BOXNO)], (std::vector<std::string>{"0", "1"}));

  // From then on a save and a load change nothing.
  messages.answer(platform::MsgOk);
  ASSERT_TRUE(WriteDPFile(path, windows));
  const std::string once = readFile(path);
  ReadDPFile(path, windows);
  messages.answer(platform::MsgOk);
  ASSERT_TRUE(WriteDPFile(path, windows));
  EXPECT_EQ(readFile(path), once);
}

TEST_F(DpFile, Kind1RoundTripLosesKind2Sections) {
  buildSample();
  // Kind 1 carries only boxes and systems with their parts, so the hardpoints, payloads, misc
  // lines and box numbers are gone after reading.
  SimVersion = "1";
  const std::string path = (folder / "k1.dp").string();
  ASSERT_TRUE(WriteDPFile(path, windows));
  const auto systems = DataSYSTEMS;
  ReadDPFile(path, windows);
  EXPECT_EQ(DataBOXES[0].Name, "Nose");  // from the box line
  EXPECT_EQ(DataBOXES[1].Name, "Tail");
  EXPECT_EQ(DataSYSTEMS, systems);
  EXPECT_TRUE(DataHARDPOINTS.empty());
  EXPECT_TRUE(DataPLNAMES.empty());
  EXPECT_TRUE(DataPAYLOADS.empty());
  EXPECT_TRUE(MiscLines.empty());
  for (int k = 1; k <= BoxNumberCount; ++k) EXPECT_EQ(BOXNORefs[k], "") << k;
}

TEST_F(DpFile, PartsWithoutNumberAreLeftOutAndTheRestRenumbered) {
  DataBOXES = {{"B", 0, 0, 0, 1, 1, 1}};
  // Box map entries refer to part numbers 7 and 9, not to system positions, so they survive
  // unchanged.
  DataBOXMAPS = {{{50, 7}, {50, 9}}};
  DataSYSTEMS = {{10, NoPart, "New", false, 0, 0, 0},
                 {20, 7, "Wing", true, 1, 2, 3},
                 {30, NoPart, "Other", false, 0, 0, 0},
                 {40, 9, "Gear", false, 0, 0, 0}};
  DataEFFECTS = {{{5, "Smoke", 1, 1, ""}}, {{50, "Fire", 3, 3, ""}}, {{6, "X", 0, 0, ""}},
                 {{70, "Smoke", 2, 1, ""}}};
  // The two systems without a number are left out of the system lines, the effects headers and the
  // strings. Wing and Gear become systems 0 and 1, and each takes its own effects along.
  const std::string text = FormatDPText("2");
  EXPECT_THAT(text, testing::HasSubstr("system.0=%system_name.0%,20,7\r\n"
                                       "system.1=%system_name.1%,40,9\r\n\r\n"));
  EXPECT_THAT(text, testing::HasSubstr("[EFFECTS.0]\r\n; System = Wing\r\n"));
  EXPECT_THAT(text, testing::HasSubstr("[EFFECTS.1]\r\n; System = Gear\r\n"));
  EXPECT_THAT(text, testing::Not(testing::HasSubstr("[EFFECTS.2]")));
  EXPECT_THAT(text, testing::HasSubstr("\"system_name.0\"=Wing\r\n\"system_name.1\"=Gear\r\n"));

  parse(text);
  ASSERT_EQ(DataSYSTEMS.size(), 2u);
  EXPECT_EQ(DataSYSTEMS[0], (RECSYSTEM{20, 7, "Wing", true, 1, 2, 3}));
  EXPECT_EQ(DataSYSTEMS[1], (RECSYSTEM{40, 9, "Gear", false, 0, 0, 0}));
  EXPECT_EQ(DataEFFECTS, (std::vector<std::vector<RECEFFECT>>{{{50, "Fire", 3, 3, ""}},
                                                                {{70, "Smoke", 2, 1, ""}}}));
  EXPECT_EQ(DataBOXMAPS[0], (std::vector<TBoxMapRec>{{50, 7}, {50, 9}}));
}

TEST_F(DpFile, ReaderEdgeCases) {
  struct Case {
    const char* name;
    std::string text;
    std::function<void()> check;
  };
  // Each case starts from a reset document. Headers match in any letter case but otherwise
  // exactly, so a trailing blank hides one. When fields are missing, the last value read goes to
  // the last field and the ones between stay 0: "Nose,1,2" gives 1 for the first coordinate and 2
  // for the last.
  const std::vector<Case> cases = {
      {"lower-case header found", "[boxes]\nbox.0=A,0,0,0,1,1,1\n",
       [] { ASSERT_EQ(DataBOXES.size(), 1u); EXPECT_EQ(DataBOXES[0].Name, "A"); }},
      {"header with trailing blank is not found", "[BOXES] \nbox.0=A,0,0,0,1,1,1\n",
       [] { EXPECT_TRUE(DataBOXES.empty()); }},
      {"too few fields", "[BOXES]\nbox.0=Nose,1,2\n",
       [] { EXPECT_EQ(DataBOXES[0], (RECBOX{"Nose", 1, 0, 0, 0, 0, 2})); }},
      {"box numbers", "[BOXES]\nbox.0=A,0,0,0,1,1,1,0,121,7.5,x,3,3, 4,\nbox.1=B,0,0,0,1,1,1,4\n",
       [] {
         // Of box 0's extra values, 0 and 121 lie outside the range of box numbers, and 7.5 and
         // "x" are not whole numbers. Number 3 appears twice and still belongs to box 0, and
         // number 4 ends up with box 1, which lists it later.
         for (int k = 1; k <= BoxNumberCount; ++k) {
           const char* expected = k == 3 ? "0" : k == 4 ? "1" : "";
           EXPECT_EQ(BOXNORefs[k], expected) << k;
         }
       }},
      {"box maps without header 0 give default maps",
       "[BOXES]\nbox.0=A,0,0,0,1,1,1\nbox.1=B,0,0,0,1,1,1\n[BOXMAPS.1]\nboxmap.0=50,3\n",
       [] {
         // Without a "[BOXMAPS.0]" header, the map sections are not taken, and each box gets one
         // default map.
         EXPECT_EQ(DataBOXMAPS, (std::vector<std::vector<TBoxMapRec>>{{{0, NoPart}}, {{0, NoPart}}}));
       }},
      {"more map headers than boxes",
       "[BOXES]\nbox.0=A,0,0,0,1,1,1\n[BOXMAPS.0]\nboxmap.0=50,3\n[boxmaps.1]\nboxmap.0=9,9\n"
       "[BOXMAPS.2]\nboxmap.0=1,1\n",
       [] { EXPECT_EQ(DataBOXMAPS, (std::vector<std::vector<TBoxMapRec>>{{{50, 3}}})); }},
      {"library effect without trailing comma, empty parameters",
       "[SYSTEMS]\nsystem.0=%s%,10,1\n[EFFECTS.0]\neffect.0=50,LIBRARY,smoke\neffect.1=50,Fire,,\n"
       "effect.2=5,LIBRARY,location,\n",
       [] {
         // Without the trailing comma, "smoke" is not kept as a library name. A library named
         // "location" does not set the system's location.
         EXPECT_EQ(DataEFFECTS[0], (std::vector<RECEFFECT>{{50, "LIBRARY", 0, 0, ""},
                                                            {50, "Fire", 0, 0, ""},
                                                            {5, "LIBRARY", 0, 0, "location"}}));
         EXPECT_FALSE(DataSYSTEMS[0].HasLocation);
       }},
      {"effect headers in other case and out of range",
       "[SYSTEMS]\nsystem.0=%s%,10,1\nsystem.1=%s%,10,2\n[EFFECTS.0]\nLocation = 1,2,3\n"
       "[effects.1]\neffect.0=1,Fire,1,1\n[EFFECTS.7]\neffect.0=2,Smoke,1,1\n[EFFECTS.-1]\n"
       "effect.0=3,Smoke,1,1\n",
       [] {
         // "[effects.1]" is found in lower case. Sections numbered past the systems, or negative,
         // are skipped, and system 0 gets its location without any effect.
         EXPECT_EQ(DataSYSTEMS[0], (RECSYSTEM{10, 1, "", true, 1, 2, 3}));
         EXPECT_TRUE(DataEFFECTS[0].empty());
         EXPECT_EQ(DataEFFECTS[1], (std::vector<RECEFFECT>{{1, "Fire", 1, 1, ""}}));
       }},
      {"location lines in each spelling",
       "[SYSTEMS]\nsystem.0=%s%,10,1\nsystem.1=%s%,10,2\nsystem.2=%s%,10,3\n[EFFECTS.0]\n"
       "Location = 1,2,3\neffect.0=5,Fire,1,1\n[EFFECTS.1]\nlocation = 4,5,6\n[EFFECTS.2]\n"
       "LOCATION = 7,8,-9\n",
       [] {
         // The Location key is found in any letter case, and each system's values land on that
         // system.
         EXPECT_EQ(DataSYSTEMS, (std::vector<RECSYSTEM>{{10, 1, "", true, 1, 2, 3},
                                                        {10, 2, "", true, 4, 5, 6},
                                                        {10, 3, "", true, 7, 8, -9}}));
         EXPECT_EQ(DataEFFECTS, (std::vector<std::vector<RECEFFECT>>{{{5, "Fire", 1, 1, ""}}, {}, {}}));
       }},
      {"comment inside guns and extra gun headers",
       "[GUNSTATIONS]\ngunstation.0=1,2,3\n[guns.0]\n; guns of the tail = 2\ngun.0=100,1,2,3,4,5,1,50\n"
       "[GUNS.1]\ngun.0=7,0,0,0,0,0,0,0\n",
       [] {
         // A comment line inside a guns section is skipped. "[GUNS.1]" has no second station to
         // belong to, so it is dropped.
         ASSERT_EQ(DataGUNS.size(), 1u);
         EXPECT_EQ(DataGUNS[0], (std::vector<TGunRec>{{100, 1, 2, 3, 4, 5, 1, 50}}));
         EXPECT_EQ(DataGUNSTATIONS[0].Trigger, 1);
         EXPECT_EQ(DataGUNSTATIONS[0].PartNo, 2);
         EXPECT_EQ(DataGUNSTATIONS[0].Spec, 0);  // no comma left: empty field
         EXPECT_EQ(DataGUNSTATIONS[0].Weight, 3);  // the rest
       }},
      {"payload keys give the tabs, headers name points",
       "[PAYLOADS]\npayload.5=%payload_name.0%\npayload.9= B \n[PAYLOAD.0]\n; Payload = PAYLOAD A\n"
       "mount.1=wep_a, 2, 3\n[payload.1]\nmount.0=wep_b,0,0\n[PAYLOAD.5]\nmount.0=wep_c,0,0\n",
       [&] {
         // The PLPOINT tabs are labeled by the payload keys 5 and 9, not by position, and the
         // blanks around " B " are trimmed. "[PAYLOAD.n]" names points by position, so
         // "[PAYLOAD.5]" lies past the two points and is ignored.
         EXPECT_EQ(windows.tabs[static_cast<size_t>(TabList::PLPOINT)],
                   (std::vector<std::string>{"5", "9"}));
         EXPECT_EQ(windows.tabIndex(TabList::PLPOINT), 0);
         EXPECT_EQ(DataPLNAMES[1].Name, "B");
         EXPECT_EQ(DataPAYLOADS, (std::vector<std::vector<RECPAYLD>>{{{1, "wep_a", 2, 3}},
                                                                      {{0, "wep_b", 0, 0}}}));
       }},
      {"names grow boxes and payload points",
       "[BOXES]\nbox.0=%a%,0,0,0,1,1,1\nbox.1=%b%,0,0,0,1,1,1\n[STRINGS]\n\"box_name.4\"= Far \n"
       "\"payload_name.1\"=P1\n\"system_name.3\"=nobody\n",
       [] {
         // A box name for index 4 grows the boxes to five, with default names and maps for the
         // boxes in between. A payload name grows the payload points the same way, while a system
         // name never adds a system.
         ASSERT_EQ(DataBOXES.size(), 5u);
         EXPECT_EQ(DataBOXES[2].Name, "*** New Box *** (2)");
         EXPECT_EQ(DataBOXES[4].Name, "Far");
         EXPECT_EQ(DataBOXMAPS.size(), 5u);
         ASSERT_EQ(DataPLNAMES.size(), 2u);
         EXPECT_EQ(DataPLNAMES[0].Name, "*** New Payload *** (0)");
         EXPECT_EQ(DataPLNAMES[1].Name, "P1");
         EXPECT_TRUE(DataSYSTEMS.empty());
       }},
      {"huge and negative name indexes are ignored",
       "[STRINGS]\n\"box_name.2000000000\"=X\n\"box_name.-1\"=Y\n\"payload_name.99999\"=Z\n",
       [] {
         // Name indexes out of range are skipped quietly; only text that is not a number stops the
         // load.
         EXPECT_TRUE(DataBOXES.empty());
         EXPECT_TRUE(DataPLNAMES.empty());
       }},
      {"names are classified by their key",
       "[SYSTEMS]\nsystem.0=%s%,1,1\n[STRINGS]\n\"system_name.0\"=box_name\n",
       [] {
         // The key decides which table a name goes to; the value "box_name" is just a name.
         EXPECT_TRUE(DataBOXES.empty());
         EXPECT_EQ(DataSYSTEMS[0].Name, "box_name");
       }},
      {"lone CR and CR LF line ends",
       "; c\r[BOXES]\r\nbox.0=A,0,0,0,1,1,1\r[HARDPOINTS]\rmount.0=0.5,-1.25,2\r",
       [] {
         // A lone CR ends a line just as CR LF does.
         EXPECT_EQ(RemLines, std::vector<std::string>{"; c"});
         EXPECT_EQ(DataBOXES.size(), 1u);
         EXPECT_EQ(DataHARDPOINTS[0], (THardPointRec{0.5, -1.25, 2}));
       }},
      {"file starting with a header has no comments", "[BOXES]\n",
       [] { EXPECT_TRUE(RemLines.empty()); }},
      {"misc data lines", "[MISC_DATA]\na=1\n; b=2\nplain\n c = 3 \n[END]\nd=4\n",
       [] { EXPECT_EQ(MiscLines, (std::vector<std::string>{"a=1", " c = 3 "})); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetDocumentState();
    parse(c.text);
    c.check();
  }
}

TEST_F(DpFile, CommaLocaleReadsAndWritesDots) {
  // The comma separator affects neither reading nor writing: dots are read, and dots are written.
  platform::setDecimalSeparatorOverride(',');
  parse("[SYSTEMS]\nsystem.0=%s%,1,1\n[EFFECTS.0]\nLocation = 1.5,2,3\n[HARDPOINTS]\nmount.0=0.5,-1.25,2\n");
  EXPECT_EQ(DataSYSTEMS[0].LR, 1.5);
  EXPECT_EQ(DataHARDPOINTS[0], (THardPointRec{0.5, -1.25, 2}));
  const std::string text = FormatDPText("2");
  EXPECT_THAT(text, testing::HasSubstr("Location = 1.5,2,3\r\n"));
  EXPECT_THAT(text, testing::HasSubstr("mount.0=0.5,-1.25,2\r\n"));
}

TEST_F(DpFile, LoadCallsTheWindowsInOrder) {
  // The expected order: every tab list is cleared, then scrape points and wireframe, then
  // comments, boxes with their maps, hardpoints, misc and strings. After that come the save name,
  // the change handlers, the HP combo box and the caption, and last the scrape points and model
  // read from the path and the dialog folder alignment.
  readText("; hi\n[BOXES]\nbox.0=%b%,0,0,0,1,1,1\n[HARDPOINTS]\nmount.0=1,2,3\n");
  const std::string path = (folder / "in.dp").string();
  const std::vector<std::string> expected = {
      "clearTabs BOX", "clearTabs BOXMAP", "clearTabs BOXNO", "clearTabs STRING",
      "clearTabs EFFECT", "clearTabs GUNSTATION", "clearTabs GUN", "clearTabs HP",
      "clearTabs PLPOINT", "clearTabs PAYLOAD", "clearScrapePoints", "clearWireframe",
      "showComments", "addTab BOX 0", "addTab BOXNO 0", "setTabIndex BOX 0",
      "clearTabs BOXMAP", "addTab BOXMAP 0", "setTabIndex BOXMAP 0", "runChange BOXMAP",
      "addTab HP 0", "showMisc", "refreshStringList BOX", "setSaveFileName " + path,
      "runChange BOX", "runChange STRING", "runChange GUNSTATION", "runChange HP",
      "runChange PLPOINT", "fillComboBoxHP", "setMainCaption Voxa   [" + path + "]",
      "readScrapePoints " + path, "readModel " + path, "alignDialogFolders"};
  EXPECT_EQ(windows.calls, expected);
}

TEST_F(DpFile, MissingFileDoesNothing) {
  DataBOXES = {{"Keep"}};
  DataBOXMAPS = {{}};
  // A missing file makes no window call and leaves the tables as they were.
  ReadDPFile((folder / "none.dp").string(), windows);
  EXPECT_TRUE(windows.calls.empty());
  EXPECT_EQ(DataBOXES.size(), 1u);
}

TEST_F(DpFile, BadNameIndexStopsTheLoadAndEmptiesTheSaveName) {
  windows.setSaveFileName("/old/profile.dp");
  windows.setMainCaption("Voxa   [/old/profile.dp]");
  DPChanged = true;
  FileHistory = {"/old/profile.dp"};
  // The "x" index throws ConvertError partway through the strings. Name "A", read before it,
  // stays, and "C", after it, is never applied. The save name is emptied, but the caption,
  // DPChanged and the history keep the old file, and the model is not read.
  EXPECT_THROW(readText("[BOXES]\nbox.0=%b%,0,0,0,1,1,1\n[STRINGS]\n\"box_name.0\"=A\n"
                        "\"box_name.x\"=B\n\"box_name.0\"=C\n"),
               platform::ConvertError);
  EXPECT_EQ(DataBOXES[0].Name, "A");  // what was read stays
  EXPECT_EQ(windows.saveFileName, "");
  EXPECT_EQ(windows.mainCaption, "Voxa   [/old/profile.dp]");
  EXPECT_TRUE(DPChanged);
  EXPECT_EQ(FileHistory, std::vector<std::string>{"/old/profile.dp"});
  EXPECT_TRUE(windows.callsStartingWith("readModel").empty());
}

TEST_F(DpFile, NameIndexIsADecimalWholeNumber) {
  // Blanks before, a sign and decimal digits within 32 bits; anything else
  // (hexadecimal among it) stops the load at that line like any non-number.
  struct Case {
    const char* index;
    bool converts;
  };
  // Leading blanks, a sign and decimal digits convert. A trailing blank, a hexadecimal prefix, an
  // empty index, a fraction, or a value past 32 bits stops the load.
  const std::vector<Case> cases = {
      {"1", true},    {" +1", true},  {"-1", true},   {"0x1", false},  {"$1", false},
      {"1 ", false},  {"", false},    {"1.0", false}, {"2147483648", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    // The index goes into a box_name key. Index 1 can grow the boxes to two, and -1 is ignored, so
    // a converting case gives at most two boxes.
    const std::string text = std::string("[BOXES]\nbox.0=%b%,0,0,0,1,1,1\n[STRINGS]\n\"box_name.") +
                             c.index + "\"=Hex\n";
    if (c.converts) {
      EXPECT_NO_THROW(readText(text));
      EXPECT_LE(DataBOXES.size(), 2u);
    } else {
      EXPECT_THROW(readText(text), platform::ConvertError);
      // The one box from [BOXES] stays, because the load stops before the name is applied.
      EXPECT_EQ(DataBOXES.size(), 1u) << "the document did not grow";
    }
  }
}

TEST_F(DpFile, OverwriteQuestionAndBackupRotation) {
  const fs::path path = folder / "p.dp";
  DataBOXES = {{"First"}};
  DataBOXMAPS = {{}};
  // A new file gets no overwrite question and no backup.
  ASSERT_TRUE(WriteDPFile(path.string(), windows));
  EXPECT_TRUE(messages.shown().empty());  // no question for a new file
  const std::string first = readFile(path);
  EXPECT_FALSE(fs::exists(folder / "p.DBK"));

  DataBOXES[0].Name = "Second";
  messages.answer(platform::MsgCancel);
  DPChanged = true;
  // Cancel returns false and leaves the file and the pending flag unchanged.
  EXPECT_FALSE(WriteDPFile(path.string(), windows));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].caption, "DP File Save");
  EXPECT_EQ(messages.shown()[0].text, "File already exist. Overwrite ?");
  EXPECT_EQ(messages.shown()[0].buttons, platform::MsgOk | platform::MsgCancel);
  EXPECT_EQ(readFile(path), first);
  EXPECT_TRUE(DPChanged);

  messages.answer(platform::MsgOk);
  // OK saves, moves the previous bytes to p.DBK, clears DPChanged, and sets the open file name and
  // the caption to the path.
  ASSERT_TRUE(WriteDPFile(path.string(), windows));
  const std::string second = readFile(path);
  EXPECT_NE(second, first);
  EXPECT_EQ(readFile(folder / "p.DBK"), first);
  EXPECT_FALSE(DPChanged);
  EXPECT_EQ(windows.openFileName, path.string());
  EXPECT_EQ(windows.mainCaption, "Voxa   [" + path.string() + "]");

  DataBOXES[0].Name = "Third";
  messages.answer(platform::MsgOk);
  ASSERT_TRUE(WriteDPFile(path.string(), windows));
  // Each later save rotates p.DBK to the bytes written by the save before.
  EXPECT_EQ(readFile(folder / "p.DBK"), second);
  EXPECT_EQ(fs::directory_iterator(folder.path()) == fs::directory_iterator(), false);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    (void)entry;
    ++files;
  }
  // Only p.dp and p.DBK remain in the folder.
  EXPECT_EQ(files, 2);  // no temporary file left behind
}

TEST_F(DpFile, BackupNames) {
  // Only the extension of the last path part is replaced, or ".DBK" is appended when there is
  // none. A dot in a folder name is not an extension, and backslashes also separate path parts.
  EXPECT_EQ(BackupPathFor("/a/b/plane.dp"), "/a/b/plane.DBK");
  EXPECT_EQ(BackupPathFor("/a/b.c/plane"), "/a/b.c/plane.DBK");
  EXPECT_EQ(BackupPathFor("C:\\x.y\\plane"), "C:\\x.y\\plane.DBK");
  EXPECT_EQ(BackupPathFor("plane.v2.dp"), "plane.v2.DBK");

  const fs::path path = folder / "noext";
  // A file without an extension is still backed up, as "noext.DBK".
  writeFile(path, "old");
  messages.answer(platform::MsgOk);
  ASSERT_TRUE(WriteDPFile(path.string(), windows));
  EXPECT_EQ(readFile(folder / "noext.DBK"), "old");
}

TEST_F(DpFile, FailedWriteKeepsThePreviousFileAndBackup) {
  const fs::path path = folder / "p.dp";
  writeFile(path, "previous");
  // A backup name that cannot be replaced makes the rotation fail.
  writeFile(folder / "p.DBK" / "blocker", "x");
  messages.answer(platform::MsgOk);
  DPChanged = true;
  // The save throws FileError, leaving the profile, the blocking folder, the pending flag and the
  // history untouched.
  EXPECT_THROW(WriteDPFile(path.string(), windows), platform::FileError);
  EXPECT_EQ(readFile(path), "previous");
  EXPECT_EQ(readFile(folder / "p.DBK" / "blocker"), "x");
  EXPECT_TRUE(DPChanged);
  EXPECT_TRUE(FileHistory.empty());
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    (void)entry;
    ++files;
  }
  // The two entries are p.dp and the p.DBK folder, so the failed save left no temporary file.
  EXPECT_EQ(files, 2);
}

}  // namespace

namespace {

// The bundled sample is made at build time by our generator through the
// writer, so it cannot check the writer's bytes (the hand-written profile and
// the golden files do). It checks that the reader takes it whole, and that its
// layout is the one the format states, whatever entries the generator gives.
TEST(DpSample, TrainerProfileReadsWholeInTheFormatsLayout) {
  // The sample path is built from SAMPLES_DIR, and the test fails with the path in its message
  // when the build has not made the samples.
  const char* samples = std::getenv("SAMPLES_DIR");
  const fs::path path = fs::path(samples ? samples : "") / "wineprefix" / "drive_c" /
                        "Program Files" / "Microsoft Games" / "CFS2" / "Aircraft" / "vx_trainer" /
                        "vx_trainer.dp";
  ASSERT_TRUE(samples && fs::exists(path)) << "the build makes the samples: " << path;
  platform::setDecimalSeparatorOverride('.');
  RecordingWindows windows;
  ReadDPFile(path.string(), windows);
  const std::string bytes = readFile(path);
  EXPECT_FALSE(DataBOXES.empty());
  EXPECT_FALSE(DataSYSTEMS.empty());
  EXPECT_FALSE(DataGUNSTATIONS.empty());
  EXPECT_FALSE(DataHARDPOINTS.empty());
  EXPECT_FALSE(DataPLNAMES.empty());
  // Formatting the loaded tables must give the file's bytes exactly; any difference means the
  // reader dropped data.
  EXPECT_EQ(FormatDPText("2"), bytes) << "the reader lost something";

  // Section headers in the format's order, one numbered section per entry.
  std::vector<std::string> expected = {"[BOXES]", "[SYSTEMS]"};
  const auto numbered = [&](const char* word, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      std::string header = "[";
      header += word;
      header += '.';
      header += std::to_string(i);
      header += ']';
      expected.push_back(header);
    }
  };
  numbered("BOXMAPS", DataBOXES.size());
  numbered("EFFECTS", DataSYSTEMS.size());
  expected.push_back("[GUNSTATIONS]");
  numbered("guns", DataGUNSTATIONS.size());
  expected.insert(expected.end(), {"[HARDPOINTS]", "[PAYLOADS]"});
  numbered("PAYLOAD", DataPLNAMES.size());
  if (!MiscLines.empty()) expected.push_back("[MISC_DATA]");
  expected.push_back("[STRINGS]");
  std::vector<std::string> headers;
  size_t start = 0;
  // The text is split at CR LF, and a CR or LF left inside any line counts as a different line
  // break.
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    const std::string line = bytes.substr(start, end - start);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a line break other than CR LF";
    if (line.rfind('[', 0) == 0) headers.push_back(line);
  }
  // start reaches the end of the text only when the last line also ends in CR LF.
  EXPECT_EQ(start, bytes.size()) << "the last line ends with CR LF";
  EXPECT_EQ(headers, expected);
  EXPECT_TRUE(bytes.ends_with("\r\n\r\n; Voxa Version 1.10\r\n"));
  // Every table and every list of the sample has two entries at least.
  for (size_t size : {DataBOXES.size(), DataSYSTEMS.size(), DataGUNSTATIONS.size(),
                      DataHARDPOINTS.size(), DataPLNAMES.size(), MiscLines.size()})
    EXPECT_GE(size, 2u);
  for (const auto& maps : DataBOXMAPS) EXPECT_GE(maps.size(), 2u);
  for (const auto& effects : DataEFFECTS) EXPECT_GE(effects.size(), 2u);
  for (const auto& guns : DataGUNS) EXPECT_GE(guns.size(), 2u);
  for (const auto& payloads : DataPAYLOADS) EXPECT_GE(payloads.size(), 2u);
  // The kind "1" sample beside it holds the same aircraft in the reduced form.
  const fs::path kind1 = path.parent_path() / "vx_trainer_kind1.dp";
  const auto boxes = DataBOXES;
  ReadDPFile(kind1.string(), windows);
  EXPECT_EQ(DataBOXES, boxes);
  EXPECT_EQ(FormatDPText("1"), readFile(kind1));
  // This test has no fixture, so it resets the globals and the separator itself.
  ResetDocumentState();
  FileHistory.clear();
  platform::setDecimalSeparatorOverride(std::nullopt);
}

}  // namespace
