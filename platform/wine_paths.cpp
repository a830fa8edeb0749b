/*
 * Maps Windows paths onto the host file system under a Wine prefix. A drive letter becomes the
 * prefix's dosdevices entry, with drive_c as the fallback for C:. Each component is then looked up
 * in its folder by exact name, by its UTF-8 form, or without regard to case. resolveForWriting
 * resolves all but the last component that way and keeps a new last name as given. listMatching
 * and wildcardMatch filter a folder's entries by DOS-style wildcards.
 */
#include "platform/wine_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/codepage.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool asciiEqualIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  return true;
}

// Components of a path; a NUL byte (which the system would take for the end
// of the name) makes the whole path unmappable, signalled by {"\0"}.
std::vector<std::string> splitComponents(std::string_view path) {
  if (path.find('\0') != std::string_view::npos) return {std::string(1, '\0')};
  std::vector<std::string> parts;
  size_t start = 0;
  // Backslash and slash both separate, and empty components are dropped: "\a//b\" gives {"a",
  // "b"}, and an empty path gives no components, which resolves to the base itself.
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '\\' || path[i] == '/') {
      if (i > start) parts.emplace_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

bool pathExists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// The entry of `folder` named `name`: the exact name, else the name in the
// host's UTF-8, else the first entry (by name) equal without regard to case.
// The programs' names are code-page bytes; host names are normally UTF-8.
std::optional<fs::path> findEntry(const fs::path& folder, const std::string& name) {
  if (pathExists(folder / name)) return folder / name;
  const std::string utf8 = decodeToUtf8(name);
  if (utf8 != name && pathExists(folder / utf8)) return folder / utf8;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return std::nullopt;
  const std::string folded = foldCaseUtf8(utf8);
  std::vector<std::string> matches;
  fs::directory_iterator it(folder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    // An entry matches by ASCII case folding of the raw bytes or by folding both sides as UTF-8,
    // so a name is found in either encoding.
    if (asciiEqualIgnoreCase(entry, name) || foldCaseUtf8(entry) == folded)
      matches.push_back(entry);
  }
  if (matches.empty()) return std::nullopt;
  // Of several matches, such as "Readme" and "README", the byte-wise smallest is taken, so the
  // result does not depend on directory order; here "README" wins.
  return folder / *std::min_element(matches.begin(), matches.end());
}

std::optional<fs::path> resolveParts(fs::path base, const std::vector<std::string>& parts,
                                     size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const std::string& part = parts[i];
    // The NUL marker from splitComponents fails the whole resolution here.
    if (part.find('\0') != std::string::npos) return std::nullopt;
    if (part == ".") continue;
    if (part == "..") {
      // At a root such as "/", which has no relative part, ".." stays where it is.
      if (base.has_relative_path()) base = base.parent_path();
      continue;
    }
    const auto next = findEntry(base, part);
    if (!next) return std::nullopt;
    base = *next;
  }
  return base;
}

// Iterative wildcard match (no backtracking blow-up on "*a*a*a...").
bool matchSimple(std::string_view pattern, std::string_view name) {
  size_t p = 0, n = 0;
  size_t starP = std::string_view::npos, starN = 0;
  // starP and starN remember the last '*' and the name position it was tried at; on a mismatch the
  // star takes one more character and matching resumes after it. Example: "a*c" against "abxc"
  // tries '*' as empty, fails at 'b', then lets it take "b", then "bx", and matches.
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || asciiLower(pattern[p]) == asciiLower(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

fs::path winePrefix() {
  // Empty variables count as unset.
  const char* prefix = std::getenv("WINEPREFIX");
  if (prefix && *prefix) return prefix;
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".wine";
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
    return fs::path(entry->pw_dir) / ".wine";
  return fs::path("/tmp") / ".wine";
}

std::optional<fs::path> windowsToHost(std::string_view windowsPath) {
  while (!windowsPath.empty() && windowsPath.front() == ' ') windowsPath.remove_prefix(1);
  if (windowsPath.empty()) return std::nullopt;
  // Leading spaces are already stripped; a path starting with '/' is taken as a host path from the
  // root.
  if (windowsPath.front() == '/') return resolveCaseInsensitive("/", windowsPath);
  if (windowsPath.size() < 2 || windowsPath[1] != ':') return std::nullopt;
  const char letter = asciiLower(windowsPath[0]);
  if (letter < 'a' || letter > 'z') return std::nullopt;
  const std::string_view rest = windowsPath.substr(2);
  // A drive-relative path ("C:foo") has no meaning without a current folder.
  if (!rest.empty() && rest.front() != '\\' && rest.front() != '/') return std::nullopt;
  const fs::path prefix = winePrefix();
  // Without a dosdevices entry, only C: falls back to drive_c. A bare "C:" has an empty rest and
  // yields the drive folder itself.
  fs::path drive = prefix / "dosdevices" / (std::string(1, letter) + ":");
  if (!pathExists(drive)) {
    if (letter != 'c') return std::nullopt;
    drive = prefix / "drive_c";
    if (!pathExists(drive)) return std::nullopt;
  }
  return resolveCaseInsensitive(drive, rest);
}

std::optional<fs::path> resolveCaseInsensitive(const fs::path& base, std::string_view relative) {
  const auto parts = splitComponents(relative);
  if (!pathExists(base)) return std::nullopt;
  return resolveParts(base, parts, parts.size());
}

std::optional<fs::path> resolveForWriting(const fs::path& base, std::string_view relative) {
  const auto parts = splitComponents(relative);
  // A path of separators only, such as "\", names no file.
  if (parts.empty()) return std::nullopt;
  if (!pathExists(base)) return std::nullopt;
  const auto folder = resolveParts(base, parts, parts.size() - 1);
  if (!folder) return std::nullopt;
  std::error_code ec;
  if (!fs::is_directory(*folder, ec)) return std::nullopt;
  const std::string& last = parts.back();
  if (last == "." || last == ".." || last.find('\0') != std::string::npos) return std::nullopt;
  // An existing file of another case is the one Windows would write to.
  if (const auto existing = findEntry(*folder, last)) return existing;
  return *folder / last;
}

std::vector<fs::path> listMatching(const fs::path& folder, std::string_view pattern,
                                   bool filesOnly) {
  std::vector<fs::path> found;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!wildcardMatch(pattern, name)) continue;
    std::error_code typeError;
    // With filesOnly, folders and other non-regular entries are skipped; a symbolic link counts as
    // its target.
    if (filesOnly && !fs::is_regular_file(it->path(), typeError)) continue;
    found.push_back(it->path());
  }
  // Results are ordered by file name; an iteration error ends the listing with what was found so
  // far.
  std::sort(found.begin(), found.end(),
            [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
  return found;
}

bool wildcardMatch(std::string_view pattern, std::string_view name) {
  if (matchSimple(pattern, name)) return true;
  // As on Windows, "name.*" also matches "name" and "*.*" everything.
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
      name.find('.') == std::string_view::npos)
    return matchSimple(pattern.substr(0, pattern.size() - 2), name);
  return false;
}

}  // namespace platform
