#include "quillet/storage/ini_file.h"

#include <algorithm>
#include <limits>
#include <set>

#include "platform/errors.h"
#include "platform/file_io.h"

namespace quillet {
namespace {

constexpr size_t npos = std::string::npos;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

char foldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (foldCase(a[i]) != foldCase(b[i])) return false;
  return true;
}

// The name of a section header line, or nullopt when the line is none.
std::optional<std::string_view> headerName(std::string_view raw) {
  const std::string_view line = trim(raw);
  if (line.empty() || line.front() != '[') return std::nullopt;
  std::string_view name = line.substr(1);
  const size_t close = name.find(']');
  if (close != npos) name = name.substr(0, close);
  return trim(name);
}

struct KeyLine {
  std::string_view name;
  std::string_view value;
};

// A "name=value" line; comments (";") and lines without "=" are none.
std::optional<KeyLine> keyLine(std::string_view raw) {
  const std::string_view line = trim(raw);
  if (line.empty() || line.front() == ';' || line.front() == '[') return std::nullopt;
  const size_t eq = line.find('=');
  if (eq == npos) return std::nullopt;
  return KeyLine{trim(line.substr(0, eq)), trim(line.substr(eq + 1))};
}

}  // namespace

IniText::IniText(std::string_view text) {
  // Sized once (a CR LF counts twice): thousands of short lines are not
  // moved again and again as the table grows.
  lines_.reserve(static_cast<size_t>(std::count_if(text.begin(), text.end(),
                                                   [](char c) { return c == '\n' || c == '\r'; })) +
                 1);
  // The next CR and LF, each searched again only once passed: a profile of
  // thousands of lines is read in one pass.
  size_t nextCr = text.find('\r'), nextLf = text.find('\n');
  size_t start = 0;
  while (start < text.size()) {
    if (nextCr < start) nextCr = text.find('\r', start);
    if (nextLf < start) nextLf = text.find('\n', start);
    size_t i = std::min({nextCr, nextLf, text.size()});
    Line line{std::string(text.substr(start, i - start)), {}};
    if (i < text.size()) {
      const size_t endLength = (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      line.ending = std::string(text.substr(i, endLength));
      i += endLength;
    }
    lines_.push_back(std::move(line));
    start = i;
  }
}

std::vector<IniText::Section> IniText::sections(std::string_view name, bool firstOnly) const {
  std::vector<Section> found;
  size_t first = 0;
  while (first < lines_.size() && !headerName(lines_[first].raw)) ++first;
  // The keys before the first header form the empty-named section; a top of
  // comments alone forms none (new keys then go above it).
  bool topHasKeys = false;
  for (size_t i = 0; i < first && !topHasKeys; ++i) topHasKeys = keyLine(lines_[i].raw).has_value();
  if (name.empty() && topHasKeys) found.push_back({npos, 0, first});
  for (size_t i = first; i < lines_.size() && !(firstOnly && !found.empty());) {
    const std::string_view header = *headerName(lines_[i].raw);
    size_t end = i + 1;
    while (end < lines_.size() && !headerName(lines_[end].raw)) ++end;
    if (sameName(header, name)) found.push_back({i, i + 1, end});
    i = end;
  }
  return found;
}

std::optional<std::string> IniText::value(std::string_view section, std::string_view key) const {
  // Only the first section of a name counts, as for Windows.
  for (const Section& s : sections(section, true)) {
    for (size_t i = s.begin; i < s.end; ++i) {
      const auto k = keyLine(lines_[i].raw);
      if (k && sameName(k->name, key)) return std::string(k->value);
    }
  }
  return std::nullopt;
}

std::vector<std::string> IniText::keys(std::string_view section) const {
  std::vector<std::string> names;
  const auto found = sections(section, true);
  if (found.empty()) return names;
  for (size_t i = found.front().begin; i < found.front().end; ++i)
    if (const auto k = keyLine(lines_[i].raw)) names.emplace_back(k->name);
  return names;
}

std::vector<std::pair<std::string, std::string>> IniText::values(std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> found;
  const auto first = sections(section, true);
  if (first.empty()) return found;
  // Names folded once: a section of thousands of keys costs its length.
  std::set<std::string> seen;
  for (size_t i = first.front().begin; i < first.front().end; ++i) {
    const auto k = keyLine(lines_[i].raw);
    if (!k) continue;
    std::string folded(k->name);
    std::transform(folded.begin(), folded.end(), folded.begin(), foldCase);
    if (seen.insert(std::move(folded)).second) found.emplace_back(std::string(k->name), std::string(k->value));
  }
  return found;
}

std::string IniText::defaultEnding() const {
  for (const Line& line : lines_)
    if (!line.ending.empty()) return line.ending;
  return "\n";
}

void IniText::setValue(std::string_view section, std::string_view key, std::string_view value) {
  const std::string ending = defaultEnding();
  const auto found = sections(section, true);
  if (!found.empty()) {
    const Section& s = found.front();
    size_t lastFilled = npos;
    for (size_t i = s.begin; i < s.end; ++i) {
      const auto k = keyLine(lines_[i].raw);
      if (k && sameName(k->name, key)) {
        lines_[i].raw = std::string(k->name) + "=" + std::string(value);
        return;
      }
      if (!trim(lines_[i].raw).empty()) lastFilled = i;
    }
    const size_t at = lastFilled == npos ? s.begin : lastFilled + 1;
    if (at > 0 && lines_[at - 1].ending.empty()) lines_[at - 1].ending = ending;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  Line{std::string(key) + "=" + std::string(value), ending});
    return;
  }
  const Line keyText{std::string(key) + "=" + std::string(value), ending};
  if (section.empty()) {
    // The empty-named section is the keys before the first header.
    lines_.insert(lines_.begin(), keyText);
    return;
  }
  if (!lines_.empty() && lines_.back().ending.empty()) lines_.back().ending = ending;
  // Appended piece by piece: "[" + string draws a false overlap warning
  // from GCC 12 in release builds.
  std::string header(1, '[');
  header.append(section).push_back(']');
  lines_.push_back({std::move(header), ending});
  lines_.push_back(keyText);
}

void IniText::eraseSection(std::string_view section) {
  const auto found = sections(section);
  if (found.empty()) return;
  // The kept lines move once: a file of thousands of sections of that name
  // costs its length, not its length times their number.
  std::vector<Line> kept;
  kept.reserve(lines_.size());
  size_t next = 0;
  for (const Section& s : found) {
    const size_t from = s.header == npos ? s.begin : s.header;
    for (; next < from; ++next) kept.push_back(std::move(lines_[next]));
    next = s.end;
  }
  for (; next < lines_.size(); ++next) kept.push_back(std::move(lines_[next]));
  lines_ = std::move(kept);
}

std::string IniText::text() const {
  std::string out;
  for (const Line& line : lines_) {
    out += line.raw;
    out += line.ending;
  }
  return out;
}

std::optional<int32_t> ParseProfileInteger(std::string_view text) {
  text = trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  } else if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;
  // Hexadecimal takes the full 32 bits (as $FFFFFFFF for -1); decimal the signed range.
  const uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  uint64_t value = 0;
  for (const char c : text) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return std::nullopt;
    value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    if (value > limit) return std::nullopt;
  }
  const uint32_t bits = static_cast<uint32_t>(negative ? (~value + 1) : value);
  return static_cast<int32_t>(bits);
}

IniFile::IniFile(std::filesystem::path file) : path_(std::move(file)) {}

IniText IniFile::load() const {
  if (pending_) return *pending_;
  // A file that exists but cannot be read is no empty file: reads fail, and
  // so every write, which starts from the file's lines, fails before it
  // could replace them.
  std::string error;
  const auto bytes = platform::readKeptFile(path_, &error);
  if (!bytes) throw platform::FileError(error);
  return IniText(*bytes);
}

void IniFile::store(const IniText& text) {
  if (pending_) {
    *pending_ = text;
    return;
  }
  try {
    const auto temp = platform::writeTempBeside(path_, text.text());
    try {
      platform::replaceFile(temp, path_);
    } catch (...) {
      platform::removeFileQuietly(temp);
      throw;
    }
  } catch (const platform::FileError&) {
    throw platform::FileError("Unable to write to " + path_.string());
  }
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  const auto value = load().value(section, key);
  return value ? *value : std::string(defaultValue);
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                             int32_t defaultValue) const {
  const auto value = load().value(section, key);
  if (!value) return defaultValue;
  return ParseProfileInteger(*value).value_or(defaultValue);
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  IniText text = load();
  text.setValue(section, key, value);
  store(text);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::EraseSection(std::string_view section) {
  IniText text = load();
  text.eraseSection(section);
  store(text);
}

std::vector<std::pair<std::string, std::string>> IniFile::ReadSectionValues(std::string_view section) const {
  return load().values(section);
}

void IniFile::Update(const std::function<void()>& edits) {
  if (pending_) {  // inside another Update: its end writes the file
    edits();
    return;
  }
  pending_ = load();
  try {
    edits();
  } catch (...) {
    pending_.reset();
    throw;
  }
  const IniText text = std::move(*pending_);
  pending_.reset();
  store(text);
}

}  // namespace quillet
