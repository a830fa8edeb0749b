#include "voxa/document/model_module.h"

#include "voxa/document/byte_cursor.h"

namespace voxa {
namespace {

constexpr uint64_t kNewHeaderOffsetField = 60;
constexpr uint64_t kSectionHeaderSize = 40;
constexpr uint16_t kMagicPe32 = 0x10B;
constexpr uint16_t kMagicPe32Plus = 0x20B;
constexpr uint32_t kResourceDirectoryIndex = 2;
constexpr uint32_t kRcdata = 10;
constexpr uint32_t kHighBit = 0x80000000u;

// File offset and length of `size` bytes at `rva`, when they lie inside one
// section's raw data and inside the file.
std::optional<std::span<const uint8_t>> mapRva(std::span<const uint8_t> file,
                                               const PeModule& module, uint64_t rva,
                                               uint64_t size) {
  for (const PeSection& section : module.sections) {
    const uint64_t start = section.virtualAddress;
    if (rva < start) continue;
    const uint64_t into = rva - start;
    if (into >= section.rawSize || size > section.rawSize - into) continue;
    std::span<const uint8_t> out;
    if (ByteCursor(file).slice(uint64_t{section.rawOffset} + into, size, out)) return out;
  }
  return std::nullopt;
}

// The resource section as a span starting at the directory root: from the
// root's file offset to the end of the raw data of the section holding it.
std::optional<std::span<const uint8_t>> resourceSpan(std::span<const uint8_t> file,
                                                     const PeModule& module) {
  if (module.resourceRva == 0) return std::nullopt;
  for (const PeSection& section : module.sections) {
    const uint64_t start = section.virtualAddress;
    const uint64_t rva = module.resourceRva;
    if (rva < start || rva - start >= section.rawSize) continue;
    const uint64_t into = rva - start;
    std::span<const uint8_t> out;
    if (ByteCursor(file).slice(uint64_t{section.rawOffset} + into, section.rawSize - into, out))
      return out;
    return std::nullopt;
  }
  return std::nullopt;
}

// Looks up `id` among the integer-named entries of the directory at `offset`
// (relative to the root). Returns the entry's data field.
std::optional<uint32_t> findEntry(std::span<const uint8_t> resources, uint64_t offset,
                                  std::optional<uint32_t> id) {
  ByteCursor cursor(resources);
  uint16_t named = 0, ids = 0;
  if (!cursor.seek(offset) || !cursor.skip(12) || !cursor.readU16(named) ||
      !cursor.readU16(ids))
    return std::nullopt;
  const uint32_t count = uint32_t{named} + ids;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t name = 0, data = 0;
    if (!cursor.readU32(name) || !cursor.readU32(data)) return std::nullopt;
    if (!id) return data;  // the first entry, whatever its name
    if ((name & kHighBit) == 0 && name == *id) return data;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PeModule> ParsePeModule(std::span<const uint8_t> file) {
  ByteCursor cursor(file);
  uint8_t m = 0, z = 0;
  if (!cursor.readU8(m) || !cursor.readU8(z) || m != 'M' || z != 'Z') return std::nullopt;
  uint32_t newHeader = 0;
  if (!cursor.seek(kNewHeaderOffsetField) || !cursor.readU32(newHeader)) return std::nullopt;
  uint32_t signature = 0;
  if (!cursor.seek(newHeader) || !cursor.readU32(signature) || signature != 0x00004550u)
    return std::nullopt;

  uint16_t machine = 0, sectionCount = 0, optionalSize = 0;
  if (!cursor.readU16(machine) || !cursor.readU16(sectionCount) || !cursor.skip(12) ||
      !cursor.readU16(optionalSize) || !cursor.skip(2))
    return std::nullopt;
  const uint64_t optionalStart = cursor.position();

  PeModule module;
  // The optional header's resource table entry, when the header holds it.
  uint16_t magic = 0;
  if (optionalSize >= 2 && cursor.readU16(magic)) {
    const uint64_t countField = magic == kMagicPe32 ? 92 : magic == kMagicPe32Plus ? 108 : 0;
    uint32_t directoryCount = 0;
    if (countField != 0 && countField + 4 <= optionalSize &&
        cursor.seek(optionalStart + countField) && cursor.readU32(directoryCount) &&
        directoryCount > kResourceDirectoryIndex) {
      const uint64_t entry = countField + 4 + 8 * kResourceDirectoryIndex;
      if (entry + 8 <= optionalSize && cursor.seek(optionalStart + entry)) {
        uint32_t rva = 0, size = 0;
        if (cursor.readU32(rva) && cursor.readU32(size)) {
          module.resourceRva = rva;
          module.resourceSize = size;
        }
      }
    }
  }

  const uint64_t table = optionalStart + optionalSize;
  if (!cursor.seek(table) || !cursor.has(kSectionHeaderSize * sectionCount)) return std::nullopt;
  module.sections.resize(sectionCount);
  for (PeSection& section : module.sections) {
    cursor.skip(8);  // name
    cursor.readU32(section.virtualSize);
    cursor.readU32(section.virtualAddress);
    cursor.readU32(section.rawSize);
    cursor.readU32(section.rawOffset);
    cursor.skip(16);
  }
  return module;
}

std::optional<std::span<const uint8_t>> PeSectionData(std::span<const uint8_t> file,
                                                      const PeModule& module, size_t index) {
  if (index >= module.sections.size()) return std::nullopt;
  const PeSection& section = module.sections[index];
  std::span<const uint8_t> out;
  if (!ByteCursor(file).slice(section.rawOffset, section.rawSize, out)) return std::nullopt;
  return out;
}

std::optional<std::span<const uint8_t>> FindRcdataOne(std::span<const uint8_t> file,
                                                      const PeModule& module) {
  const auto resources = resourceSpan(file, module);
  if (!resources) return std::nullopt;

  // Type, then name: both must lead to a further directory.
  const auto type = findEntry(*resources, 0, kRcdata);
  if (!type || (*type & kHighBit) == 0) return std::nullopt;
  const auto name = findEntry(*resources, *type & ~kHighBit, 1u);
  if (!name || (*name & kHighBit) == 0) return std::nullopt;
  // Language: the first entry; it must be a data entry, not a directory.
  const auto language = findEntry(*resources, *name & ~kHighBit, std::nullopt);
  if (!language || (*language & kHighBit) != 0) return std::nullopt;

  ByteCursor entry(*resources);
  uint32_t dataRva = 0, dataSize = 0;
  if (!entry.seek(*language) || !entry.readU32(dataRva) || !entry.readU32(dataSize))
    return std::nullopt;
  return mapRva(file, module, dataRva, dataSize);
}

}  // namespace voxa
