// The VOXA.INI reader on any bytes, and the writer's copy of them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "voxa/document/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  voxa::ParseSettingsText(text, 1024, 768);
  (void)voxa::FormatSettingsText(text);
  return 0;
}
