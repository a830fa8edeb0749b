/*
 * Tests the arms template commands against module-level state: DataGUNSTATIONS holds the
 * document's gun stations, DataARMS holds the template entries, and ArmsChanged records whether
 * the template changed. Every command reads and writes these globals, so each test clears them and
 * fixes the decimal separator to '.' before and after it runs. The cases cover cleaning typed
 * titles, remarks and Dice, a round trip through FormatArmsText and ParseArmsText, applying an
 * entry back to a station, and moving, editing and deleting entries, including indexes that name
 * nothing.
 */
#include "voxa/document/arms_commands.h"

#include <gtest/gtest.h>

#include "platform/locale.h"
#include "voxa/document/document.h"

namespace {

using namespace voxa;

// Starts from NewGunStationRecord, so every field not set here keeps its new-record default and
// whole records can be compared with ==.
RECGUNSTATION station(int32_t partNo, double lr, double ul, double fa, std::string dice) {
  RECGUNSTATION s = NewGunStationRecord();
  s.PartNo = partNo;
  s.LR = lr;
  s.UL = ul;
  s.FA = fa;
  s.Dice = std::move(dice);
  return s;
}

class ArmsCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fixing the separator keeps number text the same whatever the system locale.
    platform::setDecimalSeparatorOverride('.');
    ResetDocumentState();
    DataARMS.clear();
    // Starting with ArmsChanged false means each test's checks of the flag see only its own
    // commands.
    ArmsChanged = false;
  }
  void TearDown() override {
    platform::setDecimalSeparatorOverride(std::nullopt);
    ResetDocumentState();
    DataARMS.clear();
  }
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (const RECARM& a : DataARMS) out.push_back(a.Title);
    return out;
  }
};

// A title starts its line in the template file, so one beginning with "[" or
// ";" gets a blank in front; a remark never starts a line and is kept as
// typed. Line breaks become blanks in both.
TEST_F(ArmsCommands, CleanedTextsSurviveTheTemplateFile) {
  struct Case {
    const char* typed;
    const char* title;
    const char* remark;
  } cases[] = {
      {"20mm, twin", "20mm, twin", "20mm, twin"},
      {"[MG] 20mm", " [MG] 20mm", "[MG] 20mm"},
      {"; note", " ; note", "; note"},
      {"[", " [", "["},
      {"two\r\nlines\nand\rthree", "two lines and three", "two lines and three"},
      {"[two\nlines", " [two lines", "[two lines"},
      {"^! stays a comma", "^! stays a comma", "^! stays a comma"},
      {"", "", ""},
  };
  // Station 0 is the source for every AddArm below. The cases append in order, so entry i belongs
  // to cases[i] when the entries are read back.
  RECGUNSTATION s = station(3, 1, 0, 2, "1d1*8");
  DataGUNSTATIONS = {s};
  for (const Case& c : cases) {
    ASSERT_TRUE(AddArm(0, CleanArmTitle(c.typed), CleanArmRemark(c.typed)));
    EXPECT_EQ(DataARMS.back().Title, c.title) << c.typed;
    EXPECT_EQ(DataARMS.back().Remark, c.remark) << c.typed;
  }
  const auto written = DataARMS;
  // The extra line after the formatted text tests that parsing stops at the closing line; the size
  // check below would catch an entry read from it.
  const std::string file =
      FormatArmsText() + "after,1,2,3,0,0,0,0,0,0,0,d,0,0,0,0,0,0,0,0,0,0,0,\r\n";
  DataARMS.clear();
  ParseArmsText(file);
  ASSERT_EQ(DataARMS.size(), written.size()) << "every entry read back, none after [END]";
  // "^!" is the file's comma, as typed or not.
  auto commas = [](std::string text) {
    for (size_t at = text.find("^!"); at != std::string::npos; at = text.find("^!", at))
      text.replace(at, 2, ",");
    return text;
  };
  for (size_t i = 0; i < written.size(); ++i) {
    SCOPED_TRACE(cases[i].typed);
    EXPECT_EQ(DataARMS[i].Title, commas(written[i].Title));
    EXPECT_EQ(DataARMS[i].Remark, commas(written[i].Remark));
  }
}

TEST_F(ArmsCommands, ApplyKeepsThePartAndPlacement) {
  // Every copyable field gets a non-default value, so each copied field shows up in the
  // whole-record comparison.
  RECGUNSTATION from = station(3, 1, 0, 2, "2d4");
  from.Trigger = 2;
  from.Spec = 5;
  from.Round = 0.06;
  from.Speed = 870;
  from.Trace = 3;
  from.Flush = 0.5;
  from.Range = 700;
  from.Sound = 4;
  from.Tracer = 25;
  from.Weight = 1.5;
  from.Pitch = 10;
  from.Bank = 20;
  from.Heading = 30;
  from.Left = 40;
  from.Right = 50;
  from.Up = 60;
  from.Down = 70;
  // Station 1 supplies part number 7 and the placement that the apply must leave in place.
  DataGUNSTATIONS = {from, station(7, -1, 0, 2, "1d1")};
  ASSERT_TRUE(AddArm(0, "Nose", ""));
  // Cleared after AddArm, so the check below sees only ApplyArm's effect on the flag.
  ArmsChanged = false;

  const RECGUNSTATION before = DataGUNSTATIONS[1];
  EXPECT_TRUE(ApplyArm(0, 1));
  const RECGUNSTATION& to = DataGUNSTATIONS[1];
  RECGUNSTATION expected = from;
  // The expected record is the source station with position, orientation and the four limits taken
  // from station 1, and with PartNo 7.
  for (auto field : {&RECGUNSTATION::LR, &RECGUNSTATION::UL, &RECGUNSTATION::FA,
                     &RECGUNSTATION::Pitch, &RECGUNSTATION::Bank, &RECGUNSTATION::Heading,
                     &RECGUNSTATION::Left, &RECGUNSTATION::Right, &RECGUNSTATION::Up,
                     &RECGUNSTATION::Down})
    expected.*field = before.*field;
  expected.PartNo = 7;
  EXPECT_EQ(to, expected);
  EXPECT_FALSE(ArmsChanged) << "Apply changes the document, not the template";
  // The return value tells whether the document changed; a second apply of equal values changes
  // nothing.
  EXPECT_FALSE(ApplyArm(0, 1)) << "the same values again change nothing";

  // Indexes naming nothing.
  EXPECT_FALSE(ApplyArm(0, 2));
  // Arguments are (arm, station): arm 1 lies past the single template entry, and station 2 past
  // the two stations.
  EXPECT_FALSE(ApplyArm(1, 0));
  EXPECT_FALSE(ApplyArm(-1, 0));
  EXPECT_FALSE(AddArm(-1, "x", ""));
  EXPECT_FALSE(AddArm(2, "x", ""));
  // The rejected calls add no entry and leave the flag false.
  EXPECT_EQ(DataARMS.size(), 1u);
  EXPECT_FALSE(ArmsChanged);
}

TEST_F(ArmsCommands, ListOperations) {
  DataGUNSTATIONS = {station(1, 0, 0, 0, "1d1")};
  // The return values are ignored here; A, B and C become entries 0 to 2.
  for (const char* title : {"A", "B", "C"}) AddArm(0, title, "");
  struct Step {
    const char* name;
    std::function<bool()> run;
    bool changes;
    std::vector<std::string> after;
  } steps[] = {
      {"Up on the first", [] { return MoveArmUp(0); }, false, {"A", "B", "C"}},
      {"Down on the last", [] { return MoveArmDown(2); }, false, {"A", "B", "C"}},
      {"Up on the second", [] { return MoveArmUp(1); }, true, {"B", "A", "C"}},
      {"Down on the first", [] { return MoveArmDown(0); }, true, {"A", "B", "C"}},
      {"Up on none", [] { return MoveArmUp(-1); }, false, {"A", "B", "C"}},
      {"Down on none", [] { return MoveArmDown(-1); }, false, {"A", "B", "C"}},
      {"Modify", [] { return ModifyArm(1, "B2", "r"); }, true, {"A", "B2", "C"}},
      {"Modify past the end", [] { return ModifyArm(3, "D", ""); }, false, {"A", "B2", "C"}},
      {"Del past the end", [] { return DeleteArm(3); }, false, {"A", "B2", "C"}},
      {"Del the first", [] { return DeleteArm(0); }, true, {"B2", "C"}},
  };
  // The steps share one list, so each expected list is what the step before left. E.g. "Up on the
  // second" gives B, A, C and "Down on the first" puts A back in front.
  for (const Step& step : steps) {
    ArmsChanged = false;
    // The return value and ArmsChanged must agree; a move at either end, or at index -1, changes
    // nothing.
    EXPECT_EQ(step.run(), step.changes) << step.name;
    EXPECT_EQ(ArmsChanged, step.changes) << step.name;
    EXPECT_EQ(titles(), step.after) << step.name;
  }
  // The remark "r" set by Modify moves with B2 to index 0 once the first entry is deleted.
  EXPECT_EQ(DataARMS[0].Remark, "r");
}

// ------------------------------------------- Dice kept as its text

TEST_F(ArmsCommands, DiceIsKeptAsItsTextAndACommaTypedInItBecomesABlank) {
  struct Case {
    const char* typed;  // the station's Dice
    const char* kept;   // the template's
  } cases[] = {
      {"1d1*8", "1d1*8"},
      {"1d1,8", "1d1 8"},
      {",2d4,", " 2d4 "},
      {"1d^!8", "1d^!8"},
      {"", ""},
  };
  // Each case replaces the station list and appends a new entry, so back() is always that case's
  // entry.
  for (const Case& c : cases) {
    DataGUNSTATIONS = {station(3, 1, 0, 2, c.typed)};
    ASSERT_TRUE(AddArm(0, "MG, twin", "left, right"));
    // A comma would split the template's comma-separated line, so it becomes a blank, while "^!"
    // stays as typed.
    EXPECT_EQ(DataARMS.back().Dice, c.kept) << c.typed;
    EXPECT_EQ(DataGUNSTATIONS[0].Dice, c.typed) << "the station keeps what was typed";
  }
  const auto written = DataARMS;
  const std::string file = FormatArmsText();
  EXPECT_NE(file.find(",1d^!8,"), std::string::npos) << "written as it is";
  DataARMS.clear();
  ParseArmsText(file);
  // Unlike a title, whose "^!" reads back as a comma, the Dice "1d^!8" reads back unchanged.
  EXPECT_EQ(DataARMS, written) << "every line reads back whole";
  // Applied back to a station, the Dice is the template's text.
  DataGUNSTATIONS = {station(7, 0, 0, 0, "x")};
  // Entry 1 comes from the case typed "1d1,8" and kept as "1d1 8"; applying it writes that kept
  // text into the station.
  ASSERT_TRUE(ApplyArm(1, 0));
  EXPECT_EQ(DataGUNSTATIONS[0].Dice, "1d1 8");
}

}  // namespace
