/*
 * Tests the control-file reader. SplitControlLine cuts one line into section, offset, name, format
 * and factor. ReadControlText fills the Ctrl* tables line by line, corrects a bad section, offset
 * or factor with one message each, and numbers those messages from one. ReadControlFile loads
 * TWKctrl.txt from the program folder. The ModelTest cases share the module-level tables, and
 * ModelTest resets them and gathers every shown message in messages.
 */
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/program_folder.h"
#include "tests/quillet/model/model_fixture.h"
#include "tests/support/test_support.h"

using namespace quillet;
using quillet_test::ModelTest;

namespace {

// The factor is cut at the first blank after the fourth comma, so "1 comment text" gives "1" and "
// 2" gives an empty factor. With fewer than four commas, the text after the last comma goes to
// factor up to a blank: "Engine data" gives factor "Engine". Commas past the fourth stay in the
// factor ("5,6"). Leading blanks stay in section and name.
TEST(SplitControlLine, FieldsFollowTheCommasAndTheFirstBlank) {
  struct Case {
    const char* line;
    ControlFields want;
  };
  const std::vector<Case> cases = {
      {"401,12,Some variable,FLOAT8,1 comment text", {"401", "12", "Some variable", "FLOAT8", "1"}},
      {"1005,8,Weight", {"1005", "8", "", "", "Weight"}},
      {"Engine data", {"", "", "", "", "Engine"}},
      {",,ENGINE,HEADER,", {"", "", "ENGINE", "HEADER", ""}},
      {" 1005,8, a b ,FLOAT8, 2", {" 1005", "8", " a b ", "FLOAT8", ""}},
      {"1,2,3,4,5,6 7", {"1", "2", "3", "4", "5,6"}},
      {"", {"", "", "", "", ""}},
  };
  for (const auto& c : cases) {
    const ControlFields got = SplitControlLine(c.line);
    EXPECT_EQ(got.section, c.want.section) << c.line;
    EXPECT_EQ(got.offset, c.want.offset) << c.line;
    EXPECT_EQ(got.name, c.want.name) << c.line;
    EXPECT_EQ(got.format, c.want.format) << c.line;
    EXPECT_EQ(got.factor, c.want.factor) << c.line;
  }
}

class ControlFileTest : public ModelTest {};

// Each case is a one-line file. A non-numeric or negative section becomes 9999. An unreadable
// offset or "00" becomes "0" with a message, an empty one becomes "0" silently, and "12abc" is
// kept. A zero, empty or blank-led factor becomes "1". The format is upper-cased. A line with an
// empty section has its factor left unchecked.
TEST_F(ControlFileTest, EachLineIsCheckedAndCorrectedWithItsMessages) {
  struct Case {
    const char* line;
    const char* section;
    const char* offset;
    const char* format;
    const char* factor;
    std::vector<std::string> shown;
  };
  // Each expected text must match the shown message exactly, character for character, with line
  // number 1.
  const std::string sec = "Invalid Section # in Control File Line # 1. Set to 9999";
  const std::string off = "Invalid offset in Control File line# 1. Set to 0";
  const std::string fac = "Invalid factor/length in Control File line# 1. Set to 1";
  const std::vector<Case> cases = {
      {"401,12,Some variable,FLOAT8,1 comment text", "401", "12", "FLOAT8", "1", {}},
      {"1001,0,Some text,TEXT,32", "1001", "0", "TEXT", "32", {}},
      {"1A0B,4,Flaps,INTEGER2,1", "9999", "4", "INTEGER2", "1", {sec}},
      {"-9999,4,Flaps,INTEGER2,1", "9999", "4", "INTEGER2", "1", {sec}},
      {"1005,x,Weight,FLOAT8,1", "1005", "0", "FLOAT8", "1", {off}},
      {"1005,,Weight,FLOAT8,1", "1005", "0", "FLOAT8", "1", {}},
      {"1005,00,Weight,FLOAT8,1", "1005", "0", "FLOAT8", "1", {off}},
      {"1005,12abc,Weight,FLOAT8,1", "1005", "12abc", "FLOAT8", "1", {}},
      {"1005,8,Weight,FLOAT8,0", "1005", "8", "FLOAT8", "1", {fac}},
      {"1005,8,Weight,FLOAT8,", "1005", "8", "FLOAT8", "1", {fac}},
      {"1005,8,Weight,FLOAT8, 2 comment", "1005", "8", "FLOAT8", "1", {fac}},
      {"1005,8,Weight,float8,2.5 comment", "1005", "8", "FLOAT8", "2.5", {}},
      {"1005,8,Weight", "1005", "8", "", "1", {fac}},
      {"x,y,Weight,FLOAT8,z", "9999", "0", "FLOAT8", "1", {sec, off, fac}},
      {",,ENGINE,Header,", "", "0", "HEADER", "", {}},
      {"Engine data", "", "0", "", "Engine", {}},
      {" 1005,8,Weight,FLOAT8,1", " 1005", "8", "FLOAT8", "1", {}},
  };
  for (const auto& c : cases) {
    messages.clear();
    ASSERT_TRUE(ReadControlText(c.line)) << c.line;
    // CtrlLastLine is the index of the last filled entry, so a single line gives 0.
    EXPECT_EQ(CtrlLastLine, 0) << c.line;
    EXPECT_EQ(CtrlSection[0], c.section) << c.line;
    EXPECT_EQ(CtrlOffset[0], c.offset) << c.line;
    EXPECT_EQ(CtrlDataFormat[0], c.format) << c.line;
    EXPECT_EQ(CtrlFactor[0], c.factor) << c.line;
    EXPECT_EQ(messages.texts(), c.shown) << c.line;
  }
}

TEST_F(ControlFileTest, MessagesCountLinesFromOneAndEveryLineTakesAnEntry) {
  ASSERT_TRUE(ReadControlText(",,ENGINE,HEADER,\r\n\r\n; comment\nZZ,1,a,TEXT,1\r401,q,b,INTEGER2,0\n"));
  EXPECT_EQ(CtrlLastLine, 4);
  EXPECT_EQ(messages.texts(),
            (std::vector<std::string>{"Invalid Section # in Control File Line # 4. Set to 9999",
                                      "Invalid offset in Control File line# 5. Set to 0",
                                      "Invalid factor/length in Control File line# 5. Set to 1"}));
  EXPECT_EQ(CtrlVariableName[0], "ENGINE");
  EXPECT_EQ(CtrlFactor[2], ";");  // a line without commas keeps its text up to a blank as factor, unchecked
}

TEST_F(ControlFileTest, FactorCheckReadsTheLocaleSeparator) {
  for (char sep : {'.', ','}) {
    platform::setDecimalSeparatorOverride(sep);
    messages.clear();
    ASSERT_TRUE(ReadControlText("401,0,a,FLOAT8,0.5\n401,0,b,FLOAT8,0,5"));
    const std::vector<std::string> want = {std::string("Invalid factor/length in Control File line# ") +
                                           (sep == '.' ? "2" : "1") + ". Set to 1"};
    EXPECT_EQ(messages.texts(), want) << sep;
  }
}

// ControlFileCapacity lines fill indices 0 to 1500. One line more makes the read fail with a
// single message, and the earlier table stays: CtrlOffset[1500] still holds the "1500" written by
// the loop's last line.
TEST_F(ControlFileTest, CapacityIs1501LinesAndAnOverfullFileChangesNothing) {
  std::string full;
  for (int i = 0; i < ControlFileCapacity; ++i) full += "401," + std::to_string(i) + ",v,INTEGER1,1\n";
  ASSERT_TRUE(ReadControlText(full));
  EXPECT_EQ(CtrlLastLine, 1500);
  EXPECT_TRUE(messages.texts().empty());

  ASSERT_FALSE(ReadControlText(full + "402,0,w,TEXT,1\n"));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Control file capacity exceeded."});
  EXPECT_EQ(CtrlLastLine, 1500);
  EXPECT_EQ(CtrlOffset[1500], "1500");
}

// Empty text leaves no entry, so CtrlLastLine is -1 and any grid index is past the end.
TEST_F(ControlFileTest, EmptyFileHasNoLines) {
  ASSERT_TRUE(ReadControlText(""));
  EXPECT_EQ(CtrlLastLine, -1);
  EXPECT_EQ(GridNameText(0), "");
}

// A HEADER line, in any letter case, shows its name between five asterisks and two blanks. An
// empty format shows the bare name. An index past CtrlLastLine or below zero shows nothing.
TEST_F(ControlFileTest, GridNamesMarkHeadings) {
  control(",,ENGINE,Header,\n,,ENGINE,,\n401,0,Flaps,INTEGER2,1");
  EXPECT_EQ(GridNameText(0), "*****  ENGINE  *****");
  EXPECT_EQ(GridNameText(1), "ENGINE");
  EXPECT_EQ(GridNameText(2), "Flaps");
  EXPECT_EQ(GridNameText(3), "");
  EXPECT_EQ(GridNameText(-1), "");
}

// The control file is looked up in the folder given to setProgramFolder. When it is missing,
// ReadControlFile throws FileError and the tables from the previous read stay. The folder override
// is cleared at the end.
TEST_F(ControlFileTest, ReadsTheFileBesideTheProgramAndKeepsTheTableWhenItIsMissing) {
  testing_support::TempFolder folder;
  platform::setProgramFolder(folder.path());
  testing_support::writeFile(folder / "TWKctrl.txt", "401,4,Flaps,INTEGER2,1\r\n,,END,,\r\n");
  ASSERT_TRUE(ReadControlFile());
  EXPECT_EQ(CtrlLastLine, 1);
  EXPECT_EQ(CtrlVariableName[0], "Flaps");

  std::filesystem::remove(folder / "TWKctrl.txt");
  EXPECT_THROW(ReadControlFile(), platform::FileError);
  EXPECT_EQ(CtrlLastLine, 1);
  EXPECT_EQ(CtrlVariableName[0], "Flaps");
  platform::setProgramFolder(std::nullopt);
}

}  // namespace
