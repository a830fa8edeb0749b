/*
 * Tests Registry, which reads Wine's system.reg and user.reg from the prefix named by WINEPREFIX.
 * The program's own writes are kept in a separate file set by setOwnFileOverride and read ahead of
 * Wine's. Each test gets fresh hive files in a temporary folder and calls Registry::reload() after
 * changing files on disk. Reads match keys and names whatever their case, decode escapes into the
 * current code page, fall back to a Wow6432Node key when a key is missing, and skip damaged lines
 * or whole damaged hives. Writes leave Wine's files untouched and keep what another program added
 * to the own file.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/codepage.h"
#include "platform/messages.h"
#include "tests/support/test_support.h"

using platform::Registry;
using platform::RegistryRoot;
using platform::RegistryValue;
using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;

namespace {

// Key lines double their backslashes and end with a number. The values cover each form the parser
// handles: plain and escaped strings, str: with \x units, dword, hex continued onto a second line
// by a trailing backslash, str(7), and the "@" default. The Broken key mixes damaged lines with
// one good one.
const char* const kSystemReg =
    "WINE REGISTRY Version 2\n"
    ";; All keys relative to \\\\Machine\n"
    "\n"
    "#arch=win64\n"
    "\n"
    "[Software\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\7.0] 1700000000\n"
    "#time=1d9a1b2c3d4e5f6\n"
    "\"path\"=\"C:\\\\Program Files\\\\FS2000\"\n"
    "\"Quoted\"=\"say \\\"hi\\\"\\nnext\"\n"
    "\"Accent\"=str:\"Caf\\x00e9 \\x65e5\"\n"
    "\"Count\"=dword:0000002a\n"
    "\"Blob\"=hex:01,02,03,\\\n"
    "  04,05\n"
    "\"Multi\"=str(7):\"a\\0b\\0\"\n"
    "@=\"default\"\n"
    "\n"
    "[Software\\\\Wow6432Node\\\\Microsoft\\\\Microsoft Games\\\\Combat Flight Simulator\\\\2.0] 1700000000\n"
    "\"InstalledTo\"=\"C:\\\\Games\\\\CFS2\"\n"
    "\n"
    "[Software\\\\Broken] 1700000000\n"
    "\"unterminated\"=\"no end\n"
    "\"nodata\"\n"
    "\"bad dword\"=dword:123456789\n"
    "\"Good\"=\"still read\"\n"
    "[Software\\\\Classes\\\\.dp] 1700000000\n"
    "@=\"DPFile\"\n";

const char* const kUserReg =
    "WINE REGISTRY Version 2\n"
    "[Software\\\\Carrow\\\\Tarnwick] 1700000000\n"
    "\"Recent\"=\"C:\\\\a.air\"\n";

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFile(folder_ / "prefix/system.reg", kSystemReg);
    writeFile(folder_ / "prefix/user.reg", kUserReg);
    // The third argument 1 overwrites any existing value, so each test points at its own prefix.
    setenv("WINEPREFIX", (folder_ / "prefix").c_str(), 1);
    // The code page override is set in both SetUp and TearDown, so a code page chosen inside a
    // test does not carry over to the next.
    platform::setCodePageOverride("");
    // Writes go to a file under the temporary folder, not to the user's real configuration.
    Registry::setOwnFileOverride(folder_ / "config/registry.reg");
  }
  void TearDown() override {
    unsetenv("WINEPREFIX");
    platform::setCodePageOverride("");
    Registry::setOwnFileOverride(std::nullopt);
  }
  Registry& registry() { return Registry::instance(); }

  TempFolder folder_;
};

constexpr auto HKLM = RegistryRoot::LocalMachine;
constexpr auto HKCU = RegistryRoot::CurrentUser;
// The mixed case is deliberate: it shows that key lookups ignore case.
const char* const kFs2000 = "SOFTWARE\\microsoft\\MICROSOFT GAMES\\flight simulator\\7.0";

TEST_F(RegistryTest, ReadsStringsWhateverTheCaseOfKeysAndNames) {
  EXPECT_EQ(registry().readString(HKLM, kFs2000, "PATH"), "C:\\Program Files\\FS2000");
  // Leading and trailing backslashes in the key path are ignored.
  EXPECT_EQ(registry().readString(HKLM, "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\7.0\\",
                                  "path"),
            "C:\\Program Files\\FS2000");
  EXPECT_TRUE(registry().keyExists(HKLM, "software\\MICROSOFT"));
  EXPECT_FALSE(registry().keyExists(HKLM, "Software\\Nobody"));
  EXPECT_EQ(registry().readString(HKCU, "Software\\Carrow\\Tarnwick", "recent"), "C:\\a.air");
  // The machine hive is not the user's.
  EXPECT_FALSE(registry().readString(HKCU, kFs2000, "path"));
  // HKEY_CLASSES_ROOT is Software\Classes of both; HKEY_USERS holds the user.
  EXPECT_EQ(registry().readString(RegistryRoot::ClassesRoot, ".dp", ""), "DPFile");
  // HKEY_USERS shows the user hive under a SID component, so there is no "Software" directly
  // beneath it.
  EXPECT_EQ(registry().readString(RegistryRoot::Users,
                                  "S-1-5-21-0-0-0-1000\\Software\\Carrow\\Tarnwick", "Recent"),
            "C:\\a.air");
  EXPECT_FALSE(registry().keyExists(RegistryRoot::Users, "Software"));
}

TEST_F(RegistryTest, DecodesEscapesAndStrValuesIntoTheCodePage) {
  // The \" and \n escapes in the file become a quote and a newline.
  EXPECT_EQ(registry().readString(HKLM, kFs2000, "Quoted"), "say \"hi\"\nnext");
  // \x00e9 is one UTF-16 unit; the Windows-1252 byte is 0xE9. The CJK
  // character has no Windows-1252 byte.
  EXPECT_EQ(registry().readString(HKLM, kFs2000, "Accent"), "Caf\xE9 ?");
  // An empty name reads the "@" default value.
  EXPECT_EQ(registry().readString(HKLM, kFs2000, ""), "default");

  platform::setCodePageOverride("CP932");
  // Under CP932 the accented letter has no byte and becomes '?', while the other unit becomes a
  // two-byte sequence.
  EXPECT_EQ(registry().readString(HKLM, kFs2000, "Accent"), "Caf? \x93\xFA");
}

TEST_F(RegistryTest, OtherTypesAreAbsentForStringReads) {
  // readString gives nothing for dword, hex and str(7) values, and readInteger gives nothing for a
  // string.
  EXPECT_FALSE(registry().readString(HKLM, kFs2000, "Count"));
  EXPECT_EQ(registry().readInteger(HKLM, kFs2000, "count"), 42u);
  EXPECT_FALSE(registry().readString(HKLM, kFs2000, "Blob"));
  EXPECT_FALSE(registry().readString(HKLM, kFs2000, "Multi"));
  EXPECT_FALSE(registry().readInteger(HKLM, kFs2000, "path"));
  const auto names = registry().valueNames(HKLM, kFs2000);
  // valueNames keeps the file's order, including the empty name of the default value.
  EXPECT_EQ(names, (std::vector<std::string>{"path", "Quoted", "Accent", "Count", "Blob", "Multi", ""}));
}

TEST_F(RegistryTest, ListsANameOfOurFileAndWinesOnceOurSpellingFirst) {
  // Writing "COUNT" into our own file hides Wine's "Count". The name is listed once, in our
  // spelling, and first, since our file is read ahead of Wine's.
  ASSERT_TRUE(registry().writeString(HKLM, kFs2000, "COUNT", "own"));
  ASSERT_TRUE(registry().createKey(HKLM, "Software\\Classes\\.DP"));
  ASSERT_TRUE(registry().createKey(HKLM, "Software\\Classes\\.air"));
  EXPECT_EQ(registry().valueNames(HKLM, kFs2000),
            (std::vector<std::string>{"COUNT", "path", "Quoted", "Accent", "Blob", "Multi", ""}));
  // ".DP" from our file and ".dp" from Wine's are one key. The list ignores case when sorting:
  // ".air" comes before ".DP", which plain byte order would reverse.
  EXPECT_EQ(registry().subKeys(HKLM, "software\\classes"), (std::vector<std::string>{".air", ".DP"}));
}

TEST_F(RegistryTest, FallsBackToWow6432NodeOnlyWhenTheKeyIsMissing) {
  const char* cfs2 = "Software\\Microsoft\\Microsoft Games\\Combat Flight Simulator\\2.0";
  // The key exists only under Wow6432Node, so both reads find it there.
  EXPECT_EQ(registry().readString(HKLM, cfs2, "InstalledTo"), "C:\\Games\\CFS2");
  EXPECT_TRUE(registry().keyExists(HKLM, cfs2));
  // A key present at its own place is read there.
  registry().writeString(HKLM, cfs2, "Other", "x");
  // Once a write creates the key at its own place, reads stop falling back, so InstalledTo is no
  // longer found.
  EXPECT_FALSE(registry().readString(HKLM, cfs2, "InstalledTo"));
}

TEST_F(RegistryTest, SkipsDamagedLinesAndKeepsTheRest) {
  const char* broken = "Software\\Broken";
  // An unterminated string, a name with no '=' and a dword longer than eight hex digits are each
  // dropped. The good line after them in the same key is still read.
  EXPECT_FALSE(registry().readString(HKLM, broken, "unterminated"));
  EXPECT_FALSE(registry().readString(HKLM, broken, "nodata"));
  EXPECT_FALSE(registry().readInteger(HKLM, broken, "bad dword"));
  EXPECT_EQ(registry().readString(HKLM, broken, "Good"), "still read");
}

TEST_F(RegistryTest, MissingOrDamagedHivesAreEmpty) {
  // Each text must load as an empty or nearly empty hive, including a huge run of backslashes and
  // a path 200000 levels deep.
  const std::vector<std::string> damaged = {
      "",
      std::string("\0\xff\xfe garbage \x01\x02", 14),
      "REGEDIT4\n[Software\\\\X]\n\"a\"=\"b\"\n",  // not a Wine registry file
      "WINE REGISTRY Version 2\n[Software\\\\X",  // cut off in a key line
      "WINE REGISTRY Version 2\n\"a\"=\"value before any key\"\n",
      "WINE REGISTRY Version 2\n[" + std::string(100000, '\\') + "\n",
      [] {  // nested far deeper than any registry: skipped, not walked
        std::string deep = "WINE REGISTRY Version 2\n[Software";
        for (int i = 0; i < 200000; ++i) deep += "\\\\k";
        return deep + "]\n\"a\"=\"b\"\n";
      }(),
  };
  for (const auto& text : damaged) {
    writeFile(folder_ / "prefix/system.reg", text);
    Registry::reload();
    EXPECT_FALSE(registry().readString(HKLM, "Software\\X", "a")) << text.substr(0, 40);
    // A hive that reached a Software key before breaking may list that key, and nothing else.
    EXPECT_TRUE(registry().subKeys(HKLM, "").empty() ||
                registry().subKeys(HKLM, "") == std::vector<std::string>{"Software"});
  }
  std::filesystem::remove(folder_ / "prefix/system.reg");
  Registry::reload();
  EXPECT_FALSE(registry().keyExists(HKLM, "Software"));
  // Without system.reg, the user hive is still read.
  EXPECT_EQ(registry().readString(HKCU, "Software\\Carrow\\Tarnwick", "Recent"), "C:\\a.air");
}

TEST_F(RegistryTest, FindsKeysHoweverTheFileListsThem) {
  // A hive out of order, with one key in several blocks and spellings, line
  // ends of every kind, indented key lines, and a damaged key line whose
  // values go to the key before it.
  writeFile(folder_ / "prefix/system.reg",
            "WINE REGISTRY Version 2\r\n"
            "[Software\\\\Zeta\\\\Inner] 1\r"
            "\"a\"=\"first\"\r"
            "\"b\"=dword:00000002\n"
            "  [Software\\\\Alpha] 1\n"
            "\"x\"=\"alpha\"\n"
            "[Software\\\\ZETA\\\\inner\\\\Deep] 1\n"
            "\"d\"=\"deep\"\n"
            "[Software\\\\zeta\\\\INNER] 1\n"
            "\"c\"=\"third\"\n"
            "\"A\"=\"second\"\n"
            "[Software\\\\Beta\\\\Cut\n"
            "\"y\"=\"after a damaged key line\"\n"
            "\t[Software\\\\Caf\\x00e9] 1\n"
            "\"e\"=\"escaped\"\n");
  // Blocks for one key in different spellings merge. A value in a later block overrides an earlier
  // one but keeps the earlier one's place in the order.
  Registry::reload();
  const char* inner = "software\\zeta\\inner";
  EXPECT_EQ(registry().readString(HKLM, inner, "a"), "second");  // the last block wins
  EXPECT_EQ(registry().readInteger(HKLM, inner, "B"), 2u);
  EXPECT_EQ(registry().readString(HKLM, inner, "c"), "third");
  // A later value keeps the place of the first one of its name, and the line
  // after the damaged key line belongs to the block before it.
  EXPECT_EQ(registry().valueNames(HKLM, inner), (std::vector<std::string>{"A", "b", "c", "y"}));
  // Deep was written with a different spelling of its parents, yet it sits under the same key.
  EXPECT_EQ(registry().subKeys(HKLM, inner), std::vector<std::string>{"Deep"});
  EXPECT_EQ(registry().readString(HKLM, "Software\\Zeta\\Inner\\deep", "d"), "deep");
  // A key only on the way to others exists, spelt as the file first spelt it.
  EXPECT_TRUE(registry().keyExists(HKLM, "SOFTWARE\\ZETA"));
  EXPECT_EQ(registry().subKeys(HKLM, "Software"), (std::vector<std::string>{"Alpha", "Caf\xE9", "Zeta"}));
  EXPECT_EQ(registry().readString(HKLM, "Software\\Alpha", "x"), "alpha");
  EXPECT_EQ(registry().readString(HKLM, inner, "y"), "after a damaged key line");
  // The Beta key line lacks its closing bracket, so no Beta key is made, and its value y went into
  // Zeta\Inner.
  EXPECT_FALSE(registry().keyExists(HKLM, "Software\\Beta"));
  // The \x escape in the key path is decoded as in values, and the upper-case lookup still finds
  // the key, so case folding covers the code page's accented letters.
  EXPECT_EQ(registry().readString(HKLM, "Software\\CAF\xC9", "e"), "escaped");
  EXPECT_EQ(registry().subKeys(HKLM, ""), std::vector<std::string>{"Software"});
}

TEST_F(RegistryTest, WritesGoToOurOwnFileReadBeforeWinesAndLeaveWinesUntouched) {
  const char* key = "Software\\Carrow\\Tarnwick";
  EXPECT_TRUE(registry().writeString(HKCU, key, "Recent", "C:\\b \"new\".air"));
  EXPECT_TRUE(registry().writeString(HKCU, "software\\carrow\\TARNWICK\\MRU", "File1",
                                     "D:\\Caf\xE9\\x.air\n"));
  EXPECT_TRUE(registry().writeInteger(HKCU, key, "Size", 0xFFFFFFFFu));
  // Writes leave both Wine hives byte for byte as they were.
  EXPECT_EQ(readFile(folder_ / "prefix/user.reg"), kUserReg);
  EXPECT_EQ(readFile(folder_ / "prefix/system.reg"), kSystemReg);

  Registry::reload();  // read back from the file, not from memory
  EXPECT_EQ(registry().readString(HKCU, key, "recent"), "C:\\b \"new\".air");
  // A newline and a non-ASCII byte survive the round trip through the file.
  EXPECT_EQ(registry().readString(HKCU, key + std::string("\\mru"), "file1"), "D:\\Caf\xE9\\x.air\n");
  EXPECT_EQ(registry().readInteger(HKCU, key, "Size"), 0xFFFFFFFFu);
  EXPECT_EQ(registry().subKeys(HKCU, key), std::vector<std::string>{"MRU"});

  EXPECT_TRUE(registry().deleteValue(HKCU, key, "RECENT"));
  Registry::reload();
  // Our value is gone, so Wine's shows through again.
  EXPECT_EQ(registry().readString(HKCU, key, "Recent"), "C:\\a.air");
  EXPECT_TRUE(registry().deleteKey(HKCU, key + std::string("\\MRU")));
  EXPECT_FALSE(registry().keyExists(HKCU, key + std::string("\\MRU")));
  // Deleting a key that does not exist reports false.
  EXPECT_FALSE(registry().deleteKey(HKCU, "Software\\Nobody"));
  EXPECT_EQ(readFile(folder_ / "prefix/user.reg"), kUserReg);
}

TEST_F(RegistryTest, WritesKeepWhatAnotherProgramWroteMeanwhile) {
  EXPECT_TRUE(registry().writeString(HKCU, "Software\\Voxa", "a", "1"));
  // The other program, started earlier, writes its own key after ours.
  const std::string ours = readFile(folder_ / "config/registry.reg");
  // Stands in for another program appending to our file between two writes. The second write must
  // reread the file rather than rewrite it from memory.
  writeFile(folder_ / "config/registry.reg",
            ours + "\n[HKEY_CURRENT_USER\\\\Software\\\\Carrow\\\\Tarnwick] 1\n\"Count\"=dword:00000003\n"
                   "\"Blob\"=hex:01,02\n\"Long\"=hex:01,\\\n  02,\\\n  03\n");
  EXPECT_TRUE(registry().writeString(HKCU, "Software\\Voxa", "b", "2"));
  Registry::reload();
  // The other program's dword, its one-line hex value and its hex value continued over three lines
  // all survive the rewrite.
  EXPECT_EQ(registry().readInteger(HKCU, "Software\\Carrow\\Tarnwick", "Count"), 3u);
  // A value of a type the programs do not read stays that type.
  EXPECT_FALSE(registry().readString(HKCU, "Software\\Carrow\\Tarnwick", "Blob"));
  EXPECT_NE(readFile(folder_ / "config/registry.reg").find("\n\"Blob\"=hex:01,02\n"), std::string::npos);
  // One whose data goes on over lines keeps all of them.
  EXPECT_NE(readFile(folder_ / "config/registry.reg").find("\n\"Long\"=hex:01,\\\n  02,\\\n  03\n"),
            std::string::npos);
  EXPECT_EQ(registry().readString(HKCU, "Software\\Voxa", "a"), "1");
  EXPECT_EQ(registry().readString(HKCU, "Software\\Voxa", "b"), "2");
}

// A path 601 components deep is refused. So is an own file whose folder cannot be made because a
// file is in the way, and in that case the value is not readable afterwards either.
TEST_F(RegistryTest, AWriteThatCannotBeStoredReportsFalse) {
  std::string deep = "Software";
  for (int i = 0; i < 600; ++i) deep += "\\k";
  EXPECT_FALSE(registry().writeString(HKCU, deep, "a", "b"));

  writeFile(folder_ / "blocker", "a file where a folder should be");
  Registry::setOwnFileOverride(folder_ / "blocker/registry.reg");
  EXPECT_FALSE(registry().writeString(HKCU, "Software\\X", "a", "b"));
  EXPECT_FALSE(registry().readString(HKCU, "Software\\X", "a"));
}

TEST_F(RegistryTest, OurFileThatCannotBeReadIsNamedOnceAndNeverWrittenOver) {
  const std::filesystem::path own = folder_ / "config/registry.reg";
  const std::string ownText =
      "WINE REGISTRY Version 2\n[HKEY_CURRENT_USER\\Software\\Carrow\\Tarnwick]\n\"Recent\"=\"D:\\\\own.air\"\n";
  using testing_support::ProgramFileCase;
  std::vector<ProgramFileCase> cases = testing_support::programFileCases();
  const std::string headerless = ownText.substr(ownText.find('\n') + 1);
  cases.push_back({"without its header line", ProgramFileCase::Make::File, 0, "is not a registry file"});
  for (const ProgramFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The last case, added above, uses the text without its header line; all the others lay out
    // the full text.
    testing_support::LaidOutProgramFile laidOut(c, own, &c == &cases.back() ? headerless : ownText);
    platform::ScriptedMessages messages;
    Registry::reload();

    // Reads go on with Wine's values; writes store nothing.
    for (int k = 0; k < 2; ++k)
      EXPECT_EQ(registry().readString(HKCU, "Software\\Carrow\\Tarnwick", "Recent"), "C:\\a.air");
    for (int k = 0; k < 2; ++k) {
      // If our file cannot be read, writes and createKey fail on every attempt, while reads still
      // return Wine's value.
      EXPECT_EQ(registry().writeString(HKCU, "Software\\Carrow\\Tarnwick", "Recent", "E:\\new.air"),
                c.reason == nullptr);
      EXPECT_EQ(registry().createKey(HKCU, "Software\\Voxa"), c.reason == nullptr);
    }
    if (c.reason) {
      // The file's error is shown once, not once per failed call.
      ASSERT_EQ(messages.shown().size(), 1u);
      testing_support::expectFileErrorBox(messages.shown().front(), own, c.reason);
      // Not for the rest of the run, even once it could be read.
      laidOut.makeReadable();
      // Writes keep failing even after the file becomes readable, no second box appears, and
      // expectKept checks that the file was not written over.
      EXPECT_FALSE(registry().writeString(HKCU, "Software\\Voxa", "a", "b"));
      EXPECT_EQ(messages.texts().size(), 1u);
      laidOut.expectKept();
    } else {
      EXPECT_TRUE(messages.texts().empty());
      Registry::reload();
      // With a readable file the write is stored and reads back after a reload.
      EXPECT_EQ(registry().readString(HKCU, "Software\\Carrow\\Tarnwick", "Recent"), "E:\\new.air");
    }
  }
}

TEST(RegistryTextTest, ParsesKeysValuesAndEscapes) {
  const auto blocks = platform::parseRegistryText(
      "WINE REGISTRY Version 2\n"
      "[A\\\\B\\\\C\\]D] 123\n"
      "\"n\\\\1\"=\"tab\\tback\\\\slash\\x41\\x4a1\\101\"\r\n"
      "\"d\"=dword:ffffffff\n"
      "\"h\"=hex(2):41,00\n"
      "\"pair\"=\"\\xd83d\\xde00\"\n"
      "[Empty]\n");
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].path, "A\\B\\C]D");
  ASSERT_EQ(blocks[0].values.size(), 4u);
  EXPECT_EQ(blocks[0].values[0].name, "n\\1");
  EXPECT_EQ(blocks[0].values[0].type, RegistryValue::Type::String);
  // \x4a1 is the unit 0x4A1 (four hex digits at most), absent from 1252.
  EXPECT_EQ(blocks[0].values[0].text, "tab\tback\\slashA?A");
  EXPECT_EQ(blocks[0].values[1].type, RegistryValue::Type::Dword);
  EXPECT_EQ(blocks[0].values[1].dword, 0xFFFFFFFFu);
  EXPECT_EQ(blocks[0].values[2].type, RegistryValue::Type::Other);
  EXPECT_EQ(blocks[0].values[3].text, "?");  // one character outside the BMP
  EXPECT_EQ(blocks[1].path, "Empty");
  // A key line with no values still yields a block.
  EXPECT_TRUE(blocks[1].values.empty());
}

}  // namespace

namespace {

// Our own file writes non-ASCII as \x escapes; a hex digit right after one
// must not be read into it.
TEST_F(RegistryTest, NonAsciiFollowedByAHexDigitReadsBackTheSame) {
  // Each text puts a hex digit, upper or lower case, right after a non-ASCII byte; one text also
  // starts with such a byte.
  const std::vector<std::string> texts = {"C:\\Caf\xE9" "1\\a.air", "\xE9" "f", "x\xE9" "E\xE9", "\xFC" "0\xE9"};
  for (size_t i = 0; i < texts.size(); ++i)
    EXPECT_TRUE(registry().writeString(HKCU, "Software\\Carrow\\Tarnwick\\MRU",
                                       "File" + std::to_string(i), texts[i]));
  Registry::reload();
  for (size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(registry().readString(HKCU, "Software\\Carrow\\Tarnwick\\MRU", "File" + std::to_string(i)),
              texts[i])
        << i;
}

}  // namespace
