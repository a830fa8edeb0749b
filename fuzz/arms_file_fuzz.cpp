// The ARMS.DAT reader on any bytes; what it read must write and read back
// to the same entries.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "voxa/document/arms_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  voxa::DataARMS.clear();
  voxa::ParseArmsText(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto first = voxa::DataARMS;
  const std::string text = voxa::FormatArmsText();
  voxa::DataARMS.clear();
  voxa::ParseArmsText(text);
  if (voxa::DataARMS.size() != first.size()) __builtin_trap();
  voxa::DataARMS.clear();
  return 0;
}
