#include "platform/registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "platform/codepage.h"
#include "platform/error_box.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/text_lines.h"
#include "platform/wine_paths.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr std::string_view kHeader = "WINE REGISTRY Version 2";

// ---------------------------------------------------------------------------
// Text of a registry file. Strings are UTF-16 in the registry: an escape
// "\xNNNN" is one UTF-16 code unit (up to four hex digits), "\NNN" an octal
// one; other bytes are UTF-8 when they form UTF-8, else single characters.
// Everything here works on UTF-8; the public parser converts to the code page.

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Collects UTF-16 code units and code points into UTF-8, pairing surrogates.
class Utf16Collector {
 public:
  void unit(char32_t u) {
    if (u >= 0xD800 && u <= 0xDBFF) {
      flushHigh();
      high_ = u;
      return;
    }
    if (u >= 0xDC00 && u <= 0xDFFF) {
      if (high_) {
        appendUtf8(out_, 0x10000 + ((high_ - 0xD800) << 10) + (u - 0xDC00));
        high_ = 0;
      } else {
        appendUtf8(out_, 0xFFFD);
      }
      return;
    }
    point(u);
  }
  void point(char32_t c) {
    flushHigh();
    appendUtf8(out_, c);
  }
  std::string take() {
    flushHigh();
    return std::move(out_);
  }

 private:
  void flushHigh() {
    if (high_) appendUtf8(out_, 0xFFFD);
    high_ = 0;
  }
  std::string out_;
  char32_t high_ = 0;
};

// Parses an escaped string starting at line[i] up to the unescaped `end`
// character; i is left after it. nullopt when the line ends first.
std::optional<std::string> parseEscaped(std::string_view line, size_t& i, char end) {
  Utf16Collector text;
  while (i < line.size()) {
    const char c = line[i];
    if (c == end) {
      ++i;
      return text.take();
    }
    if (static_cast<unsigned char>(c) < 0x80 && c != '\\') {
      text.point(static_cast<char32_t>(c));
      ++i;
      continue;
    }
    if (c != '\\') {
      const size_t start = i;
      const auto point = nextUtf8(line, i);
      text.point(point ? *point : static_cast<unsigned char>(line[start]));
      continue;
    }
    if (++i >= line.size()) return std::nullopt;
    const char e = line[i++];
    switch (e) {
      case 'a': text.unit(7); break;
      case 'b': text.unit(8); break;
      case 'e': text.unit(27); break;
      case 'f': text.unit(12); break;
      case 'n': text.unit(10); break;
      case 'r': text.unit(13); break;
      case 't': text.unit(9); break;
      case 'v': text.unit(11); break;
      case 'x': {
        char32_t unit = 0;
        int digits = 0;
        while (digits < 4 && i < line.size() && hexDigit(line[i]) >= 0) {
          unit = unit * 16 + static_cast<char32_t>(hexDigit(line[i++]));
          ++digits;
        }
        if (digits == 0)
          text.point('x');
        else
          text.unit(unit);
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          char32_t unit = static_cast<char32_t>(e - '0');
          for (int digits = 1; digits < 3 && i < line.size() && line[i] >= '0' && line[i] <= '7';
               ++digits)
            unit = unit * 8 + static_cast<char32_t>(line[i++] - '0');
          text.unit(unit);
        } else {
          --i;  // any other escaped character stands for itself
          const size_t start = i;
          const auto point = nextUtf8(line, i);
          text.point(point ? *point : static_cast<unsigned char>(line[start]));
        }
    }
  }
  return std::nullopt;
}

// A parsed value in UTF-8.
struct RawValue {
  std::string name;
  RegistryValue::Type type = RegistryValue::Type::Other;
  std::string text;
  uint32_t dword = 0;
  std::string data;  // Other: the data as its line holds it, written back as it is
};

struct RawKey {
  std::string path;  // UTF-8
  std::vector<RawValue> values;
};

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

std::optional<RawValue> parseValueLine(std::string_view line) {
  RawValue value;
  size_t i = 0;
  if (line[0] == '@') {
    i = 1;
  } else {
    i = 1;  // after the opening quote
    auto name = parseEscaped(line, i, '"');
    if (!name) return std::nullopt;
    value.name = std::move(*name);
  }
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  if (i >= line.size() || line[i] != '=') return std::nullopt;
  ++i;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  const std::string_view data = line.substr(i);
  // REG_SZ is written plainly or as str:, REG_EXPAND_SZ as str(2): (a string
  // to a string read, unexpanded); REG_MULTI_SZ (str(7):) and binary types
  // are not strings.
  size_t quote = std::string_view::npos;
  if (startsWith(data, "\""))
    quote = 0;
  else if (startsWith(data, "str:\""))
    quote = 4;
  else if (startsWith(data, "str(2):\""))
    quote = 7;
  if (quote != std::string_view::npos) {
    size_t k = quote + 1;
    auto text = parseEscaped(data, k, '"');
    if (!text) return std::nullopt;
    value.type = RegistryValue::Type::String;
    value.text = std::move(*text);
    return value;
  }
  if (startsWith(data, "dword:")) {
    size_t k = 6;
    uint32_t number = 0;
    int digits = 0;
    while (k < data.size() && hexDigit(data[k]) >= 0) {
      if (++digits > 8) return std::nullopt;
      number = number * 16 + static_cast<uint32_t>(hexDigit(data[k++]));
    }
    while (k < data.size() && (data[k] == ' ' || data[k] == '\t')) ++k;
    if (digits == 0 || k != data.size()) return std::nullopt;
    value.type = RegistryValue::Type::Dword;
    value.dword = number;
    return value;
  }
  value.type = RegistryValue::Type::Other;
  value.data = std::string(data);
  return value;
}

// Every key block and value line that parses; anything else (comments,
// options, damage) is skipped.
std::vector<RawKey> parseRaw(std::string_view text) {
  std::vector<RawKey> keys;
  // A value of another type whose line ends in a backslash goes on on the
  // lines after it: they stay part of its data, so that it is written back whole.
  RawValue* continued = nullptr;
  for (const std::string_view whole : splitLines(text)) {
    std::string_view line = whole;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (continued) {
      if (!line.empty() && line[0] != '[' && line[0] != '"' && line[0] != '@') {
        continued->data += '\n';
        continued->data += whole;
        if (!whole.ends_with('\\')) continued = nullptr;
        continue;
      }
      continued = nullptr;
    }
    if (line.empty()) continue;
    if (line[0] == '[') {
      size_t i = 1;
      auto path = parseEscaped(line, i, ']');
      if (!path) continue;
      keys.push_back({std::move(*path), {}});
    } else if ((line[0] == '"' || line[0] == '@') && !keys.empty()) {
      if (auto value = parseValueLine(line)) {
        keys.back().values.push_back(std::move(*value));
        RawValue& added = keys.back().values.back();
        if (added.type == RegistryValue::Type::Other && added.data.ends_with('\\')) continued = &added;
      }
    }
  }
  return keys;
}

bool hasHeader(std::string_view text) {
  const auto lines = splitLines(text.substr(0, 256));
  return !lines.empty() && lines.front() == kHeader;
}

// Writing: our own file uses the same escapes, non-ASCII as \xNNNN units.
std::string escape(std::string_view utf8, std::string_view special) {
  std::string out;
  size_t i = 0;
  char buffer[16];
  const auto unit = [&](unsigned u, char32_t next) {
    // A following hex digit would be read as part of a short escape.
    const bool wide = next < 0x80 && hexDigit(static_cast<char>(next)) >= 0;
    std::snprintf(buffer, sizeof buffer, wide ? "\\x%04x" : "\\x%x", u);
    out += buffer;
  };
  while (i < utf8.size()) {
    const auto c = nextUtf8(utf8, i);
    const char32_t point = c ? *c : 0xFFFD;
    size_t j = i;
    const auto peek = j < utf8.size() ? nextUtf8(utf8, j) : std::optional<char32_t>();
    const char32_t next = peek ? *peek : 0;
    if (point == '\\') {
      out += "\\\\";
    } else if (point == '\n') {
      out += "\\n";
    } else if (point < 0x80 && special.find(static_cast<char>(point)) != std::string_view::npos) {
      out += '\\';
      out += static_cast<char>(point);
    } else if (point >= 0x20 && point < 0x7F) {
      out += static_cast<char>(point);
    } else if (point >= 0x10000) {
      const char32_t v = point - 0x10000;
      unit(0xD800 + (v >> 10), 'x');
      unit(0xDC00 + (v & 0x3FF), next);
    } else {
      unit(point, next);
    }
  }
  return out;
}

// ---------------------------------------------------------------------------
// A hive as a tree of keys, names matched without regard to case.

struct Key {
  std::string name;                           // UTF-8, as first seen
  std::map<std::string, std::unique_ptr<Key>> children;  // by folded name
  std::vector<RawValue> values;                // in file order
  std::map<std::string, size_t> valueIndex;    // folded name -> values[i]

  Key* child(std::string_view name) const {
    const auto found = children.find(foldCaseUtf8(name));
    return found == children.end() ? nullptr : found->second.get();
  }
  Key& make(std::string_view name) {
    auto& slot = children[foldCaseUtf8(name)];
    if (!slot) {
      slot = std::make_unique<Key>();
      slot->name = std::string(name);
    }
    return *slot;
  }
  const RawValue* value(std::string_view name) const {
    const auto found = valueIndex.find(foldCaseUtf8(name));
    return found == valueIndex.end() ? nullptr : &values[found->second];
  }
  void setValue(RawValue v) {
    const auto [slot, added] = valueIndex.emplace(foldCaseUtf8(v.name), values.size());
    if (added)
      values.push_back(std::move(v));
    else
      values[slot->second] = std::move(v);
  }
  bool eraseValue(std::string_view name) {
    const auto found = valueIndex.find(foldCaseUtf8(name));
    if (found == valueIndex.end()) return false;
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(found->second));
    valueIndex.clear();
    for (size_t i = 0; i < values.size(); ++i) valueIndex.emplace(foldCaseUtf8(values[i].name), i);
    return true;
  }
};

std::vector<std::string> splitPath(std::string_view path) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '\\') {
      if (i > start) parts.emplace_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

Key* find(Key* root, const std::vector<std::string>& parts) {
  Key* key = root;
  for (const auto& part : parts) {
    if (!key) return nullptr;
    key = key->child(part);
  }
  return key;
}

Key& make(Key& root, const std::vector<std::string>& parts) {
  Key* key = &root;
  for (const auto& part : parts) key = &key->make(part);
  return *key;
}

// Windows nests keys 512 deep at most. A deeper key in a file is damage, and
// would make the tree's recursive walks run out of stack.
constexpr size_t kMaxDepth = 512;

void loadInto(Key& root, std::string_view text) {
  for (auto& block : parseRaw(text)) {
    const auto parts = splitPath(block.path);
    if (parts.size() > kMaxDepth) continue;
    Key& key = make(root, parts);
    for (auto& value : block.values) key.setValue(std::move(value));
  }
}

// Our own file, into `root`. A missing or empty file holds nothing; one that
// cannot be read or is no registry file is not read, and the result says why
// (empty when the file was read or holds nothing), so that it is never
// written over.
std::string loadOwnFile(Key& root, const fs::path& file) {
  std::string error;
  const auto bytes = readKeptFile(file, &error);
  if (!bytes) return error;
  if (bytes->empty()) return {};
  if (!hasHeader(*bytes))
    return "File \"" + file.string() + "\" is not a registry file: its first line is not \"" +
           std::string(kHeader) + "\".";
  loadInto(root, *bytes);
  return {};
}

// ---------------------------------------------------------------------------
// A Wine hive, indexed instead of parsed. A real prefix's system.reg is tens
// of megabytes, of which the programs read a handful of values: one pass
// notes where each key line starts and a hash of every key path (and of
// every key on the way to it), and a look-up parses only the key lines and
// value lines of the key it asks for. What a look-up gives is what the key
// tree built from the whole file would hold: the same names, values and
// children, the last of equal values winning.

// Paths hash as their case-folded parts, each key's hash built on its
// parent's, so that a key and the keys on its way hash in one walk.
constexpr uint64_t kRootHash = 0x6a09e667f3bcc908ull;

uint64_t mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ull;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// A name's hash, from its parent's: ASCII eight bytes at a time with upper
// case folded in place; other names after the full case folding.
uint64_t foldedHash(uint64_t parent, std::string_view bytes, bool ascii) {
  const auto fold = [ascii](uint64_t word) -> uint64_t {
    if (!ascii) return word;
    // Bytes "A" to "Z" get 0x20 added; no byte below 0x80 carries into the next.
    const uint64_t aboveA = word + 0x3f3f3f3f3f3f3f3full;
    const uint64_t aboveZ = word + 0x2525252525252525ull;
    return word | (((aboveA & ~aboveZ) & 0x8080808080808080ull) >> 2);
  };
  const auto add = [](uint64_t h, uint64_t word) { return (((h << 5) | (h >> 59)) ^ word) * 0x9e3779b97f4a7c15ull; };
  uint64_t h = (parent * 0xff51afd7ed558ccdull) ^ bytes.size();
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    h = add(h, fold(word));
  }
  if (i < bytes.size()) {
    // The last one to seven bytes, in at most three loads.
    uint64_t word = 0;
    size_t shift = 0;
    for (size_t width : {4, 2, 1}) {
      if (bytes.size() - i < width) continue;
      uint64_t part = 0;
      std::memcpy(&part, bytes.data() + i, width);
      word |= part << shift;
      shift += 8 * width;
      i += width;
    }
    h = add(h, fold(word));
  }
  return mix(h);
}

uint64_t childHash(uint64_t parent, std::string_view part) {
  bool ascii = true;
  for (unsigned char c : part) ascii = ascii && c < 0x80;
  return ascii ? foldedHash(parent, part, true) : foldedHash(parent, foldCaseUtf8(part), false);
}

bool samePart(std::string_view a, std::string_view b) {
  return a == b || foldCaseUtf8(a) == foldCaseUtf8(b);
}

class HiveIndex {
 public:
  // Missing, unreadable or not a registry file: an empty hive.
  void load(const fs::path& file) {
    *this = HiveIndex();
    auto bytes = readFileBytes(file);
    if (!bytes || !hasHeader(*bytes)) return;
    text_ = std::move(*bytes);
    index();
  }

  // The key at `parts` as the key tree would hold it (values, and children
  // with their names but nothing below), or nullptr when the hive has no
  // such key. The root always exists.
  std::unique_ptr<Key> key(const std::vector<std::string>& parts) const {
    if (parts.size() > kMaxDepth) return nullptr;
    const Node* node = &root_;
    if (!parts.empty()) {
      uint64_t hash = kRootHash;
      for (const auto& part : parts) hash = childHash(hash, part);
      const uint32_t found = findNode(hash);
      if (found == kNone || !startsWithParts(blockPath(nodes_[found].block), parts)) return nullptr;
      node = &nodes_[found];
    }
    auto key = std::make_unique<Key>();
    if (!parts.empty()) key->name = parts.back();
    // The blocks of the key's own path, chained last first. A block whose
    // path only hashes alike belongs to another key.
    std::vector<uint32_t> blocks;
    for (uint32_t block = node->lastPath; block != kNone; block = earlierPath_[block]) blocks.push_back(block);
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
      const std::vector<std::string> path = blockPath(*block);
      if (path.size() == parts.size() && startsWithParts(path, parts)) readValues(*block, *key);
    }
    for (uint32_t child = node->firstChild; child != kNone; child = nodes_[child].nextSibling) {
      const std::vector<std::string> path = blockPath(nodes_[child].block);
      if (path.size() > parts.size() && startsWithParts(path, parts)) key->make(path[parts.size()]);
    }
    return key;
  }

 private:
  static constexpr uint32_t kNone = 0xFFFFFFFFu;

  // A key of the hive: a block's path or a key on its way. `block` is the
  // first block (in file order) that names it, whose spelling it keeps; the
  // blocks of its own path and its children are chained.
  struct Node {
    uint64_t hash = kRootHash;
    uint32_t block = kNone;
    uint32_t lastPath = kNone;
    uint32_t firstChild = kNone, nextSibling = kNone;
  };

  // The line at `start`: up to CR or LF.
  std::string_view lineAt(size_t start) const {
    const std::string_view rest = std::string_view(text_).substr(start);
    return rest.substr(0, rest.find_first_of("\r\n"));
  }

  // The decoded path of a key line, nullopt when the line is no key line.
  static std::optional<std::string> keyLinePath(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty() || line[0] != '[') return std::nullopt;
    size_t i = 1;
    return parseEscaped(line, i, ']');
  }

  std::vector<std::string> blockPath(uint32_t block) const {
    return splitPath(keyLinePath(lineAt(blocks_[block])).value_or(std::string()));
  }

  static bool startsWithParts(const std::vector<std::string>& path, const std::vector<std::string>& parts) {
    if (path.size() < parts.size()) return false;
    for (size_t k = 0; k < parts.size(); ++k)
      if (!samePart(path[k], parts[k])) return false;
    return true;
  }

  // The value lines of a block, as the whole-file parser takes them.
  void readValues(uint32_t block, Key& key) const {
    const size_t end = block + 1 < blocks_.size() ? blocks_[block + 1] : text_.size();
    const std::string_view body = std::string_view(text_).substr(blocks_[block], end - blocks_[block]);
    bool keyLine = true;
    for (std::string_view line : splitLines(body)) {
      if (keyLine) {
        keyLine = false;
        continue;
      }
      while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
      if (line.empty() || (line[0] != '"' && line[0] != '@')) continue;
      if (auto value = parseValueLine(line)) key.setValue(std::move(*value));
    }
  }

  // Open addressing over the nodes, each slot holding the node's hash so
  // that a probe touches one place.
  struct Slot {
    uint64_t hash;
    uint32_t node;  // kNone: free
  };

  uint32_t findNode(uint64_t hash) const {
    if (slots_.empty()) return kNone;
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask; slots_[i].node != kNone; i = (i + 1) & mask)
      if (slots_[i].hash == hash) return slots_[i].node;
    return kNone;
  }

  void addSlot(uint64_t hash, uint32_t node) {
    const size_t mask = slots_.size() - 1;
    size_t i = hash & mask;
    while (slots_[i].node != kNone) i = (i + 1) & mask;
    slots_[i] = {hash, node};
  }

  uint32_t addNode(uint64_t hash, uint32_t block, Node& parent) {
    if ((nodes_.size() + 1) * 4 > slots_.size() * 3) {
      slots_.assign(std::max<size_t>(1024, slots_.size() * 2), Slot{0, kNone});
      for (uint32_t n = 0; n < nodes_.size(); ++n) addSlot(nodes_[n].hash, n);
    }
    const auto node = static_cast<uint32_t>(nodes_.size());
    Node added;
    added.hash = hash;
    added.block = block;
    added.nextSibling = parent.firstChild;
    parent.firstChild = node;  // `parent` may live in nodes_: linked before it grows
    nodes_.push_back(added);
    addSlot(hash, node);
    return node;
  }

  void index() {
    const std::string_view text(text_);
    // A real hive has a key line in about every 100 bytes: sized once for
    // that, the tables are not held twice while they grow.
    blocks_.reserve(text.size() / 100 + 16);
    earlierPath_.reserve(text.size() / 100 + 16);
    nodes_.reserve(text.size() / 100 + 16);
    // A key line is a "[" with only blanks before it on its line (lines end
    // at CR or LF, as splitLines has them), so the search goes from "[" to
    // "[" instead of line by line.
    size_t cr = text.find('\r');
    for (size_t at = text.find('['); at != std::string_view::npos; at = text.find('[', at + 1)) {
      size_t lineStart = at;
      while (lineStart > 0 && (text[lineStart - 1] == ' ' || text[lineStart - 1] == '\t')) --lineStart;
      if (lineStart > 0 && text[lineStart - 1] != '\n' && text[lineStart - 1] != '\r') continue;
      if (cr != std::string_view::npos && cr < at) cr = text.find('\r', at);
      size_t end = std::min(text.find('\n', at), cr);
      if (end == std::string_view::npos) end = text.size();
      addKeyLine(text.substr(at, end - at), at);
      at = end - 1;
    }
    addPendingKeyLine();
    std::vector<uint64_t>().swap(hashes_);
    std::vector<uint64_t>().swap(next_);
    std::vector<uint32_t>().swap(previous_);
  }

  // The hashes along a key line's path; false when the line is no key line.
  // Key lines of plain ASCII whose only escape is the doubled backslash
  // between names (nearly all of a real hive) are hashed where they stand;
  // any other goes through the decoder.
  // The first "\\", "]" or byte above ASCII at or after i (the size when
  // none), eight bytes at a time.
  static size_t nextSpecialByte(std::string_view line, size_t i) {
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    const auto zeroBytes = [](uint64_t x) { return (x - ones) & ~x & highs; };
    for (; i + 8 <= line.size(); i += 8) {
      uint64_t word;
      std::memcpy(&word, line.data() + i, 8);
      // Above the first marked byte a borrow may mark others; the first is right.
      const uint64_t marked = (word & highs) | zeroBytes(word ^ (ones * '\\')) | zeroBytes(word ^ (ones * ']'));
      if (marked != 0) return i + static_cast<size_t>(__builtin_ctzll(marked) / 8);
    }
    for (; i < line.size(); ++i) {
      const char c = line[i];
      if (c == '\\' || c == ']' || static_cast<unsigned char>(c) >= 0x80) return i;
    }
    return i;
  }

  static bool keyLineHashes(std::string_view line, std::vector<uint64_t>& hashes) {
    hashes.clear();
    size_t partStart = 1;
    uint64_t parent = kRootHash;
    const auto endPart = [&](size_t end) {
      if (end > partStart) {
        parent = foldedHash(parent, line.substr(partStart, end - partStart), true);
        hashes.push_back(parent);
      }
    };
    size_t i = 1;
    for (; i < line.size(); ++i) {
      i = nextSpecialByte(line, i);
      if (i >= line.size()) break;
      const char c = line[i];
      if (c == ']') {
        endPart(i);
        return true;
      }
      if (static_cast<unsigned char>(c) >= 0x80) break;
      if (c == '\\') {
        if (i + 1 >= line.size() || line[i + 1] != '\\') break;
        endPart(i);
        partStart = ++i + 1;
      }
    }
    if (i >= line.size()) return false;  // no closing "]"
    const auto path = keyLinePath(line);
    if (!path) return false;
    hashes.clear();
    parent = kRootHash;
    for (const auto& part : splitPath(*path)) {
      parent = childHash(parent, part);
      hashes.push_back(parent);
    }
    return true;
  }

  // A line from its "[" on, which starts at `start` in the text. Its keys
  // go into the table when the next key line has been read: the table's
  // places for its new keys are fetched from memory meanwhile.
  void addKeyLine(std::string_view line, size_t start) {
    if (!keyLineHashes(line, next_)) return;
    if (!slots_.empty()) {
      const size_t mask = slots_.size() - 1;
      for (size_t k = 0; k < next_.size() && k <= kMaxDepth; ++k)
        if (k >= hashes_.size() || hashes_[k] != next_[k]) __builtin_prefetch(&slots_[next_[k] & mask]);
    }
    addPendingKeyLine();
    hashes_.swap(next_);
    pendingStart_ = start;
    pending_ = true;
  }

  void addPendingKeyLine() {
    if (!pending_) return;
    pending_ = false;
    const auto block = static_cast<uint32_t>(blocks_.size());
    blocks_.push_back(pendingStart_);
    // A key nested deeper than Windows allows is damage: its block is read
    // by nobody, but it still ends the block before it.
    if (hashes_.size() > kMaxDepth) return;
    uint32_t node = kNone;  // root_
    for (size_t k = 0; k < hashes_.size(); ++k) {
      // Keys a file lists in order share their way with the key before.
      if (k < previous_.size() && nodes_[previous_[k]].hash == hashes_[k]) {
        node = previous_[k];
        continue;
      }
      previous_.resize(k);
      const uint32_t found = findNode(hashes_[k]);
      node = found != kNone ? found : addNode(hashes_[k], block, node == kNone ? root_ : nodes_[node]);
      previous_.push_back(node);
    }
    previous_.resize(hashes_.size());
    Node& path = node == kNone ? root_ : nodes_[node];
    earlierPath_.resize(blocks_.size(), kNone);
    earlierPath_[block] = path.lastPath;
    path.lastPath = block;
  }

  std::string text_;
  std::vector<size_t> blocks_;      // the "[" of every key line, in file order
  std::vector<uint32_t> earlierPath_;  // per block: the block before it of the same path
  Node root_;
  std::vector<Node> nodes_;
  std::vector<Slot> slots_;
  // While indexing: the hashes of the key line waiting for the table (and
  // where it starts), and of the one read after it.
  std::vector<uint64_t> hashes_, next_;
  size_t pendingStart_ = 0;
  bool pending_ = false;
  std::vector<uint32_t> previous_;  // while indexing: the nodes along the last key line
};

const char* rootName(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::ClassesRoot: return "HKEY_CLASSES_ROOT";
    case RegistryRoot::CurrentUser: return "HKEY_CURRENT_USER";
    case RegistryRoot::LocalMachine: return "HKEY_LOCAL_MACHINE";
    case RegistryRoot::Users: return "HKEY_USERS";
    case RegistryRoot::CurrentConfig: return "HKEY_CURRENT_CONFIG";
    case RegistryRoot::DynData: return "HKEY_DYN_DATA";
  }
  return "HKEY_CURRENT_USER";
}

void dump(std::string& out, const Key& key, std::vector<std::string>& path) {
  // Keys that only lead to others need no block of their own.
  if (!path.empty() && (!key.values.empty() || key.children.empty())) {
    std::string joined;
    for (const auto& part : path) {
      if (!joined.empty()) joined += '\\';
      joined += part;
    }
    out += "\n[" + escape(joined, "[]") + "] " + std::to_string(std::time(nullptr)) + "\n";
    for (const auto& value : key.values) {
      if (value.name.empty()) {
        out += '@';
      } else {
        out += '"';
        out += escape(value.name, "\"");
        out += '"';
      }
      if (value.type == RegistryValue::Type::Dword) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%08x", value.dword);
        out += "=dword:" + std::string(buffer) + "\n";
      } else if (value.type == RegistryValue::Type::Other) {
        // A value of a type the programs do not read (binary, multi-string)
        // stays that type, not an empty string.
        out += "=" + value.data + "\n";
      } else {
        out += "=\"" + escape(value.text, "\"") + "\"\n";
      }
    }
  }
  for (const auto& [folded, child] : key.children) {
    path.push_back(child->name);
    dump(out, *child, path);
    path.pop_back();
  }
}

std::optional<fs::path>& ownFileOverride() {
  static std::optional<fs::path> file;
  return file;
}

}  // namespace

std::vector<RegistryKeyBlock> parseRegistryText(std::string_view text) {
  std::vector<RegistryKeyBlock> blocks;
  for (auto& raw : parseRaw(text)) {
    RegistryKeyBlock block;
    block.path = encodeFromUtf8(raw.path);
    for (auto& value : raw.values) {
      RegistryValue v;
      v.name = encodeFromUtf8(value.name);
      v.type = value.type;
      if (value.type == RegistryValue::Type::String) v.text = encodeFromUtf8(value.text);
      v.dword = value.dword;
      block.values.push_back(std::move(v));
    }
    blocks.push_back(std::move(block));
  }
  return blocks;
}

// ---------------------------------------------------------------------------

struct Registry::Impl {
  // Recursive: the message about our file runs a modal loop, whose events
  // may read the registry again.
  std::recursive_mutex mutex;
  bool loaded = false;
  // Why our file was found unusable at the first read; it is then left as it
  // is for the rest of the run.
  std::string ownProblem;
  // Wine's hives, each indexed when a look-up first needs it.
  struct Hive {
    explicit Hive(const char* name) : fileName(name) {}
    const char* fileName;
    bool indexed = false;
    HiveIndex index;
  };
  Hive machine{"system.reg"};
  Hive user{"user.reg"};
  Hive defaults{"userdef.reg"};  // HKEY_USERS\.Default
  Key own;                       // our file, first level the root names

  void load() {
    if (loaded) return;
    drop();
    ownProblem = loadOwnFile(own, ownFile());
    loaded = true;
    if (!ownProblem.empty())
      showErrorBox(FileError(ownProblem +
                             " The settings kept there are not used, and the file is left as it is."));
  }

  // Forgets what was read: the files are read again when next asked.
  void drop() {
    for (Hive* hive : {&machine, &user, &defaults}) {
      hive->indexed = false;
      hive->index = HiveIndex();
    }
    own = Key();
    ownProblem.clear();
    loaded = false;
  }

  const HiveIndex& indexOf(Hive& hive) {
    if (!hive.indexed) {
      hive.index.load(winePrefix() / hive.fileName);
      hive.indexed = true;
    }
    return hive.index;
  }

  // The keys that make up one key of a root, our own first; the ones read
  // from Wine's hives are held in `hiveKeys`.
  struct Found {
    std::vector<const Key*> keys;
    std::vector<std::unique_ptr<Key>> hiveKeys;
  };

  // The keys that make up `key` under `root`, our own first. A missing
  // Software\X is looked for at Software\Wow6432Node\X.
  Found view(RegistryRoot root, std::string_view keyCp) {
    load();
    const std::vector<std::string> parts = splitPath(decodeToUtf8(keyCp));
    Found found = lookup(root, parts);
    if (found.keys.empty() && !parts.empty() && foldCaseUtf8(parts[0]) == "software") {
      std::vector<std::string> wow = parts;
      wow.insert(wow.begin() + 1, "Wow6432Node");
      found = lookup(root, wow);
    }
    return found;
  }

  Found lookup(RegistryRoot root, const std::vector<std::string>& parts) {
    Found found;
    const auto joined = [&](std::vector<std::string> prefix, size_t skip = 0) {
      prefix.insert(prefix.end(), parts.begin() + static_cast<std::ptrdiff_t>(skip), parts.end());
      return prefix;
    };
    const auto addHive = [&](Hive& hive, std::vector<std::string> path) {
      if (auto key = indexOf(hive).key(path)) {
        found.keys.push_back(key.get());
        found.hiveKeys.push_back(std::move(key));
      }
    };
    if (const Key* key = find(&own, joined({rootName(root)}))) found.keys.push_back(key);
    switch (root) {
      case RegistryRoot::LocalMachine: addHive(machine, parts); break;
      case RegistryRoot::CurrentUser: addHive(user, parts); break;
      case RegistryRoot::ClassesRoot:
        addHive(user, joined({"Software", "Classes"}));
        addHive(machine, joined({"Software", "Classes"}));
        break;
      case RegistryRoot::Users:
        // ".Default" is userdef.reg; the user's own SID (S-1-5-21-...) is user.reg.
        if (!parts.empty() && foldCaseUtf8(parts[0]) == ".default") {
          addHive(defaults, joined({}, 1));
        } else if (!parts.empty() && foldCaseUtf8(parts[0]).rfind("s-1-5-21-", 0) == 0) {
          addHive(user, joined({}, 1));
        }
        break;
      case RegistryRoot::CurrentConfig:
        addHive(machine, joined({"System", "CurrentControlSet", "Hardware Profiles", "Current"}));
        break;
      case RegistryRoot::DynData: break;
    }
    return found;
  }

  // The path of a key in our file: the root's name, then the key's names.
  // Empty when the key is nested deeper than Windows allows.
  static std::vector<std::string> ownPath(RegistryRoot root, std::string_view keyCp) {
    std::vector<std::string> parts = splitPath(decodeToUtf8(keyCp));
    if (parts.size() >= kMaxDepth) return {};
    parts.insert(parts.begin(), rootName(root));
    return parts;
  }

  // Applies one change to our file. Both programs may write it while both
  // run, so the change is made under a lock on the file's neighbour, to the
  // file as it is on disk now, not to what this process read at start.
  // `change` returns false when there was nothing to change.
  template <typename Change>
  bool modifyOwn(Change change) {
    load();
    if (!ownProblem.empty()) return false;
    const fs::path file = ownFile();
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    const fs::path lockPath = file.string() + ".lock";
    const int lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd >= 0) {
      while (::flock(lockFd, LOCK_EX) != 0 && errno == EINTR) {
      }
    }
    own = Key();
    // What is on disk now: a file that has become unusable is not replaced.
    const bool readable = loadOwnFile(own, file).empty();
    const bool ok = readable && change(own) && write(file);
    if (!ok) {
      own = Key();
      loadOwnFile(own, file);
    }
    if (lockFd >= 0) ::close(lockFd);  // closing drops the lock
    return ok;
  }

  bool write(const fs::path& file) {
    std::string text(kHeader);
    text += "\n;; Settings of Voxa and Tarnwick, read before the Wine prefix's registry\n";
    std::vector<std::string> path;
    dump(text, own, path);
    try {
      const fs::path temp = writeTempBeside(file, text);
      try {
        replaceFile(temp, file);
      } catch (...) {
        removeFileQuietly(temp);
        throw;
      }
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }
};

Registry::Registry() : impl_(new Impl) {}

Registry& Registry::instance() {
  static Registry registry;
  return registry;
}

void Registry::reload() {
  Registry& registry = instance();
  std::lock_guard lock(registry.impl_->mutex);
  registry.impl_->drop();
}

bool Registry::keyExists(RegistryRoot root, std::string_view key) const {
  std::lock_guard lock(impl_->mutex);
  return !impl_->view(root, key).keys.empty();
}

std::optional<std::string> Registry::readString(RegistryRoot root, std::string_view key,
                                                std::string_view name) const {
  std::lock_guard lock(impl_->mutex);
  const std::string nameUtf8 = decodeToUtf8(name);
  for (const Key* k : impl_->view(root, key).keys) {
    if (const RawValue* v = k->value(nameUtf8)) {
      if (v->type != RegistryValue::Type::String) return std::nullopt;
      return encodeFromUtf8(v->text);
    }
  }
  return std::nullopt;
}

std::optional<uint32_t> Registry::readInteger(RegistryRoot root, std::string_view key,
                                              std::string_view name) const {
  std::lock_guard lock(impl_->mutex);
  const std::string nameUtf8 = decodeToUtf8(name);
  for (const Key* k : impl_->view(root, key).keys) {
    if (const RawValue* v = k->value(nameUtf8)) {
      if (v->type != RegistryValue::Type::Dword) return std::nullopt;
      return v->dword;
    }
  }
  return std::nullopt;
}

std::vector<std::string> Registry::valueNames(RegistryRoot root, std::string_view key) const {
  std::lock_guard lock(impl_->mutex);
  std::vector<std::string> names;
  // A set, not a list: a damaged hive may hold a key of a hundred thousand values.
  std::set<std::string> seen;
  for (const Key* k : impl_->view(root, key).keys)
    for (const auto& v : k->values)
      if (seen.insert(foldCaseUtf8(v.name)).second) names.push_back(encodeFromUtf8(v.name));
  return names;
}

std::vector<std::string> Registry::subKeys(RegistryRoot root, std::string_view key) const {
  std::lock_guard lock(impl_->mutex);
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (const Key* k : impl_->view(root, key).keys)
    for (const auto& [folded, child] : k->children)
      if (seen.insert(folded).second) names.push_back(encodeFromUtf8(child->name));
  return names;
}

bool Registry::createKey(RegistryRoot root, std::string_view key) {
  std::lock_guard lock(impl_->mutex);
  const auto path = Impl::ownPath(root, key);
  if (path.empty()) return false;
  return impl_->modifyOwn([&](Key& own) {
    make(own, path);
    return true;
  });
}

bool Registry::writeString(RegistryRoot root, std::string_view key, std::string_view name,
                           std::string_view value) {
  std::lock_guard lock(impl_->mutex);
  const auto path = Impl::ownPath(root, key);
  if (path.empty()) return false;
  RawValue v;
  v.name = decodeToUtf8(name);
  v.type = RegistryValue::Type::String;
  v.text = decodeToUtf8(value);
  return impl_->modifyOwn([&](Key& own) {
    make(own, path).setValue(std::move(v));
    return true;
  });
}

bool Registry::writeInteger(RegistryRoot root, std::string_view key, std::string_view name,
                            uint32_t value) {
  std::lock_guard lock(impl_->mutex);
  const auto path = Impl::ownPath(root, key);
  if (path.empty()) return false;
  RawValue v;
  v.name = decodeToUtf8(name);
  v.type = RegistryValue::Type::Dword;
  v.dword = value;
  return impl_->modifyOwn([&](Key& own) {
    make(own, path).setValue(std::move(v));
    return true;
  });
}

bool Registry::deleteValue(RegistryRoot root, std::string_view key, std::string_view name) {
  std::lock_guard lock(impl_->mutex);
  const auto path = Impl::ownPath(root, key);
  const std::string nameUtf8 = decodeToUtf8(name);
  return impl_->modifyOwn([&](Key& own) {
    Key* k = find(&own, path);
    return k && k->eraseValue(nameUtf8);
  });
}

bool Registry::deleteKey(RegistryRoot root, std::string_view key) {
  std::lock_guard lock(impl_->mutex);
  auto path = Impl::ownPath(root, key);
  if (path.size() < 2) return false;  // a root itself
  const std::string last = foldCaseUtf8(path.back());
  path.pop_back();
  return impl_->modifyOwn([&](Key& own) {
    Key* parent = find(&own, path);
    return parent && parent->children.erase(last) > 0;
  });
}

fs::path Registry::ownFile() {
  if (ownFileOverride()) return *ownFileOverride();
  const char* config = std::getenv("XDG_CONFIG_HOME");
  fs::path folder;
  if (config && *config == '/') {
    folder = config;
  } else {
    const char* home = std::getenv("HOME");
    folder = fs::path(home && *home ? home : "/tmp") / ".config";
  }
  return folder / "voxa-quillet" / "registry.reg";
}

void Registry::setOwnFileOverride(std::optional<fs::path> file) {
  ownFileOverride() = std::move(file);
  reload();
}

}  // namespace platform
