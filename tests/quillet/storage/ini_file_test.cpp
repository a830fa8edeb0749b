/*
 * Tests IniText, an in-memory INI text that reads and edits sections and keys without regard to
 * case while keeping every untouched line and its line ends. They also cover ParseProfileInteger
 * and IniFile, which reads a file through that text and writes changes back. Keys above the first
 * header form the empty section, and for reads the first section of a name wins. Inserted keys
 * follow a section's last filled line, and erasing removes every section of a name. The IniFile
 * tests pin down that a missing file yields defaults, a failed write raises and leaves no stray
 * file, and an unreadable file raises instead of reading as empty.
 */
#include "quillet/storage/ini_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/errors.h"
#include "tests/support/test_support.h"

namespace quillet {
namespace {

using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;

// The line starting with ";" is a comment, so its left side is never a key. Lookups ignore case in
// both section and key, and blanks around names and values are trimmed.
TEST(IniText, ReadsSectionsAndKeysWithoutRegardToCase) {
  const IniText ini(
      "Count=2\r\n"
      "0=first\r\n"
      "; a comment=not a key\r\n"
      "[Paths]\r\n"
      "  Name  =  C:\\Sim\\plane.air  \r\n"
      "[paths]\r\n"
      "Name=second section of the same name\r\n"
      "[]\r\n"
      "extra=under an empty header\r\n");
  struct Case {
    const char* section;
    const char* key;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"", "count", "2"},
      {"", "0", "first"},
      {"", "; a comment", std::nullopt},
      {"PATHS", "NAME", "C:\\Sim\\plane.air"},  // blanks around name and value trimmed
      {"paths", "name", "C:\\Sim\\plane.air"},  // the first section of a name wins
      {"Paths", "missing", std::nullopt},
      {"Other", "Name", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ini.value(c.section, c.key), c.expected) << "[" << c.section << "] " << c.key;
  // keys("") gives only the keys above the first header, in file order and in their own spelling.
  // The later "[]" section's "extra" is left out because only the first section of a name is read.
  EXPECT_EQ(ini.keys(""), (std::vector<std::string>{"Count", "0"}));
}

// No key precedes the first header here, so "[]" is the first empty section and its Count=1 is
// found. [A]'s Count belongs to another section.
TEST(IniText, EmptyHeaderIsTheEmptySectionWhenNoKeysPrecedeTheFirstHeader) {
  const IniText ini("; only a comment\n[]\nCount=1\n[A]\nCount=9\n");
  EXPECT_EQ(ini.value("", "Count"), "1");
}

// Inserted lines reuse the text's CRLF line ends. The unterminated last line "Left=3" gains a line
// end before "Top=4" follows it.
TEST(IniText, WritesInPlaceKeepingEveryOtherLine) {
  IniText ini(
      "; settings\r\n"
      "[Paths]\r\n"
      "Name=old\r\n"
      "Other=kept\r\n"
      "\r\n"
      "[Window]\r\n"
      "Left=3");
  ini.setValue("PATHS", "name", "new");       // the key's own spelling stays
  ini.setValue("paths", "Added", "1");        // after the section's last filled line
  ini.setValue("Window", "Top", "4");         // into a last line without a line end
  ini.setValue("Fresh", "Key", "v");          // a new section at the end
  EXPECT_EQ(ini.text(),
            "; settings\r\n"
            "[Paths]\r\n"
            "Name=new\r\n"
            "Other=kept\r\n"
            "Added=1\r\n"
            "\r\n"
            "[Window]\r\n"
            "Left=3\r\n"
            "Top=4\r\n"
            "[Fresh]\r\n"
            "Key=v\r\n");
}

// Keys of the empty section go above the first header, in the order written. Erasing "" removes
// exactly those lines, and erasing the only named section leaves empty text.
TEST(IniText, EmptySectionIsWrittenAboveTheFirstHeaderAndErasedWhole) {
  IniText ini("[Other]\nx=1\n");
  ini.setValue("", "Count", "2");
  ini.setValue("", "0", "a");
  EXPECT_EQ(ini.text(), "Count=2\n0=a\n[Other]\nx=1\n");
  ini.eraseSection("");
  EXPECT_EQ(ini.text(), "[Other]\nx=1\n");
  ini.eraseSection("OTHER");
  EXPECT_EQ(ini.text(), "");
  // On empty text the new line ends in "\n", because there is no CRLF to follow.
  ini.setValue("", "Count", "0");
  EXPECT_EQ(ini.text(), "Count=0\n");
}

// Section names match without regard to case, so "a" erases both [A] and [a].
TEST(IniText, EraseRemovesEverySectionOfTheName) {
  IniText ini("[A]\n1=x\n[B]\nk=v\n[a]\n2=y\n");
  ini.eraseSection("a");
  EXPECT_EQ(ini.text(), "[B]\nk=v\n");
  // The keys above the first header and every "[]" section, around others.
  IniText empty("k=1\r\n[]\r\nx=2\r\n[B]\r\nv=3\r\n[ ]\r\ny=4\r\n;end\r\n[C]");
  // Erasing "" takes the keys above the first header, the "[]" section and the "[ ]" section (a
  // blank-only name counts as empty), including the ";end" line inside it. [C] keeps its missing
  // line end.
  empty.eraseSection("");
  EXPECT_EQ(empty.text(), "[B]\r\nv=3\r\n[C]");
}

// An optional sign and surrounding blanks are accepted, and "$" or "0x" marks hex. Hex wraps into
// 32 bits, so "$FFFFFFFF" gives -1, while a decimal outside the int32 range gives nullopt.
// Trailing text, a lone sign or a lone "$" also give nullopt.
TEST(ProfileInteger, ParsesAsTheProfileReadersDo) {
  struct Case {
    const char* text;
    std::optional<int32_t> expected;
  };
  const Case cases[] = {
      {"5", 5},           {"-12", -12},        {"+7", 7},
      {" 42 ", 42},       {"$1F", 31},         {"0x10", 16},
      {"$FFFFFFFF", -1},  {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},              {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},  {"", std::nullopt},
      {"12abc", std::nullopt},                 {"-", std::nullopt},
      {"$", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseProfileInteger(c.text), c.expected) << c.text;
}

// Reads of a missing file return the defaults and create nothing. The first write creates the file
// with the empty section first. The rewrite at the end shows each read sees the file as it now is:
// the earlier Count=3 is gone, and "many" is no number.
TEST(IniFile, ReadsDefaultsFromAMissingFileAndCreatesItOnTheFirstWrite) {
  TempFolder temp;
  IniFile ini(temp / "x.ini");
  EXPECT_EQ(ini.ReadString("", "0", "dflt"), "dflt");
  EXPECT_EQ(ini.ReadInteger("", "Count", 7), 7);
  EXPECT_FALSE(std::filesystem::exists(temp / "x.ini"));
  ini.WriteInteger("", "Count", 3);
  ini.WriteString("Sec", "Name", "value");
  EXPECT_EQ(readFile(temp / "x.ini"), "Count=3\n[Sec]\nName=value\n");
  writeFile(temp / "x.ini", "Count=many\n");
  EXPECT_EQ(ini.ReadInteger("", "count", 7), 7);  // no number: the default
}

// A folder at the file's path makes the write fail. Afterwards the folder is still the only entry
// in the temporary folder, so no temporary file was left beside it.
TEST(IniFile, AWriteThatFailsRaisesAndLeavesNoTemporaryFile) {
  TempFolder temp;
  std::filesystem::create_directories(temp / "x.ini");  // a folder where the file should be
  IniFile ini(temp / "x.ini");
  EXPECT_THROW(ini.WriteString("", "Count", "2"), platform::FileError);
  EXPECT_TRUE(std::filesystem::is_directory(temp / "x.ini"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()),
                          std::filesystem::directory_iterator()), 1);
}

// UnreadableFile makes opening fail with EACCES. Reads raise instead of returning defaults,
// EraseSection raises with the system's error text, and a write raises instead of replacing the
// file with a near-empty one. The stored bytes are unchanged.
TEST(IniFile, AFileThatCannotBeReadIsNeitherReadAsEmptyNorWrittenOver) {
  TempFolder temp;
  const std::string stored = "Count=2\r\n0=a.air\r\n1=b.air\r\n[Other]\r\nkept=yes\r\n";
  writeFile(temp / "x.ini", stored);
  testing_support::UnreadableFile unreadable(temp / "x.ini", EACCES);
  IniFile ini(temp / "x.ini");
  EXPECT_THROW(ini.ReadString("", "0", "dflt"), platform::FileError);
  EXPECT_THROW(ini.ReadInteger("", "Count", 0), platform::FileError);
  try {
    ini.EraseSection("");
    ADD_FAILURE() << "the section was erased";
  } catch (const platform::FileError& error) {
    EXPECT_NE(std::string(error.what()).find("Permission denied"), std::string::npos) << error.what();
  }
  EXPECT_THROW(ini.WriteInteger("", "Count", 0), platform::FileError);
  EXPECT_EQ(readFile(temp / "x.ini"), stored);
}

}  // namespace
}  // namespace quillet
