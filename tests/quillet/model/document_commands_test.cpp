// The open and save sequences without a window: what the main window's
// commands leave in the tables and on disk, and the messages they show.
#include "quillet/model/document_commands.h"

#include <gtest/gtest.h>

#include "platform/program_folder.h"
#include "tests/quillet/model/model_fixture.h"
#include "tests/support/test_support.h"

using namespace quillet;
using namespace quillet_test;
namespace fs = std::filesystem;

namespace {

class DocumentCommandsTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    platform::setProgramFolder(folder.path());
    testing_support::writeFile(folder / "TWKctrl.txt", "401,0,Flaps,INTEGER2,1\r\n999,0,Gone,INTEGER2,1\r\n,,END,,\r\n");
  }
  void TearDown() override {
    platform::setProgramFolder(std::nullopt);
    ModelTest::TearDown();
  }
  testing_support::TempFolder folder;
};

TEST_F(DocumentCommandsTest, OpenByNameReadsTheControlFileAndTheFileOrChangesNothing) {
  const fs::path plane = folder / "Flügel Ω" / "Plane.air";
  testing_support::writeFile(plane, record(0x0401, le16(7)));
  ASSERT_TRUE(OpenByName(plane.string()));
  EXPECT_TRUE(DocumentOpen);
  EXPECT_EQ(AirFileName, plane.string());
  EXPECT_EQ(DocumentValues(), (std::vector<std::string>{"7", NotPartOfFileText, ""}));
  EXPECT_TRUE(messages.texts().empty());

  // A missing file, or a control file that cannot be taken, leaves the open
  // document as it was; the message names the path as the file system does.
  EXPECT_FALSE(OpenByName((folder / "Flügel Ω" / "none.air").string()));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].hostText);
  EXPECT_EQ(messages.shown()[0].text, "Unable to open file: " + (folder / "Flügel Ω" / "none.air").string() +
                                          "\n\r\n\r   Choose aircraft from File | Open menu.");
  testing_support::writeFile(folder / "Other.air", record(0x0401, le16(9)));
  testing_support::writeFile(folder / "TWKctrl.txt", std::string(1502 * 3, '\n'));
  messages.clear();
  EXPECT_FALSE(OpenByName((folder / "Other.air").string()));
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Control file capacity exceeded.", "Unable to continue"}));
  EXPECT_EQ(AirFileName, plane.string());
  EXPECT_EQ(FieldData[0], le16(7));
}

TEST_F(DocumentCommandsTest, SaveAndSaveAsWriteOnlyChangesAndNameTheFileAsItIs) {
  const fs::path plane = folder / "Flügel Ω" / "Plane.air";
  testing_support::writeFile(plane, record(0x0401, le16(7)));
  ASSERT_TRUE(OpenAirFile(plane));
  std::vector<std::string> touched;
  auto touch = [&](const std::string& path) { touched.push_back(path); };
  EXPECT_FALSE(SaveDocument(touch));  // nothing changed: nothing written, nothing said
  EXPECT_FALSE(SaveDocumentAs(folder / "Copy.air", touch));
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_FALSE(fs::exists(folder / "Flügel Ω" / "Plane.bak"));

  ASSERT_EQ(CommitVariable(0, "8"), CommitResult::Changed);
  ASSERT_TRUE(SaveDocument(touch));
  EXPECT_FALSE(Modified);
  EXPECT_EQ(testing_support::readFile(plane), record(0x0401, le16(8)));
  EXPECT_EQ(testing_support::readFile(folder / "Flügel Ω" / "Plane.bak"), record(0x0401, le16(7)));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].hostText);
  EXPECT_EQ(messages.shown()[0].text, "File " + plane.string() + " saved.");
  EXPECT_EQ(touched, std::vector<std::string>{plane.string()});

  // Save As to a folder that is not there fails and keeps the name.
  ASSERT_EQ(CommitVariable(0, "9"), CommitResult::Changed);
  EXPECT_FALSE(SaveDocumentAs(folder / "missing" / "Copy.air", touch));
  EXPECT_EQ(AirFileName, plane.string());
  EXPECT_TRUE(Modified);
  ASSERT_TRUE(SaveDocumentAs(folder / "Copy.air", touch));
  EXPECT_EQ(AirFileName, (folder / "Copy.air").string());
  EXPECT_EQ(testing_support::readFile(folder / "Copy.air"), record(0x0401, le16(9)));
  EXPECT_EQ(touched.back(), (folder / "Copy.air").string());
}

}  // namespace
