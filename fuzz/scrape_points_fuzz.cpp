// The scrape-point scan over a flight-model file's bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "voxa/document/scrape_points.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  voxa::ResetScrapePoints();
  voxa::ScanScrapePoints(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
