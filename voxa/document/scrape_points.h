#pragma once
// The scrape points of the flight-model file (*.AIR) beside a damage profile:
// record 0x1005, three points (front, rear, side) of the airframe, each as
// LR, UL, FA in inches and a crash factor. Read only, never written.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace voxa {

// 0x1005 when the record was found, else 0.
extern int32_t ScrapeSection;
// The record's twelve values in record order: FRONT LR, UL, FA, crash factor,
// then REAR and SIDE alike.
extern std::array<double, 12> ScrapeData;

// The data side of the scrape-point reset: section 0, all values 0.
void ResetScrapePoints();

// Looks for <profile base name>.AIR beside the profile (any letter case) and
// reads its 0x1005 record. True when scrape points were found: "Scrape
// Points" enabled and checked, the Window item visible, the Blue Print
// switched to its side view. False (values left as they were) when there is
// no such file (a folder in its place is none), the end marker 0x9999 comes
// first, or the record is damaged. Raises platform::FileError, naming the
// file, when it exists but cannot be read.
bool ReadScrapePoints(const std::string& profilePath);

// The scan over a flight-model file's bytes, as ReadScrapePoints does it.
bool ScanScrapePoints(std::string_view bytes);

}  // namespace voxa
