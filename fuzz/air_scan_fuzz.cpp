// The flight-model scan on any bytes, with the decoding and an edit of every
// line of a control text carried in the same input: [2 bytes: length n of
// the control text, little-endian][n bytes control text][file bytes].
// An unedited table must rebuild to exactly the file's bytes, and the image
// rebuilt after the edits must scan again into the same records and tail.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "platform/messages.h"
#include "quillet/model/air_file.h"
#include "quillet/model/control_file.h"
#include "quillet/model/value_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::ScriptedMessages quiet;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t controlLength = size >= 2 ? data[0] | (static_cast<size_t>(data[1]) << 8) : 0;
  const std::string_view rest = input.substr(size >= 2 ? 2 : size);
  if (controlLength > rest.size()) controlLength = rest.size();
  const std::string_view control = rest.substr(0, controlLength);
  const std::string_view file = rest.substr(controlLength);

  quillet::ScanAirBytes(file);
  quillet::BuildAirBuffer();
  if (quillet::AirBuffer != file) std::abort();  // bytes lost or changed without an edit
  if (!quillet::ReadControlText(control)) return 0;
  for (int line = 0; line <= quillet::CtrlLastLine; ++line) {
    try {
      const quillet::VariableView view = quillet::DecodeVariable(line);
      // Store back what was shown: the bytes may change only where the
      // shown text lost precision.
      quillet::CommitVariable(line, view.value);
      quillet::DecodeVariable(line);
    } catch (const platform::ConvertError&) {
    }
  }
  quillet::BuildAirBuffer();
  const std::string edited = quillet::AirBuffer;
  const auto numbers = quillet::FieldNumber;
  const auto records = quillet::FieldData;
  const std::string tail = quillet::AirTail;
  quillet::ScanAirBytes(edited);
  // Edits change data bytes, never lengths, so the scan takes the same records.
  if (quillet::FieldNumber != numbers || quillet::FieldData != records || quillet::AirTail != tail)
    std::abort();
  quillet::BuildAirBuffer();
  if (quillet::AirBuffer != edited) std::abort();  // a second rebuild changes nothing
  return 0;
}
