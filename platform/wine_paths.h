#pragma once
// Windows paths mapped to host paths through the Wine prefix, and look-ups
// that match each path component without regard to case, as Windows does.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// $WINEPREFIX, or ~/.wine when unset.
std::filesystem::path winePrefix();

// "C:\Program Files\Sim" -> <prefix>/dosdevices/c: (or drive_c) + the rest,
// each component resolved case-insensitively. A path that is already a host
// path (begins with "/") is resolved the same way. nullopt when it cannot be
// mapped or does not exist.
std::optional<std::filesystem::path> windowsToHost(std::string_view windowsPath);

// base joined with `relative` (components separated by "\" or "/"), each
// component that does not exist with its exact name matched without regard to
// case. nullopt when some component does not exist.
std::optional<std::filesystem::path> resolveCaseInsensitive(
    const std::filesystem::path& base, std::string_view relative);

// As resolveCaseInsensitive, but the last component may be missing (a file to
// be created): its folder is resolved, its name kept as given.
std::optional<std::filesystem::path> resolveForWriting(
    const std::filesystem::path& base, std::string_view relative);

// Entries of `folder` whose names match the wildcard `pattern` ("*", "?")
// without regard to case, sorted by name. Only regular files when filesOnly.
std::vector<std::filesystem::path> listMatching(const std::filesystem::path& folder,
                                                std::string_view pattern,
                                                bool filesOnly = true);

// Case-insensitive wildcard match of one name (ASCII case folding).
bool wildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace platform
