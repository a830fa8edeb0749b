/*
 * Tests for finding and reading a model file that sits beside a profile. LocateModelFile maps a
 * profile path to a file in a MODEL folder next to it. ReadModel opens that file, takes the
 * program bytes from resource "#1" or else from the third section, and walks them into the shared
 * tables MDLVertexLists, MDLDrawList and MDLPoints, setting MDLLoaded. The sample generator builds
 * the modules in memory, and each test writes them into its own temporary folder. The LoggingTest
 * base hands back error log lines through logged(). ByteCursor's bounds and the bundled sample
 * trainer are checked as well.
 */
#include "voxa/document/model_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "samples/generator/model_builder.h"
#include "tests/support/test_support.h"
#include "tests/voxa/document/logging_fixture.h"
#include "voxa/document/byte_cursor.h"
#include "voxa/document/error_log.h"
#include "voxa/document/model_data.h"
#include "voxa/document/model_module.h"
#include "voxa/document/scrape_points.h"

namespace fs = std::filesystem;
using modelgen::MdlProgram;
using testing_support::readFile;
using testing_support::writeFile;
using voxa::MdlReadStatus;

namespace {

// Each test gets a fresh temporary folder. profile() names Spit.dp inside it, and that file is
// never written: ReadModel only uses the path to find MODEL/Spit.MDL beside it.
class ModelReader : public voxa_test::LoggingTest {
 protected:
  std::string profile() const { return (folder / "Spit.dp").string(); }

  testing_support::TempFolder folder;
};

// A program whose single vertex list tells which route it came from.
std::string programWith(int16_t marker) {
  // List 0 holds one vertex whose X is the marker. List 1 has one filler and then two vertices, so
  // its count() is 3. The closed outline 0,1 adds three draw records: 0, 1, then back to 0.
  MdlProgram p;
  p.vertices(0, {{marker, 0, 0}}).vertices(1, {{0, 0, 0}, {1, 1, 1}}).outline(0x2A, {0, 1}).finish();
  return p.bytes();
}

TEST_F(ModelReader, LocatesTheModelBesideTheProfileWithoutRegardToCase) {
  struct Case {
    const char* name;
    std::vector<const char*> files;
    bool original;
    const char* expected;  // relative to the folder, or nullptr
  };
  // Lookup ignores case in folder and file names. It accepts the _n name only when original is
  // true, prefers the plain name when both exist, and rejects a directory that carries the model's
  // name.
  const Case cases[] = {
      {"plain", {"MODEL/Spit.MDL"}, false, "MODEL/Spit.MDL"},
      {"lower case", {"model/spit.mdl"}, false, "model/spit.mdl"},
      {"_n without ORIGINAL", {"MODEL/Spit_n.MDL"}, false, nullptr},
      {"_n with ORIGINAL", {"Model/SPIT_N.mdl"}, true, "Model/SPIT_N.mdl"},
      {"plain before _n", {"MODEL/Spit.MDL", "MODEL/Spit_n.MDL"}, true, "MODEL/Spit.MDL"},
      {"nothing", {}, true, nullptr},
      {"a folder is no file", {"MODEL/Spit.MDL/inner"}, false, nullptr},
  };
  for (const auto& c : cases) {
    // A separate folder per case keeps the files of one case from satisfying the next.
    testing_support::TempFolder here;
    for (const char* f : c.files) writeFile(here / f, "x");
    const auto got = voxa::LocateModelFile((here / "Spit.dp").string(), c.original);
    if (c.expected) {
      ASSERT_TRUE(got.has_value()) << c.name;
      EXPECT_EQ(*got, here / c.expected) << c.name;
    } else {
      EXPECT_FALSE(got.has_value()) << c.name;
    }
  }
  // A model opened directly is read from its own path, not from MODEL.
  writeFile(folder / "x.mdl", "x");
  writeFile(folder / "MODEL/x.MDL", "x");
  // The given .mdl path comes back even though MODEL/x.MDL also exists.
  EXPECT_EQ(voxa::LocateModelFile((folder / "x.mdl").string(), false), folder / "x.mdl");
}

TEST_F(ModelReader, ResourceComesFirstAndIsWalkedFromOffset30) {
  modelgen::PeModuleBuilder b;
  // The .data section, which is the third, holds a program marked 2, while the resource holds one
  // marked 1. The X of vertex 0 therefore shows which of the two was read.
  b.section(".text", "\xC3").section(".rdata", "").section(".data", programWith(2));
  b.rcdataOne(modelgen::resourcePreamble() + programWith(1));
  writeFile(folder / "MODEL/Spit.MDL", b.build().bytes);

  const auto result = voxa::ReadModel(profile(), false);
  EXPECT_EQ(result.status, MdlReadStatus::Walked);
  EXPECT_EQ(result.modelPath, folder / "MODEL/Spit.MDL");
  EXPECT_TRUE(voxa::MDLLoaded);
  ASSERT_EQ(voxa::MDLVertexLists.size(), 2u);
  // X equals the converted marker 1, so the resource was read and not the third section.
  EXPECT_EQ(voxa::MDLVertexLists[0].vertex(0).X, voxa::MdlUnitsToMetres(1));
  EXPECT_EQ(voxa::MDLVertexLists[1].count(), 3u);
  EXPECT_EQ(voxa::MDLDrawList.size(), 3u);
  EXPECT_EQ(voxa::MdlGridCells(0)[1], "1E");  // offsets count from the resource
  EXPECT_TRUE(logged().empty());
  EXPECT_EQ(voxa::MdlBluePrintCaption(result.modelPath), "Blue Print   [Spit.MDL]");
}

TEST_F(ModelReader, WithoutTheResourceTheThirdSectionIsWalked) {
  // There is no resource here, but the third section holds the program marked 2.
  writeFile(folder / "MODEL/Spit.MDL", modelgen::moduleWithModel(programWith(2), false, true));
  const auto result = voxa::ReadModel(profile(), false);
  EXPECT_EQ(result.status, MdlReadStatus::Walked);
  ASSERT_EQ(voxa::MDLVertexLists.size(), 2u);
  EXPECT_EQ(voxa::MDLVertexLists[0].vertex(0).X, voxa::MdlUnitsToMetres(2));
  // The missing resource is logged once, and the read still goes on to walk the third section.
  EXPECT_EQ(logged(), std::vector<std::string>{"(Spit.MDL) Resource Data \"#1\" Not Found"});
}

// Bytes this process has read through read() so far, or -1 when the system
// does not count them.
long long bytesReadSoFar() {
  // Each entry of /proc/self/io is a key followed by a number, and rchar is the total number of
  // bytes the process received through read-style calls. If the file is missing or does not parse,
  // the result is -1.
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = -1;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return -1;
}

// The file is large, so a buffer or table grown step by step would leave visible spare room.
TEST_F(ModelReader, AModelIsReadOnceIntoOneBufferAndTablesOfItsSize) {
  // A module without the resource: both routes run over the same bytes.
  const std::string module =
      modelgen::moduleWithModel(modelgen::mixedProgram((1u << 20) + 1000), false, true);
  const fs::path model = folder / "MODEL/Spit.MDL";
  writeFile(model, module);
  const auto bytes = platform::readFileBytes(model);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, module);
  // The capacity must stay under 17/16 of the size: for a file of 1048576 bytes, the bound is
  // 1114112.
  EXPECT_LT(bytes->capacity(), module.size() + module.size() / 16) << "one buffer of the file's size";

  // The tables are cleared first so that capacities left by earlier tests cannot hide or fake the
  // exact sizing checked below.
  voxa::ResetModelTables();
  const long long before = bytesReadSoFar();
  ASSERT_EQ(voxa::ReadModel(profile(), false).status, MdlReadStatus::Walked);
  const long long after = bytesReadSoFar();
  // Without the system's count the read cannot be seen: that fails too.
  EXPECT_GE(before, 0) << "/proc/self/io counts no bytes read";
  // The bytes read must be at least the file size and less than one and a half times it; a second
  // full read would bring the count to about twice the size.
  if (before >= 0) {
    EXPECT_GE(after - before, static_cast<long long>(module.size()));
    EXPECT_LT(after - before, static_cast<long long>(module.size() + module.size() / 2)) << "the file read once";
  }
  // Sized from the counts before filling: no table holds room it never uses.
  EXPECT_EQ(voxa::MDLPoints.capacity(), voxa::MDLPoints.size());
  EXPECT_EQ(voxa::MDLVertexLists.capacity(), voxa::MDLVertexLists.size());
  EXPECT_EQ(voxa::MDLDrawList.capacity(), voxa::MDLDrawList.size());
  // With a draw list this long, an exact capacity points to sizing from the counts.
  EXPECT_GT(voxa::MDLDrawList.size(), 10000u);
}

TEST_F(ModelReader, AFileThatIsNotAModuleIsNotLoaded) {
  // Bytes that would pass the bare header read (offset 60, offset H + 344) but
  // are no module: the user must see "MDL read error", not an empty model.
  std::string bytes(1024, '\0');
  // The 1024 zero bytes hold no resource, so the log shows that lookup failing, and no third
  // section is walked either.
  writeFile(folder / "MODEL/Spit.MDL", bytes);
  // A list is left over from before, and the result must still report that nothing is loaded.
  voxa::MDLVertexLists.emplace_back();
  const auto result = voxa::ReadModel(profile(), false);
  EXPECT_EQ(result.status, MdlReadStatus::NotRead);
  EXPECT_FALSE(voxa::MDLLoaded);
  EXPECT_EQ(logged(), std::vector<std::string>{"(Spit.MDL) Resource Data \"#1\" Not Found"});

  // A module of two sections has no third one.
  modelgen::PeModuleBuilder two;
  two.section(".text", "\xC3").section(".data", programWith(2));
  writeFile(folder / "MODEL/Spit.MDL", two.build().bytes);
  EXPECT_EQ(voxa::ReadModel(profile(), false).status, MdlReadStatus::NotRead);
  EXPECT_FALSE(voxa::MDLLoaded);
}

TEST_F(ModelReader, ATinyResourceIsWalkedButHoldsNothing) {
  // With 0 or 1 byte after the preamble, fewer than 2 bytes remain to walk; with 2 bytes, the data
  // forms the unknown word A0 00.
  for (size_t extra : {0u, 1u, 2u}) {
    writeFile(folder / "MODEL/Spit.MDL",
              modelgen::PeModuleBuilder()
                  .section(".a", "")
                  .section(".b", "")
                  .section(".c", programWith(2))
                  .rcdataOne(modelgen::resourcePreamble() + std::string("\xA0\x00", extra))
                  .build()
                  .bytes);
    const auto result = voxa::ReadModel(profile(), false);
    EXPECT_EQ(result.status, MdlReadStatus::Walked) << extra;
    EXPECT_TRUE(voxa::MDLVertexLists.empty()) << extra;
  }
  // 32 bytes: the first word is run even though it ends at the end.
  EXPECT_EQ(logged(), std::vector<std::string>{"(Spit.MDL) Unknown Function A000 at #1E"});
}

TEST_F(ModelReader, AMissingModelEmptiesTheTables) {
  // The tables are filled beforehand, so the checks below show that a missing file clears them.
  voxa::MDLVertexLists.emplace_back();
  voxa::MDLDrawList.push_back({0, 0, 1});
  const auto result = voxa::ReadModel(profile(), false);
  EXPECT_EQ(result.status, MdlReadStatus::NoModelFile);
  EXPECT_FALSE(voxa::MDLLoaded);
  EXPECT_TRUE(voxa::MDLVertexLists.empty());
  EXPECT_TRUE(voxa::MDLDrawList.empty());
  EXPECT_TRUE(logged().empty());
}

TEST(ByteCursor, ReadsNothingOutsideItsSpan) {
  const std::string bytes("\x01\x02\x03\x04\x05", 5);
  // The span is five bytes, and reads are little-endian unless their name says otherwise.
  voxa::ByteCursor c(bytes);
  uint32_t u32 = 0;
  uint16_t u16 = 0;
  EXPECT_TRUE(c.readU32(u32));
  EXPECT_EQ(u32, 0x04030201u);
  // Only one byte is left at position 4, so a 2-byte read fails.
  EXPECT_FALSE(c.readU16(u16));
  EXPECT_EQ(c.position(), 4u);  // a failed read does not move
  EXPECT_FALSE(c.skip(2));
  EXPECT_TRUE(c.skip(1));
  EXPECT_EQ(c.remaining(), 0u);
  // Seeking to 6 fails because the span ends at 5.
  EXPECT_FALSE(c.seek(6));
  EXPECT_TRUE(c.seek(0));
  EXPECT_TRUE(c.readU16BigEndian(u16));
  EXPECT_EQ(u16, 0x0102);
  std::span<const uint8_t> out;
  // Offsets and lengths near the 64-bit limit are rejected. For example, 2 + UINT64_MAX wraps to
  // 1, which a bare sum compared with the size would accept.
  EXPECT_FALSE(c.slice(2, UINT64_MAX, out));
  EXPECT_FALSE(c.slice(UINT64_MAX, 2, out));
  // Three plus two reaches exactly the end of the span, which is allowed.
  EXPECT_TRUE(c.slice(3, 2, out));
}

}  // namespace

namespace {

// The bundled trainer (made by the sample generator at build time) reads as
// a whole wireframe with its scrape points.
TEST_F(ModelReader, TheSampleTrainerReadsCompletely) {
  // SAMPLES_DIR must point at the built samples. Without it, the test fails rather than skipping.
  const char* samples = std::getenv("SAMPLES_DIR");
  const fs::path profile = fs::path(samples ? samples : "") / "wineprefix/drive_c/Program Files/Microsoft Games/CFS2/Aircraft/vx_trainer/vx_trainer.dp";
  ASSERT_TRUE(samples && fs::exists(profile.parent_path() / "MODEL")) << "the build makes the samples: " << profile;
  const auto result = voxa::ReadModel(profile.string(), false);
  ASSERT_EQ(result.status, MdlReadStatus::Walked);
  std::vector<std::string> labels;
  for (const auto& list : voxa::MDLVertexLists) labels.push_back(list.Label);
  EXPECT_EQ(labels, (std::vector<std::string>{"FUSELAGE", "FUSELAGETOP", "WING", "TAILPLANE", "FIN", "GEAR"}));
  // The expected total is 62 records, and the next loop requires every one of them to resolve to a
  // vertex.
  EXPECT_EQ(voxa::MDLDrawList.size(), 15u + 14u + 14u + 10u + 5u + 4u);
  for (const auto& entry : voxa::MDLDrawList) EXPECT_TRUE(voxa::MdlDrawVertex(entry).has_value());
  EXPECT_TRUE(logged().empty());
  // ReadScrapePoints is given the profile path, not the model path.
  EXPECT_TRUE(voxa::ReadScrapePoints(profile.string()));
  EXPECT_EQ(voxa::ScrapeData[8], 217.0);
}

}  // namespace
