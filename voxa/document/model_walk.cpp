// The opcode walk over a model's drawing program. The walk only interprets
// what makes the wireframe (vertex lists, outlines, points, label texts) and
// steps over every other known opcode by its operand length. Operands that
// run past the end of the data end the walk there.
#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "voxa/document/byte_cursor.h"
#include "voxa/document/error_log.h"
#include "voxa/document/model_data.h"
#include "voxa/document/text_helpers.h"

namespace voxa {

std::vector<MdlVertexList> MDLVertexLists;
std::vector<TMdlDrawRec> MDLDrawList;
std::vector<MdlPoint> MDLPoints;
bool MDLLoaded = false;
uint64_t MDLGeneration = 0;

const std::array<const char*, 7> kMdlGridTitles = {"POLY", "ADRS", "POINT", "LR",
                                                   "UL",   "FA",   "TXT"};

RECPOLY MdlVertexList::vertex(uint64_t number) const {
  RECPOLY out;
  if (number >= First && number - First < PointCount) {
    const MdlPoint& p = MDLPoints[static_cast<size_t>(PointStart + (number - First))];
    out.X = MdlUnitsToMetres(p.X);
    out.Y = MdlUnitsToMetres(p.Y);
    out.Z = MdlUnitsToMetres(p.Z);
    out.Textured = p.Textured;
  }
  if (number == 0) out.Label = Label;
  return out;
}

void ResetModelTables() {
  std::vector<MdlVertexList>().swap(MDLVertexLists);
  std::vector<TMdlDrawRec>().swap(MDLDrawList);
  std::vector<MdlPoint>().swap(MDLPoints);
  ++MDLGeneration;
}

std::optional<RECPOLY> MdlDrawVertex(const TMdlDrawRec& entry) {
  if (entry.ListNo < 0 || static_cast<size_t>(entry.ListNo) >= MDLVertexLists.size())
    return std::nullopt;
  const MdlVertexList& list = MDLVertexLists[static_cast<size_t>(entry.ListNo)];
  if (!list.hasVertex(entry.VertexNo)) return std::nullopt;
  return list.vertex(static_cast<uint64_t>(entry.VertexNo));
}

namespace {

std::string hex(uint64_t value) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%llX", static_cast<unsigned long long>(value));
  return buffer;
}

}  // namespace

std::array<std::string, 7> MdlGridCells(size_t row) {
  std::array<std::string, 7> cells;
  if (row >= MDLPoints.size()) return cells;
  // The last list whose points start at or before the row holds it.
  const auto after = std::upper_bound(
      MDLVertexLists.begin(), MDLVertexLists.end(), uint64_t{row},
      [](uint64_t r, const MdlVertexList& list) { return r < list.PointStart; });
  if (after == MDLVertexLists.begin()) return cells;
  const MdlVertexList& list = *(after - 1);
  const uint64_t index = row - list.PointStart;
  const MdlPoint& point = MDLPoints[row];
  // Each list's first row names the list and its opcode's offset.
  if (index == 0) {
    cells[0] = std::to_string(after - 1 - MDLVertexLists.begin());
    cells[1] = hex(list.Offset);
  }
  cells[2] = std::to_string(list.First + index);
  static const char kDigits[] = "0123456789ABCDEF";
  const int16_t axes[3] = {point.X, point.Y, point.Z};
  for (size_t axis = 0; axis < 3; ++axis) {
    const auto raw = static_cast<uint16_t>(axes[axis]);
    const unsigned low = raw & 0xFF, high = raw >> 8;
    const char text[5] = {kDigits[low >> 4], kDigits[low & 15], ' ', kDigits[high >> 4],
                          kDigits[high & 15]};
    cells[3 + axis].assign(text, sizeof text);
  }
  if (point.Textured) cells[6].assign(1, 'Y');
  return cells;
}

// Model units are 0.001955 m. The files' coordinates were made with that
// constant in 80-bit extended precision, cut (not rounded) to 64 mantissa
// bits: exponent word 3FF6, mantissa 801F75104D551D68. The product is formed
// in that precision and only then rounded to double, so the metres agree with
// the files' makers to the last bit.
static_assert(LDBL_MANT_DIG == 64, "the model scale needs 80-bit long double");
constexpr long double kMetresPerUnit = 0x801F75104D551D68p-72L;

double MdlUnitsToMetres(int16_t units) {
  const long double product = static_cast<long double>(units) * kMetresPerUnit;
  return static_cast<double>(product);
}

namespace {

// How each opcode byte is handled: by a fixed operand length, or by its own
// routine.
enum Kind : uint8_t {
  kUnknown,
  kFixed,
  kText01,
  kSkip03,
  kSkip0D,
  kPointMove,
  kPointDraw,
  kText14,
  kSkip15,
  kText8,   // 16, 18: 8 bytes and a text
  kVertices,
  kTexturedVertices,
  kOutline,
  kText10,  // 43
  kText14b,  // 93: 14 bytes and a text
  kSkip60,
  kSkip62,
  kSkip70,
};

struct OpcodeInfo {
  Kind kind = kUnknown;
  uint8_t operandBytes = 0;  // kFixed
  uint8_t header = 0;        // kOutline: bytes between the count and the indices
  uint8_t extra = 0;         // kOutline: bytes after each index
};

constexpr std::array<OpcodeInfo, 256> makeTable() {
  std::array<OpcodeInfo, 256> t{};
  auto fixed = [&t](uint8_t bytes, std::initializer_list<uint8_t> codes) {
    for (uint8_t code : codes) t[code] = {kFixed, bytes, 0, 0};
  };
  fixed(0, {0x00, 0x02, 0x05, 0x08, 0x09, 0x0C, 0x1B, 0x1C, 0x21, 0x22, 0x2B, 0x38, 0x64, 0x76,
            0x7C, 0x7D, 0x7F});
  fixed(2, {0x12, 0x13, 0x17, 0x1E, 0x1F, 0x23, 0x30, 0x32, 0x3F, 0x40, 0x47, 0x48, 0x50, 0x51,
            0x52, 0x53, 0x56, 0x59, 0x5A, 0x5B, 0x5E, 0x65, 0x66, 0x67, 0x71, 0x75, 0x80, 0x81,
            0x8E, 0x90, 0xAC});
  fixed(4, {0x26, 0x2D, 0x2E, 0x3B, 0x41, 0x4B, 0x4D, 0x4E, 0x4F, 0x54, 0x5C, 0x61, 0x74, 0x7E,
            0x88, 0x8A, 0x8F});
  fixed(6, {0x06, 0x37, 0x39, 0x5D, 0x5F, 0x68, 0x6A, 0x6C, 0x6D, 0x6F});
  fixed(8, {0x0A, 0x0B, 0x0E, 0x24, 0x28, 0x33, 0x34, 0x55, 0x57, 0x63, 0x69, 0x6B, 0x6E, 0x78,
            0x79, 0x84, 0x99});
  fixed(10, {0x07, 0x11, 0x27, 0x2C, 0x3A, 0x4A, 0x83});
  fixed(12, {0x25});
  fixed(14, {0x19, 0x35, 0x36, 0x45, 0x4C, 0x73});
  fixed(16, {0x31, 0x49, 0x58});
  fixed(18, {0x04, 0x72});
  fixed(20, {0x46, 0x82});
  fixed(22, {0x3D});
  fixed(26, {0x3C});
  fixed(30, {0x77});
  fixed(32, {0x2F});
  fixed(62, {0x42, 0x44});
  t[0x01] = {kText01, 0, 0, 0};
  t[0x03] = {kSkip03, 0, 0, 0};
  t[0x0D] = {kSkip0D, 0, 0, 0};
  t[0x0F] = {kPointMove, 0, 0, 0};
  t[0x10] = {kPointDraw, 0, 0, 0};
  t[0x14] = {kText14, 0, 0, 0};
  t[0x15] = {kSkip15, 0, 0, 0};
  t[0x16] = {kText8, 0, 0, 0};
  t[0x18] = {kText8, 0, 0, 0};
  t[0x1A] = {kVertices, 0, 0, 0};
  t[0x29] = {kTexturedVertices, 0, 0, 0};
  t[0x1D] = {kOutline, 0, 12, 0};
  t[0x20] = {kOutline, 0, 10, 4};
  t[0x2A] = {kOutline, 0, 10, 0};
  t[0x3E] = {kOutline, 0, 10, 0};
  t[0x7A] = {kOutline, 0, 10, 4};
  t[0x7B] = {kOutline, 0, 12, 4};
  t[0x43] = {kText10, 0, 0, 0};
  t[0x93] = {kText14b, 0, 0, 0};
  t[0x60] = {kSkip60, 0, 0, 0};
  t[0x62] = {kSkip62, 0, 0, 0};
  t[0x70] = {kSkip70, 0, 0, 0};
  return t;
}

constexpr std::array<OpcodeInfo, 256> kOpcodes = makeTable();

// Runs the walk either for real, filling the tables, or counting only: the
// counting run steps over the same operands and tells how large the tables
// will grow, so they are sized once before they are filled.
class Walk {
 public:
  Walk(const std::filesystem::path& modelPath, std::span<const uint8_t> data, bool counting)
      : name_(modelPath.filename().string()), cursor_(data), counting_(counting) {}

  struct Counts {
    uint64_t lists = 0, points = 0, draws = 0;  // draws: at most, as outlines may be dropped
  };
  const Counts& counts() const { return counts_; }

  void run(uint64_t start, uint64_t end) {
    uint16_t word = 0;
    if (!cursor_.seek(start) || !cursor_.readU16(word)) return;
    // The first word is interpreted whatever `end` says; after it the end is
    // tested at opcode boundaries only, and a word ending at `end` is not run.
    for (;;) {
      if (!interpret(word, cursor_.position() - 2)) return;
      if (!cursor_.readU16(word)) return;
      if (cursor_.position() >= end) return;
    }
  }

 private:
  // The word as the log shows it: first byte * 256 + second byte.
  static uint16_t shown(uint16_t word) {
    return static_cast<uint16_t>(((word & 0xFF) << 8) | (word >> 8));
  }

  void log(const std::string& message) { WriteErrorLog(JoinText({"(", name_, ") ", message})); }

  // Interprets one opcode word at `offset`; false ends the walk (operands cut
  // short by the end of the data).
  bool interpret(uint16_t word, uint64_t offset) {
    const uint8_t code = word & 0xFF;
    const OpcodeInfo& info = kOpcodes[code];
    if ((word >> 8) != 0 || info.kind == kUnknown) {
      if (ErrorLogOn && !counting_)
        log(JoinText({(word >> 8) != 0 ? "Error Function " : "Unknown Function ",
                      hex(shown(word)), " at #", hex(offset)}));
      return true;
    }
    uint16_t n = 0, a = 0, b = 0;
    switch (info.kind) {
      case kFixed:
        return cursor_.skip(info.operandBytes);
      case kText01: {
        // The pair that ends this text is read again as the next opcode.
        if (!text()) return false;
        cursor_.seek(cursor_.position() - 2);
        return true;
      }
      case kSkip03:
        return cursor_.readU16(n) && cursor_.skip(8 + uint64_t{n} * 4);
      case kSkip0D: {
        if (!cursor_.has(2)) return false;
        const bool longForm = cursor_.peek(0) == 0x10 && cursor_.peek(1) == 0x00;
        return cursor_.skip(2) && (!longForm || cursor_.skip(12));
      }
      case kPointMove:
      case kPointDraw:
        if (!cursor_.readU16(n)) return false;
        if (current_ < 0) return true;
        if (counting_) {
          ++counts_.draws;
          return true;
        }
        MDLDrawList.push_back({static_cast<int32_t>(current_), n,
                               static_cast<uint8_t>(info.kind == kPointMove ? 1 : 0)});
        return true;
      case kText14: {
        if (!cursor_.has(2)) return false;
        const bool withText = cursor_.peek(0) == 0 && cursor_.peek(1) == 0;
        if (!cursor_.skip(2)) return false;
        return !withText || (cursor_.skip(6) && text());
      }
      case kSkip15:
        // Stored high byte first; the product can exceed 32 bits.
        return cursor_.readU16BigEndian(a) && cursor_.readU16BigEndian(b) &&
               cursor_.skip((uint64_t{a} + 1) * (uint64_t{b} + 1));
      case kText8:
        return cursor_.skip(8) && text();
      case kText10:
        return cursor_.skip(10) && text();
      case kText14b:
        return cursor_.skip(14) && text();
      case kVertices:
      case kTexturedVertices:
        return vertexList(info.kind == kTexturedVertices, offset);
      case kOutline:
        return outline(word, offset, info.header, info.extra);
      case kSkip60:
        return cursor_.readU16(n) && cursor_.skip(16 + uint64_t{n});
      case kSkip62:
        return cursor_.skip(2) && cursor_.readU16(n) && cursor_.skip(16 + uint64_t{n} * 2);
      case kSkip70:
        return cursor_.readU16(n) && cursor_.skip(uint64_t{n} * 4);
      case kUnknown:
        break;
    }
    return true;
  }

  // A text in 2-byte pairs up to the first pair whose second byte is 0 (that
  // pair is consumed). Printable bytes go to the label of vertex 0 of the
  // current list. False when the data ends first.
  bool text() {
    std::string* label = nullptr;
    if (!counting_ && current_ >= 0 && MDLVertexLists[static_cast<size_t>(current_)].count() > 0)
      label = &MDLVertexLists[static_cast<size_t>(current_)].Label;
    while (cursor_.has(2)) {
      const uint8_t first = cursor_.peek(0);
      const uint8_t second = cursor_.peek(1);
      cursor_.skip(2);
      if (second == 0) return true;
      if (label) {
        if (first >= 0x21 && first <= 0x7E) label->push_back(static_cast<char>(first));
        if (second >= 0x21 && second <= 0x7E) label->push_back(static_cast<char>(second));
      }
    }
    return false;
  }

  bool vertexList(bool textured, uint64_t offset) {
    uint16_t first = 0, count = 0;
    if (!cursor_.readU16(first) || !cursor_.readU16(count)) return false;
    const uint64_t stride = textured ? 12 : 6;
    // Only the complete vertices the data holds are kept.
    const auto complete =
        static_cast<uint32_t>(std::min<uint64_t>(count, cursor_.remaining() / stride));
    if (counting_) {
      current_ = static_cast<int64_t>(counts_.lists++);
      lastCount_ = count;
      counts_.points += complete;
      cursor_.skip(complete * stride);
      return complete == count;
    }
    current_ = static_cast<int64_t>(MDLVertexLists.size());
    MdlVertexList& list = MDLVertexLists.emplace_back();
    list.First = first;
    list.Offset = offset;
    list.PointStart = MDLPoints.size();
    lastCount_ = count;
    for (uint32_t i = 0; i < complete; ++i) {
      MdlPoint point;
      cursor_.readI16(point.X);
      cursor_.readI16(point.Y);
      cursor_.readI16(point.Z);
      if (textured) cursor_.skip(6);
      point.Textured = textured ? 1 : 0;
      MDLPoints.push_back(point);
    }
    list.PointCount = complete;
    return complete == count;
  }

  bool outline(uint16_t word, uint64_t offset, uint8_t header, uint8_t extra) {
    uint16_t n = 0;
    if (!cursor_.readU16(n) || !cursor_.skip(header)) return false;
    if (n == 0) return true;
    const uint64_t stride = 2 + uint64_t{extra};
    // More indices than the last vertex list supplied: consumed, not drawn.
    if (n > lastCount_) return cursor_.skip(n * stride);
    if (counting_) {
      // The same bytes the real run consumes, whether or not it keeps them.
      counts_.draws += uint64_t{n} + 1;
      return cursor_.skip(n * stride);
    }

    const size_t before = MDLDrawList.size();
    const MdlVertexList& list = MDLVertexLists[static_cast<size_t>(current_)];
    uint16_t firstIndex = 0;
    for (uint32_t j = 0; j < n; ++j) {
      uint16_t v = 0;
      if (!cursor_.readU16(v)) {
        MDLDrawList.resize(before);  // an outline cut short is not drawn
        return false;
      }
      if (j == 0) firstIndex = v;
      if (!list.hasVertex(v)) {
        if (ErrorLogOn)
          log(JoinText({hex(shown(word)), " Error! At plygon #", std::to_string(current_),
                        " sequence = ", std::to_string(v), " : Offset ", hex(offset)}));
        MDLDrawList.resize(before);
        return cursor_.skip(extra + (n - 1 - j) * stride);
      }
      MDLDrawList.push_back({static_cast<int32_t>(current_), v, static_cast<uint8_t>(j == 0)});
      if (!cursor_.skip(extra)) {
        MDLDrawList.resize(before);
        return false;
      }
    }
    // Every outline is drawn as a closed figure.
    MDLDrawList.push_back({static_cast<int32_t>(current_), firstIndex, 0});
    return true;
  }

  std::string name_;
  ByteCursor cursor_;
  bool counting_;
  Counts counts_;
  int64_t current_ = -1;       // C: the current list number
  uint32_t lastCount_ = 0;     // K: the count of the last vertex-list opcode
};

}  // namespace

void WalkMDLData(const std::filesystem::path& modelPath, std::span<const uint8_t> data,
                 uint64_t start, uint64_t end) {
  // Emptied, not released: a model read again reuses the memory.
  MDLVertexLists.clear();
  MDLDrawList.clear();
  MDLPoints.clear();
  MDLLoaded = true;
  ++MDLGeneration;
  // Sized from the counts first: a table grown step by step would at times
  // hold its old and its new storage, well above the model's own size.
  Walk counting(modelPath, data, true);
  counting.run(start, end);
  MDLVertexLists.reserve(static_cast<size_t>(counting.counts().lists));
  MDLPoints.reserve(static_cast<size_t>(counting.counts().points));
  MDLDrawList.reserve(static_cast<size_t>(counting.counts().draws));
  // A damaged model logs thousands of lines: they go out through one open
  // log and one buffer, and are all in the file when the walk ends or throws.
  ErrorLogRun logRun;
  Walk(modelPath, data, false).run(start, end);
  logRun.Close();
}

}  // namespace voxa
