#pragma once
// A read position over a span of bytes that checks the bytes remaining before
// every read: a read that does not fit fails and leaves the position where it
// was, so no reader of file data can index outside it. Positions and sizes are
// 64-bit; values are little-endian unless the name says otherwise.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace voxa {

class ByteCursor {
 public:
  ByteCursor() = default;
  explicit ByteCursor(std::span<const uint8_t> bytes, uint64_t position = 0)
      : bytes_(bytes), position_(position) {}
  explicit ByteCursor(std::string_view bytes, uint64_t position = 0)
      : bytes_(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
        position_(position) {}

  uint64_t size() const { return bytes_.size(); }
  uint64_t position() const { return position_; }
  // Bytes from the position to the end; 0 when the position lies beyond it.
  uint64_t remaining() const { return position_ < size() ? size() - position_ : 0; }
  bool has(uint64_t count) const { return count <= remaining(); }

  // Moves to an absolute position inside the span (its end included).
  bool seek(uint64_t position) {
    if (position > size()) return false;
    position_ = position;
    return true;
  }
  bool skip(uint64_t count) {
    if (!has(count)) return false;
    position_ += count;
    return true;
  }

  bool readU8(uint8_t& value) {
    if (!has(1)) return false;
    value = bytes_[position_++];
    return true;
  }
  bool readU16(uint16_t& value) {
    if (!has(2)) return false;
    value = static_cast<uint16_t>(at(0) | (at(1) << 8));
    position_ += 2;
    return true;
  }
  bool readU16BigEndian(uint16_t& value) {
    if (!has(2)) return false;
    value = static_cast<uint16_t>((at(0) << 8) | at(1));
    position_ += 2;
    return true;
  }
  bool readI16(int16_t& value) {
    uint16_t raw = 0;
    if (!readU16(raw)) return false;
    value = static_cast<int16_t>(raw);
    return true;
  }
  bool readU32(uint32_t& value) {
    if (!has(4)) return false;
    value = static_cast<uint32_t>(at(0)) | (static_cast<uint32_t>(at(1)) << 8) |
            (static_cast<uint32_t>(at(2)) << 16) | (static_cast<uint32_t>(at(3)) << 24);
    position_ += 4;
    return true;
  }
  bool readI32(int32_t& value) {
    uint32_t raw = 0;
    if (!readU32(raw)) return false;
    value = static_cast<int32_t>(raw);
    return true;
  }
  // `count` bytes from the position, or false.
  bool readBytes(uint64_t count, std::span<const uint8_t>& out) {
    if (!has(count)) return false;
    out = bytes_.subspan(static_cast<size_t>(position_), static_cast<size_t>(count));
    position_ += count;
    return true;
  }

  // A byte at an offset from the position, for callers that checked has().
  uint8_t peek(uint64_t offset) const { return bytes_[static_cast<size_t>(position_ + offset)]; }

  // The span itself, for sub-ranges [offset, offset + count) checked here.
  bool slice(uint64_t offset, uint64_t count, std::span<const uint8_t>& out) const {
    if (offset > size() || count > size() - offset) return false;
    out = bytes_.subspan(static_cast<size_t>(offset), static_cast<size_t>(count));
    return true;
  }

 private:
  unsigned at(uint64_t offset) const { return bytes_[static_cast<size_t>(position_ + offset)]; }

  std::span<const uint8_t> bytes_;
  uint64_t position_ = 0;
};

}  // namespace voxa
