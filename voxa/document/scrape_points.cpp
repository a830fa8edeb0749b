#include "voxa/document/scrape_points.h"

#include <filesystem>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/wine_paths.h"
#include "voxa/document/byte_cursor.h"

namespace fs = std::filesystem;

namespace voxa {

int32_t ScrapeSection = 0;
std::array<double, 12> ScrapeData{};

namespace {

constexpr uint32_t kScrapeRecord = 0x1005;
constexpr uint32_t kEndMarker = 0x9999;
constexpr uint64_t kScrapeBytes = 12 * 4;

}  // namespace

void ResetScrapePoints() {
  ScrapeSection = 0;
  ScrapeData.fill(0);
}

bool ReadScrapePoints(const std::string& profilePath) {
  const fs::path profile(profilePath);
  const fs::path folder = profile.has_parent_path() ? profile.parent_path() : fs::path(".");
  const auto air = platform::resolveCaseInsensitive(folder, profile.stem().string() + ".AIR");
  if (!air || !platform::fileExists(*air)) return false;
  // A file that exists but cannot be read is not taken for one without
  // points: the error names it and why, and the profile's load ends here.
  std::string error;
  const auto bytes = platform::readFileBytes(*air, &error);
  if (!bytes) throw platform::FileError(error);
  return ScanScrapePoints(*bytes);
}

bool ScanScrapePoints(std::string_view bytes) {
  ByteCursor cursor(bytes);
  while (cursor.remaining() > 0) {
    uint32_t id = 0, length = 0;
    if (!cursor.readU32(id) || id == kEndMarker) return false;
    if (!cursor.readU32(length)) return false;
    if (id == kScrapeRecord) {
      if (length < kScrapeBytes || !cursor.has(kScrapeBytes)) return false;
      std::array<double, 12> values{};
      for (double& value : values) {
        int32_t raw = 0;
        cursor.readI32(raw);
        value = raw;
      }
      ScrapeSection = static_cast<int32_t>(kScrapeRecord);
      ScrapeData = values;
      return true;
    }
    // The length is unsigned: a skip can only move forward, and one that
    // reaches or passes the end of the file ends the scan.
    if (length >= cursor.remaining()) return false;
    cursor.skip(length);
  }
  return false;
}

}  // namespace voxa
