// quillet.ini is outside input: the profile reader must take any bytes, keep
// them all when writing back, and read back what it wrote; the recently-used
// list, loaded from the file and saved into it, must load again as the same
// list, and a section the list does not own must keep its values (its first
// keys: each is looked up from the top of the file).
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "quillet/storage/ini_file.h"
#include "quillet/storage/recent_files.h"
#include "fuzz/scratch_folder.h"

namespace {

std::filesystem::path scratchFile() { return fuzzing::scratchFolder() / "quillet.ini"; }

// The list as the main window sets it up, kept in the scratch file.
void keepInScratchFile(quillet::TKWMostRecentlyUsedList& list) {
  quillet::TKWStorage& storage = list.Storage();
  storage.setKind(quillet::kwskINI);
  storage.setINILocal(false);
  storage.setININame(scratchFile().string());
  list.MaxItems = 5;
}

std::vector<std::string> loadedList() {
  quillet::TKWMostRecentlyUsedList list;
  keepInScratchFile(list);
  list.Load();
  return list.Items();
}

void saveList(const std::vector<std::string>& items) {
  quillet::TKWMostRecentlyUsedList list;
  keepInScratchFile(list);
  for (auto it = items.rbegin(); it != items.rend(); ++it) list.Add(*it);
  list.Save();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  quillet::IniText ini(bytes);
  if (ini.text() != bytes) std::abort();  // every byte kept

  if (const auto count = ini.value("", "Count")) (void)quillet::ParseProfileInteger(*count);
  // The first keys, as the list reads a handful: every key of a file of
  // thousands, each looked up from the top, would make the target slow.
  const auto keys = ini.keys("");
  for (size_t i = 0; i < keys.size() && i < 8; ++i) (void)ini.value("", keys[i]);
  (void)ini.value("Recent", "0");

  // A save of the recent list: erase the section, write it again.
  ini.eraseSection("");
  ini.setValue("", "Count", "2");
  ini.setValue("", "0", "/a.air");
  ini.setValue("", "1", "/b.air");
  ini.setValue("Other", "k", "v");
  const quillet::IniText reread(ini.text());
  if (reread.value("", "count") != "2" || reread.value("", "0") != "/a.air" ||
      reread.value("", "1") != "/b.air")
    std::abort();

  // The recently-used list through the storage the program uses.
  const quillet::IniText original(bytes);
  std::vector<std::pair<std::string, std::optional<std::string>>> other;
  for (const auto& key : original.keys("Other")) {
    if (other.size() == 8) break;
    other.emplace_back(key, original.value("Other", key));
  }
  fuzzing::writeBytes(scratchFile(), bytes);
  const auto first = loadedList();
  saveList(first);
  if (loadedList() != first) std::abort();
  const quillet::IniText after(fuzzing::readBytes(scratchFile()));
  for (const auto& [key, value] : other)
    if (after.value("Other", key) != value) std::abort();
  return 0;
}
