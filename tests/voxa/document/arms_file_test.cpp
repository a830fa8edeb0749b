/*
 * Tests the weapons template store: the global DataARMS list, saved to ARMS.DAT in the program
 * folder by WriteArms and loaded by ReadArms, and the text pair FormatArmsText and ParseArmsText
 * that matches the file's contents. Each test points the program folder at a fresh temporary
 * folder and forces a dot decimal separator, so files land in the test's folder and numbers print
 * the same on any host. The cases pin the exact text layout with its "^!" escape for commas,
 * locale independence, lenient parsing of damaged text, the ARMS.OLD backup, and how the
 * ArmsChanged flag behaves when a write fails.
 */
#include "voxa/document/arms_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/locale.h"
#include "platform/program_folder.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace voxa;
using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;

// Gives every numeric field of the station a distinct value, so a column swapped in the format
// shows up in the expected text. Bank is left unset; it appears as the 0 between Pitch -1.5 and
// Heading 180.
RECARM sampleArm(std::string title, std::string dice, std::string remark) {
  RECGUNSTATION s;
  s.Trigger = 1;
  s.PartNo = 3;
  s.Spec = 2;
  s.Round = 0.06;
  s.Speed = 870;
  s.Trace = 3;
  s.Flush = 0.01;
  s.Range = 700;
  s.Sound = 4;
  s.Tracer = 25;
  s.Dice = std::move(dice);
  s.LR = 1;
  s.UL = 0;
  s.FA = 2;
  s.Pitch = -1.5;
  s.Heading = 180;
  s.Left = 40;
  s.Right = 40;
  s.Up = 60;
  s.Down = 5;
  // A small weight checks the exponent form, which the file writes as "1.5E-5".
  s.Weight = 1.5e-5;
  return ArmFromStation(s, std::move(title), std::move(remark));
}

class ArmsFile : public ::testing::Test {
 protected:
  // DataARMS is a global that outlives each test, so it is cleared here; the program folder
  // redirect makes WriteArms and ReadArms use this test's temporary folder.
  void SetUp() override {
    platform::setProgramFolder(folder.path());
    platform::setDecimalSeparatorOverride('.');
    DataARMS.clear();
  }
  // Restores the folder and separator defaults so later suites do not point at this fixture's
  // folder.
  void TearDown() override {
    platform::setProgramFolder(std::nullopt);
    platform::setDecimalSeparatorOverride(std::nullopt);
    DataARMS.clear();
  }
  TempFolder folder;
};

TEST_F(ArmsFile, WritesTheFormatAndReadsItBack) {
  // Dice is its text: "^!" in it is no comma.
  DataARMS = {sampleArm("MG, twin", "1d1*8^!2", "left, right"), sampleArm("Cannon", "2d4", "")};
  // Marks a pending change; once the file has been written and read back, the flag is expected to
  // be false.
  ArmsChanged = true;
  WriteArms();
  // The layout is a comment line, a blank line, "[ARMS]", one line per template, a blank line and
  // "[END]", all ending in CR LF. Commas inside the title and remark become "^!", while the dice
  // field is written as it is.
  EXPECT_EQ(readFile(folder / "ARMS.DAT"),
            "; This is weapons' template data file for Voxa.\r\n"
            "\r\n"
            "[ARMS]\r\n"
            "MG^! twin,1,3,2,0.06,870,3,0.01,700,4,25,1d1*8^!2,1,0,2,-1.5,0,180,40,40,60,5,1.5E-5,"
            "left^! right\r\n"
            "Cannon,1,3,2,0.06,870,3,0.01,700,4,25,2d4,1,0,2,-1.5,0,180,40,40,60,5,1.5E-5,\r\n"
            "\r\n"
            "[END]\r\n");
  // The copy is taken before clearing, so the parsed list is compared field for field with what
  // was written.
  const auto written = DataARMS;
  DataARMS.clear();
  ReadArms();
  EXPECT_EQ(DataARMS, written);
  EXPECT_FALSE(ArmsChanged);
}

TEST_F(ArmsFile, CommaLocaleKeepsDots) {
  // With ',' as the decimal separator, a locale-aware writer would print "0,06" and break the
  // comma-separated fields; the format keeps dots both when writing and when reading.
  platform::setDecimalSeparatorOverride(',');
  DataARMS = {sampleArm("A", "1d1", "")};
  const std::string text = FormatArmsText();
  // ",0.06,870," is Round followed by Speed.
  EXPECT_NE(text.find(",0.06,870,"), std::string::npos);
  DataARMS.clear();
  ParseArmsText(text);
  ASSERT_EQ(DataARMS.size(), 1u);
  EXPECT_EQ(DataARMS[0].Round, 0.06);
}

TEST_F(ArmsFile, ToleratesDamagedFiles) {
  // With no "[ARMS]" header, the lines are still read. "Too few" lacks fields, "Bad number" has
  // "x" in a number field, "Bad real" holds "inf", and "Shifted dice" has an extra field that
  // pushes "x8" into a number column. Those four are dropped, and "Last" is kept even though no
  // "[END]" follows.
  ParseArmsText(
      "; no header here\r\n"
      "\r\n"
      "Typed ^! title,1,2,3,0.1,2,3,4,5,6,7,1d1,1,2,3,4,5,6,7,8,9,10,11,plain, comma\r\n"
      "Too few,1,2,3\r\n"
      "Bad number,1,x,3,0.1,2,3,4,5,6,7,1d1,1,2,3,4,5,6,7,8,9,10,11,r\r\n"
      "Bad real,1,2,3,inf,2,3,4,5,6,7,1d1,1,2,3,4,5,6,7,8,9,10,11,r\r\n"
      "Shifted dice,1,2,3,0.1,2,3,4,5,6,7,1d1,x8,1,2,3,4,5,6,7,8,9,10,11,r\r\n"
      "Last,1,2,3,0.1,2,3,4,5,6,7,2d2,1,2,3,4,5,6,7,8,9,10,11,");  // no "[END]"
  ASSERT_EQ(DataARMS.size(), 2u);
  // "^!" in a title becomes a comma again, with the blanks around it kept.
  EXPECT_EQ(DataARMS[0].Title, "Typed , title");
  // The remark is the last field and takes the rest of the line, plain commas included; Weight is
  // the number just before it.
  EXPECT_EQ(DataARMS[0].Remark, "plain, comma");
  EXPECT_EQ(DataARMS[0].Weight, 11);
  EXPECT_EQ(DataARMS[1].Title, "Last");
  EXPECT_EQ(DataARMS[1].Remark, "");

  // The body ends at the first "[" line after [ARMS].
  DataARMS.clear();
  // When a header is present, X before it is not taken. "[arms]" matches in lower case, and Z
  // after "[END]" is outside the body, so only Y is read.
  ParseArmsText("X,1,2,3,0,0,0,0,0,0,0,d,0,0,0,0,0,0,0,0,0,0,0,\r\n[arms]\r\n"
                "Y,1,2,3,0,0,0,0,0,0,0,d,0,0,0,0,0,0,0,0,0,0,0,\r\n[END]\r\n"
                "Z,1,2,3,0,0,0,0,0,0,0,d,0,0,0,0,0,0,0,0,0,0,0,\r\n");
  ASSERT_EQ(DataARMS.size(), 1u);
  EXPECT_EQ(DataARMS[0].Title, "Y");
}

TEST_F(ArmsFile, MissingFileAndBackupRotation) {
  // A missing ARMS.DAT leaves the list empty and throws nothing.
  ReadArms();
  EXPECT_TRUE(DataARMS.empty());

  DataARMS = {sampleArm("First", "1d1", "")};
  // The first save has no earlier file, so no ARMS.OLD appears. Each later save moves the previous
  // ARMS.DAT to ARMS.OLD, so ARMS.OLD always holds the file from one save before.
  WriteArms();
  const std::string first = readFile(folder / "ARMS.DAT");
  EXPECT_FALSE(fs::exists(folder / "ARMS.OLD"));
  DataARMS.push_back(sampleArm("Second", "1d1", ""));
  WriteArms();
  const std::string second = readFile(folder / "ARMS.DAT");
  EXPECT_EQ(readFile(folder / "ARMS.OLD"), first);
  DataARMS.push_back(sampleArm("Third", "1d1", ""));
  WriteArms();
  EXPECT_EQ(readFile(folder / "ARMS.OLD"), second);
}

TEST_F(ArmsFile, FailedWriteKeepsTheFile) {
  writeFile(folder / "ARMS.DAT", "previous");
  // The program folder now names a folder that does not exist, so the write throws FileError and
  // the ARMS.DAT written in the real folder stays as it was.
  platform::setProgramFolder(folder / "missing");
  DataARMS = {sampleArm("A", "1d1", "")};
  EXPECT_THROW(WriteArms(), platform::FileError);
  EXPECT_EQ(readFile(folder / "ARMS.DAT"), "previous");
}

// A change is written once: a second closing must not make ARMS.OLD a copy of
// the new file. One that could not be written stays pending.
TEST_F(ArmsFile, OnlyAWrittenTemplateIsNoLongerPending) {
  DataARMS = {sampleArm("A", "1d1", "")};
  // Restores both files and the pending flag before each attempt, so every failing step starts
  // from the same state.
  auto prepare = [this] {
    writeFile(folder / "ARMS.DAT", "previous");
    writeFile(folder / "ARMS.OLD", "older");
    ArmsChanged = true;
  };
  bool raised = false;
  // Records only whether WriteArms threw FileError; any other exception escapes the test.
  auto attempt = [&raised] {
    raised = false;
    try {
      WriteArms();
    } catch (const platform::FileError&) {
      raised = true;
    }
  };
  int failed = 0;
  // The callback receives the number and kind of the file step made to fail in that run, and
  // checks the outcome of the attempt.
  testing_support::walkFileStepFailures(prepare, attempt, [&](int step, const char* kind) {
    SCOPED_TRACE(testing::Message() << "step " << step << " (" << kind << ") fails");
    // A backup step that fails is passed over: the new file is still written.
    EXPECT_EQ(ArmsChanged, raised);
    if (raised) {
      ++failed;
      // A thrown write leaves both files as they were before the attempt.
      EXPECT_EQ(readFile(folder / "ARMS.DAT"), "previous");
      EXPECT_EQ(readFile(folder / "ARMS.OLD"), "older");
    } else {
      // Without a throw, the new text is in place, even when the failing step was part of the
      // backup.
      EXPECT_EQ(readFile(folder / "ARMS.DAT"), FormatArmsText());
    }
  });
  // At least one failing step must surface as a throw; otherwise the pending-flag rule would go
  // untested.
  EXPECT_GT(failed, 0);
  // A final run without injected failures succeeds, clears the flag and moves "previous" into
  // ARMS.OLD.
  prepare();
  attempt();
  EXPECT_FALSE(raised);
  EXPECT_FALSE(ArmsChanged);
  EXPECT_EQ(readFile(folder / "ARMS.OLD"), "previous");
}

}  // namespace
