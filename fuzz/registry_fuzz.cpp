// The Wine registry-file parser on any bytes, on its own and as a machine
// hive behind the registry's key tree. The first byte chooses the code page
// the strings are decoded into, so both the single-byte table and the
// multi-byte iconv path see every input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/codepage.h"
#include "platform/registry.h"

namespace {

// One scratch prefix per process, so that the hive goes through the file
// reader the programs use.
const std::filesystem::path& scratchPrefix() {
  static const std::filesystem::path prefix = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "registry-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    setenv("WINEPREFIX", pattern.c_str(), 1);
    platform::Registry::setOwnFileOverride(std::filesystem::path(pattern) / "own.reg");
    std::atexit([] { std::filesystem::remove_all(scratchPrefix()); });
    return std::filesystem::path(pattern);
  }();
  return prefix;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::setCodePageOverride(size > 0 && (data[0] & 1) ? "CP932" : "CP1252");
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto blocks = platform::parseRegistryText(text);
  size_t values = 0;
  for (const auto& block : blocks) {
    values += block.values.size();
    for (const auto& value : block.values)
      if (value.type != platform::RegistryValue::Type::String && !value.text.empty()) std::abort();
  }
  // Every key and value takes at least one line of its own.
  if (blocks.size() + values > size) std::abort();

  {
    std::ofstream hive(scratchPrefix() / "system.reg", std::ios::binary | std::ios::trunc);
    hive << "WINE REGISTRY Version 2\n";
    hive.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  platform::Registry::reload();
  auto& registry = platform::Registry::instance();
  const auto root = platform::RegistryRoot::LocalMachine;
  for (const auto& block : blocks) {
    bool plain = !block.path.empty() && block.path.find('\\') == std::string::npos;
    for (char c : block.path) plain = plain && c >= 0x20 && c < 0x7F && c != '?';
    if (plain && !registry.keyExists(root, block.path)) std::abort();  // a key the tree lost
    for (const auto& value : block.values) registry.readString(root, block.path, value.name);
    registry.subKeys(root, block.path);
    if (&block - blocks.data() > 64) break;
  }
  platform::setCodePageOverride("");
  return 0;
}
