/*
 * Returns the folder of the running executable, read from the /proc/self/exe link, unless
 * setProgramFolder has stored an override in the one static that programFolder checks first.
 */
#include "platform/program_folder.h"

#include <system_error>

namespace platform {
namespace {
std::optional<std::filesystem::path>& overrideFolder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}
}  // namespace

std::filesystem::path programFolder() {
  if (overrideFolder()) return *overrideFolder();
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // If the link cannot be read, the working directory is used; if that fails too, an empty path is
  // returned.
  if (ec) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

void setProgramFolder(std::optional<std::filesystem::path> folder) {
  overrideFolder() = std::move(folder);
}

}  // namespace platform
