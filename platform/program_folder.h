#pragma once
// The folder the programs keep their own files in (settings, control file,
// logs): the executable's folder, unless a test points it elsewhere.
#include <filesystem>
#include <optional>

namespace platform {

std::filesystem::path programFolder();
void setProgramFolder(std::optional<std::filesystem::path> folder);

}  // namespace platform
