// The bundled samples: our control file reads without a message, and every
// sample flight model scans cleanly, shows every variable it holds, and
// writes back byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/program_folder.h"
#include "tests/quillet/model/model_fixture.h"
#include "tests/support/test_support.h"

using namespace quillet;
namespace fs = std::filesystem;

namespace {

// SAMPLES_DIR must name a folder holding quillet/TWKctrl.txt. An ASSERT in SetUp stops each test
// before its body when it does not.
class SamplesTest : public quillet_test::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    const char* dir = std::getenv("SAMPLES_DIR");
    ASSERT_TRUE(dir && fs::exists(fs::path(dir) / "quillet" / "TWKctrl.txt")) << "the build makes the samples";
    samples = dir;
  }
  fs::path samples;
};

TEST_F(SamplesTest, EverySampleAircraftOpensAndRoundTrips) {
  // The control file is read from the samples' quillet folder. The override is cleared right
  // after, so later reads do not look there.
  platform::setProgramFolder(samples / "quillet");
  ASSERT_TRUE(ReadControlFile());
  platform::setProgramFolder(std::nullopt);
  EXPECT_TRUE(messages.texts().empty());
  EXPECT_EQ(GridNameText(0), "*****  Tarnwick sample control file  *****");

  // Only the simulators Tarnwick edits: the CFS2 folder holds Voxa's samples.
  const fs::path games = samples / "wineprefix" / "drive_c" / "Program Files" / "Microsoft Games";
  std::vector<fs::path> airFiles;
  for (const char* sim : {"FS98", "FS2000", "Combat Flight Simulator"})
    for (const auto& entry : fs::recursive_directory_iterator(games / sim))
      if (entry.path().extension() == ".air") airFiles.push_back(entry.path());
  int files = 0;
  for (const auto& file : airFiles) {
    const fs::directory_entry entry(file);
    ++files;
    AirFileName = entry.path().string();
    ScanAirFile();
    EXPECT_TRUE(messages.texts().empty()) << AirFileName;
    EXPECT_GE(FieldCount, 8) << AirFileName;
    // A line with an empty section is a heading and needs no value. A section-1501 line may have
    // no record in a file. Every other line must show a real value.
    for (int line = 0; line <= CtrlLastLine; ++line) {
      const std::string value = ShowVariable(line);
      if (CtrlSection[line].empty()) continue;
      if (CtrlSection[line] == "1501" && FindField(line) < 0) continue;
      EXPECT_FALSE(value.empty()) << AirFileName << " line " << line;
      EXPECT_NE(value, NotPartOfFileText) << AirFileName << " line " << line;
    }
    // The image rebuilt from the scanned fields must equal the file byte for byte, so scanning and
    // rebuilding lose nothing.
    BuildAirBuffer();
    EXPECT_TRUE(AirBuffer == testing_support::readFile(entry.path())) << AirFileName;
  }
  EXPECT_EQ(files, 7);

  // The first line of quillet.start must name a path that exists.
  const std::string start = testing_support::readFile(samples / "quillet.start");
  EXPECT_TRUE(fs::exists(start.substr(0, start.find('\n')))) << start;
}

}  // namespace
