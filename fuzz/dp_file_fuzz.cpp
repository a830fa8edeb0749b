// The damage-profile reader on any bytes, then the writer on what it read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/errors.h"
#include "voxa/document/document.h"
#include "voxa/document/dp_file.h"
#include "voxa/document/headless_windows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  voxa::HeadlessWindows windows;
  voxa::ResetDocumentState();
  voxa::ClearDocument(windows);
  try {
    voxa::ParseDPText(std::string_view(reinterpret_cast<const char*>(data), size), windows);
  } catch (const platform::ConvertError&) {
    // A [STRINGS] index that is not a number ends the load; the tables stand.
  }
  // The child tables keep one list per parent entry whatever the file held.
  if (voxa::DataBOXMAPS.size() != voxa::DataBOXES.size() ||
      voxa::DataEFFECTS.size() != voxa::DataSYSTEMS.size() ||
      voxa::DataGUNS.size() != voxa::DataGUNSTATIONS.size() ||
      voxa::DataPAYLOADS.size() != voxa::DataPLNAMES.size())
    __builtin_trap();
  (void)voxa::FormatDPText("2");
  (void)voxa::FormatDPText("1");
  return 0;
}
