// The Wine registry-file parser on any bytes, on its own, as a machine hive
// behind the registry's look-ups, or as our own registry file that a write
// goes through. The first byte chooses the code page the strings are decoded
// into, so both the single-byte table and the multi-byte iconv path see every
// input, and which of the two the input serves: each reloads the registry
// from its files several times, and both for every input would halve the
// inputs tried.
//
// Checked: the look-ups find every key and value the parser reads from the
// hive, the last of equal values winning; a write stores exactly the text it
// was given (as the code page can hold it: bytes the code page does not
// define come back as "?"), and leaves every other value of our file as it
// was read before.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "fuzz/scratch_folder.h"
#include "platform/codepage.h"
#include "platform/registry.h"

namespace {

namespace fs = std::filesystem;
using platform::Registry;
using platform::RegistryRoot;
using platform::RegistryValue;

// One scratch prefix per process, so that the hive goes through the file
// reader the programs use.
const fs::path& scratchPrefix() {
  static const fs::path prefix = [] {
    const fs::path folder = fuzzing::scratchFolder();
    setenv("WINEPREFIX", folder.c_str(), 1);
    Registry::setOwnFileOverride(folder / "own.reg");
    return folder;
  }();
  return prefix;
}

std::string asciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Printable ASCII other than "?", which also stands for characters the code
// page lacks: such texts decode the same in both code pages.
bool plain(std::string_view text) {
  for (char c : text)
    if (c < 0x20 || c >= 0x7F || c == '?') return false;
  return true;
}

// A path as look-ups see it: its parts, case folded, without empty ones.
std::string foldedPath(std::string_view path) {
  std::string out;
  size_t start = 0;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '\\') {
      if (i > start) {
        if (!out.empty()) out += '\\';
        out += asciiLower(path.substr(start, i - start));
      }
      start = i + 1;
    }
  }
  return out;
}

size_t depth(std::string_view path) {
  const std::string folded = foldedPath(path);
  return folded.empty() ? 0 : static_cast<size_t>(std::count(folded.begin(), folded.end(), '\\')) + 1;
}

// Outside ASCII, case folding may make one name of a plain one and another
// (the Kelvin sign is a "k"): with such names about, values are not
// compared with what the parser read.
bool foldsLikeAscii(const std::vector<platform::RegistryKeyBlock>& blocks) {
  const auto ascii = [](std::string_view text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) >= 0x80 || c == '?'; });
  };
  for (const auto& block : blocks) {
    if (!ascii(block.path)) return false;
    for (const auto& value : block.values)
      if (!ascii(value.name)) return false;
  }
  return true;
}

void writeHive(const fs::path& file, std::string_view text) {
  fuzzing::writeBytes(file, std::string("WINE REGISTRY Version 2\n") + std::string(text));
}

// The hive behind HKEY_LOCAL_MACHINE: every plain key and value it holds is
// found, with the value the parser read last for that name.
void checkHiveLookups(const std::vector<platform::RegistryKeyBlock>& blocks, bool japanese) {
  // The Japanese code page writes the yen sign as "\\" and the overline as
  // "~": there a path with "\\" may be a name with a yen sign in the file.
  const auto comparable = [japanese](std::string_view text) {
    return plain(text) && !(japanese && text.find_first_of("\\~") != std::string_view::npos);
  };
  std::map<std::string, std::map<std::string, RegistryValue>> expected;
  for (const auto& block : blocks) {
    if (!comparable(block.path) || depth(block.path) > 512) continue;
    auto& values = expected[foldedPath(block.path)];
    for (const auto& value : block.values)
      if (comparable(value.name)) values[asciiLower(value.name)] = value;
  }
  auto& registry = Registry::instance();
  const auto root = RegistryRoot::LocalMachine;
  const bool compareValues = foldsLikeAscii(blocks);
  // A program reads a handful of keys and values; each look-up reads its
  // key afresh, so all values of a key of thousands would make the target
  // slow, not the registry.
  size_t checked = 0, valuesChecked = 0;
  for (const auto& [path, values] : expected) {
    if (++checked > 16) break;
    if (!registry.keyExists(root, path)) std::abort();  // a key the look-up lost
    for (const auto& [name, value] : values) {
      if (!compareValues || ++valuesChecked > 8) break;
      const auto text = registry.readString(root, path, name);
      const auto number = registry.readInteger(root, path, name);
      if (value.type == RegistryValue::Type::String ? text != value.text : text.has_value()) std::abort();
      if (value.type == RegistryValue::Type::Dword ? number != value.dword : number.has_value()) std::abort();
    }
    if (checked <= 4) {
      registry.subKeys(root, path);
      registry.valueNames(root, path);
    }
  }
}

// Our own file: a write stores its value and keeps everything else.
void checkOwnFileWrite(std::string_view text, const std::vector<platform::RegistryKeyBlock>& blocks) {
  std::error_code ec;
  fs::remove(scratchPrefix() / "system.reg", ec);
  fuzzing::writeBytes(Registry::ownFile(), std::string("WINE REGISTRY Version 2\n") + std::string(text));
  Registry::reload();
  auto& registry = Registry::instance();

  // What the file holds for the current user before the write.
  using Read = std::tuple<std::string, std::string, std::optional<std::string>, std::optional<uint32_t>>;
  std::vector<Read> before;
  for (const auto& block : blocks) {
    const std::string folded = foldedPath(block.path);
    if (!plain(block.path) || folded.rfind("hkey_current_user\\", 0) != 0 || depth(block.path) > 512) continue;
    const std::string key = folded.substr(18);
    for (const auto& value : block.values)
      if (plain(value.name) && before.size() < 16)
        before.emplace_back(key, asciiLower(value.name),
                            registry.readString(RegistryRoot::CurrentUser, key, value.name),
                            registry.readInteger(RegistryRoot::CurrentUser, key, value.name));
  }

  // Key, name and value from the input's last bytes: any bytes at all.
  const std::string_view tail = text.substr(text.size() - std::min<size_t>(text.size(), 48));
  const std::string key = "Software\\" + std::string(tail.substr(0, std::min<size_t>(tail.size(), 12)));
  const std::string name(tail.substr(std::min<size_t>(tail.size(), 12), 8));
  const std::string value(tail.substr(std::min<size_t>(tail.size(), 20)));
  if (!registry.writeString(RegistryRoot::CurrentUser, key, name, value)) return;

  Registry::reload();  // a fresh read of the file the write left
  const std::string stored = platform::encodeFromUtf8(platform::decodeToUtf8(value));
  if (registry.readString(RegistryRoot::CurrentUser, key, name) != stored) std::abort();
  const std::string writtenKey = foldedPath(platform::encodeFromUtf8(platform::decodeToUtf8(key)));
  const std::string writtenName = asciiLower(platform::encodeFromUtf8(platform::decodeToUtf8(name)));
  // A written name outside ASCII may fold like a plain one.
  const bool writtenPlain = plain(writtenKey) && plain(writtenName);
  for (const auto& [path, valueName, text, number] : before) {
    if (path == writtenKey && valueName == writtenName) continue;
    if (!writtenPlain && path.rfind("software\\", 0) == 0) continue;
    if (registry.readString(RegistryRoot::CurrentUser, path, valueName) != text ||
        registry.readInteger(RegistryRoot::CurrentUser, path, valueName) != number)
      std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const bool japanese = size > 0 && (data[0] & 1);
  platform::setCodePageOverride(japanese ? "CP932" : "CP1252");
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto blocks = platform::parseRegistryText(text);
  size_t values = 0;
  for (const auto& block : blocks) {
    values += block.values.size();
    for (const auto& value : block.values)
      if (value.type != RegistryValue::Type::String && !value.text.empty()) std::abort();
  }
  // Every key and value takes at least one line of its own.
  if (blocks.size() + values > size) std::abort();

  const fs::path prefix = scratchPrefix();
  std::error_code ec;
  // The replay of the corpus takes every input both ways.
#ifdef FUZZ_REPLAY
  constexpr bool both = true;
#else
  constexpr bool both = false;
#endif
  if (both || size == 0 || !(data[0] & 2)) {
    fs::remove(prefix / "own.reg", ec);
    writeHive(prefix / "system.reg", text);
    Registry::reload();
    checkHiveLookups(blocks, japanese);
  }
  // Our own file holds a few keys; its first bytes serve for it, so that a
  // hive of real size stays quick to fuzz.
  constexpr size_t kOwnFileBytes = 16384;
  if (both || size == 0 || (data[0] & 2)) {
    if (size <= kOwnFileBytes) {
      checkOwnFileWrite(text, blocks);
    } else {
      const std::string_view own = text.substr(0, kOwnFileBytes);
      checkOwnFileWrite(own, platform::parseRegistryText(own));
    }
  }
  platform::setCodePageOverride("");
  // What was read goes with the input: a run that keeps nothing is not run
  // twice over by the leak check.
  Registry::reload();
  return 0;
}
