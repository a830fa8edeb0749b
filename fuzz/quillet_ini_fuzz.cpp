// quillet.ini is outside input: the profile reader must take any bytes, keep
// them all when writing back, and read back what it wrote.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "quillet/storage/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  quillet::IniText ini(bytes);
  if (ini.text() != bytes) std::abort();  // every byte kept

  if (const auto count = ini.value("", "Count")) (void)quillet::ParseProfileInteger(*count);
  for (const auto& key : ini.keys("")) (void)ini.value("", key);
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
  return 0;
}
