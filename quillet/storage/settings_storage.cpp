/*
 * Keeps named values either in an IniFile section or in a registry key, chosen by kind_, and
 * TKWStorage passes each call on to that backend. Open builds the backend when it is missing, and
 * Close discards it. Every read and write first checks that the backend exists, then passes key_
 * on: to IniFile as the section name, or to the registry object as the key it opened. A setter
 * called on an open storage closes it and opens it again, so the change takes effect at once.
 * Registry calls catch their own errors and report only true or false.
 */
#include "quillet/storage/settings_storage.h"

#include <cstdlib>
#include <filesystem>

#include "platform/errors.h"
#include "platform/program_folder.h"
#include "quillet/storage/ini_file.h"

namespace quillet {
namespace fs = std::filesystem;
namespace {

// Only a to z are folded to upper case, so "count" matches "COUNT"; every other byte must be
// equal.
bool sameNameIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

// A bare INI name (no folder) lies in the user's configuration folder, where
// Windows would use its own folder; any other path is taken as given.
fs::path iniPath(const std::string& name) {
  const fs::path path(name);
  // "sub/a.ini" and "/etc/a.ini" are returned unchanged; only a bare "a.ini" moves into the
  // configuration folder.
  if (path.has_parent_path() || path.is_absolute()) return path;
  fs::path config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) config = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) config = fs::path(home) / ".config";
  else return path;
  config /= "voxa-quillet";
  // The error code keeps a folder that cannot be made from raising here; the path is returned all
  // the same.
  std::error_code ec;
  fs::create_directories(config, ec);
  return config / path;
}

}  // namespace

// ---------------------------------------------------------------- registry

TKWWin32Registry::~TKWWin32Registry() {
  if (open_) Close();
}

void TKWWin32Registry::Open(const TKWStorage& storage) {
  // A second Open keeps the root and key of the first; the storage's setters close the registry
  // object before opening again, so they pick up new settings.
  if (hasKey_) return;
  if (storage.Key().empty())
    throw platform::PlatformError("Cannot open registry because TKWStorage.Key is blank");
  root_ = storage.GetRootKey();
  key_ = storage.Key();
  hasKey_ = true;
  try {
    // Open_ is set even when the key could not be created.
    platform::Registry::instance().createKey(root_, key_);
  } catch (...) {
    // The open's result is not tested: values then read as their defaults.
  }
  open_ = true;
}

void TKWWin32Registry::Close() {
  // Every write goes through to the file at once; nothing is left to flush.
  hasKey_ = false;
  key_.clear();
  open_ = false;
}

void TKWWin32Registry::EraseKey() {
  if (!hasKey_) throw platform::PlatformError("TKWWin32Registry is not open");
  if (key_.empty()) return;
  try {
    auto& registry = platform::Registry::instance();
    // Deleting and creating again leaves an empty key of the same name, so later writes still have
    // a place.
    registry.deleteKey(root_, key_);
    registry.createKey(root_, key_);
  } catch (...) {
    // Results of the delete and the re-open are not tested.
  }
}

bool TKWWin32Registry::ReadString(std::string_view name, std::string& value) {
  if (!hasKey_) return false;
  try {
    const auto& registry = platform::Registry::instance();
    if (const auto text = registry.readString(root_, key_, name)) {
      value = *text;
      return true;
    }
    // Present but not text: the value keeps what it held (the default).
    for (const auto& present : registry.valueNames(root_, key_))
      if (sameNameIgnoreCase(present, name)) return false;
    value.clear();  // absent: empty text
    return false;
  } catch (...) {
    return false;
  }
}

bool TKWWin32Registry::WriteString(std::string_view name, std::string_view value) {
  if (!hasKey_) return false;
  try {
    return platform::Registry::instance().writeString(root_, key_, name, value);
  } catch (...) {
    return false;
  }
}

bool TKWWin32Registry::ReadInteger(std::string_view name, int32_t& value) {
  if (!hasKey_) return false;
  try {
    if (const auto number = platform::Registry::instance().readInteger(root_, key_, name)) {
      value = static_cast<int32_t>(*number);
      return true;
    }
    return false;
  } catch (...) {
    return false;
  }
}

bool TKWWin32Registry::WriteInteger(std::string_view name, int32_t value) {
  if (!hasKey_) return false;
  try {
    return platform::Registry::instance().writeInteger(root_, key_, name,
                                                        static_cast<uint32_t>(value));
  } catch (...) {
    return false;
  }
}

std::vector<std::pair<std::string, std::string>> TKWWin32Registry::ReadValues() {
  std::vector<std::pair<std::string, std::string>> values;
  if (!hasKey_) return values;
  try {
    const auto& registry = platform::Registry::instance();
    for (std::string& name : registry.valueNames(root_, key_))
      if (auto text = registry.readString(root_, key_, name)) values.emplace_back(std::move(name), std::move(*text));
  } catch (...) {
    // Any error empties the whole result, so no partial list is returned.
    values.clear();
  }
  return values;
}

// ----------------------------------------------------------------- storage

TKWStorage::TKWStorage() = default;
TKWStorage::~TKWStorage() = default;

std::string TKWStorage::GetINIFileName() const {
  if (!iniLocal_) return iniName_;
  std::string folder = platform::programFolder().string();
  // "/opt/q" becomes "/opt/q/a.ini"; a folder that already ends in '/' gets no second slash.
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder + iniName_;
}

platform::RegistryRoot TKWStorage::GetRootKey() const {
  switch (rootKey_) {
    case kwrkClassesRoot: return platform::RegistryRoot::ClassesRoot;
    case kwrkLocalMachine: return platform::RegistryRoot::LocalMachine;
    case kwrkCurrentUser: return platform::RegistryRoot::CurrentUser;
    case kwrkUsers: return platform::RegistryRoot::Users;
    case kwrkCurrentConfig: return platform::RegistryRoot::CurrentConfig;
    case kwrkDynamicData: return platform::RegistryRoot::DynData;
  }
  // A rootKey_ outside the enum falls back to CurrentUser.
  return platform::RegistryRoot::CurrentUser;
}

void TKWStorage::Open() {
  if (kind_ == kwskINI) {
    if (!ini_) {
      // This throws before isOpen_ is set, so the storage stays closed.
      if (iniName_.empty()) throw platform::PlatformError("KWStorage.ININame is not set");
      ini_ = std::make_unique<IniFile>(iniPath(GetINIFileName()));
    }
  } else {
    if (!registry_) registry_ = std::make_unique<TKWWin32Registry>();
    // This throws on an empty Key, which also leaves isOpen_ false.
    registry_->Open(*this);
  }
  isOpen_ = true;
}

void TKWStorage::Close() {
  if (kind_ == kwskINI) ini_.reset();
  else registry_.reset();
  isOpen_ = false;
}

void TKWStorage::checkOpen() const {
  // The backend object is checked, not isOpen_.
  if (kind_ == kwskINI ? !ini_ : !registry_) throw platform::PlatformError("KWStorage not Open");
}

std::string TKWStorage::ReadString(std::string_view name, std::string_view defaultValue) {
  checkOpen();
  if (kind_ == kwskINI) return ini_->ReadString(key_, name, defaultValue);
  std::string value(defaultValue);
  registry_->ReadString(name, value);
  return value;
}

void TKWStorage::WriteString(std::string_view name, std::string_view value) {
  checkOpen();
  if (kind_ == kwskINI) ini_->WriteString(key_, name, value);
  else registry_->WriteString(name, value);
}

int32_t TKWStorage::ReadInteger(std::string_view name, int32_t defaultValue) {
  checkOpen();
  if (kind_ == kwskINI) return ini_->ReadInteger(key_, name, defaultValue);
  int32_t value = defaultValue;
  // A failed registry read puts the default back.
  if (!registry_->ReadInteger(name, value)) value = defaultValue;
  return value;
}

void TKWStorage::WriteInteger(std::string_view name, int32_t value) {
  checkOpen();
  if (kind_ == kwskINI) ini_->WriteInteger(key_, name, value);
  else registry_->WriteInteger(name, value);
}

void TKWStorage::EraseSection() {
  checkOpen();
  if (kind_ == kwskINI) ini_->EraseSection(key_);
  else registry_->EraseKey();
}

std::vector<std::pair<std::string, std::string>> TKWStorage::ReadValues() {
  checkOpen();
  if (kind_ == kwskINI) return ini_->ReadSectionValues(key_);
  return registry_->ReadValues();
}

void TKWStorage::Update(const std::function<void()>& writes) {
  checkOpen();
  if (kind_ == kwskINI) ini_->Update(writes);
  else writes();
}

void TKWStorage::reopenIfOpen() {
  if (!isOpen_) return;
  Close();
  Open();
}

void TKWStorage::setKind(TKWStorageKind kind) {
  if (kind == kind_) return;
  if (isOpen_) {
    // Close resets only the backend of the current kind, so it has to run before kind_ changes.
    Close();
    kind_ = kind;
    Open();
  } else {
    kind_ = kind;
  }
}

void TKWStorage::setININame(std::string name) {
  if (name == iniName_) return;
  iniName_ = std::move(name);
  reopenIfOpen();
}

void TKWStorage::setINILocal(bool local) {
  if (local == iniLocal_) return;
  iniLocal_ = local;
  reopenIfOpen();
}

void TKWStorage::setKey(std::string key) {
  if (key == key_) return;
  key_ = std::move(key);
  if (isOpen_) {
    Close();
    // With an empty key the storage stays closed, because Close has already cleared isOpen_.
    if (!key_.empty()) Open();
  }
}

void TKWStorage::setRegistryRootKey(TKWStorageRootKey root) {
  if (root == rootKey_) return;
  rootKey_ = root;
  reopenIfOpen();
}

void TKWStorage::Assign(const TKWStorage& source) {
  if (&source == this) return;
  // Closing first stops each setter below from reopening; the storage then opens once at the end
  // if the source is open.
  Close();
  setKind(source.kind_);
  setINILocal(source.iniLocal_);
  setININame(source.iniName_);
  setKey(source.key_);
  setRegistryRootKey(source.rootKey_);
  if (source.isOpen_) Open();
}

}  // namespace quillet
