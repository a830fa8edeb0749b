#pragma once
// A private profile file (INI file) read and written as Windows programs do:
// sections and key names match without regard to the case of A to Z; values
// are trimmed of surrounding blanks; the keys before the first section header
// (and those under a "[]" header) form the section whose name is empty.
//
// Every operation reads the file again, so two users of one file see each
// other's writes. A write changes only the line of its key (or adds it at the
// end of its section, or adds the section) and keeps every other line, the
// comments and the line ends as they were; the new text replaces the file
// safely (a complete file beside it takes its place).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet {

// The parsed lines of one profile text. Exposed for the tests and the fuzz
// target; IniFile wraps it around a file on disk.
class IniText {
 public:
  explicit IniText(std::string_view text = {});

  // The value of `key` in `section` (first section and first key of that name).
  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  // Key names of a section, in file order.
  std::vector<std::string> keys(std::string_view section) const;
  // The keys of a section with their values, in file order, each name once
  // with the value that value() gives it.
  std::vector<std::pair<std::string, std::string>> values(std::string_view section) const;
  // Sets the value, adding the key (at the end of its section) or the section
  // (at the end of the text; the empty-named one at the top) when missing.
  void setValue(std::string_view section, std::string_view key, std::string_view value);
  // Removes every section of that name with all its lines.
  void eraseSection(std::string_view section);

  std::string text() const;

 private:
  struct Line {
    std::string raw;      // the line without its line end
    std::string ending;   // "\r\n", "\n", "\r" or "" for the last line
  };
  // A section: the header line (npos for the keys before the first header)
  // and the lines up to the next header.
  struct Section {
    size_t header;  // index of its header line, or npos
    size_t begin;   // first line after the header
    size_t end;     // one past its last line
  };
  // The sections of that name in file order, or only the first of them.
  std::vector<Section> sections(std::string_view name, bool firstOnly = false) const;
  std::string defaultEnding() const;

  std::vector<Line> lines_;
};

class IniFile {
 public:
  explicit IniFile(std::filesystem::path file);

  const std::filesystem::path& path() const { return path_; }

  // A missing file reads as empty. Every operation raises platform::FileError
  // when the file exists but cannot be read (a write then changes nothing).
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  // The value as a whole number (decimal, or hexadecimal after "$" or "0x");
  // the default when missing or no number within 32 bits.
  int32_t ReadInteger(std::string_view section, std::string_view key,
                      int32_t defaultValue) const;
  // Raise platform::FileError also when the file cannot be written.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int32_t value);
  void EraseSection(std::string_view section);
  // Every key of the section with its value (IniText::values), from one read.
  std::vector<std::pair<std::string, std::string>> ReadSectionValues(std::string_view section) const;

  // Runs `edits` (writes and erases of this file, reads seeing them) on the
  // text in memory and replaces the file once at the end, so that a failure
  // anywhere leaves the file as it was.
  void Update(const std::function<void()>& edits);

 private:
  IniText load() const;
  void store(const IniText& text);

  std::filesystem::path path_;
  std::optional<IniText> pending_;  // the text of a running Update
};

// Text -> 32-bit integer as the profile readers take it; nullopt when it is
// no number or out of range.
std::optional<int32_t> ParseProfileInteger(std::string_view text);

}  // namespace quillet
