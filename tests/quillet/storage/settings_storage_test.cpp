/*
 * Tests TKWStorage, which keeps named values either in an INI file, under the section named by
 * Key, or in a registry key under a chosen root. It must be opened before reading, writing or
 * erasing, and changing Kind or Key while open reopens it. TKWSettings holds a copy of a storage,
 * opened if the source was open. The fixture places the program folder, the configuration home,
 * the Wine prefix and the registry's own file in a temporary folder, and expectError compares the
 * exact text of a PlatformError.
 */
#include "quillet/storage/settings_storage.h"

#include <gtest/gtest.h>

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

// A program folder, an empty Wine prefix and our own registry file, all in a
// temporary folder.
class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(temp / "prefix");
    std::filesystem::create_directories(temp / "program");
    setenv("WINEPREFIX", (temp / "prefix").c_str(), 1);
    // A bare INI name without INILocal is opened under this configuration home.
    setenv("XDG_CONFIG_HOME", (temp / "config").c_str(), 1);
    platform::Registry::setOwnFileOverride(temp / "own.reg");
    platform::Registry::reload();
    platform::setProgramFolder(temp / "program");
  }
  void TearDown() override {
    platform::Registry::setOwnFileOverride(std::nullopt);
    platform::Registry::reload();
    platform::setProgramFolder(std::nullopt);
  }

  // An action that raises nothing counts as a failure, as does any other text.
  void expectError(const std::function<void()>& action, const std::string& text) {
    try {
      action();
      ADD_FAILURE() << "no error, expected " << text;
    } catch (const platform::PlatformError& error) {
      EXPECT_EQ(error.what(), text);
    }
  }

  TempFolder temp;
};

// A fresh storage is closed, registry kind under the current user, with empty names.
TEST_F(StorageTest, StartsClosedWithTheRegistryDefaults) {
  TKWStorage storage;
  EXPECT_FALSE(storage.IsOpen());
  EXPECT_EQ(storage.Kind(), kwskRegistry);
  EXPECT_EQ(storage.RegistryRootKey(), kwrkCurrentUser);
  EXPECT_FALSE(storage.INILocal());
  EXPECT_EQ(storage.ININame(), "");
  EXPECT_EQ(storage.Key(), "");
}

// With INILocal the name is joined to the program folder. Without it GetINIFileName returns the
// name unchanged, and an absolute path is opened as given. A bare name is opened in the program's
// folder under the configuration home.
TEST_F(StorageTest, IniKindKeepsValuesInTheProgramFolderOrWhereTheNameSays) {
  TKWStorage storage;
  storage.setKind(kwskINI);
  storage.setININame("x.ini");
  storage.setINILocal(true);
  EXPECT_EQ(storage.GetINIFileName(), (temp / "program" / "x.ini").string());
  storage.setINILocal(false);
  EXPECT_EQ(storage.GetINIFileName(), "x.ini");  // passed on unchanged
  storage.setININame((temp / "elsewhere.ini").string());
  storage.Open();
  storage.WriteString("Name", "value");
  EXPECT_EQ(readFile(temp / "elsewhere.ini"), "Name=value\n");
  storage.Close();

  // A bare name without INILocal lies in the user's configuration folder.
  storage.setININame("bare.ini");
  storage.Open();
  storage.WriteInteger("N", 1);
  storage.Close();
  EXPECT_EQ(readFile(temp / "config" / "voxa-quillet" / "bare.ini"), "N=1\n");
}

// An empty Key means the empty section, and reads ignore case. Text that is no number reads as the
// default. EraseSection removes only the Recent section, so the file keeps the empty section's
// values and shows no [Recent] header.
TEST_F(StorageTest, IniValuesRoundTripInTheEmptyAndNamedSections) {
  TKWStorage storage;
  storage.setKind(kwskINI);
  storage.setININame("x.ini");
  storage.setINILocal(true);
  storage.Open();
  storage.WriteString("Path", "C:\\a.air");
  storage.WriteInteger("Count", -3);
  EXPECT_EQ(storage.ReadString("path", "d"), "C:\\a.air");
  EXPECT_EQ(storage.ReadInteger("COUNT", 9), -3);
  EXPECT_EQ(storage.ReadString("missing", "d"), "d");
  EXPECT_EQ(storage.ReadInteger("missing", 9), 9);
  EXPECT_EQ(storage.ReadInteger("Path", 9), 9);  // not a number

  storage.setKey("Recent");  // reopens under the new section
  EXPECT_TRUE(storage.IsOpen());
  storage.WriteString("Path", "other");
  storage.EraseSection();
  EXPECT_EQ(storage.ReadString("Path", "gone"), "gone");
  storage.Close();
  EXPECT_EQ(readFile(temp / "program" / "x.ini"), "Path=C:\\a.air\nCount=-3\n");
}

// Here ReadString gives "" for an absent value and the default for a numeric one. ReadInteger
// gives the default for text. After Close the value is in own.reg, and after a reload it is read
// back from there. EraseSection empties the key's values but keeps the key.
TEST_F(StorageTest, RegistryValuesRoundTripAndEraseLeavesAnEmptyKey) {
  TKWStorage storage;
  storage.setKey("Software\\Carrow\\Tarnwick");
  storage.Open();
  storage.WriteString("Name", "value");
  storage.WriteInteger("Count", 4);
  EXPECT_EQ(storage.ReadString("name", "d"), "value");
  EXPECT_EQ(storage.ReadInteger("Count", 0), 4);
  EXPECT_EQ(storage.ReadInteger("missing", 7), 7);
  EXPECT_EQ(storage.ReadString("missing", "d"), "");  // absent reads as empty text
  EXPECT_EQ(storage.ReadString("Count", "d"), "d");   // present but no text: the default
  EXPECT_EQ(storage.ReadInteger("Name", 7), 7);
  storage.Close();
  EXPECT_NE(readFile(temp / "own.reg").find("\"Name\"=\"value\""), std::string::npos);

  platform::Registry::reload();  // read back from the file
  storage.Open();
  EXPECT_EQ(storage.ReadString("Name", ""), "value");
  storage.EraseSection();
  EXPECT_EQ(storage.ReadInteger("Count", -1), -1);
  EXPECT_TRUE(platform::Registry::instance().keyExists(platform::RegistryRoot::CurrentUser,
                                                       "Software\\Carrow\\Tarnwick"));
  EXPECT_TRUE(platform::Registry::instance()
                  .valueNames(platform::RegistryRoot::CurrentUser, "Software\\Carrow\\Tarnwick")
                  .empty());
}

// A folder at own.reg makes registry writes fail without raising. The -1 read afterwards shows the
// value was not kept.
TEST_F(StorageTest, RegistryWritesThatFailAreSilent) {
  std::filesystem::create_directories(temp / "own.reg");  // cannot be written
  platform::Registry::reload();
  TKWStorage storage;
  storage.setKey("Software\\Carrow\\Tarnwick");
  storage.Open();
  EXPECT_NO_THROW(storage.WriteString("Name", "value"));
  EXPECT_NO_THROW(storage.WriteInteger("Count", 2));
  EXPECT_EQ(storage.ReadInteger("Count", -1), -1);
}

// Each misuse raises its fixed text, and a failed Open leaves the storage closed. TKWWin32Registry
// refuses EraseKey before it is opened.
TEST_F(StorageTest, MisuseRaisesTheFixedTexts) {
  TKWStorage storage;
  expectError([&] { storage.ReadString("a", ""); }, "KWStorage not Open");
  expectError([&] { storage.EraseSection(); }, "KWStorage not Open");
  expectError([&] { storage.Open(); }, "Cannot open registry because TKWStorage.Key is blank");
  EXPECT_FALSE(storage.IsOpen());

  storage.setKind(kwskINI);
  expectError([&] { storage.Open(); }, "KWStorage.ININame is not set");
  EXPECT_FALSE(storage.IsOpen());
  expectError([&] { storage.WriteInteger("a", 1); }, "KWStorage not Open");

  TKWWin32Registry registry;
  expectError([&] { registry.EraseKey(); }, "TKWWin32Registry is not open");
}

// setKind on an open storage reopens it under the new kind. If reopening fails the error reaches
// the caller and the storage stays closed. After the switch, writes go to the registry and no INI
// file is created.
TEST_F(StorageTest, ChangingKindOnAnOpenStorageReopensUnderTheNewKind) {
  TKWStorage storage;
  storage.setKind(kwskINI);
  storage.setININame("x.ini");
  storage.setINILocal(true);
  storage.Open();
  // With an empty Key the registry cannot open: the storage is left closed.
  expectError([&] { storage.setKind(kwskRegistry); },
              "Cannot open registry because TKWStorage.Key is blank");
  EXPECT_FALSE(storage.IsOpen());

  storage.setKind(kwskINI);
  storage.setKey("Software\\Carrow\\Tarnwick");
  storage.Open();
  storage.setKind(kwskRegistry);
  EXPECT_TRUE(storage.IsOpen());
  storage.WriteString("InRegistry", "yes");
  EXPECT_EQ(platform::Registry::instance().readString(platform::RegistryRoot::CurrentUser,
                                                      "Software\\Carrow\\Tarnwick", "InRegistry"),
            "yes");
  EXPECT_FALSE(std::filesystem::exists(temp / "program" / "x.ini"));

  // An empty Key on an open storage closes it.
  storage.setKey("");
  EXPECT_FALSE(storage.IsOpen());
}

// setStorage copies every setting and opens the copy because the source is open, and the source
// stays open. Both storages are on the same file, so each sees the other's writes.
TEST_F(StorageTest, AssigningAnOpenStorageOpensTheCopyWithEqualSettings) {
  TKWStorage source;
  source.setKind(kwskINI);
  source.setININame("x.ini");
  source.setINILocal(true);
  source.setKey("Recent");
  source.setRegistryRootKey(kwrkLocalMachine);
  source.Open();
  TKWSettings settings;
  settings.setStorage(source);
  TKWStorage& copy = settings.Storage();
  EXPECT_TRUE(source.IsOpen());
  EXPECT_TRUE(copy.IsOpen());
  EXPECT_EQ(copy.Kind(), kwskINI);
  EXPECT_EQ(copy.ININame(), "x.ini");
  EXPECT_TRUE(copy.INILocal());
  EXPECT_EQ(copy.Key(), "Recent");
  EXPECT_EQ(copy.RegistryRootKey(), kwrkLocalMachine);
  EXPECT_EQ(copy.GetRootKey(), platform::RegistryRoot::LocalMachine);
  // Two storages on one file see each other's writes.
  copy.WriteString("Shared", "1");
  EXPECT_EQ(source.ReadString("Shared", ""), "1");
}

// setRegistryRootKey works on a closed storage, and GetRootKey maps each root key to the registry
// root of the same name.
TEST_F(StorageTest, RootKeysMapInTheirOrder) {
  const std::pair<TKWStorageRootKey, platform::RegistryRoot> cases[] = {
      {kwrkClassesRoot, platform::RegistryRoot::ClassesRoot},
      {kwrkLocalMachine, platform::RegistryRoot::LocalMachine},
      {kwrkCurrentUser, platform::RegistryRoot::CurrentUser},
      {kwrkUsers, platform::RegistryRoot::Users},
      {kwrkCurrentConfig, platform::RegistryRoot::CurrentConfig},
      {kwrkDynamicData, platform::RegistryRoot::DynData},
  };
  TKWStorage storage;
  for (const auto& [key, root] : cases) {
    storage.setRegistryRootKey(key);
    EXPECT_EQ(storage.GetRootKey(), root) << key;
  }
}

}  // namespace
}  // namespace quillet
