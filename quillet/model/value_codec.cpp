/*
 * Decodes the bytes a control line points at into display text and an editor choice, and encodes
 * edited text back into the same bytes. FindField maps the line's CtrlSection text to a record
 * through a hash index, which is rebuilt whenever the record count changes. DecodeVariable reads
 * the line's offset, format and factor, checks that the variable lies inside its record, reads it
 * little-endian and divides by the factor. CommitVariable does the reverse: it multiplies by the
 * factor, rounds and range-checks the number, writes it little-endian and sets Modified. All of
 * this works on the shared Ctrl* and Field* tables.
 */
#include "quillet/model/value_codec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "platform/convert.h"
#include "platform/messages.h"
#include "quillet/model/air_file.h"
#include "quillet/model/control_file.h"
#include "quillet/model/number_text.h"

namespace quillet {

bool Modified = false;

namespace {

// First record index of each identifier text.
std::unordered_map<std::string, int>& recordIndex() {
  static std::unordered_map<std::string, int> index;
  return index;
}
// Starts at the largest size_t, which no real record count can equal, so the first FindField
// always builds the index.
size_t indexedCount = static_cast<size_t>(-1);

enum class Format { None, Text, Boolean2, Boolean4, Integer1, Integer2, Integer4, Float8 };

// A format is known by its leading characters, for display and commit alike,
// so that whatever is shown as editable is also stored.
Format formatOf(std::string_view keyword) {
  // Only a prefix is compared, so "INTEGER2 " or "FLOAT8X" still match; TEXT yields size 0 because
  // a text record is replaced whole.
  if (keyword.starts_with("TEXT")) return Format::Text;
  if (keyword.starts_with("BOOLEAN2")) return Format::Boolean2;
  if (keyword.starts_with("BOOLEAN4")) return Format::Boolean4;
  if (keyword.starts_with("INTEGER1")) return Format::Integer1;
  if (keyword.starts_with("INTEGER2")) return Format::Integer2;
  if (keyword.starts_with("INTEGER4")) return Format::Integer4;
  if (keyword.starts_with("FLOAT8")) return Format::Float8;
  return Format::None;
}

int64_t sizeOf(Format format) {
  switch (format) {
    case Format::Integer1: return 1;
    case Format::Boolean2:
    case Format::Integer2: return 2;
    case Format::Boolean4:
    case Format::Integer4: return 4;
    case Format::Float8: return 8;
    default: return 0;
  }
}

struct NumberLayout {
  const char* mask;
  int precision;
  int digits;
};

// Whole-number layouts apply when the factor text is exactly "1". Scaled integers show decimals
// instead, and FLOAT8 ignores the flag and always gets 16 significant digits with 8 decimals.
NumberLayout layoutOf(Format format, bool wholeNumbers) {
  switch (format) {
    case Format::Integer1:
      return wholeNumbers ? NumberLayout{"#999", 4, 0} : NumberLayout{"#########", 9, 4};
    case Format::Integer2:
      return wholeNumbers ? NumberLayout{"#9999999", 8, 0} : NumberLayout{"############", 12, 5};
    case Format::Integer4:
      return wholeNumbers ? NumberLayout{"#999999999", 10, 0} : NumberLayout{"############", 12, 5};
    default:
      return {"################", 16, 8};
  }
}

bool lineInTable(int line) {
  // CtrlSection's size is checked too, so a CtrlLastLine beyond the table cannot index past it.
  return line >= 0 && line <= CtrlLastLine && static_cast<size_t>(line) < CtrlSection.size();
}

// The variable's bytes lie inside the record (64-bit, so no offset wraps).
bool fits(int64_t offset, int64_t size, int64_t length) {
  // Written as size <= length - offset so no sum can overflow. For a record of length 10, offset 6
  // with size 4 fits (4 <= 4) and offset 7 does not.
  return offset >= 0 && offset <= length && size <= length - offset;
}

uint64_t readLE(const std::string& data, int64_t offset, int64_t size) {
  // Builds the value from the highest byte down, so bytes 34 12 at the offset give 0x1234.
  uint64_t value = 0;
  for (int64_t i = size - 1; i >= 0; --i)
    value = (value << 8) | static_cast<uint8_t>(data[static_cast<size_t>(offset + i)]);
  return value;
}

// Writes `size` bytes of `value` at `offset`; true when a byte changed.
bool writeLE(std::string& data, int64_t offset, int64_t size, uint64_t value) {
  // Stores the lowest byte first and reports whether any byte differed, which lets CommitVariable
  // tell Changed from Unchanged.
  bool changed = false;
  for (int64_t i = 0; i < size; ++i, value >>= 8) {
    char& byte = data[static_cast<size_t>(offset + i)];
    const char next = static_cast<char>(value & 0xFF);
    changed = changed || byte != next;
    byte = next;
  }
  return changed;
}

// Sign-extends the low bytes: raw 0xFF with size 1 gives -1, and 0xFFFF with size 2 gives -1. Size
// 4 takes the default branch.
int64_t signedValue(uint64_t raw, int64_t size) {
  switch (size) {
    case 1: return static_cast<int8_t>(raw);
    case 2: return static_cast<int16_t>(raw);
    default: return static_cast<int32_t>(raw);
  }
}

// 24 bytes hold any int64 in decimal, which takes at most 20 characters with its sign.
std::string integerText(int64_t value) {
  char buffer[24];
  const auto res = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, res.ptr);
}

}  // namespace

// FieldCount is clamped to 0..FieldID.size(). emplace never overwrites an existing key, so for
// duplicate identifiers the first record keeps the entry.
void IndexRecords() {
  auto& index = recordIndex();
  index.clear();
  const size_t count = std::min(static_cast<size_t>(std::max(FieldCount, 0)), FieldID.size());
  index.reserve(count);
  for (size_t k = 0; k < count; ++k) index.emplace(FieldID[k], static_cast<int>(k));
  indexedCount = count;
}

int FindField(int line) {
  // An empty section text never matches any record, even one with an empty identifier.
  if (!lineInTable(line) || CtrlSection[static_cast<size_t>(line)].empty()) return -1;
  // The index is rebuilt whenever the clamped record count differs from the count it was built
  // for.
  if (indexedCount != std::min(static_cast<size_t>(std::max(FieldCount, 0)), FieldID.size())) IndexRecords();
  const auto& index = recordIndex();
  const auto found = index.find(CtrlSection[static_cast<size_t>(line)]);
  return found == index.end() ? -1 : found->second;
}

VariableView DecodeVariable(int line) {
  VariableView view;
  if (!lineInTable(line)) return view;
  const auto i = static_cast<size_t>(line);
  const int k = FindField(line);
  view.record = k;
  if (k < 0) {
    view.editor = EditorKind::Hide;
    const std::string& section = CtrlSection[i];
    // The warning is given only when the record is missing and the line is not the last one and
    // has a section other than empty or "0". Otherwise value stays empty and the editor is still
    // hidden.
    if (line != CtrlLastLine && !section.empty() && section != "0") {
      view.warning = NotPartOfFileWarning;
      view.value = NotPartOfFileText;
    }
    return view;
  }
  const std::string& data = FieldData[static_cast<size_t>(k)];
  const auto length = static_cast<int64_t>(data.size());
  const int64_t offset = platform::StrToInt(CtrlOffset[i]);
  view.updatesLabels = true;
  const Format format = formatOf(CtrlDataFormat[i]);
  const int64_t size = sizeOf(format);
  switch (format) {
    case Format::None:
      break;
    case Format::Text:
      // Drops the record's last byte, the closing zero, so a record "ab\0" edits as "ab". An empty
      // record gives an empty text.
      view.text = data.substr(0, data.empty() ? 0 : data.size() - 1);
      view.textMaxLength = platform::StrToInt(CtrlFactor[i]);
      view.editor = EditorKind::Text;
      view.value = view.text;
      break;
    case Format::Boolean2:
    case Format::Boolean4:
      if (!fits(offset, size, length)) {
        view.value = NotPartOfFileText;
        break;
      }
      view.yes = readLE(data, offset, size) != 0;
      view.editor = EditorKind::Boolean;
      view.value = view.yes ? "Yes" : "No";
      break;
    default: {
      if (!fits(offset, size, length)) {
        view.value = NotPartOfFileText;
        break;
      }
      const uint64_t raw = readLE(data, offset, size);
      // This is a text comparison, so a factor written "1.0" is not whole numbers: values are
      // divided by 1.0 and shown with decimals.
      const bool wholeNumbers = CtrlFactor[i] == "1";
      const NumberLayout layout = layoutOf(format, wholeNumbers);
      if (format == Format::Float8) {
        double stored = 0;
        // The eight bytes, assembled little-endian, are taken as the double's bit pattern.
        std::memcpy(&stored, &raw, sizeof stored);
        // For example, an INTEGER2 holding 12345 with factor "100" shows 123.45 with 5 decimals,
        // "123.45000" when the separator is '.'.
        const double shown = wholeNumbers ? stored : stored / platform::StrToFloat(CtrlFactor[i]);
        view.value = FloatToFixedText(shown, layout.precision, layout.digits);
      } else {
        const int64_t stored = signedValue(raw, size);
        view.value = wholeNumbers ? integerText(stored)
                                  : FloatToFixedText(static_cast<double>(stored) /
                                                         platform::StrToFloat(CtrlFactor[i]),
                                                     layout.precision, layout.digits);
      }
      view.mask = layout.mask;
      view.editor = EditorKind::Numeric;
      break;
    }
  }
  return view;
}

std::string ShowVariable(int line) { return DecodeVariable(line).value; }

std::string ControlInfoText(int line, int record, std::string_view currentMask) {
  if (!lineInTable(line)) return {};
  const auto i = static_cast<size_t>(line);
  std::string text = "Ctrl File Line #: " + std::to_string(line) + ", Data Format: " + CtrlDataFormat[i] +
                     ", Offset: " + CtrlOffset[i] + ", Factor: " + CtrlFactor[i];
  if (CtrlDataFormat[i].starts_with("TEXT")) {
    // FieldLastIndex is the index of the closing zero, that is, the text's length. It is left
    // blank when the record is unknown.
    const bool known = record >= 0 && static_cast<size_t>(record) < FieldLastIndex.size();
    text += ", Length: " + (known ? std::to_string(FieldLastIndex[static_cast<size_t>(record)]) : std::string());
  } else {
    text += ", Mask: " + std::string(currentMask);
  }
  return text;
}

std::string OutOfRangeMessage(int line, std::string_view editedText) {
  // Only spaces are trimmed from the quoted value; tabs stay.
  std::string value(editedText);
  while (!value.empty() && value.front() == ' ') value.erase(value.begin());
  while (!value.empty() && value.back() == ' ') value.pop_back();
  if (!lineInTable(line)) return "The value " + value + " is out of range.";
  const auto i = static_cast<size_t>(line);
  std::string text = "The value " + value + " is out of range for " + CtrlVariableName[i] + ".";
  const char* range = nullptr;
  switch (formatOf(CtrlDataFormat[i])) {
    case Format::Integer1: range = "-128 to 127"; break;
    case Format::Integer2: range = "-32768 to 32767"; break;
    case Format::Integer4: range = "-2147483648 to 2147483647"; break;
    default: break;
  }
  if (range) {
    text += " It is stored as a whole number from " + std::string(range);
    // The multiplication note is left out only when the factor text is exactly "1".
    if (CtrlFactor[i] != "1") text += " after multiplying by " + CtrlFactor[i];
    text += ".";
  }
  return text + " Nothing was stored.";
}

std::string TooLongTextMessage(int line, std::string_view editedText) {
  return "The text for " + CtrlVariableName[static_cast<size_t>(line)] + " has " +
         std::to_string(editedText.size()) + " characters; a text holds at most " +
         std::to_string(TextCapacity) + ". Nothing was stored.";
}

CommitResult CommitVariable(int line, std::string_view editedText) {
  if (!lineInTable(line)) return CommitResult::NotStored;
  const auto i = static_cast<size_t>(line);
  const int k = FindField(line);
  const int64_t offset = platform::StrToInt(CtrlOffset[i]);
  const double factor = platform::StrToFloat(CtrlFactor[i]);
  if (k < 0) return CommitResult::NotStored;
  std::string& data = FieldData[static_cast<size_t>(k)];
  const Format format = formatOf(CtrlDataFormat[i]);
  const int64_t size = sizeOf(format);
  if (format == Format::None) return CommitResult::NotStored;
  // TEXT skips the bounds check because it replaces the whole record rather than bytes at an
  // offset.
  if (format != Format::Text && !fits(offset, size, static_cast<int64_t>(data.size())))
    return CommitResult::NotStored;

  bool changed = false;
  switch (format) {
    case Format::Text: {
      // At most 511 bytes of text, always followed by the zero byte; a longer
      // text is refused rather than cut.
      if (editedText.size() > TextCapacity) {
        platform::ShowMessage(TooLongTextMessage(line, editedText));
        return CommitResult::NotStored;
      }
      std::string text(editedText);
      text += '\0';
      // The comparison includes the closing zero, so storing the same text reports Unchanged.
      changed = text != data;
      data = std::move(text);
      // For "abc" the record becomes 4 bytes and the last index is 3.
      FieldLastIndex[static_cast<size_t>(k)] = static_cast<int>(data.size()) - 1;
      break;
    }
    case Format::Boolean2:
    case Format::Boolean4:
      // Only the exact text "Yes" counts. All bits set writes 0xFF to every byte, which decodes as
      // Yes because it is nonzero.
      changed = writeLE(data, offset, size, editedText == "Yes" ? ~uint64_t{0} : 0);
      break;
    case Format::Float8: {
      const double x = platform::StrToFloat(editedText);
      const double d = factor != 1.0 ? x * factor : x;
      // An infinite or NaN result, from the input or from overflow after scaling, is refused
      // before any byte is written.
      if (!std::isfinite(d)) {
        platform::ShowMessage(OutOfRangeMessage(line, editedText));
        return CommitResult::NotStored;
      }
      uint64_t raw = 0;
      std::memcpy(&raw, &d, sizeof raw);
      changed = writeLE(data, offset, size, raw);
      break;
    }
    default: {
      const double x = platform::StrToFloat(editedText);
      // Halves go to the even neighbour (the default rounding mode).
      const double r = std::nearbyint(factor != 1.0 ? x * factor : x);
      const int64_t bits = size * 8;
      // For 16 bits the limits are -32768 and 32767. The negated test below also refuses NaN,
      // because every comparison with NaN is false.
      const double lowest = -std::ldexp(1.0, static_cast<int>(bits - 1));
      const double highest = std::ldexp(1.0, static_cast<int>(bits - 1)) - 1;
      if (!(r >= lowest && r <= highest)) {
        platform::ShowMessage(OutOfRangeMessage(line, editedText));
        return CommitResult::NotStored;
      }
      // Going through int64 gives the two's-complement pattern, and writeLE keeps only the low
      // bytes: -1 stored in INTEGER2 writes FF FF.
      changed = writeLE(data, offset, size, static_cast<uint64_t>(static_cast<int64_t>(r)));
      break;
    }
  }
  // Reached by every stored value, including an Unchanged one, so only a refused value leaves
  // Modified as it was.
  Modified = true;
  return changed ? CommitResult::Changed : CommitResult::Unchanged;
}

}  // namespace quillet
