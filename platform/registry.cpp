#include "platform/registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>

#include "platform/codepage.h"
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
  return value;
}

// Every key block and value line that parses; anything else (comments,
// options, continuation lines of binary values, damage) is skipped.
std::vector<RawKey> parseRaw(std::string_view text) {
  std::vector<RawKey> keys;
  for (std::string_view line : splitLines(text)) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty()) continue;
    if (line[0] == '[') {
      size_t i = 1;
      auto path = parseEscaped(line, i, ']');
      if (!path) continue;
      keys.push_back({std::move(*path), {}});
    } else if ((line[0] == '"' || line[0] == '@') && !keys.empty()) {
      if (auto value = parseValueLine(line)) keys.back().values.push_back(std::move(*value));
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

// A hive file; missing, unreadable or not a registry file: empty.
void loadFile(Key& root, const fs::path& file) {
  const auto bytes = readFileBytes(file);
  if (bytes && hasHeader(*bytes)) loadInto(root, *bytes);
}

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
  std::mutex mutex;
  bool loaded = false;
  Key machine;  // system.reg
  Key user;     // user.reg
  Key defaults; // userdef.reg: HKEY_USERS\.Default
  Key own;      // our file, first level the root names

  void load() {
    if (loaded) return;
    machine = Key();
    user = Key();
    defaults = Key();
    own = Key();
    const fs::path prefix = winePrefix();
    loadFile(machine, prefix / "system.reg");
    loadFile(user, prefix / "user.reg");
    loadFile(defaults, prefix / "userdef.reg");
    loadFile(own, ownFile());
    loaded = true;
  }

  // The keys that make up `key` under `root`, our own first. A missing
  // Software\X is looked for at Software\Wow6432Node\X.
  std::vector<Key*> view(RegistryRoot root, std::string_view keyCp) {
    load();
    const std::vector<std::string> parts = splitPath(decodeToUtf8(keyCp));
    std::vector<Key*> found = lookup(root, parts);
    if (found.empty() && !parts.empty() && foldCaseUtf8(parts[0]) == "software") {
      std::vector<std::string> wow = parts;
      wow.insert(wow.begin() + 1, "Wow6432Node");
      found = lookup(root, wow);
    }
    return found;
  }

  std::vector<Key*> lookup(RegistryRoot root, const std::vector<std::string>& parts) {
    std::vector<Key*> found;
    const auto add = [&](Key* base, std::vector<std::string> prefix) {
      prefix.insert(prefix.end(), parts.begin(), parts.end());
      if (Key* key = find(base, prefix)) found.push_back(key);
    };
    add(&own, {rootName(root)});
    switch (root) {
      case RegistryRoot::LocalMachine: add(&machine, {}); break;
      case RegistryRoot::CurrentUser: add(&user, {}); break;
      case RegistryRoot::ClassesRoot:
        add(&user, {"Software", "Classes"});
        add(&machine, {"Software", "Classes"});
        break;
      case RegistryRoot::Users:
        // ".Default" is userdef.reg; the user's own SID (S-1-5-21-...) is user.reg.
        if (!parts.empty() && foldCaseUtf8(parts[0]) == ".default") {
          if (Key* key = find(&defaults, {parts.begin() + 1, parts.end()})) found.push_back(key);
        } else if (!parts.empty() && foldCaseUtf8(parts[0]).rfind("s-1-5-21-", 0) == 0) {
          if (Key* key = find(&user, {parts.begin() + 1, parts.end()})) found.push_back(key);
        }
        break;
      case RegistryRoot::CurrentConfig:
        add(&machine, {"System", "CurrentControlSet", "Hardware Profiles", "Current"});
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
    loadFile(own, file);
    const bool ok = change(own) && write(file);
    if (!ok) {
      own = Key();
      loadFile(own, file);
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
  registry.impl_->loaded = false;
}

bool Registry::keyExists(RegistryRoot root, std::string_view key) const {
  std::lock_guard lock(impl_->mutex);
  return !impl_->view(root, key).empty();
}

std::optional<std::string> Registry::readString(RegistryRoot root, std::string_view key,
                                                std::string_view name) const {
  std::lock_guard lock(impl_->mutex);
  const std::string nameUtf8 = decodeToUtf8(name);
  for (Key* k : impl_->view(root, key)) {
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
  for (Key* k : impl_->view(root, key)) {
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
  std::vector<std::string> seen;
  for (Key* k : impl_->view(root, key))
    for (const auto& v : k->values) {
      std::string folded = foldCaseUtf8(v.name);
      if (std::find(seen.begin(), seen.end(), folded) != seen.end()) continue;
      seen.push_back(std::move(folded));
      names.push_back(encodeFromUtf8(v.name));
    }
  return names;
}

std::vector<std::string> Registry::subKeys(RegistryRoot root, std::string_view key) const {
  std::lock_guard lock(impl_->mutex);
  std::vector<std::string> names;
  std::vector<std::string> seen;
  for (Key* k : impl_->view(root, key))
    for (const auto& [folded, child] : k->children) {
      if (std::find(seen.begin(), seen.end(), folded) != seen.end()) continue;
      seen.push_back(folded);
      names.push_back(encodeFromUtf8(child->name));
    }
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
