/*
 * Tests for WalkMDLData, which runs over model program bytes between a start offset and an end
 * offset. It reads each 2-byte opcode word with its operands and rebuilds the shared tables:
 * vertex lists with their labels, draw records for points and outlines, the grid rows used for
 * display, and the MDLLoaded flag. Programs are put together with the sample generator's
 * MdlProgram and passed to the fixture's walk helpers. Unknown or malformed words go to the error
 * log, which logged() reads back. The last tests make the log unwritable or full, then check that
 * the walk throws FileError and what it has kept by then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/program_folder.h"
#include "samples/generator/model_builder.h"
#include "tests/support/test_support.h"
#include "tests/voxa/document/logging_fixture.h"
#include "voxa/document/error_log.h"
#include "voxa/document/model_data.h"

using modelgen::MdlProgram;
using modelgen::Vertex;
using voxa::MDLDrawList;
using voxa::MDLVertexLists;
using voxa::TMdlDrawRec;

namespace {

// Runs walks with the error log switched on.
class ModelWalk : public voxa_test::LoggingTest {
 protected:
  // MDLLoaded is cleared before every walk so that a test can see the walk set it. An end below
  // zero means the whole buffer, and the path gives the Plane.MDL prefix seen in log lines.
  void walk(const std::string& bytes, uint64_t start = 0, int64_t end = -1) {
    voxa::MDLLoaded = false;
    voxa::WalkMDLData("/x/MODEL/Plane.MDL",
                      {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, start,
                      end < 0 ? bytes.size() : static_cast<uint64_t>(end));
  }
  void walk(const MdlProgram& program) { walk(program.bytes()); }

};

// Turns a brace list into a vector so that EXPECT_EQ can compare it with MDLDrawList.
std::vector<TMdlDrawRec> entries(std::initializer_list<TMdlDrawRec> list) { return list; }

TEST_F(ModelWalk, VertexListWithFillersAndItsGridRows) {
  MdlProgram p;
  p.fixed(0x22, 0);
  // The list starts after whatever fixed(0x22, 0) emits, at listAt.
  const size_t listAt = p.offset();
  // The header is 1A 00 followed by two little-endian counts, 3 fillers and 2 vertices, and then
  // come two 6-byte vertices.
  p.raw("\x1A\x00\x03\x00\x02\x00", 6).raw("\x34\x12\xFF\xFF\x00\x80", 6).raw("\x01\x00\x02\x00\x03\x00", 6);
  p.finish();
  walk(p);
  EXPECT_TRUE(voxa::MDLLoaded);
  ASSERT_EQ(MDLVertexLists.size(), 1u);
  const auto& list = MDLVertexLists[0];
  EXPECT_EQ(list.count(), 5u);
  // Fillers come first and read as zero vertices that are not textured.
  for (uint64_t filler = 0; filler < 3; ++filler) {
    const auto v = list.vertex(filler);
    EXPECT_EQ(v.X, 0.0);
    EXPECT_EQ(v.Y, 0.0);
    EXPECT_EQ(v.Z, 0.0);
    EXPECT_EQ(v.Textured, 0);
  }
  EXPECT_EQ(list.vertex(3).X, voxa::MdlUnitsToMetres(0x1234));
  EXPECT_EQ(list.vertex(3).Y, -0x1.003eea209aaa4p-9);          // FF FF: -1 unit
  EXPECT_EQ(list.vertex(3).Z, -0x1.003eea209aaa4p+6);          // 00 80: -32768 units
  // Index 5 is one past count(), which is 5.
  EXPECT_FALSE(list.hasVertex(5));

  // Only real vertices get grid rows, so there are two, numbered 3 and 4. The list number and
  // address appear in the first row only.
  ASSERT_EQ(voxa::MdlGridRowCount(), 2u);
  using Cells = std::array<std::string, 7>;
  char adrs[8];
  // The address column shows the list's offset in upper-case hex with no leading zeros.
  std::snprintf(adrs, sizeof adrs, "%zX", listAt);
  EXPECT_EQ(voxa::MdlGridCells(0), (Cells{"0", adrs, "3", "34 12", "FF FF", "00 80", ""}));
  EXPECT_EQ(voxa::MdlGridCells(1), (Cells{"", "", "4", "01 00", "02 00", "03 00", ""}));
  EXPECT_TRUE(logged().empty());
}

TEST_F(ModelWalk, CoordinatesMatchTheExtendedPrecisionProduct) {
  // Values where a plain double product would differ in the last bit.
  const struct { int16_t units; double metres; } cases[] = {
      {12345, 0x1.8226cf41f212dp+4}, {32767, 0x1.003ce9a2c6690p+6},
      {-2047, -0x1.001ee2435696ep+2}, {3, 0x1.805e5f30e7ff6p-8},
      {0, 0.0},
  };
  // The comparison is exact, so a result one bit off fails.
  for (const auto& c : cases) EXPECT_EQ(voxa::MdlUnitsToMetres(c.units), c.metres) << c.units;
}

TEST_F(ModelWalk, TexturedListMarksItsVerticesAndRows) {
  MdlProgram p;
  // A textured list takes 12 bytes per vertex, as the address of the next list shows.
  p.vertices(0, {{1, 2, 3}, {4, 5, 6}}, true).vertices(0, {{7, 8, 9}}).finish();
  walk(p);
  ASSERT_EQ(MDLVertexLists.size(), 2u);
  EXPECT_EQ(MDLVertexLists[0].vertex(1).Textured, 1);
  EXPECT_EQ(MDLVertexLists[0].vertex(1).Z, voxa::MdlUnitsToMetres(6));
  EXPECT_EQ(MDLVertexLists[1].vertex(0).Textured, 0);
  ASSERT_EQ(voxa::MdlGridRowCount(), 3u);
  // Column 6 marks a textured row with Y and is blank otherwise.
  EXPECT_EQ(voxa::MdlGridCells(1)[6], "Y");
  EXPECT_EQ(voxa::MdlGridCells(2)[0], "1");  // a new list shows its number
  EXPECT_EQ(voxa::MdlGridCells(2)[1], "1E");  // 6 + 2 x 12 bytes on
  EXPECT_EQ(voxa::MdlGridCells(2)[6], "");
}

TEST_F(ModelWalk, OutlinesOfEveryKindAreClosed) {
  // Each of these six opcodes draws a closed outline in the same way.
  for (uint8_t code : {0x1D, 0x20, 0x2A, 0x3E, 0x7A, 0x7B}) {
    MdlProgram p;
    p.vertices(0, {{}, {}, {}}).outline(code, {0, 1, 2}).outline(code, {2, 1}).finish();
    walk(p);
    // Outline 0,1,2 gives four records: the first is flagged 1 and the last returns to index 0.
    // Outline 2,1 gives three records that end back at 2.
    EXPECT_EQ(MDLDrawList, entries({{0, 0, 1}, {0, 1, 0}, {0, 2, 0}, {0, 0, 0},
                                    {0, 2, 1}, {0, 1, 0}, {0, 2, 0}}))
        << std::hex << int(code);
  }
}

TEST_F(ModelWalk, OutlineWithABadIndexIsDroppedAndLogged) {
  MdlProgram p;
  // With five vertices, index 9 is out of range.
  p.vertices(0, {{}, {}, {}, {}, {}}).outline(0x2A, {0, 1});
  const size_t badAt = p.offset();
  // The whole 7A outline is dropped rather than cut at the bad index, and the outlines on either
  // side still draw.
  p.outline(0x7A, {0, 1, 9, 2}).outline(0x2A, {3, 4}).finish();
  walk(p);
  EXPECT_EQ(MDLDrawList, entries({{0, 0, 1}, {0, 1, 0}, {0, 0, 0},
                                  {0, 3, 1}, {0, 4, 0}, {0, 3, 0}}));
  char expected[80];
  // The message carries the bad index and, in hex, the offset where that outline starts.
  std::snprintf(expected, sizeof expected,
                "(Plane.MDL) 7A00 Error! At plygon #0 sequence = 9 : Offset %zX", badAt);
  EXPECT_EQ(logged(), std::vector<std::string>{expected});
}

TEST_F(ModelWalk, OutlineLongerThanTheLastListIsConsumedSilently) {
  MdlProgram p;
  // The first outline comes before any list, and the second has three indices for a two-vertex
  // list. Neither adds records or a log line, unlike an outline with a bad index.
  p.outline(0x2A, {0}).vertices(0, {{}, {}}).outline(0x2A, {0, 1, 0}).outline(0x2A, {1, 0}).finish();
  walk(p);
  EXPECT_EQ(MDLDrawList, entries({{0, 1, 1}, {0, 0, 0}, {0, 1, 0}}));
  EXPECT_TRUE(logged().empty());
}

TEST_F(ModelWalk, PointsAreStoredUncheckedAndReadersSkipThem) {
  MdlProgram p;
  // The point before any list adds nothing. Later points are stored with their index unchecked,
  // 700 included.
  p.point(false, 0).vertices(2, {{5, 5, 5}}).point(true, 2).point(false, 700).finish();
  walk(p);
  EXPECT_EQ(MDLDrawList, entries({{0, 2, 1}, {0, 700, 0}}));
  // Index 2 is the real vertex after two fillers, while 700 lies past count 3. Records whose first
  // field is 5 or -1 resolve to nothing either.
  EXPECT_TRUE(voxa::MdlDrawVertex(MDLDrawList[0]).has_value());
  EXPECT_FALSE(voxa::MdlDrawVertex(MDLDrawList[1]).has_value());
  EXPECT_FALSE(voxa::MdlDrawVertex({5, 0, 0}).has_value());
  EXPECT_FALSE(voxa::MdlDrawVertex({-1, 0, 0}).has_value());
}

TEST_F(ModelWalk, TextsFillTheLabelOfVertexZero) {
  struct Case {
    const char* name;
    MdlProgram program;
    std::string label;
    size_t lists;
  };
  std::vector<Case> cases;
  {
    MdlProgram p;  // labels run together; blanks and control bytes dropped
    p.vertices(0, {{}}).text(0x16, "WING L").text(0x18, "A\x01").text(0x43, "xy").text(0x93, "Z").finish();
    cases.push_back({"16 18 43 93", p, "WINGLAxyZ", 1});
  }
  {
    MdlProgram p;  // 14 takes a text only after two zero bytes
    p.vertices(0, {{}}).text(0x14, "OK").word(0x14).raw("\x01\x00", 2).finish();
    cases.push_back({"14", p, "OK", 1});
  }
  {
    MdlProgram p;  // the pair that ends a 16 text belongs to the text
    p.vertices(0, {{}}).text(0x16, "AB", std::string_view("\x43\x00", 2)).finish();
    cases.push_back({"16 ending 43 00", p, "AB", 1});
  }
  {
    MdlProgram p;  // after 01 the ending pair is read again: here as 43
    p.vertices(0, {{}}).text(0x01, "AB", std::string_view("\x43\x00", 2)).zeros(10).raw("CD").raw("\0\0", 2).finish();
    cases.push_back({"01 ending 43 00", p, "ABCD", 1});
  }
  {
    MdlProgram p;  // a list of fillers only still has a vertex 0
    p.vertices(2, {}).text(0x16, "F").finish();
    cases.push_back({"filler list", p, "F", 1});
  }
  {
    MdlProgram p;  // an empty list has no vertex 0 to label
    p.vertices(0, {}).text(0x16, "NONE").finish();
    cases.push_back({"empty list", p, "", 1});
  }
  // A label is set on the list and also on its vertex 0, which the empty list does not have.
  for (const auto& c : cases) {
    walk(c.program);
    ASSERT_EQ(MDLVertexLists.size(), c.lists) << c.name;
    EXPECT_EQ(MDLVertexLists.back().Label, c.label) << c.name;
    if (MDLVertexLists.back().count() > 0) {
      EXPECT_EQ(MDLVertexLists.back().vertex(0).Label, c.label) << c.name;
    }
  }
  EXPECT_TRUE(logged().empty());
}

TEST_F(ModelWalk, SkippedOpcodesStepOverTheirOperands) {
  // Each skipped opcode is followed by a vertex list: if an operand length
  // were wrong the list would not be found where it is.
  std::vector<std::pair<const char*, std::string>> cases = {
      {"fixed 3C", std::string("\x3C\x00", 2) + std::string(26, '\x1A')},
      {"03", std::string("\x03\x00\x02\x00", 4) + std::string(8 + 8, '\x1A')},
      {"0D short", std::string("\x0D\x00\x11\x00", 4)},
      {"0D long", std::string("\x0D\x00\x10\x00", 4) + std::string(12, '\x1A')},
      {"15 high byte first", std::string("\x15\x00\x00\x01\x00\x00\x1A\x1A", 8)},
      {"60", std::string("\x60\x00\x03\x00", 4) + std::string(16 + 3, '\x1A')},
      {"62", std::string("\x62\x00\x00\x00\x02\x00", 6) + std::string(16 + 4, '\x1A')},
      {"70", std::string("\x70\x00\x02\x00", 4) + std::string(8, '\x1A')},
      {"14 without text", std::string("\x14\x00\x01\x00", 4)},
  };
  for (const auto& [name, skipped] : cases) {
    MdlProgram p;
    p.raw(skipped).vertices(0, {{7, 7, 7}}).finish();
    walk(p);
    ASSERT_EQ(MDLVertexLists.size(), 1u) << name;
    EXPECT_EQ(MDLVertexLists[0].vertex(0).X, voxa::MdlUnitsToMetres(7)) << name;
  }
  EXPECT_TRUE(logged().empty());
}

TEST_F(ModelWalk, UnknownAndErrorWordsAreLoggedAndSkippedAlone) {
  MdlProgram p;
  // A0 00 is an unknown word, while 1A 05 and 00 01 are error words. Each skips only its own word,
  // as the offsets 0, 2 and 4 show, so the list after them is still found.
  p.word(0xA0).word(0x1A, 0x05).word(0x00, 0x01).vertices(0, {{}}).finish();
  walk(p);
  EXPECT_EQ(logged(), (std::vector<std::string>{"(Plane.MDL) Unknown Function A000 at #0",
                                                "(Plane.MDL) Error Function 1A05 at #2",
                                                "(Plane.MDL) Error Function 1 at #4"}));
  EXPECT_EQ(MDLVertexLists.size(), 1u);
}

TEST_F(ModelWalk, TheEndIsTestedAtOpcodeBoundaries) {
  // The first word runs even when it ends at `end`; later words ending at
  // `end` do not; operands may run past `end`.
  MdlProgram p;
  // Each list is 12 bytes long, so the second list's word lies at 12 to 14.
  p.vertices(0, {{1, 1, 1}}).vertices(0, {{2, 2, 2}});
  // With end 2, the first word ends at end yet still runs, and its operands run past end.
  walk(p.bytes(), 0, 2);
  EXPECT_EQ(MDLVertexLists.size(), 1u);
  walk(p.bytes(), 0, 14);  // the second list's word ends at 14
  EXPECT_EQ(MDLVertexLists.size(), 1u);
  walk(p.bytes(), 0, 15);
  EXPECT_EQ(MDLVertexLists.size(), 2u);
  // Even an end inside the first word lets that word run, because only later words are tested
  // against end.
  walk(p.bytes(), 0, 1);
  EXPECT_EQ(MDLVertexLists.size(), 1u);
  walk(p.bytes(), p.bytes().size() - 1, 0);  // fewer than 2 bytes: nothing
  EXPECT_TRUE(MDLVertexLists.empty());
  // MDLLoaded is set even when nothing is walked.
  EXPECT_TRUE(voxa::MDLLoaded);
  walk(p.bytes(), 1000, 2000);  // a start beyond the data
  EXPECT_TRUE(MDLVertexLists.empty());
}

TEST_F(ModelWalk, TruncatedOperandsEndTheWalkKeepingCompleteVertices) {
  MdlProgram p;
  p.vertices(0, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
  // One byte short, the third vertex is incomplete and is dropped along with its grid row, while
  // the first two stay.
  std::string cut = p.bytes().substr(0, p.bytes().size() - 1);
  walk(cut);
  ASSERT_EQ(MDLVertexLists.size(), 1u);
  EXPECT_EQ(MDLVertexLists[0].count(), 2u);
  EXPECT_EQ(voxa::MdlGridRowCount(), 2u);

  MdlProgram q;
  q.vertices(0, {{}, {}, {}}).outline(0x20, {0, 1, 2});
  // Three bytes short, the incomplete outline adds no records at all.
  cut = q.bytes().substr(0, q.bytes().size() - 3);
  walk(cut);
  EXPECT_TRUE(MDLDrawList.empty());

  walk(std::string("\x01\x00" "ABCD", 6));  // a text running to the end
  EXPECT_TRUE(MDLVertexLists.empty());
}

TEST_F(ModelWalk, EachWalkReplacesTheWholeModel) {
  MdlProgram p;
  p.vertices(0, {{}, {}}).outline(0x2A, {0, 1}).finish();
  walk(p);
  // A second walk over the same bytes leaves the counts of a single walk, so the tables are
  // replaced rather than appended to.
  walk(p);
  EXPECT_EQ(MDLVertexLists.size(), 1u);
  EXPECT_EQ(MDLDrawList.size(), 3u);
  EXPECT_EQ(voxa::MdlGridRowCount(), 2u);
}

}  // namespace

namespace {

TEST_F(ModelWalk, ALogThatCannotBeWrittenStopsTheWalkWithItsError) {
  MdlProgram p;
  // The A0 00 between the two lists forces a write to the log.
  p.vertices(0, {{}}).word(0xA0).vertices(0, {{}}).finish();
  // The program folder moves to a subfolder that was never made, so the log cannot be written.
  platform::setProgramFolder(logFolder / "gone");
  EXPECT_THROW(walk(p), platform::FileError);
  EXPECT_EQ(MDLVertexLists.size(), 1u);  // what came before the message stays
}

TEST_F(ModelWalk, ALogThatFillsUpKeepsEveryWholeLineBeforeTheFailure) {
  struct Case {
    const char* name;
    std::string program;
    size_t keptLines;  // lines the log has room for
    bool walkStops;    // the failure comes before the walk's end
  };
  MdlProgram few;
  few.vertices(0, {{}, {}});
  // Twelve pairs of unknown and error words give 24 log lines after the list.
  for (int i = 0; i < 12; ++i) few.word(0xA0).word(0x1A, 0x05);
  few.finish();
  const std::vector<Case> cases = {
      // The run's buffer fills and meets the full log in the middle.
      {"thousands of lines", modelgen::mixedProgram(1u << 20), 1500, true},
      // All lines but the first wait for the walk's end to be written.
      {"a few lines", few.bytes(), 7, false},
  };
  const auto logFile = logFolder / "Voxa_Err.log";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each run starts from a fresh log, so the measured file matches a single walk.
    voxa::ResetErrorLog();
    walk(c.program);
    const std::vector<std::string> all = logged();
    const size_t lists = MDLVertexLists.size();
    // The log must hold more lines than are kept; otherwise the limit would cover all of it.
    ASSERT_GT(all.size(), c.keptLines);
    // Room for the banner and keptLines lines, and part of the next one.
    const std::string full = testing_support::readFile(logFile);
    size_t limit = 0;
    // The loop finds keptLines + 1 line ends, the banner's and those of keptLines lines, each
    // ending in CR LF. For example, a keptLines of 7 finds 8 ends.
    for (size_t i = 0; i <= c.keptLines; ++i) limit = full.find("\r\n", limit) + 2;
    // Ten more bytes reach into the next line, so the limit cuts that line short.
    limit += 10;

    voxa::ResetErrorLog();
    {
      // The limit applies only while room is in scope.
      voxa_test::FileSizeLimit room(limit);
      EXPECT_THROW(walk(c.program), platform::FileError);
    }
    const std::string kept = testing_support::readFile(logFile);
    // Only whole lines survive, and none of the cut line's bytes are in the file.
    EXPECT_EQ(kept.size(), limit - 10);
    EXPECT_EQ(logged(), std::vector<std::string>(all.begin(), all.begin() + static_cast<long>(c.keptLines)));
    // Thousands of lines fail in the middle of the walk, so fewer lists get built. A few lines
    // fail only when they are written at the end, after every list.
    if (c.walkStops) {
      EXPECT_LT(MDLVertexLists.size(), lists);
    } else {
      EXPECT_EQ(MDLVertexLists.size(), lists);
    }
  }
}

}  // namespace
