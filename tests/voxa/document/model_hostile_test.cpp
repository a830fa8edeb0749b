// Damaged and hostile model files: each must end cleanly (no crash, no read
// outside the file, no runaway memory) and quickly.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/program_folder.h"
#include "samples/generator/model_builder.h"
#include "tests/support/test_support.h"
#include "tests/voxa/document/logging_fixture.h"
#include "voxa/document/error_log.h"
#include "voxa/document/model_data.h"
#include "voxa/document/model_module.h"
#include "voxa/document/model_reader.h"

using modelgen::MdlProgram;
using modelgen::PeModuleBuilder;
using modelgen::setU16;
using modelgen::setU32;
using voxa::MdlReadStatus;

namespace {

constexpr size_t kSectionTable = PeModuleBuilder::kSectionTable;

std::string sampleProgram() {
  MdlProgram p;
  p.vertices(0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}).outline(0x2A, {0, 1, 2}).text(0x16, "HULL").finish();
  return p.bytes();
}

PeModuleBuilder::Built sampleModule() {
  PeModuleBuilder b;
  // The program is placed twice, in the third section and in an RCDATA resource behind the
  // preamble, so a case that must end NotRead breaks both copies and a case that breaks only one
  // still expects Walked.
  b.section(".text", "\xC3").section(".rdata", std::string(8, '\0')).section(".data", sampleProgram());
  b.rcdataOne(modelgen::resourcePreamble() + sampleProgram());
  return b.build();
}

// damage edits a fresh copy of the module in place and gets the resource directory's offset within
// it; expected is the status ReadModel must return afterwards.
struct HostileCase {
  const char* name;
  std::function<void(std::string& module, uint32_t resource)> damage;
  MdlReadStatus expected;
};

class ModelHostile : public voxa_test::LoggingTest {
 protected:

  // Each call overwrites MODEL/P.MDL under the test's own folder and reads through the P.dp path
  // beside it, so only the status shows what happened.
  MdlReadStatus read(const std::string& bytes) {
    testing_support::writeFile(folder / "MODEL/P.MDL", bytes);
    return voxa::ReadModel((folder / "P.dp").string(), false).status;
  }

  testing_support::TempFolder folder;
};

// A guard against hangs, not a speed test (speed lives in bench/): the bound
// is far above a loaded sanitizer build's time, far below a hang's.
template <typename F>
void expectQuick(const char* name, F run) {
  // steady_clock is used so that a wall-clock change during a case cannot shorten or stretch the
  // measured time.
  const auto start = std::chrono::steady_clock::now();
  run();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << name;
}

TEST_F(ModelHostile, DamagedModulesEndCleanly) {
  // Section headers are 40 bytes each, so the third one starts two headers past the table; the
  // cases below edit it at offsets 16 and 20.
  const size_t third = kSectionTable + 2 * 40;
  const HostileCase cases[] = {
      {"intact", [](std::string&, uint32_t) {}, MdlReadStatus::Walked},
      {"new header past the end", [](std::string& m, uint32_t) { setU32(m, 60, 0x7FFFFFF0); },
       MdlReadStatus::NotRead},
      {"new header overflowing 32 bits", [](std::string& m, uint32_t) { setU32(m, 60, 0xFFFFFFFE); },
       MdlReadStatus::NotRead},
      {"no PE signature", [](std::string& m, uint32_t) { m[0x81] = 'X'; }, MdlReadStatus::NotRead},
      {"65535 sections", [](std::string& m, uint32_t) { setU16(m, 0x86, 0xFFFF); },
       MdlReadStatus::NotRead},
      {"optional header of 65535 bytes", [](std::string& m, uint32_t) { setU16(m, 0x94, 0xFFFF); },
       MdlReadStatus::NotRead},
      {"third section past the end",
       [=](std::string& m, uint32_t r) {
         // Moving the third section past the end would still leave the resource copy readable, so
         // the resource's directory link is also pointed far out of the file.
         setU32(m, third + 20, 0x10000000);
         setU32(m, r + 16 + 4, 0x80000000u | 0x7FFFFFF0);  // and the resource gone
       },
       MdlReadStatus::NotRead},
      {"third section overflowing 32 bits",
       [=](std::string& m, uint32_t r) {
         setU32(m, third + 16, 0x400);
         setU32(m, third + 20, 0xFFFFFF00);
         // Clearing the first entry's type removes the RCDATA path, so only the damaged section is
         // left to read from.
         setU32(m, r + 16, 0);  // no RCDATA type
       },
       MdlReadStatus::NotRead},
      {"third section of 4 GB",
       [=](std::string& m, uint32_t r) {
         setU32(m, third + 16, 0xFFFFFFFF);
         setU32(m, r + 16, 0);
       },
       MdlReadStatus::NotRead},
      {"cyclic resource directory: type leads back to the root",
       [](std::string& m, uint32_t r) { setU32(m, r + 16 + 4, 0x80000000u); }, MdlReadStatus::Walked},
      {"cyclic resource directory: the root answers every level",
       [](std::string& m, uint32_t r) {
         // Two entries, type 10 and name 1, both leading back to the root.
         setU16(m, r + 14, 2);
         // Both entries carry just the high bit with offset zero, pointing back to the root
         // directory, so each level of the walk finds the root again.
         setU32(m, r + 16, 10);
         setU32(m, r + 20, 0x80000000u);
         setU32(m, r + 24, 1);
         setU32(m, r + 28, 0x80000000u);
       },
       MdlReadStatus::Walked},
      {"resource directory with 131070 entries",
       [](std::string& m, uint32_t r) {
         // The named and numbered counts are both 65535, 131070 entries in all, far more than the
         // file holds, and the walk must still finish and find the program.
         setU16(m, r + 12, 0xFFFF);
         setU16(m, r + 14, 0xFFFF);
         setU32(m, r + 16, 0x80000001u);  // the only real entry now has a name
       },
       MdlReadStatus::Walked},
      {"language level holds a directory",
       [](std::string& m, uint32_t r) { setU32(m, r + 48 + 16 + 4, 0x80000000u | 48); },
       MdlReadStatus::Walked},
      {"resource data of 4 GB", [](std::string& m, uint32_t r) { setU32(m, r + 72 + 4, 0xFFFFFFFF); },
       MdlReadStatus::Walked},
      {"resource data address past every section",
       [](std::string& m, uint32_t r) { setU32(m, r + 72, 0xFFFFFFF0); }, MdlReadStatus::Walked},
  };
  // The module is built once, and each case damages its own copy so no damage carries into the
  // next case.
  const auto base = sampleModule();
  for (const auto& c : cases) {
    std::string m = base.bytes;
    c.damage(m, base.resourceOffset);
    expectQuick(c.name, [&] { EXPECT_EQ(read(m), c.expected) << c.name; });
  }
}

TEST_F(ModelHostile, EveryTruncationEndsCleanly) {
  const std::string m = sampleModule().bytes;
  // Stepping by 11 bytes keeps the number of reads small while still cutting inside every header
  // and table; the file always exists, so NoModelFile would mean the truncated file was not even
  // looked at.
  for (size_t size = 0; size < m.size(); size += 11)
    expectQuick("truncation", [&] { EXPECT_NE(read(m.substr(0, size)), MdlReadStatus::NoModelFile); });
}

TEST_F(ModelHostile, HostileProgramsEndCleanly) {
  struct Case {
    const char* name;
    std::string program;
  };
  std::vector<Case> cases;
  cases.push_back({"opcode 15 at its maximum", std::string("\x15\x00\xFF\xFF\xFF\xFF\x00\x00", 8)});
  cases.push_back({"opcode 01 at the end", std::string("\x00\x00\x01\x00", 4)});
  cases.push_back({"opcode 01 with a half pair", std::string("\x00\x00\x01\x00\x41", 5)});
  {
    // 200,000 lists times 65535 fillers is about 13.1 billion vertices, so any walk that stores a
    // filler one by one runs out of memory or time.
    std::string p;  // 200,000 lists of 65535 fillers each: 13 billion vertices
    for (int i = 0; i < 200000; ++i) p += std::string("\x1A\x00\xFF\xFF\x00\x00", 6);
    cases.push_back({"huge filler counts", p});
  }
  cases.push_back({"a list promising 65535 vertices", std::string("\x1A\x00\xFF\xFF\xFF\xFF\x01\x00", 8)});
  {
    MdlProgram p;  // a long outline over a long list, all of it valid
    std::vector<modelgen::Vertex> v(65535);
    std::vector<uint16_t> indices(65535);
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint16_t>(i);
    p.vertices(0, v).outline(0x7B, indices).outline(0x7B, indices).finish();
    cases.push_back({"outline of 65535 indices", p.bytes()});
  }
  {
    std::string p;  // thousands of dropped outlines, each logged
    MdlProgram q;
    q.vertices(0, {{}});
    p = q.bytes();
    // Each record is 16 bytes, and 2000 of them give 2000 logged lines, which must not make the
    // log cost grow faster than linearly.
    for (int i = 0; i < 2000; ++i) p += std::string("\x2A\x00\x01\x00", 4) + std::string(10, '\0') + "\x05\x00";
    cases.push_back({"many logged outlines", p});
  }
  for (const auto& c : cases) {
    expectQuick(c.name, [&] {
      voxa::WalkMDLData("P.MDL", {reinterpret_cast<const uint8_t*>(c.program.data()), c.program.size()}, 0,
                        c.program.size());
    });
    // After each walk, every draw entry must resolve to a vertex, even when the program was cut
    // short.
    for (const auto& entry : voxa::MDLDrawList)
      ASSERT_TRUE(voxa::MdlDrawVertex(entry).has_value()) << c.name;
  }
  // This checks the state after the last case, which has one vertex list; if walks added to
  // earlier lists instead of replacing them, the huge filler case alone would leave far more.
  EXPECT_EQ(voxa::MDLVertexLists.size(), 1u);
}

TEST_F(ModelHostile, FillerListsKeepTheirVertexNumbers) {
  // A list of 65535 fillers with no points is followed by a list of 65535 fillers and one real
  // point whose Z is 7 units, so that point is vertex 65535 of a 65536-vertex list and filler 100
  // has Z 0.
  const std::string p("\x1A\x00\xFF\xFF\x00\x00\x1A\x00\xFF\xFF\x01\x00\x05\x00\x06\x00\x07\x00\x00\x00", 20);
  voxa::WalkMDLData("P.MDL", {reinterpret_cast<const uint8_t*>(p.data()), p.size()}, 0, p.size());
  ASSERT_EQ(voxa::MDLVertexLists.size(), 2u);
  EXPECT_EQ(voxa::MDLVertexLists[0].count(), 65535u);
  EXPECT_EQ(voxa::MDLVertexLists[0].PointCount, 0u);
  EXPECT_EQ(voxa::MDLVertexLists[1].count(), 65536u);
  EXPECT_EQ(voxa::MDLVertexLists[1].vertex(65535).Z, voxa::MdlUnitsToMetres(7));
  EXPECT_EQ(voxa::MDLVertexLists[1].vertex(100).Z, 0.0);
  // The grid's first row shows 65535 in its third cell.
  EXPECT_EQ(voxa::MdlGridCells(0)[2], "65535");
}

}  // namespace
