#pragma once
// A model file is a 32-bit Windows module (PE/COFF) read purely as data: its
// headers, its section table, and its resource directory down to the RCDATA
// resource with identifier 1. Nothing of the module is loaded or run. Every
// offset, size and address from the file is taken in 64 bits and checked
// against the file before it is used.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace voxa {

struct PeSection {
  uint32_t virtualSize = 0;
  uint32_t virtualAddress = 0;
  uint32_t rawSize = 0;
  uint32_t rawOffset = 0;
};

struct PeModule {
  std::vector<PeSection> sections;
  // The resource table from the optional header's data directory (0 when the
  // module names none).
  uint32_t resourceRva = 0;
  uint32_t resourceSize = 0;
};

// The headers of a module: "MZ", the "PE\0\0" signature at the offset held at
// 60, the file header and a section table that lies inside the file. nullopt
// for anything else.
std::optional<PeModule> ParsePeModule(std::span<const uint8_t> file);

// The raw data of section `index` (0-based) when it lies inside the file.
std::optional<std::span<const uint8_t>> PeSectionData(std::span<const uint8_t> file,
                                                      const PeModule& module, size_t index);

// The bytes of the resource of type RCDATA (10) and integer identifier 1: the
// resource directory is followed exactly three levels (type, name, language;
// the first language entry is taken), each entry's directory bit checked, so
// no directory can lead the walk in a circle. nullopt when there is none or
// anything on the way lies outside the resource section or the file.
std::optional<std::span<const uint8_t>> FindRcdataOne(std::span<const uint8_t> file,
                                                      const PeModule& module);

}  // namespace voxa
