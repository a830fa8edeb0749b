#pragma once
// The Windows registry as the programs see it, read from a Wine prefix:
// `system.reg` is HKEY_LOCAL_MACHINE, `user.reg` HKEY_CURRENT_USER. Writes go
// to a file of our own in the user's config folder (same text format), which
// is read before Wine's files; Wine's files are never written. Key names match
// without regard to case; a missing `Software\X` is looked up at
// `Software\Wow6432Node\X`. Values are 8-bit code-page text.
//
// Our own file, when it exists but cannot be read or is no registry file, is
// named with the reason in the error box at its first read, and then neither
// used nor written over: every write returns false.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class RegistryRoot {
  ClassesRoot,
  CurrentUser,
  LocalMachine,
  Users,
  CurrentConfig,
  DynData,
};

class Registry {
 public:
  // The process-wide registry, loaded on first use from the prefix
  // (wine_paths.h) and our own file.
  static Registry& instance();
  // Drops what was loaded, so the next use reads the files again (tests
  // change $WINEPREFIX and the config folder).
  static void reload();

  bool keyExists(RegistryRoot root, std::string_view key) const;
  // A string value ("name"="data" or str:"data"); other types are absent.
  std::optional<std::string> readString(RegistryRoot root, std::string_view key,
                                        std::string_view name) const;
  // A dword value.
  std::optional<uint32_t> readInteger(RegistryRoot root, std::string_view key,
                                      std::string_view name) const;
  std::vector<std::string> valueNames(RegistryRoot root, std::string_view key) const;
  std::vector<std::string> subKeys(RegistryRoot root, std::string_view key) const;

  // Writes into our own file; false when it cannot be written.
  bool createKey(RegistryRoot root, std::string_view key);
  bool writeString(RegistryRoot root, std::string_view key, std::string_view name,
                   std::string_view value);
  bool writeInteger(RegistryRoot root, std::string_view key, std::string_view name,
                    uint32_t value);
  bool deleteValue(RegistryRoot root, std::string_view key, std::string_view name);
  bool deleteKey(RegistryRoot root, std::string_view key);

  // Where our own writes go: $XDG_CONFIG_HOME (or ~/.config)/voxa-quillet/registry.reg,
  // or the override.
  static std::filesystem::path ownFile();
  static void setOwnFileOverride(std::optional<std::filesystem::path> file);

 private:
  Registry();
  struct Impl;
  Impl* impl_;
};

// Parsing of one registry file's text, exposed for tests and the fuzz target.
// Calls back for every key and every value line it understands; damaged lines
// are skipped, never fatal.
struct RegistryValue {
  std::string name;       // empty for the default value "@"
  enum class Type { String, Dword, Other } type = Type::Other;
  std::string text;       // String: decoded to the 8-bit code page
  uint32_t dword = 0;     // Dword
};
struct RegistryKeyBlock {
  std::string path;       // relative to the hive root, "\" separated, unescaped
  std::vector<RegistryValue> values;
};
std::vector<RegistryKeyBlock> parseRegistryText(std::string_view text);

}  // namespace platform
