/*
 * Reads the control file into five parallel tables, one entry per line of text. SplitControlLine
 * cuts a line at its first four commas, and ReadControlText checks the section, offset and factor
 * of each line that has a section. A bad value is replaced by "9999", "0" or "1" after a message.
 * ReadControlFile reads TWKctrl.txt from the program folder and passes its bytes on, and
 * GridNameText reads the tables back for the grid.
 */
#include "quillet/model/control_file.h"

#include <cstdint>

#include "platform/codepage.h"
#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/messages.h"
#include "platform/program_folder.h"
#include "platform/text_lines.h"
#include "quillet/model/number_text.h"

namespace quillet {

// The tables are sized to ControlFileCapacity up front, so ReadControlText can assign by index
// without resizing once the line count has been checked.
std::vector<std::string> CtrlSection(ControlFileCapacity);
std::vector<std::string> CtrlOffset(ControlFileCapacity);
std::vector<std::string> CtrlVariableName(ControlFileCapacity);
std::vector<std::string> CtrlDataFormat(ControlFileCapacity);
std::vector<std::string> CtrlFactor(ControlFileCapacity);
int CtrlLastLine = 0;

ControlFields SplitControlLine(std::string_view s) {
  ControlFields fields;
  std::string* const first4[] = {&fields.section, &fields.offset, &fields.name, &fields.format};
  for (std::string* field : first4) {
    const size_t p = s.find(',');
    // Fields are filled in order, so missing commas leave the later fields empty and the rest of
    // the line becomes the factor: "12,4" gives section "12", empty offset, name and format, and
    // factor "4".
    if (p == std::string_view::npos) continue;  // field stays empty, s unchanged
    *field = std::string(s.substr(0, p));
    s.remove_prefix(p + 1);
  }
  // With no blank, npos takes the whole remainder.
  fields.factor = std::string(s.substr(0, s.find(' ')));
  return fields;
}

bool ReadControlText(std::string_view text) {
  const auto lines = platform::splitLines(text);
  if (lines.size() > static_cast<size_t>(ControlFileCapacity)) {
    platform::ShowMessage("Control file capacity exceeded.");
    return false;
  }
  // Set only after the capacity check, so a rejected text leaves the old count. No lines gives -1.
  CtrlLastLine = static_cast<int>(lines.size()) - 1;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    ControlFields f = SplitControlLine(lines[i]);
    // Only lines with a section are checked; a line with an empty first field keeps its other
    // texts as written.
    const bool namesRecord = !f.section.empty();
    CtrlSection[i] = f.section;
    if (namesRecord) {
      int32_t value = 0;
      // Text that is not an integer, and the value -9999 itself, both become "9999".
      if (!platform::TryStrToInt(f.section, value) || value == -9999) {
        platform::ShowMessage("Invalid Section # in Control File Line # " + number + ". Set to 9999");
        CtrlSection[i].assign(4, '9');
      }
    }
    if (f.offset.empty()) f.offset.push_back('0');
    // TolerantStrToInt16 returns 0 when no digit follows, so any offset other than "0" that reads
    // as 0, such as "abc", is reported.
    if (namesRecord && f.offset != "0" && TolerantStrToInt16(f.offset) == 0) {
      platform::ShowMessage("Invalid offset in Control File line# " + number + ". Set to 0");
      f.offset.assign(1, '0');
    }
    CtrlOffset[i] = std::move(f.offset);
    CtrlVariableName[i] = std::move(f.name);
    CtrlDataFormat[i] = platform::upperCase(f.format);
    // A factor that reads as zero, whether written as 0 or not a number, becomes "1".
    if (namesRecord && TolerantStrToReal(f.factor) == 0) {
      platform::ShowMessage("Invalid factor/length in Control File line# " + number + ". Set to 1");
      f.factor.assign(1, '1');
    }
    CtrlFactor[i] = std::move(f.factor);
  }
  return true;
}

bool ReadControlFile() {
  std::string error;
  const auto bytes = platform::readFileBytes(platform::programFolder() / "TWKctrl.txt", &error);
  if (!bytes) throw platform::FileError(error);
  return ReadControlText(*bytes);
}

std::string GridNameText(int line) {
  // Also checked against the vector size, so a CtrlLastLine beyond the tables never indexes past
  // them.
  if (line < 0 || line > CtrlLastLine || static_cast<size_t>(line) >= CtrlVariableName.size()) return {};
  if (CtrlDataFormat[line] == "HEADER") return "*****  " + CtrlVariableName[line] + "  *****";
  return CtrlVariableName[line];
}

}  // namespace quillet
