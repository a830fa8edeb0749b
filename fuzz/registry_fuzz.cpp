// The Wine registry-file parser on any bytes. The first byte chooses the code
// page the strings are decoded into, so both the single-byte table and the
// multi-byte iconv path see every input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/codepage.h"
#include "platform/registry.h"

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
  platform::setCodePageOverride("");
  return 0;
}
