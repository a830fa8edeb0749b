#pragma once
// Named string and integer values kept in one place: a section of an INI file
// or a key of the registry. Users open the storage around one piece of work
// and close it again, so no file or key is held between operations.
//
// Misuse raises platform::PlatformError with a fixed English text. Registry
// reads and writes swallow their errors: a failed read gives its default, a
// failed write is lost. INI writes that fail raise platform::FileError.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/registry.h"

namespace quillet {

class IniFile;

enum TKWStorageKind { kwskINI = 0, kwskRegistry = 1 };

enum TKWStorageRootKey {
  kwrkClassesRoot = 0,
  kwrkLocalMachine = 1,
  kwrkCurrentUser = 2,
  kwrkUsers = 3,
  kwrkCurrentConfig = 4,
  kwrkDynamicData = 5,
};

class TKWStorage;

// The registry side of a storage: one open key.
class TKWWin32Registry {
 public:
  TKWWin32Registry() = default;
  ~TKWWin32Registry();
  TKWWin32Registry(const TKWWin32Registry&) = delete;
  TKWWin32Registry& operator=(const TKWWin32Registry&) = delete;

  void Open(const TKWStorage& storage);
  void Close();
  bool IsOpen() const { return open_; }
  // Empties the key (deletes it and creates it again).
  void EraseKey();
  // False when the value could not be read or written; the storage ignores it.
  bool ReadString(std::string_view name, std::string& value);
  bool WriteString(std::string_view name, std::string_view value);
  bool ReadInteger(std::string_view name, int32_t& value);
  bool WriteInteger(std::string_view name, int32_t value);
  // The key's text values with their names; empty when they cannot be read.
  std::vector<std::pair<std::string, std::string>> ReadValues();

 private:
  bool open_ = false;
  bool hasKey_ = false;  // stands for the platform's registry object
  platform::RegistryRoot root_ = platform::RegistryRoot::CurrentUser;
  std::string key_;
};

class TKWStorage {
 public:
  TKWStorage();
  ~TKWStorage();
  TKWStorage(const TKWStorage&) = delete;
  TKWStorage& operator=(const TKWStorage&) = delete;

  bool IsOpen() const { return isOpen_; }
  TKWStorageKind Kind() const { return kind_; }
  const std::string& ININame() const { return iniName_; }
  bool INILocal() const { return iniLocal_; }
  const std::string& Key() const { return key_; }
  TKWStorageRootKey RegistryRootKey() const { return rootKey_; }

  // Changing a setting of an open storage closes it and opens it again under
  // the new setting (an empty Key leaves it closed).
  void setKind(TKWStorageKind kind);
  void setININame(std::string name);
  void setINILocal(bool local);
  void setKey(std::string key);
  void setRegistryRootKey(TKWStorageRootKey root);

  // Harmless when open already.
  void Open();
  void Close();

  // INILocal: the program's folder + ININame; else ININame as set (a bare
  // name then lies in the user's configuration folder).
  std::string GetINIFileName() const;
  platform::RegistryRoot GetRootKey() const;

  std::string ReadString(std::string_view name, std::string_view defaultValue);
  void WriteString(std::string_view name, std::string_view value);
  int32_t ReadInteger(std::string_view name, int32_t defaultValue);
  void WriteInteger(std::string_view name, int32_t value);
  void EraseSection();
  // Every value of the section or key that holds text, with its name, in one
  // read: a user looks for the names that exist instead of trying each name
  // a damaged count could reach.
  std::vector<std::pair<std::string, std::string>> ReadValues();
  // Runs `writes` (this storage's writes and erases) as one change: the INI
  // file is replaced once, when all of them are done, so that a failure
  // leaves it as it was. Registry writes go through one by one. The writes
  // must not close the storage or change its settings.
  void Update(const std::function<void()>& writes);

  // Takes the other storage's settings; opens when the source is open.
  void Assign(const TKWStorage& source);

 private:
  void checkOpen() const;
  // An open storage follows a changed setting at once.
  void reopenIfOpen();

  bool isOpen_ = false;
  TKWStorageKind kind_ = kwskRegistry;
  std::string iniName_;
  bool iniLocal_ = false;
  std::string key_;
  TKWStorageRootKey rootKey_ = kwrkCurrentUser;
  std::unique_ptr<IniFile> ini_;
  std::unique_ptr<TKWWin32Registry> registry_;
};

// Several users sharing one storage.
class TKWSettings {
 public:
  TKWSettings() = default;
  TKWStorage& Storage() { return storage_; }
  // Copies the settings; the storage object itself stays.
  void setStorage(const TKWStorage& storage) { storage_.Assign(storage); }

 private:
  TKWStorage storage_;
};

}  // namespace quillet
