// The VOXA.INI reader on any bytes, then the writer on what it read (with the
// recent files and the window layouts), then the reader on what was written:
// the second read must give what the first gave. Lost on the way, as the
// writer has it: the main window's layout is always written as 0, 0, 640,
// 480, maximized; negative window positions are written as 0, and a Blue
// Print window without a size gets 600 by 480. A recent file that would not
// read back as itself is not written: after a read, one beginning with "["
// (which would end the section) or ";" (a comment), as a line that began
// with blanks or control characters gives them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "voxa/document/error_log.h"
#include "voxa/document/file_history.h"
#include "voxa/document/settings_file.h"

namespace {

struct Settings {
  std::vector<std::string> values;
  std::vector<std::vector<std::string>> lists;
  std::vector<voxa::TWinLayout> layouts;
  bool errorLog = false;
  bool operator==(const Settings&) const = default;
};

Settings current() {
  using namespace voxa;
  Settings s;
  s.values = {SimVersion, SimPath, SimRegKey, SimRegValue, WireOriginal, WireCenter, WireMdlAdrs};
  s.lists = {PartCodes,  PartNames,  EffectNames, TriggerCodes, TriggerNames, SpecCodes,
             SpecNames,  SoundCodes, SoundNames,  MiscDataLines, FileHistory};
  for (int w = WinBOX; w < WinCount; ++w) {
    TWinLayout layout = WinLayouts[static_cast<size_t>(w)];
    layout.Left = std::max(layout.Left, 0);
    layout.Top = std::max(layout.Top, 0);
    if (w == WinBP && layout.Width < 1) layout.Width = 600;
    if (w == WinBP && layout.Height < 1) layout.Height = 480;
    s.layouts.push_back(layout);
  }
  s.errorLog = ErrorLogOn;
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  voxa::HistoryMax = 5;
  voxa::ParseSettingsText(text, 1024, 768);
  Settings first = current();
  auto& history = first.lists.back();
  history.erase(std::remove_if(history.begin(), history.end(),
                               [](const std::string& entry) { return entry.front() == '[' || entry.front() == ';'; }),
                history.end());
  const std::string written = voxa::FormatSettingsText(text);
  voxa::ParseSettingsText(written, 1024, 768);
  if (!(current() == first)) __builtin_trap();
  // Written once more, the file stays as it is.
  if (voxa::FormatSettingsText(written) != written) __builtin_trap();
  return 0;
}
