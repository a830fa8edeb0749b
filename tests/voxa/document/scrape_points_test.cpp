/*
 * Tests ReadScrapePoints. Given a .dp path, it looks for the file with the same stem and an .AIR
 * extension in any letter case, and walks its records, each a 32-bit identifier followed by a
 * 32-bit length. From record 0x1005 it stores twelve values in ScrapeData and sets ScrapeSection
 * to 0x1005. The helpers build such files byte by byte. The cases cover earlier records, an end
 * marker, bad or short lengths, a missing or unopenable file, and ResetScrapePoints clearing what
 * was stored.
 */
#include "voxa/document/scrape_points.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "samples/generator/model_builder.h"
#include "tests/support/test_support.h"

using modelgen::putU32;
using testing_support::writeFile;

namespace {

// One record: identifier, then the byte length of data, then the data itself.
std::string record(uint32_t id, const std::string& data) {
  std::string r;
  putU32(r, id);
  putU32(r, static_cast<uint32_t>(data.size()));
  return r + data;
}

// A header alone, so a case can declare a length that differs from the bytes that follow.
std::string header(uint32_t id, uint32_t length) {
  std::string r;
  putU32(r, id);
  putU32(r, length);
  return r;
}

// Each value is written as its 32-bit two's-complement pattern, so -40 becomes 0xFFFFFFD8.
std::string values(std::vector<int32_t> v) {
  std::string r;
  for (int32_t x : v) putU32(r, static_cast<uint32_t>(x));
  return r;
}

// Twelve values make 48 bytes, the least length a scrape record may declare and still be read.
const std::vector<int32_t> kValues = {0, -40, 80, 2, 0, -20, -150, 1, 190, -10, 0, 3};

TEST(ScrapePoints, FindsTheRecordAmongOthersOrNot) {
  const std::string scrape = record(0x1005, values(kValues));
  // Identifier 0x9999 with four zero bytes marks the end: a scrape record after it is not found.
  const std::string end = record(0x9999, std::string(4, '\0'));
  struct Case {
    const char* name;
    std::string file;
    bool found;
  };
  const Case cases[] = {
      {"after other records", record(0x401, "abc") + record(0x1001, std::string(300, 'x')) + scrape + end, true},
      {"first", scrape, true},
      {"a longer record", record(0x1005, values(kValues) + "more"), true},
      {"end marker first", end + scrape, false},
      {"no record", record(0x401, "abc") + end, false},
      {"empty file", "", false},
      {"declared length under 48", header(0x1005, 47) + values(kValues), false},
      {"values cut short", header(0x1005, 48) + values({1, 2, 3}), false},
      {"length of -8", header(0x401, 0xFFFFFFF8u) + scrape, false},
      {"length past the end", header(0x401, 1000) + scrape, false},
      {"header cut short", record(0x401, "ab") + std::string("\x05\x10", 2), false},
      {"high half of the identifier set", record(0x11005, values(kValues)) + scrape, true},
  };
  for (const auto& c : cases) {
    testing_support::TempFolder folder;
    writeFile(folder / "plane.AIR", c.file);
    voxa::ResetScrapePoints();
    const auto start = std::chrono::steady_clock::now();
    // Only the .dp path is passed. The reader derives plane.AIR from it, and the .dp file itself
    // need not exist.
    EXPECT_EQ(voxa::ReadScrapePoints((folder / "plane.dp").string()), c.found) << c.name;
    // A length such as -8 or one past the end must not keep the reader going. The whole read must
    // end within 30 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << c.name;
    // A failed search leaves the section and every value at the zero that the reset gave them.
    EXPECT_EQ(voxa::ScrapeSection, c.found ? 0x1005 : 0) << c.name;
    for (size_t i = 0; i < 12; ++i)
      EXPECT_EQ(voxa::ScrapeData[i], c.found ? kValues[i] : 0.0) << c.name << " value " << i;
  }
}

TEST(ScrapePoints, TheFlightModelFileIsFoundWithoutRegardToCase) {
  testing_support::TempFolder folder;
  writeFile(folder / "Plane.air", record(0x1005, values(kValues)));
  voxa::ResetScrapePoints();
  EXPECT_TRUE(voxa::ReadScrapePoints((folder / "Plane.dp").string()));
  // No flight-model file has the stem Other, so nothing is found.
  EXPECT_FALSE(voxa::ReadScrapePoints((folder / "Other.dp").string()));
}

// No flight-model file (nor a folder in its place) means no scrape points; one
// that exists but cannot be read is the platform's file error, naming it.
TEST(ScrapePoints, AFileThatCannotBeReadIsAFileError) {
  using Make = testing_support::ProgramFileCase::Make;
  struct Case {
    const char* name;
    Make make;
    int openError;
    // The expected system text for the errno, which the message quotes.
    const char* reason;  // nullptr: no error, no points
  };
  const Case cases[] = {
      {"missing", Make::Missing, 0, nullptr},
      {"a folder in its place", Make::Folder, 0, nullptr},
      {"no permission", Make::File, EACCES, "Permission denied"},
      {"I/O error", Make::File, EIO, "Input/output error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempFolder folder;
    const auto air = folder / "plane.AIR";
    if (c.make == Make::File) writeFile(air, record(0x1005, values(kValues)));
    if (c.make == Make::Folder) std::filesystem::create_directories(air);
    voxa::ResetScrapePoints();
    std::optional<testing_support::UnreadableFile> unreadable;
    // Only the cases with an errno wrap the file so that opening it fails with that errno.
    if (c.openError) unreadable.emplace(air, c.openError);
    if (c.reason) {
      try {
        voxa::ReadScrapePoints((folder / "plane.dp").string());
        ADD_FAILURE() << "no error";
      } catch (const platform::FileError& error) {
        const std::string text = error.what();
        // The message quotes the full .AIR path and ends with the system's text for the errno and
        // a full stop.
        EXPECT_EQ(text, "Cannot open file \"" + air.string() + "\". " + c.reason + ".");
      }
    } else {
      EXPECT_FALSE(voxa::ReadScrapePoints((folder / "plane.dp").string()));
    }
    // Whether the read throws or returns false, nothing is stored.
    EXPECT_EQ(voxa::ScrapeSection, 0);
    EXPECT_EQ(voxa::ScrapeData[0], 0.0);
  }
}

TEST(ScrapePoints, ResetForgetsThePoints) {
  // The state a successful read would leave, set by hand.
  voxa::ScrapeSection = 0x1005;
  voxa::ScrapeData[4] = 12;
  voxa::ResetScrapePoints();
  EXPECT_EQ(voxa::ScrapeSection, 0);
  EXPECT_EQ(voxa::ScrapeData[4], 0.0);
}

}  // namespace
