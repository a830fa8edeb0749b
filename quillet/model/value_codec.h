#pragma once
// The value codec: decodes the bytes a control line describes into the
// grid's text (and tells the window which editor to show), and encodes an
// edited value back into its record.
#include <string>
#include <string_view>

namespace quillet {

// The record table holds changes not yet saved. Set only by a commit that
// changed bytes; cleared by the opens and by a successful SaveAirFile.
extern bool Modified;

inline constexpr const char* NotPartOfFileText = "Variable is not part of this file";
inline constexpr const char* NotPartOfFileWarning = "Selected variable not part of this file";

// The record index of a control line's section (first record whose FieldID
// equals CtrlSection[line] exactly), or -1. Looked up through an index, not a
// search of every record.
int FindField(int line);

enum class EditorKind {
  Unchanged,  // leave editors and labels as they are (value does not fit its record, unknown format)
  Hide,       // record not in the file: ShowEditor("hide")
  Text,       // ShowEditor("text"): Memo1
  Numeric,    // ShowEditor("numeric"): TzMaskEdit1
  Boolean,    // ShowEditor("boolean"): RadioGroup1
};

// What ShowVariable shows for one control line.
struct VariableView {
  int record = -1;                 // FindField(line)
  std::string value;               // the grid's column 1 text; empty when nothing is shown
  EditorKind editor = EditorKind::Unchanged;
  std::string warning;             // WarningLabel when the record is missing (may be empty)
  bool updatesLabels = false;      // SectionLabel := "SECTION:  " + section, WarningLabel := "", DebugLabel
  std::string text;                // Text: the memo's text (bytes, without the closing zero)
  int textMaxLength = 0;           // Text: Memo1's MaxLength (factor as a whole number)
  bool yes = false;                // Boolean: the stored number is not 0 (RadioIndex 0), else No (1)
  std::string mask;                // Numeric: the edit mask for TzMaskEdit1
};

// Decodes control line `line` (ShowVariable without the window). A line
// outside 0..CtrlLastLine gives an empty view. An offset, factor or text
// length that is no number raises platform::ConvertError, as the window's
// ShowVariable must.
VariableView DecodeVariable(int line);

// The grid text only (the fill loops and the parameter listing).
std::string ShowVariable(int line);

// DebugLabel's text: "Ctrl File Line #: " + line + ", Data Format: " ...
// `currentMask` is TzMaskEdit1's current mask (used for non-TEXT formats).
std::string ControlInfoText(int line, int record, std::string_view currentMask);

// A stored value marks the file changed (Modified) even when its bytes come
// out as they were: the user changed the value's text. A refused one leaves
// Modified as it was.
enum class CommitResult {
  Changed,    // the record's bytes changed
  Unchanged,  // the value was stored but equals what was there
  NotStored,  // the variable is not in the file, the format is unknown, or the number was refused
};

// ChangeButtonClick without the window: stores the edited value of control
// line `line` into its record.
//   TEXT:               editedText is the memo's text (bytes), stored with a zero byte after it; a
//                       text of more than TextCapacity bytes is refused with a message, never cut
//   BOOLEAN2/BOOLEAN4:  editedText "Yes" stores Yes (all bits set), anything else No (0)
//   INTEGERn/FLOAT8:    editedText is the numeric editor's text, read by platform::StrToFloat
// A number that does not fit its format is refused with a message and
// nothing is stored. A text that is no number raises platform::ConvertError.
// The window refreshes the row afterwards with DecodeVariable(line).
CommitResult CommitVariable(int line, std::string_view editedText);

// Most characters a text record holds before its closing zero.
inline constexpr size_t TextCapacity = 511;
// The message shown when a text is longer than that.
std::string TooLongTextMessage(int line, std::string_view editedText);

// The message shown when a number does not fit its format.
std::string OutOfRangeMessage(int line, std::string_view editedText);

}  // namespace quillet
