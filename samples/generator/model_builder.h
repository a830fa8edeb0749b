#pragma once
// Builders for model files of our own: a model drawing program (opcode words
// and operands) and a 32-bit PE/COFF module that carries it as the RCDATA #1
// resource and/or as its third section. Used by the sample step and by the
// model reader's tests, fuzz seeds and benchmark. Header-only so that every
// one of them can include it without a library of its own.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace modelgen {

inline void putU16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
inline void putU32(std::string& out, uint32_t v) {
  putU16(out, static_cast<uint16_t>(v & 0xFFFF));
  putU16(out, static_cast<uint16_t>(v >> 16));
}
inline void setU16(std::string& out, size_t at, uint16_t v) {
  out[at] = static_cast<char>(v & 0xFF);
  out[at + 1] = static_cast<char>(v >> 8);
}
inline void setU32(std::string& out, size_t at, uint32_t v) {
  setU16(out, at, static_cast<uint16_t>(v & 0xFFFF));
  setU16(out, at + 2, static_cast<uint16_t>(v >> 16));
}

// Model units: 1 unit = 0.001955 m.
inline int16_t metresToUnits(double metres) {
  const double units = metres / 0.001955;
  return static_cast<int16_t>(units < 0 ? units - 0.5 : units + 0.5);
}

struct Vertex {
  int16_t x = 0, y = 0, z = 0;  // LR, UL, FA in model units
};

// A model drawing program. Each call appends one opcode with its operands.
class MdlProgram {
 public:
  // The offset the next opcode will have (from the program's start).
  size_t offset() const { return bytes_.size(); }
  const std::string& bytes() const { return bytes_; }

  MdlProgram& word(uint8_t first, uint8_t second = 0) {
    bytes_.push_back(static_cast<char>(first));
    bytes_.push_back(static_cast<char>(second));
    return *this;
  }
  MdlProgram& u16(uint16_t v) { putU16(bytes_, v); return *this; }
  MdlProgram& raw(std::string_view b) { bytes_.append(b); return *this; }
  MdlProgram& raw(const char* b, size_t n) { bytes_.append(b, n); return *this; }
  MdlProgram& zeros(size_t n) { bytes_.append(n, '\0'); return *this; }

  // An opcode with `n` operand bytes, all zero.
  MdlProgram& fixed(uint8_t code, size_t n) { return word(code).zeros(n); }

  // 1A (or 29 when textured): first, count, then X, Y, Z per vertex (29 adds
  // six bytes per vertex).
  MdlProgram& vertices(uint16_t first, const std::vector<Vertex>& v, bool textured = false) {
    word(textured ? 0x29 : 0x1A).u16(first).u16(static_cast<uint16_t>(v.size()));
    for (const Vertex& p : v) {
      u16(static_cast<uint16_t>(p.x)).u16(static_cast<uint16_t>(p.y)).u16(static_cast<uint16_t>(p.z));
      if (textured) raw("\x11\x22\x33\x44\x55\x66");
    }
    return *this;
  }

  // An outline opcode (1D, 20, 2A, 3E, 7A, 7B) with its header and the
  // per-index extra bytes of that opcode.
  MdlProgram& outline(uint8_t code, const std::vector<uint16_t>& indices) {
    const size_t header = (code == 0x1D || code == 0x7B) ? 12 : 10;
    const size_t extra = (code == 0x20 || code == 0x7A || code == 0x7B) ? 4 : 0;
    word(code).u16(static_cast<uint16_t>(indices.size())).zeros(header);
    for (uint16_t i : indices) u16(i).zeros(extra);
    return *this;
  }

  MdlProgram& point(bool moveTo, uint16_t vertex) { return word(moveTo ? 0x0F : 0x10).u16(vertex); }

  // A text opcode (01, 14, 16, 18, 43, 93) with its leading operands and the
  // text in pairs, ended by the pair 00 00 (or by `ending` when given).
  MdlProgram& text(uint8_t code, std::string_view text, std::string_view ending = std::string_view("\0\0", 2)) {
    word(code);
    switch (code) {
      case 0x14: zeros(8); break;  // 2 zero bytes select the text form, then 6
      case 0x16: case 0x18: zeros(8); break;
      case 0x43: zeros(10); break;
      case 0x93: zeros(14); break;
      default: break;
    }
    std::string t(text);
    if (t.size() % 2) t.push_back(' ');  // a blank is dropped by the reader
    raw(t);
    raw(ending);
    return *this;
  }

  // A final word: the walk never runs the word that ends at the data's end.
  MdlProgram& finish() { return word(0x00); }

 private:
  std::string bytes_;
};

// A program of about `bytes` bytes that exercises every kind of opcode the
// reader knows: vertex lists (plain, textured, with fillers), outlines of
// every kind, points, label texts and skipped opcodes, repeated.
inline std::string mixedProgram(size_t bytes) {
  MdlProgram p;
  int16_t c = 0;
  while (p.offset() < bytes) {
    std::vector<Vertex> ring;
    for (int i = 0; i < 24; ++i) {
      ring.push_back({c, static_cast<int16_t>(-c), static_cast<int16_t>(c * 3)});
      c = static_cast<int16_t>(c + 37);
    }
    p.vertices(2, ring);
    p.outline(0x2A, {2, 3, 4, 5, 6, 7}).outline(0x20, {8, 9, 10}).outline(0x7B, {11, 12, 13, 14});
    p.outline(0x1D, {15, 16, 17}).outline(0x3E, {18, 19, 20}).outline(0x7A, {21, 22, 25});
    p.text(0x16, "PART").point(true, 2).point(false, 3);
    p.fixed(0x3C, 26).fixed(0x06, 6).fixed(0x88, 4).fixed(0x12, 2).fixed(0x76, 0);
    p.word(0x15).raw("\x00\x01\x00\x03", 4).zeros(8);
    p.word(0x03).u16(2).zeros(16).word(0x0D).raw("\x10\x00", 2).zeros(12);
    p.word(0x60).u16(4).zeros(20).word(0x62).zeros(2).u16(2).zeros(20).word(0x70).u16(1).zeros(4);
    p.vertices(0, {ring[0], ring[1], ring[2]}, true).outline(0x2A, {0, 1, 2});
    p.text(0x01, "NOTE", std::string_view("\x22\x00", 2)).text(0x14, "T").text(0x43, "X").text(0x93, "Y");
    p.word(0xA0).word(0x1A, 0x05);
  }
  return p.finish().bytes();
}

// A 32-bit Windows module (a resource-only DLL as far as anyone can tell):
// DOS header, "PE\0\0", file header, a standard 224-byte optional header,
// sections aligned to 0x200 in the file and 0x1000 in memory.
class PeModuleBuilder {
 public:
  static constexpr uint32_t kNewHeader = 0x80;
  static constexpr uint32_t kSectionTable = kNewHeader + 24 + 224;

  PeModuleBuilder& section(std::string name, std::string data,
                           uint32_t characteristics = 0x40000040u) {
    sections_.push_back({std::move(name), std::move(data), characteristics, false});
    return *this;
  }
  // A ".rsrc" section whose directory holds RCDATA #1 (language 0x409).
  PeModuleBuilder& rcdataOne(std::string data) {
    sections_.push_back({".rsrc", std::move(data), 0x40000040u, true});
    return *this;
  }

  struct Built {
    std::string bytes;
    uint32_t resourceOffset = 0;  // file offset of the resource directory root
  };

  Built build() const {
    Built out;
    std::string& f = out.bytes;
    const uint32_t headersSize = align(kSectionTable + 40 * static_cast<uint32_t>(sections_.size()), 0x200);
    f.assign(headersSize, '\0');
    f[0] = 'M';
    f[1] = 'Z';
    setU16(f, 2, 0x90);
    setU16(f, 4, 3);
    setU16(f, 8, 4);
    setU32(f, 60, kNewHeader);
    const char stub[] = "This program cannot be run in DOS mode.\r\r\n$";
    f.replace(0x4E, sizeof stub - 1, stub);

    // Lay out the sections first, so the resource directory knows its RVA.
    struct Placed { std::string data; uint32_t va, raw; };
    std::vector<Placed> placed;
    uint32_t va = 0x1000;
    uint32_t rsrcVa = 0, rsrcSize = 0;
    for (const Section& s : sections_) {
      std::string data = s.resource ? resourceSection(s.data, va) : s.data;
      if (s.resource) { rsrcVa = va; rsrcSize = static_cast<uint32_t>(data.size()); }
      placed.push_back({data, va, static_cast<uint32_t>(f.size())});
      if (s.resource) out.resourceOffset = static_cast<uint32_t>(f.size());
      f += data;
      f.append(align(static_cast<uint32_t>(data.size()), 0x200) - data.size(), '\0');
      va += align(std::max<uint32_t>(static_cast<uint32_t>(data.size()), 1), 0x1000);
    }

    // PE signature and file header.
    const size_t pe = kNewHeader;
    f.replace(pe, 4, std::string("PE\0\0", 4));
    setU16(f, pe + 4, 0x14C);
    setU16(f, pe + 6, static_cast<uint16_t>(sections_.size()));
    setU16(f, pe + 20, 224);
    setU16(f, pe + 22, 0x2102);  // executable, 32-bit, DLL
    // Optional header.
    const size_t o = pe + 24;
    setU16(f, o + 0, 0x10B);
    setU32(f, o + 28, 0x10000000);  // image base
    setU32(f, o + 32, 0x1000);      // section alignment
    setU32(f, o + 36, 0x200);       // file alignment
    setU16(f, o + 40, 4);
    setU16(f, o + 48, 4);
    setU32(f, o + 56, va);          // size of image
    setU32(f, o + 60, headersSize);
    setU16(f, o + 68, 2);           // GUI subsystem
    setU32(f, o + 72, 0x100000);
    setU32(f, o + 76, 0x1000);
    setU32(f, o + 80, 0x100000);
    setU32(f, o + 84, 0x1000);
    setU32(f, o + 92, 16);          // data directories
    setU32(f, o + 96 + 8 * 2, rsrcVa);
    setU32(f, o + 96 + 8 * 2 + 4, rsrcSize);
    // Section table.
    for (size_t i = 0; i < sections_.size(); ++i) {
      const size_t h = kSectionTable + 40 * i;
      const std::string& name = sections_[i].name;
      f.replace(h, std::min<size_t>(name.size(), 8), name.substr(0, 8));
      setU32(f, h + 8, static_cast<uint32_t>(placed[i].data.size()));
      setU32(f, h + 12, placed[i].va);
      setU32(f, h + 16, static_cast<uint32_t>(placed[i].data.size()));
      setU32(f, h + 20, placed[i].raw);
      setU32(f, h + 36, sections_[i].characteristics);
    }
    return out;
  }

 private:
  struct Section {
    std::string name, data;
    uint32_t characteristics;
    bool resource;
  };

  static uint32_t align(uint32_t v, uint32_t a) { return (v + a - 1) / a * a; }

  // Root -> type 10 -> name 1 -> language 0x409 -> data entry -> the bytes.
  static std::string resourceSection(const std::string& data, uint32_t va) {
    std::string r;
    auto directory = [&r](uint32_t id, uint32_t target) {
      r.append(12, '\0');
      putU16(r, 0);  // named entries
      putU16(r, 1);  // integer-named entries
      putU32(r, id);
      putU32(r, target);
    };
    directory(10, 0x80000000u | 24);
    directory(1, 0x80000000u | 48);
    directory(0x409, 72);
    putU32(r, va + 88);
    putU32(r, static_cast<uint32_t>(data.size()));
    putU32(r, 0);
    putU32(r, 0);
    r += data;
    return r;
  }

  std::vector<Section> sections_;
};

// The 30 bytes in front of a resource's opcodes; the reader steps over them.
inline std::string resourcePreamble() {
  std::string p("VXMDL", 5);
  p.resize(30, '\0');
  return p;
}

// A small module holding `program` both ways: as RCDATA #1 (behind the 30
// preamble bytes) and as the raw data of its third section.
inline std::string moduleWithModel(const std::string& program, bool resource = true,
                                   bool thirdSection = true) {
  PeModuleBuilder b;
  b.section(".text", std::string("\xC3", 1), 0x60000020u);
  b.section(".rdata", std::string(16, '\0'));
  b.section(".data", thirdSection ? program : std::string(8, '\0'), 0xC0000040u);
  if (resource) b.rcdataOne(resourcePreamble() + program);
  return b.build().bytes;
}

}  // namespace modelgen
