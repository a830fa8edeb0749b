// The control-file reader on any text: reading, the grid names, and the
// decoding of each line against a small record table must never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/errors.h"
#include "platform/messages.h"
#include "quillet/model/air_file.h"
#include "quillet/model/control_file.h"
#include "quillet/model/value_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::ScriptedMessages quiet;
  static const std::string records = [] {
    std::string out;
    for (uint16_t id : {0x0401, 0x1001, 0x1005}) {
      out += static_cast<char>(id & 0xFF);
      out += static_cast<char>(id >> 8);
      out += std::string("\0\0\x0c\0\0\0", 6);
      out += std::string("Abcdefghijk\0", 12);
    }
    return out;
  }();
  quillet::ScanAirBytes(records);
  if (!quillet::ReadControlText(std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
  for (int line = 0; line <= quillet::CtrlLastLine; ++line) {
    quillet::GridNameText(line);
    try {
      quillet::DecodeVariable(line);
    } catch (const platform::ConvertError&) {
      // An offset or factor that is no number: the window shows the error.
    }
  }
  return 0;
}
