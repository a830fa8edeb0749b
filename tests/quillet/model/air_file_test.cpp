/*
 * Checks how an AIR file's bytes are scanned into the shared field tables (FieldCount, FieldID,
 * FieldNumber, FieldData, FieldLastIndex, the listing lines and the unread AirTail), how
 * BuildAirBuffer turns the tables back into bytes, and how SaveAirFile writes them with rotating
 * backups. Scanning goes through ScanAirBytes, or ScanAirFile, which reads AirFileName; saving
 * depends on AirFileName and on Modified. The save tests work in a temporary folder and check both
 * contents and modification times, so each backup generation is known by its bytes and its date.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/errors.h"
#include "tests/quillet/model/model_fixture.h"
#include "tests/support/test_support.h"

using namespace quillet;
using namespace quillet_test;
namespace fs = std::filesystem;

namespace {

// Offsets in these messages are eight hexadecimal digits; 0000000C below is offset 12, where a
// second record starts.
const std::string kInvalidAt0 = "Invalid Field in *.AIR File. Field Scan Terminated at Offset 00000000";
const std::string kUnexpectedEnd = "Unexpected end of file encountered. Ignoring rest of data.";

// Bytes 0, 1, ... n-1, so listing lines show a plain hex count.
std::string counting(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += static_cast<char>(i);
  return out;
}

class AirScanTest : public ModelTest {};

TEST_F(AirScanTest, SoundFileFillsTheTableAndTheListing) {
  const std::string file = record(0x0401, counting(12)) + record(0x1005, "abc") + record(0x0C00, counting(10));
  ScanAirBytes(file);
  EXPECT_TRUE(messages.texts().empty());
  ASSERT_EQ(FieldCount, 3);
  EXPECT_EQ(FieldID, (std::vector<std::string>{"401", "1005", "C00"}));
  EXPECT_EQ(FieldNumber, (std::vector<uint16_t>{0x0401, 0x1005, 0x0C00}));
  EXPECT_EQ(FieldData[1], "abc");
  // Each entry is the record's length less one: 12 bytes give 11.
  EXPECT_EQ(FieldLastIndex, (std::vector<int>{11, 2, 9}));
  EXPECT_EQ(AirBufferLength, static_cast<int64_t>(file.size()));
  EXPECT_EQ(AirTail, "");
  ASSERT_EQ(AirContentsLines.size(), 3u);
  // A listing line shows the first ten data bytes, then Offset:10> and the rest; with exactly ten
  // bytes nothing follows the marker.
  EXPECT_EQ(AirContentsLines[0],
            "Field ID=401, Length=12, Data=00 01 02 03 04 05 06 07 08 09  Offset:10>  0A 0B ");
  EXPECT_EQ(AirContentsLines[2], "Field ID=C00, Length=10, Data=00 01 02 03 04 05 06 07 08 09  Offset:10>  ");
}

TEST(IdentifierText, UpperCaseHexWithoutLeadingZeros) {
  EXPECT_EQ(IdentifierText(0x1005), "1005");
  EXPECT_EQ(IdentifierText(0x0401), "401");
  EXPECT_EQ(IdentifierText(0x0C00), "C00");
  EXPECT_EQ(IdentifierText(0), "0");
  EXPECT_EQ(IdentifierText(0xFFFF), "FFFF");
}

// Every file, sound or damaged, keeps its records up to the stop and writes
// back exactly the bytes it was read from.
TEST_F(AirScanTest, DamagedFilesStopTheScanAndRoundTripUnchanged) {
  std::string many;
  // RecordCapacity + 1 records of 13 bytes: one more than the table holds, so the last one stays
  // in the tail.
  for (int i = 0; i < RecordCapacity + 1; ++i) many += record(static_cast<uint16_t>(i + 1), "abcde");
  std::string large;
  // 185 records of 108 bytes end at 19980; the next would end at 20088, past 20008, so it and the
  // 58-byte record after it stay in the tail.
  for (int i = 0; i < 185; ++i) large += record(0x0401, std::string(100, 'x'));  // ends at 19980
  large += record(0x0402, std::string(100, 'y')) + record(0x0403, std::string(50, 'z'));

  struct Case {
    const char* name;
    std::string bytes;
    int count;
    std::vector<std::string> shown;
    size_t tail;
  };
  // Eight header bytes then the data, so a second such record starts at offset 12.
  const std::string r1 = record(0x0401, "abcd");  // 12 bytes
  // A zero length, a length with its top bit set (0xFFF0, 0x8000) or bits above the low 16 in
  // identifier or length stops the scan as an invalid field at that record's offset. Running out
  // of bytes, a later record over 4096 bytes, a full table or too large a file stop it as an
  // unexpected end. Either way everything from the stopping record on is kept in AirTail, 20 bytes
  // when the very first record is bad.
  const std::vector<Case> cases = {
      {"empty file", "", 0, {}, 0},
      {"first length zero", record(0x0401, "") + r1, 0, {kInvalidAt0}, 20},
      {"second length zero", r1 + record(0x0402, ""), 1,
       {"Invalid Field in *.AIR File. Field Scan Terminated at Offset 0000000C"}, 8},
      {"negative length", r1 + rawRecord(0x0402, 0xFFF0, "abcd"), 1,
       {"Invalid Field in *.AIR File. Field Scan Terminated at Offset 0000000C"}, 12},
      {"first length negative", rawRecord(0x0402, 0x8000, "abcd"), 0, {kInvalidAt0}, 12},
      {"trailing zeros", r1 + r1 + std::string(8, '\0'), 2, {kUnexpectedEnd}, 8},
      {"record cut short", r1 + record(0x0402, "abcdef").substr(0, 11), 1, {kUnexpectedEnd}, 11},
      {"header cut short", r1 + "\x01\x02\x03", 1, {kUnexpectedEnd}, 3},
      {"following record too long", r1 + rawRecord(0x0402, 5000, "abc"), 1, {kUnexpectedEnd}, 11},
      {"following record of 4096 bytes", r1 + record(0x0402, std::string(4096, 'w')), 2, {}, 0},
      {"following record of 4097 bytes", r1 + record(0x0402, std::string(4097, 'w')), 1,
       {kUnexpectedEnd}, 8 + 4097},
      {"identifier upper half set", r1 + rawRecord(0x10402, 4, "abcd") + r1, 1,
       {"Invalid Field in *.AIR File. Field Scan Terminated at Offset 0000000C"}, 24},
      {"length upper half set", rawRecord(0x0401, 0x10004, "abcd"), 0, {kInvalidAt0}, 12},
      {"identifier C00", record(0x0C00, "abcd"), 1, {}, 0},
      {"first record long", record(0x0401, std::string(5000, 'q')), 1, {}, 0},
      {"more records than the table holds", many, RecordCapacity, {kUnexpectedEnd}, 13},
      {"file over 20008 bytes", large, 185, {kUnexpectedEnd}, 108 + 58},
  };
  for (const auto& c : cases) {
    messages.clear();
    ScanAirBytes(c.bytes);
    EXPECT_EQ(FieldCount, c.count) << c.name;
    EXPECT_EQ(static_cast<int>(AirContentsLines.size()), c.count) << c.name;
    EXPECT_EQ(messages.texts(), c.shown) << c.name;
    EXPECT_EQ(AirTail.size(), c.tail) << c.name;
    // The kept records followed by AirTail must give back the original bytes, damaged or not.
    BuildAirBuffer();
    EXPECT_TRUE(AirBuffer == c.bytes) << c.name;
  }
}

TEST_F(AirScanTest, RebuildWritesIdentifiersAndLengthsAsSixteenBitNumbers) {
  // The first record's length is given directly as 3; after the edit its rebuilt header must carry
  // 6 for the six bytes of longer.
  ScanAirBytes(rawRecord(0x0C00, 3, "abc") + record(0xABCD, "z"));
  FieldData[0] = "longer";  // as a text commit does
  FieldLastIndex[0] = 5;
  BuildAirBuffer();
  EXPECT_EQ(AirBuffer, record(0x0C00, "longer") + record(0xABCD, "z"));
}

class AirSaveTest : public ModelTest {
 protected:
  // Every save test works on Plane.air in its own temporary folder.
  void SetUp() override {
    ModelTest::SetUp();
    AirFileName = (folder / "Plane.air").string();
  }
  // Backdating a file lets a test tell a backup that kept the old file's date from one written
  // afresh at save time.
  void writeWithTime(const fs::path& file, std::string_view bytes, int hoursAgo) {
    testing_support::writeFile(file, bytes);
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
  }
  // Opens the file, changes the first data byte of the first record to `byte`.
  void openAndEdit(char byte) {
    ScanAirFile();
    FieldData[0][0] = byte;
    Modified = true;
  }
  std::vector<std::string> folderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename());
    // Sorted, since directory order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
  }
  testing_support::TempFolder folder;
};

TEST_F(AirSaveTest, UneditedFileWritesBackIdenticalAndBacksUpTheOldOne) {
  const std::string file = record(0x0401, counting(12)) + record(0x0C00, "abc") + std::string(8, '\0');
  writeWithTime(folder / "Plane.air", file, 48);
  const auto oldTime = fs::last_write_time(folder / "Plane.air");
  ScanAirFile();
  Modified = true;
  ASSERT_TRUE(SaveAirFile());
  EXPECT_FALSE(Modified);
  // The eight trailing zero bytes end in AirTail, yet the saved file still matches the original
  // exactly.
  EXPECT_EQ(testing_support::readFile(folder / "Plane.air"), file);
  EXPECT_EQ(testing_support::readFile(folder / "Plane.bak"), file);
  EXPECT_EQ(fs::last_write_time(folder / "Plane.bak"), oldTime);
  EXPECT_EQ(folderNames(), (std::vector<std::string>{"Plane.air", "Plane.bak"}));
}

TEST_F(AirSaveTest, ThreeSavesRotateThreeGenerationsKeepingTheirDates) {
  writeWithTime(folder / "Plane.air", record(0x0401, "A"), 30);
  const auto timeA = fs::last_write_time(folder / "Plane.air");
  openAndEdit('B');
  ASSERT_TRUE(SaveAirFile());
  // Saves made moments apart would share a date, so each new file is backdated (20 hours, then 10)
  // to give every generation a time of its own to follow through the rotation.
  fs::last_write_time(folder / "Plane.air", fs::file_time_type::clock::now() - std::chrono::hours(20));
  const auto timeB = fs::last_write_time(folder / "Plane.air");
  openAndEdit('C');
  ASSERT_TRUE(SaveAirFile());
  fs::last_write_time(folder / "Plane.air", fs::file_time_type::clock::now() - std::chrono::hours(10));
  const auto timeC = fs::last_write_time(folder / "Plane.air");
  openAndEdit('D');
  ASSERT_TRUE(SaveAirFile());

  EXPECT_EQ(testing_support::readFile(folder / "Plane.air"), record(0x0401, "D"));
  EXPECT_EQ(testing_support::readFile(folder / "Plane.bak"), record(0x0401, "C"));
  EXPECT_EQ(testing_support::readFile(folder / "Plane.bk2"), record(0x0401, "B"));
  EXPECT_EQ(testing_support::readFile(folder / "Plane.bk3"), record(0x0401, "A"));
  EXPECT_EQ(fs::last_write_time(folder / "Plane.bak"), timeC);
  EXPECT_EQ(fs::last_write_time(folder / "Plane.bk2"), timeB);
  EXPECT_EQ(fs::last_write_time(folder / "Plane.bk3"), timeA);
  EXPECT_TRUE(messages.texts().empty());
}

TEST_F(AirSaveTest, BackupsAreNamedAfterTheFileBeingSaved) {
  AirFileName = (folder / "Other.AIR").string();
  // The .AIR extension is dropped whatever its case, giving Other, while model.dat keeps its whole
  // name as the base.
  EXPECT_EQ(BackupBase(), folder / "Other");
  writeWithTime(folder / "Other.AIR", record(0x0401, "A"), 5);
  openAndEdit('B');
  ASSERT_TRUE(SaveAirFile());
  EXPECT_EQ(folderNames(), (std::vector<std::string>{"Other.AIR", "Other.bak"}));

  AirFileName = (folder / "model.dat").string();
  EXPECT_EQ(BackupBase(), folder / "model.dat");
}

TEST_F(AirSaveTest, SaveToANewNameMakesNoBackup) {
  ScanAirBytes(record(0x0401, "A"));
  AirFileName = (folder / "New.air").string();
  // Nothing exists under the new name, so there is nothing to keep as a backup.
  ASSERT_TRUE(SaveAirFile());
  EXPECT_EQ(folderNames(), std::vector<std::string>{"New.air"});
}

TEST_F(AirSaveTest, FailingSaveLeavesFileBackupsAndModifiedAsTheyWere) {
  writeWithTime(folder / "Plane.air", record(0x0401, "A"), 3);
  writeWithTime(folder / "Plane.bak", record(0x0401, "P"), 4);
  writeWithTime(folder / "Plane.bk2", record(0x0401, "Q"), 5);
  // A folder with contents stands where Plane.bk3 goes, and a file cannot replace it.
  fs::create_directories(folder / "Plane.bk3" / "in the way");  // the first rotation step fails
  const auto before = folderNames();
  openAndEdit('B');
  EXPECT_FALSE(SaveAirFile());
  EXPECT_TRUE(Modified);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].icon, platform::MsgIcon::Error);
  EXPECT_NE(messages.shown()[0].text.find("File " + AirFileName + " was not saved."), std::string::npos);
  EXPECT_EQ(folderNames(), before);  // no temporary file left behind
  EXPECT_EQ(testing_support::readFile(folder / "Plane.air"), record(0x0401, "A"));
  EXPECT_EQ(testing_support::readFile(folder / "Plane.bak"), record(0x0401, "P"));
  EXPECT_EQ(testing_support::readFile(folder / "Plane.bk2"), record(0x0401, "Q"));

  // A folder that does not exist fails as well, with one message and Modified kept.
  AirFileName = (folder / "missing folder" / "Plane.air").string();
  messages.clear();
  EXPECT_FALSE(SaveAirFile());
  EXPECT_TRUE(Modified);
  EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(AirSaveTest, ASaveThatFailsAtAnyStepLeavesTheFileAndEveryBackupAsTheyWere) {
  struct Case {
    const char* name;
    std::vector<const char*> backups;  // present before the save
  };
  const std::vector<Case> cases = {
      {"three generations", {"Plane.bak", "Plane.bk2", "Plane.bk3"}},
      {"two generations", {"Plane.bak", "Plane.bk2"}},
      {"no backup yet", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::FolderState before;
    bool saved = true;
    // Each run starts from a rebuilt folder: Plane.air two hours old and each backup holding its
    // own name as data, 20, 30 and 40 hours old, so a generation moved to the wrong place or
    // redated shows in the compared folder state.
    auto prepare = [&] {
      for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
      writeWithTime(folder / "Plane.air", record(0x0401, "A"), 2);
      int hours = 10;
      for (const char* name : c.backups) writeWithTime(folder / name, record(0x0401, name), hours += 10);
      before = testing_support::folderState(folder.path());
      openAndEdit('B');
      messages.clear();
    };
    // The check gets the number and kind of the file step made to fail, and requires a failed
    // save, Modified still set, one message and a folder exactly as prepared.
    const int steps = testing_support::walkFileStepFailures(
        prepare, [&] { saved = SaveAirFile(); },
        [&](int step, const char* kind) {
          SCOPED_TRACE(testing::Message() << "step " << step << " (" << kind << ") fails");
          EXPECT_FALSE(saved);
          EXPECT_TRUE(Modified);
          EXPECT_EQ(messages.shown().size(), 1u);
          const auto after = testing_support::folderState(folder.path());
          EXPECT_EQ(after, before) << testing_support::describe(after);
        });
    // At least: write and sync the new image, keep the old file aside, rename.
    EXPECT_GE(steps, 4);
  }
}

TEST_F(AirSaveTest, AReadOnlyFileIsNotReplaced) {
  writeWithTime(folder / "Plane.air", record(0x0401, "A"), 3);
  openAndEdit('B');
  // Read-only for everyone: the save must refuse with a message saying so, and make no backup.
  fs::permissions(folder / "Plane.air", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(SaveAirFile());
  EXPECT_TRUE(Modified);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_NE(messages.shown()[0].text.find("read-only"), std::string::npos);
  EXPECT_EQ(folderNames(), std::vector<std::string>{"Plane.air"});
  EXPECT_EQ(testing_support::readFile(folder / "Plane.air"), record(0x0401, "A"));
  fs::permissions(folder / "Plane.air", fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(AirSaveTest, UnreadableFileEmptiesTheTableSoNothingOfTheLastFileIsSaved) {
  ScanAirBytes(record(0x0401, "A"));
  Modified = true;
  AirFileName = (folder / "absent.air").string();
  // A missing file throws FileError and leaves the table empty and Modified cleared, so a later
  // save cannot write the previous file's records under the new name.
  EXPECT_THROW(ScanAirFile(), platform::FileError);
  EXPECT_EQ(FieldCount, 0);
  EXPECT_TRUE(AirContentsLines.empty());
  EXPECT_FALSE(Modified);
}

}  // namespace
