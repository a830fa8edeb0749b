#pragma once
// The control file TWKctrl.txt and the control table: which bytes of which
// record mean what. One entry per line of the file, in file order; row i of
// the main window's grid shows line i.
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// Lines the control file may hold (indexes 0 to 1500).
inline constexpr int ControlFileCapacity = 1501;

// The control table: parallel tables indexed by the line number from 0.
// They always hold at least ControlFileCapacity entries; entries beyond
// CtrlLastLine keep older texts and are never read.
extern std::vector<std::string> CtrlSection;       // field 1 as written ("9999" when invalid)
extern std::vector<std::string> CtrlOffset;        // field 2, decimal text ("0" when empty/invalid)
extern std::vector<std::string> CtrlVariableName;  // field 3 as written
extern std::vector<std::string> CtrlDataFormat;    // field 4 upper-cased
extern std::vector<std::string> CtrlFactor;        // field 5 up to its first blank ("1" when invalid)
// Highest valid index: number of lines minus 1; -1 for an empty file.
extern int CtrlLastLine;

// The five fields of one control-file line.
struct ControlFields {
  std::string section, offset, name, format, factor;
};
ControlFields SplitControlLine(std::string_view line);

// Fills the table from the given file text, showing a message for each
// invalid section, offset or factor (line numbers counted from 1). Returns
// false, after "Control file capacity exceeded.", when the text has more than
// ControlFileCapacity lines; the table then keeps what it held.
bool ReadControlText(std::string_view text);

// Reads programFolder()/"TWKctrl.txt" into the table (as ReadControlText).
// A file that cannot be read raises platform::FileError and leaves the
// table as it was.
bool ReadControlFile();

// Column 0 of grid row `line`: "*****  name  *****" for a HEADER line, else
// the name. Empty for a line outside the table.
std::string GridNameText(int line);

}  // namespace quillet
