/*
 * Reads and writes VOXA.INI in the program folder. ReadSettings loads the file, and
 * ParseSettingsText sets every setting global back to its default before taking values from
 * [FLIGHT SIM], [PARTS], [EFFECTS], [TRIGGER], [SPEC], [SOUND], [MISC DATA], the [WIN ...]
 * sections, [File History] and [WIRE FRAME]. WriteSettings reads the file again, and
 * FormatSettingsText copies the text before the first section and a fixed list of sections as they
 * stand, then writes the window layouts and the file history anew and ends with [END]. A
 * SettingsProblem set by ReadSettings stops WriteSettings, so a file that could not be read is not
 * written over.
 */
#include "voxa/document/settings_file.h"

#include <algorithm>
#include <optional>

#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "platform/text_lines.h"
#include "platform/wine_paths.h"
#include "voxa/document/error_log.h"
#include "voxa/document/file_history.h"
#include "voxa/document/number_text.h"
#include "voxa/document/safe_write.h"
#include "voxa/document/text_helpers.h"

namespace voxa {

std::string SimVersion = "2";
std::string SimPath;
std::string SimRegKey;
std::string SimRegValue = "InstalledTo";

std::vector<std::string> PartCodes, PartNames;
std::vector<std::string> EffectNames;
std::vector<std::string> TriggerCodes, TriggerNames;
std::vector<std::string> SpecCodes, SpecNames;
std::vector<std::string> SoundCodes, SoundNames;
std::vector<std::string> MiscDataLines;

std::string WireOriginal = "NO";
std::string WireCenter = "C";
std::string WireMdlAdrs = "NO";

// In window-index order: window w's layout is read from and written to the section "[WIN " + key +
// "]".
const std::array<const char*, WinCount> WinLayoutKeys = {
    "MAIN", "BOX", "BOXNO", "SYSTEM", "GUN", "REM", "BP", "STRLIST", "HARDPOINT", "PAYLOAD",
    "MISC_DATA"};
std::array<TWinLayout, WinCount> WinLayouts;

namespace {

using Lines = std::vector<std::string_view>;

// Only a "[" in the first column starts a section; an indented "[" is body text.
bool startsSection(std::string_view line) { return !line.empty() && line[0] == '['; }

bool isDataLine(std::string_view line) {
  // Comments need ";" in the first column; blank and all-blank lines are skipped as well.
  if (!line.empty() && line[0] == ';') return false;
  return !Trimmed(line).empty();
}

std::optional<size_t> findHeader(const Lines& lines, std::string_view name) {
  return FindHeaderLine(lines, JoinText({"[", name, "]"}));
}

// The body lines of a section (up to the next "[" line or the end of the
// file); none when the section is absent.
std::vector<std::string_view> body(const Lines& lines, std::string_view name) {
  std::vector<std::string_view> out;
  const auto at = findHeader(lines, name);
  if (!at) return out;
  for (size_t i = *at + 1; i < lines.size() && !startsSection(lines[i]); ++i) out.push_back(lines[i]);
  return out;
}

struct KeyLine {
  std::string key, value;
};

// A line with no "=" gives an empty key and the whole trimmed line as value; only the first "="
// splits, so "A=B=C" gives key "A" and value "B=C".
KeyLine splitKey(std::string_view line) {
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return {"", Trimmed(line)};
  return {Trimmed(line.substr(0, eq)), Trimmed(line.substr(eq + 1))};
}

void readCodeList(const Lines& lines, std::string_view name, std::vector<std::string>& codes,
                  std::vector<std::string>& names) {
  // Both lists are cleared first and grow together, so codes[i] belongs to names[i]; a missing
  // section leaves both empty.
  codes.clear();
  names.clear();
  for (auto line : body(lines, name)) {
    if (!isDataLine(line)) continue;
    KeyLine kv = splitKey(line);
    codes.push_back(std::move(kv.key));
    names.push_back(std::move(kv.value));
  }
}

std::optional<int32_t> wholeNumber(std::string_view text) {
  int32_t value = 0;
  // Blanks on both sides are trimmed before the file's whole-number rule, so " 12 " gives 12 and
  // "12px" gives none.
  if (!TryFileTextToInt(Trimmed(text), value)) return std::nullopt;
  return value;
}

// A history entry is written only when the reader gives it back as itself:
// a line that begins with "[" would end the section (and lose every entry
// after it), one that begins with ";" or is blank carries no data, and the
// reader trims blanks. Absolute host paths always qualify.
bool readsBackAsHistoryEntry(std::string_view entry) {
  return !startsSection(entry) && isDataLine(entry) && Trimmed(entry) == entry &&
         entry.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace

// Three fields set Left, Top and State and keep Width and Height; five set all four numbers and
// State. Two or four fields, or a number field that is not a whole number, fail; text after a
// fifth comma becomes part of State.
bool ParseWinLayoutLine(std::string_view line, TWinLayout& layout) {
  // Left, Top, then State alone or Width, Height and State.
  const size_t c1 = line.find(',');
  if (c1 == std::string_view::npos) return false;
  const size_t c2 = line.find(',', c1 + 1);
  if (c2 == std::string_view::npos) return false;
  // Fields go into a copy first, so a line that fails halfway leaves layout as it was.
  TWinLayout parsed = layout;
  const auto left = wholeNumber(line.substr(0, c1));
  const auto top = wholeNumber(line.substr(c1 + 1, c2 - c1 - 1));
  if (!left || !top) return false;
  parsed.Left = *left;
  parsed.Top = *top;
  std::string_view rest = line.substr(c2 + 1);
  const size_t c3 = rest.find(',');
  if (c3 != std::string_view::npos) {
    const size_t c4 = rest.find(',', c3 + 1);
    if (c4 == std::string_view::npos) return false;  // four fields: no State
    const auto width = wholeNumber(rest.substr(0, c3));
    const auto height = wholeNumber(rest.substr(c3 + 1, c4 - c3 - 1));
    if (!width || !height) return false;
    parsed.Width = *width;
    parsed.Height = *height;
    rest = rest.substr(c4 + 1);
  }
  parsed.State = Trimmed(rest);
  layout = parsed;
  return true;
}

void ParseSettingsText(std::string_view text, int screenWidth, int screenHeight) {
  const Lines lines = platform::splitLines(text);

  SimVersion = std::string(1, '2');  // one-character literals trip a false -Wrestrict alarm of GCC 12
  SimPath.clear();
  SimRegKey.clear();
  SimRegValue = "InstalledTo";
  for (auto line : body(lines, "FLIGHT SIM")) {
    if (!isDataLine(line)) continue;
    // The whole line is upper-cased, so keys match in any case and every value, the simulator path
    // included, is stored in capitals.
    const KeyLine kv = splitKey(platform::upperCase(line));
    if (kv.key == "VER") SimVersion = kv.value;
    else if (kv.key == "FS_PATH") SimPath = kv.value;
    else if (kv.key == "REGISTRY") SimRegKey = kv.value;
    else if (kv.key == "REG_PATH") SimRegValue = kv.value;
  }
  // Without a REGISTRY entry the key follows VER: "1" and "2000" have their own keys, any other
  // version the 2.0 key, and REG_PATH is reset to "InstalledTo".
  if (SimRegKey.empty()) {
    if (SimVersion == "1")
      SimRegKey = "\\Software\\Microsoft\\Microsoft Games\\Combat Flight Simulator\\1.00";
    else if (SimVersion == "2000")
      SimRegKey = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\6.1";
    else
      SimRegKey = "\\Software\\Microsoft\\Microsoft Games\\Combat Flight Simulator\\2.0";
    SimRegValue = "InstalledTo";
  }

  readCodeList(lines, "PARTS", PartCodes, PartNames);
  EffectNames.clear();
  for (auto line : body(lines, "EFFECTS")) {
    if (!isDataLine(line)) continue;
    // The library effect exists from kind "2" on ("2" and "2000", not "1").
    if (line == "LIBRARY" && SimVersion < std::string("2")) continue;
    EffectNames.push_back(Trimmed(line));
  }
  readCodeList(lines, "TRIGGER", TriggerCodes, TriggerNames);
  readCodeList(lines, "SPEC", SpecCodes, SpecNames);
  readCodeList(lines, "SOUND", SoundCodes, SoundNames);
  MiscDataLines.clear();
  for (auto line : body(lines, "MISC DATA"))
    if (isDataLine(line)) MiscDataLines.emplace_back(line);

  // Each default sits 10 right and 10 down from the previous window's final layout, whether read
  // from the file or not, so the order of WinLayoutKeys decides the cascade.
  for (int w = 0; w < WinCount; ++w) {
    TWinLayout& layout = WinLayouts[static_cast<size_t>(w)];
    if (w == WinMAIN) {
      layout = TWinLayout{0, 0, "wsMaximized", screenWidth, screenHeight};
    } else {
      const TWinLayout& previous = WinLayouts[static_cast<size_t>(w - 1)];
      layout = TWinLayout{previous.Left + 10, previous.Top + 10, "wsMinimized", 0, 0};
      if (w == WinBP) {
        layout.Width = 600;
        layout.Height = 400;
      }
    }
    // The last line that fits the line form wins; others keep what was set.
    std::string section = "WIN ";
    section.append(WinLayoutKeys[static_cast<size_t>(w)]);
    for (auto line : body(lines, section))
      if (isDataLine(line)) ParseWinLayoutLine(line, layout);
  }

  FileHistory.clear();
  for (auto line : body(lines, "File History"))
    if (isDataLine(line)) FileHistory.push_back(Trimmed(line));
  while (static_cast<int>(FileHistory.size()) > std::max(HistoryMax, 0)) FileHistory.pop_back();

  WireOriginal = "NO";
  WireCenter = std::string(1, 'C');
  WireMdlAdrs = "NO";
  // Error logging is on only when the upper-cased value is exactly YES.
  ErrorLogOn = false;
  for (auto line : body(lines, "WIRE FRAME")) {
    if (!isDataLine(line)) continue;
    const KeyLine kv = splitKey(platform::upperCase(line));
    if (kv.key == "ORIGINAL") WireOriginal = kv.value;
    else if (kv.key == "CENTER") WireCenter = kv.value;
    else if (kv.key == "MDLADRS") WireMdlAdrs = kv.value;
    else if (kv.key == "ERROR_LOG") ErrorLogOn = kv.value == "YES";
  }
}

std::string FormatSettingsText(std::string_view previousText) {
  const Lines lines = platform::splitLines(previousText);
  std::string out;
  auto line = [&](std::string_view text) {
    out += text;
    out += "\r\n";
  };
  // Lines before the first section header are kept unchanged.
  for (size_t i = 0; i < lines.size() && !startsSection(lines[i]); ++i) line(lines[i]);
  // These sections are copied with their bodies in this order, each from its first header found;
  // absent ones are skipped, and a section not named here, nor written below, is left out of the
  // new file.
  for (const char* name : {"PARTS", "EFFECTS", "LIBRARY", "TRIGGER", "SPEC", "SOUND",
                           "MISC DATA", "WIRE FRAME", "DP Path", "FLIGHT SIM"}) {
    const auto at = findHeader(lines, name);
    if (!at) continue;
    line(lines[*at]);
    for (size_t i = *at + 1; i < lines.size() && !startsSection(lines[i]); ++i) line(lines[i]);
  }
  // The main window's line is fixed; its stored layout is never written.
  line("[WIN MAIN]");
  line("0,0,640,480,wsMaximized");
  for (int w = WinBOX; w < WinCount; ++w) {
    const TWinLayout& l = WinLayouts[static_cast<size_t>(w)];
    int32_t width = l.Width, height = l.Height;
    // A Blue Print without a size is written as 600 by 480, although the default read for a
    // missing section has height 400.
    if (w == WinBP) {
      if (width < 1) width = 600;
      if (height < 1) height = 480;
    }
    line(std::string("[WIN ") + WinLayoutKeys[static_cast<size_t>(w)] + "]");
    // Negative positions are written as 0, so a Left of -8 is saved as 0.
    line(std::to_string(std::max(l.Left, 0)) + "," + std::to_string(std::max(l.Top, 0)) + "," +
         std::to_string(width) + "," + std::to_string(height) + "," + l.State);
  }
  line("");
  line("[File History]");
  for (const auto& entry : FileHistory)
    if (readsBackAsHistoryEntry(entry)) line(entry);
  line("");
  line("[END]");
  return out;
}

std::filesystem::path SettingsPath() {
  const auto folder = platform::programFolder();
  if (auto found = platform::resolveCaseInsensitive(folder, "VOXA.INI")) return *found;
  return folder / "VOXA.INI";
}

std::string SettingsProblem;

void ReadSettings(int screenWidth, int screenHeight) {
  // A missing file gives every default, and closing creates it. One that
  // cannot be read gives every default too, but holds the user's settings:
  // it is not written over.
  std::string error;
  const auto bytes = platform::readKeptFile(SettingsPath(), &error);
  // Text from readKeptFile clears the problem; otherwise the error is kept and blocks
  // WriteSettings.
  SettingsProblem = bytes ? std::string()
                          : error + " The settings start from their defaults and are not saved.";
  ParseSettingsText(bytes ? std::string_view(*bytes) : std::string_view(), screenWidth,
                    screenHeight);
}

void WriteSettings() {
  if (!SettingsProblem.empty()) return;
  const std::filesystem::path path = SettingsPath();
  std::string error;
  // The file is read again at save time so the sections copied unchanged carry what the file holds
  // now; a failed read raises instead of writing.
  const auto previous = platform::readKeptFile(path, &error);
  if (!previous) throw platform::FileError(error);
  const std::string text = FormatSettingsText(*previous);
  // The previous file becomes VOXA.~IN; when that backup cannot be made the settings are still
  // written.
  ReplaceWithBackup(path, path.parent_path() / "VOXA.~IN", text, BackupRule::BestEffort);
}

}  // namespace voxa
