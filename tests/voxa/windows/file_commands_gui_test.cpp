// The File menu: New, Open, OverWrite, Save New, Save and Exit, the recent
// files, and closing.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTextBlock>
#include <algorithm>
#include <fcntl.h>
#include <cerrno>
#include <functional>
#include <optional>

#include "platform/controls/memo.h"
#include "platform/file_io.h"
#include "platform/registry.h"
#include "samples/generator/model_builder.h"
#include "tests/voxa/document/logging_fixture.h"
#include "tests/voxa/windows/frame_fixture.h"
#include "voxa/document/arms_file.h"
#include "voxa/document/document.h"
#include "voxa/document/dp_file.h"
#include "voxa/document/error_log.h"
#include "voxa/document/file_history.h"
#include "voxa/document/scrape_points.h"
#include "voxa/document/settings_file.h"
#include "voxa/windows/FormBOX.h"
#include "voxa/windows/FormBOXNO.h"
#include "voxa/windows/FormBP.h"
#include "voxa/windows/FormPAYLOAD.h"
#include "voxa/windows/FormGUN.h"
#include "voxa/windows/FormMISC.h"
#include "voxa/windows/FormREM.h"
#include "voxa/windows/FormSYSTEM.h"

namespace voxa_test {
namespace {

using testing_support::readFile;
using testing_support::writeFile;

// Settings written before start(): the MISC DATA lines are what New later puts in the misc window,
// WIN BOX gives a stored layout, and the closing test expects VOXA.~IN to keep exactly these
// bytes.
constexpr const char* kSettings =
    "; Voxa settings of the window tests\r\n"
    "[PARTS]\r\n5=Engine\r\n"
    "[MISC DATA]\r\nengine_type = 1\r\ncrew = 2\r\n"
    "[WIN BOX]\r\n10,10,300,280,wsNormal\r\n"
    "[END]\r\n";

// kSampleProfile as a kind 2 save writes it back: its own bytes, with the
// empty lines of the gun-station and payload sections it lacks.
std::string sampleProfileSaved() {
  // Worked: "[HARDPOINTS]" gets an empty line inserted before it, then "[MISC_DATA]" is searched
  // afresh in the lengthened text and gets its own. The sample must hold both headers, or find
  // gives npos and insert throws.
  std::string text = kSampleProfile;
  for (const char* header : {"[HARDPOINTS]", "[MISC_DATA]"}) text.insert(text.find(header), "\r\n");
  return text;
}

// Adds profile and save-image helpers to the window fixture; the tests below drive the menus
// through item() and script the file dialogs and message boxes beforehand.
class FileCommands : public FrameTest {
 protected:
  // Each call rewrites kSampleProfile at folder/aircraft/Test.dp, so a test that changed the file
  // gets the sample back. The "aircraft" folder and the "Test" stem matter: the model is sought as
  // aircraft/MODEL/Test.MDL, and the dialog-folder test expects folder/aircraft.
  std::string profile() {
    const std::string path = (folder / "aircraft" / "Test.dp").string();
    writeFile(path, kSampleProfile);
    return path;
  }
  // The document of a fresh start as a kind 2 save writes it: the comments
  // window's seed lines, the comment block's empty line and those of the
  // sections.
  static std::string emptyProfileSaved() {
    // Reads the live comments window, so it needs start() to have run. It must be called before
    // the save it predicts, because a save drops the blank comment line from the window.
    std::string text;
    for (const std::string& line : voxa::FormREM->Memo1->lines()) text += line + "\r\n";
    return text + "\r\n\r\n\r\n\r\n\r\n\r\n[STRINGS]\r\n\r\n; Voxa Version 1.10\r\n";
  }
};

TEST_F(FileCommands, OpenReadsTheProfileIntoTheWindows) {
  writeSettings(kSettings);
  start();
  const std::string path = profile();
  chooseFile(path);
  // chooseFile has already queued the dialog's answer, so triggering Open reads the chosen path
  // without a real dialog.
  item("MenOpen")->trigger();
  EXPECT_TRUE(main().OpenDialog1.FileName == path);
  EXPECT_EQ(main().windowTitle().toStdString(), "Voxa   [" + path + "]");
  // The box tabs are captioned by index, one for each of the sample's two boxes.
  EXPECT_EQ(voxa::FormBOX->TabControlBOX->tabs(), (QStringList{"0", "1"}));
  EXPECT_EQ(voxa::FormBOXNO->TabControlBOXNO->count(), 2);
  EXPECT_TRUE(voxa::FormBOX->LabelNoBox->isHidden());
  EXPECT_EQ(voxa::FormSYSTEM->TabControlSTRING->count(), 1);
  EXPECT_EQ(voxa::FormREM->Memo1->lines(),
            (std::vector<std::string>{"; Test aircraft", "; made by the window tests", ""}));
  EXPECT_EQ(voxa::FormMISC->Memo1->lines(), (std::vector<std::string>{"fuel = 5"}));
  // Asserted rather than expected, because front() on an empty history is undefined.
  ASSERT_FALSE(voxa::FileHistory.empty());
  EXPECT_EQ(voxa::FileHistory.front(), path);
  EXPECT_FALSE(voxa::DPChanged);
  // No model beside the profile: the model step says so.
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"MDL read error"}));
}

// Both ".MDL" and ".mdl" take the model path, one read error each: neither file is a valid module,
// not even the one with only an "MZ" start. The ".txt" file holds a valid BOXES section yet is
// ignored.
TEST_F(FileCommands, OpenByExtension) {
  start();
  const std::string model = (folder / "Plane.MDL").string();
  writeFile(model, "not a module");
  const std::string lowerModel = (folder / "plane2.mdl").string();
  writeFile(lowerModel, "MZ");
  const std::string other = (folder / "notes.txt").string();
  writeFile(other, "[BOXES]\r\nbox.0=x,1,1,1,2,2,2\r\n");
  for (const std::string& path : {model, lowerModel, other}) {
    chooseFile(path);
    item("MenOpen")->trigger();
  }
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"MDL read error", "MDL read error"}));
  EXPECT_TRUE(voxa::DataBOXES.empty()) << "any other extension reads nothing";
  // A cancelled dialog opens nothing; the title stays bare because no earlier open succeeded
  // either.
  chooseFile(std::nullopt);  // Cancel
  item("MenOpen")->trigger();
  EXPECT_EQ(main().windowTitle(), "Voxa");
}

// A three-vertex model whose point list returns to vertex 0, wrapped by moduleWithModel so that
// the model step can load it without a message.
std::string smallModel() {
  modelgen::MdlProgram program;
  program.vertices(0, {{0, 0, 500}, {200, 0, -500}, {-200, 0, -500}})
      .point(true, 0)
      .point(false, 1)
      .point(false, 2)
      .point(false, 0)
      .finish();
  return modelgen::moduleWithModel(program.bytes());
}

TEST_F(FileCommands, ModelsOpenedAloneOrBesideAProfile) {
  start();
  const std::string model = (folder / "Plane.mdl").string();
  writeFile(model, smallModel());
  chooseFile(model);
  item("MenOpen")->trigger();
  EXPECT_TRUE(messages.texts().empty());
  EXPECT_TRUE(item("ShowPOLY")->isEnabled());
  EXPECT_TRUE(item("ShowPOLY")->isChecked());
  EXPECT_EQ(voxa::FormBP->windowTitle(), "Blue Print   [Plane.mdl]");
  // A profile with its model in MODEL beside it reads both, without a message.
  const std::string path = profile();
  // The model lookup takes the profile's stem in the MODEL folder below it, with an upper-case
  // extension.
  writeFile(folder / "aircraft" / "MODEL" / "Test.MDL", smallModel());
  chooseFile(path);
  item("MenOpen")->trigger();
  EXPECT_TRUE(messages.texts().empty());
  EXPECT_TRUE(item("ShowPOLY")->isChecked());
  // New forgets the model.
  item("MenNew")->trigger();
  EXPECT_FALSE(item("ShowPOLY")->isEnabled());
  EXPECT_EQ(voxa::FormBP->windowTitle(), "Blue Print");
}

// The blue-print caption names a model only while one is loaded; every failure below must put back
// the caption New gives.
TEST_F(FileCommands, BluePrintCaptionNamesOnlyAModelThatLoaded) {
  start();
  const std::string path = profile();
  writeFile(folder / "aircraft" / "MODEL" / "Test.MDL", smallModel());
  chooseFile(path);
  item("MenOpen")->trigger();
  EXPECT_EQ(voxa::FormBP->windowTitle(), "Blue Print   [Test.MDL]");
  // The next profile's model is missing, or cannot be read.
  const std::string other = (folder / "aircraft" / "Other.dp").string();
  writeFile(other, kSampleProfile);
  const std::string unreadable = (folder / "aircraft" / "MODEL" / "Other.MDL").string();
  // First pass: Other.MDL is absent. Second pass: it exists but opening it fails with EACCES. Each
  // pass reopens Test.dp first, so the caption check starts from a named model.
  for (bool present : {false, true}) {
    SCOPED_TRACE(present ? "unreadable model" : "no model");
    chooseFile(path);
    item("MenOpen")->trigger();
    ASSERT_EQ(voxa::FormBP->windowTitle(), "Blue Print   [Test.MDL]");
    // Written before the guard is set, and left in place for the model-alone case at the end.
    if (present) writeFile(unreadable, smallModel());
    // The guard restores access when it leaves scope at the end of each pass.
    std::optional<testing_support::UnreadableFile> failing;
    if (present) failing.emplace(unreadable, EACCES);
    messages.clear();
    chooseFile(other);
    item("MenOpen")->trigger();
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"MDL read error"}));
    EXPECT_FALSE(item("ShowPOLY")->isChecked());
    EXPECT_EQ(voxa::FormBP->windowTitle(), "Blue Print") << "the caption New gives";
  }
  // A profile that cannot be read empties the model tables before it stops.
  chooseFile(path);
  item("MenOpen")->trigger();
  {
    testing_support::UnreadableFile failing(other, EACCES);
    chooseFile(other);
    item("MenOpen")->trigger();
  }
  EXPECT_FALSE(item("ShowPOLY")->isChecked());
  EXPECT_EQ(voxa::FormBP->windowTitle(), "Blue Print");
  // A model opened alone that does not load names none either.
  chooseFile(path);
  item("MenOpen")->trigger();
  chooseFile(unreadable);
  // Lives to the end of the test; the file was made unreadable after chooseFile, and EIO is used
  // where the earlier cases use EACCES.
  testing_support::UnreadableFile failing(unreadable, EIO);
  item("MenOpen")->trigger();
  EXPECT_EQ(voxa::FormBP->windowTitle(), "Blue Print");
}

// Keeps the error log's bytes as they stand whenever a message box is shown.
class LogAtEachBox : public platform::ScriptedMessages {
 public:
  // Records the log's bytes at the moment each box comes up, or an empty string while no log file
  // exists. It then defers to the base class, so the scripted answers and the record of shown
  // boxes still work.
  explicit LogAtEachBox(std::filesystem::path log) : log_(std::move(log)) {}
  platform::MsgButton show(const platform::MessageRequest& request) override {
    logs.push_back(std::filesystem::exists(log_) ? readFile(log_) : std::string());
    return ScriptedMessages::show(request);
  }
  std::vector<std::string> logs;

 private:
  std::filesystem::path log_;
};

TEST_F(FileCommands, ModelProblemsAreLoggedBeforeAnyMessageAndAFullLogKeepsTheProfile) {
  // ERROR_LOG=YES turns the error log on; the assertion after start() proves it took effect.
  writeSettings("[WIRE FRAME]\r\nERROR_LOG=YES\r\n[END]\r\n");
  start();
  ASSERT_TRUE(voxa::ErrorLogOn);
  const auto log = folder / "Voxa_Err.log";
  LogAtEachBox boxes(log);
  const std::string path = profile();
  const auto model = folder / "aircraft" / "MODEL" / "Test.MDL";

  // Not a module: its line is in the log when "MDL read error" comes up.
  writeFile(model, "not a module");
  chooseFile(path);
  item("MenOpen")->trigger();
  ASSERT_EQ(boxes.texts(), (std::vector<std::string>{"MDL read error"}));
  // The model's failure line is already in the log when the box appears.
  EXPECT_NE(boxes.logs[0].find("] (Test.MDL) Resource Data \"#1\" Not Found\r\n"), std::string::npos);
  // The log is the same after the box as at the box: nothing is added once the message is up.
  EXPECT_EQ(boxes.logs[0], readFile(log));

  // A damaged model whose thousands of lines fill the disk part way: the
  // error box comes up over every whole line that fitted, and the profile
  // stays open as it was read.
  writeFile(model, modelgen::moduleWithModel(modelgen::mixedProgram(1u << 20)));
  // Each case gets a fresh log, so the size limit below is measured from this start.
  voxa::ResetErrorLog();
  boxes.clear();
  boxes.logs.clear();
  // Leaves 100000 bytes of room above the log's current size for the damaged model's lines.
  const size_t limit = readFile(log).size() + 100000;
  {
    // The limit applies only while the open runs; it is lifted when this block ends.
    FileSizeLimit room(limit);
    chooseFile(path);
    item("MenOpen")->trigger();
  }
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].icon, platform::MsgIcon::Error);
  const std::string atBox = boxes.logs[0];
  EXPECT_EQ(atBox, readFile(log));
  // The log came within 100 bytes of the cap, so writing stopped only when the next whole line
  // could not fit.
  EXPECT_GT(atBox.size(), limit - 100) << "a whole line was left out";
  // Ends on a line break: no half line was written.
  EXPECT_EQ(atBox.substr(atBox.size() - 2), "\r\n");
  // The profile read before the model failure stays open and unchanged: two boxes, its title, its
  // save name, still unmodified.
  EXPECT_EQ(voxa::DataBOXES.size(), 2u);
  EXPECT_EQ(main().windowTitle().toStdString(), "Voxa   [" + path + "]");
  EXPECT_TRUE(main().SaveDialog1.FileName == path);
  EXPECT_FALSE(voxa::DPChanged);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // ErrorLogOn is a namespace-scope global, so it is switched back off here.
  voxa::ErrorLogOn = false;
}

TEST_F(FileCommands, CommandLineOpensAnExistingProfileOnly) {
  const std::string path = profile();
  // Arguments to start() act as the command line; an existing profile is read at start-up.
  start({path});
  EXPECT_EQ(voxa::DataBOXES.size(), 2u);
  EXPECT_EQ(voxa::DataBOXES[1].Name, "Tail");
  // The windows are torn down so that start() can run a second time in the same test.
  voxa::DestroyVoxaWindows();
  // A path that does not exist leaves a fresh, untitled document.
  start({(folder / "missing.dp").string()});
  EXPECT_EQ(main().windowTitle(), "Voxa");
  EXPECT_TRUE(voxa::DataBOXES.empty());
}

// A flight-model file beside the profile that exists but cannot be read is
// named once, by the platform's file error; the profile stays open with its
// tables read and the scrape items off.
TEST_F(FileCommands, AnUnreadableFlightModelFileIsNamedOnce) {
  std::string scrape;
  modelgen::putU32(scrape, 0x1005);
  modelgen::putU32(scrape, 48);
  // A small flight-model file of 32-bit words, written both as Good.AIR, which is readable, and as
  // Test.AIR, which each route then makes unreadable.
  for (int k = 0; k < 12; ++k) modelgen::putU32(scrape, static_cast<uint32_t>(k * 10));
  const std::string good = (folder / "aircraft" / "Good.dp").string();
  writeFile(good, kSampleProfile);
  writeFile(folder / "aircraft" / "Good.AIR", scrape);
  const auto air = folder / "aircraft" / "Test.AIR";
  writeFile(air, scrape);
  const struct {
    const char* name;
    bool commandLine;
  } ways[] = {{"command line", true}, {"File, Open after a profile with scrape points", false}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    const std::string path = profile();
    std::optional<testing_support::UnreadableFile> unreadable;
    if (way.commandLine) {
      // Made unreadable before start(), so the command-line read meets it.
      unreadable.emplace(air, EACCES);
      start({path});
    } else {
      start();
      chooseFile(good);
      item("MenOpen")->trigger();
      // Proves the scrape items were on, so their switching off below comes from the failed read.
      ASSERT_TRUE(item("ShowSCRAPE")->isChecked());
      // Good.dp has no model beside it, so its open leaves "MDL read error" to be cleared.
      messages.clear();  // "MDL read error": no model beside it
      unreadable.emplace(air, EACCES);
      chooseFile(path);
      item("MenOpen")->trigger();
    }
    // The sole box must be the platform's file error for the .AIR path; on failure the printed
    // texts show what else came up.
    ASSERT_EQ(messages.shown().size(), 1u) << testing::PrintToString(messages.texts());
    testing_support::expectFileErrorBox(messages.shown()[0], air, "Permission denied");
    EXPECT_EQ(voxa::DataBOXES.size(), 2u);
    EXPECT_EQ(voxa::DataBOXES[1].Name, "Tail");
    EXPECT_EQ(main().windowTitle().toStdString(), "Voxa   [" + path + "]");
    EXPECT_FALSE(item("ShowSCRAPE")->isEnabled());
    EXPECT_FALSE(item("ShowSCRAPE")->isChecked());
    EXPECT_FALSE(item("WinSCRPNT")->isVisible());
    EXPECT_EQ(voxa::ScrapeSection, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Access is restored before the windows go, so the next route starts from a readable Test.AIR.
    unreadable.reset();
    voxa::DestroyVoxaWindows();
    messages.clear();
  }
}

TEST_F(FileCommands, CommandLinePathEntersTheHistoryAbsolute) {
  // Started from the profile's folder with a relative name that begins with
  // "[": the history holds the absolute path, and the next start reads it back.
  writeSettings(kSettings);
  const auto dir = folder / "aircraft";
  writeFile(dir / "[draft].dp", kSampleProfile);
  const auto previous = std::filesystem::current_path();
  // The working folder moves so that "./[draft].dp" resolves against the profile's folder; it is
  // put back straight after start().
  std::filesystem::current_path(dir);
  start({"./[draft].dp"});
  std::filesystem::current_path(previous);
  const std::string absolute = (dir / "[draft].dp").string();
  EXPECT_EQ(voxa::DataBOXES.size(), 2u);
  EXPECT_EQ(voxa::FileHistory, std::vector<std::string>{absolute});
  EXPECT_EQ(main().windowTitle().toStdString(), "Voxa   [" + absolute + "]");
  // Closing writes the settings, which carry the history for the next start.
  EXPECT_TRUE(main().close());
  voxa::DestroyVoxaWindows();
  // The history is emptied, so the check after the restart proves it was read back from the
  // settings.
  voxa::FileHistory.clear();
  start();
  EXPECT_EQ(voxa::FileHistory, std::vector<std::string>{absolute});
}

TEST_F(FileCommands, OverWriteRightAfterStartUpActsAsSaveNew) {
  start();
  const std::string path = (folder / "New.dp").string();
  // The chosen name has no extension; the saved file is expected to be New.dp.
  chooseFile((folder / "New").string());  // the default extension is added
  // Computed before the save, while the comments window still holds its start-up lines.
  const std::string expected = emptyProfileSaved();
  item("MenSaveOvr")->trigger();
  // With no file name yet, OverWrite shows exactly one Save dialog, as Save New does.
  EXPECT_EQ(dialogsShown, (std::vector<voxa::FileDialog::Kind>{voxa::FileDialog::Kind::Save}));
  ASSERT_TRUE(platform::fileExists(path));
  EXPECT_EQ(readFile(path), expected);
  EXPECT_TRUE(voxa::DialogOK);
  EXPECT_EQ(main().windowTitle().toStdString(), "Voxa   [" + path + "]");
}

TEST_F(FileCommands, OverWriteAsksAndWritesTheProfileBack) {
  start();
  const std::string path = profile();
  chooseFile(path);
  item("MenOpen")->trigger();
  messages.clear();
  // Queues OK for the overwrite question, which comes up because the file already exists.
  messages.answer(platform::MsgOk);
  item("MenSaveOvr")->trigger();
  // The single dialog is the Open above; OverWrite reused the profile's own name.
  EXPECT_TRUE(dialogsShown.size() == 1) << "no save dialog: the profile's own name";
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"File already exist. Overwrite ?"}));
  EXPECT_EQ(readFile(path), sampleProfileSaved());
  // The backup holds the bytes that were on disk before the overwrite.
  EXPECT_EQ(readFile(voxa::BackupPathFor(path)), kSampleProfile);
  EXPECT_EQ(voxa::FormREM->Memo1->lines(),
            (std::vector<std::string>{"; Test aircraft", "; made by the window tests"}))
      << "the blank comment line left the window too";
  // Declined: nothing written.
  writeFile(path, "keep me");
  messages.answer(platform::MsgCancel);
  item("MenSaveOvr")->trigger();
  EXPECT_EQ(readFile(path), "keep me");
}

TEST_F(FileCommands, TypingInTheCommentsChangesOnlyWhatWasTyped) {
  // A comment holding no-break spaces (0xA0): one letter typed, then saved;
  // the file differs by that letter alone. A character the code page cannot
  // hold is not taken, so the window never shows what the file will not get.
  start();
  const std::string path = (folder / "aircraft" / "Nbsp.dp").string();
  // The comment line carries raw 0xA0 bytes, which the window shows as no-break spaces.
  const std::string original = std::string("; Spitfire\xa0Mk\xa0IX\r\n") + kSampleProfile;
  writeFile(path, original);
  chooseFile(path);
  item("MenOpen")->trigger();
  platform::Memo* memo = voxa::FormREM->Memo1;
  memo->setFocus();
  memo->moveCursor(QTextCursor::Start);
  // Puts the cursor at the end of the first comment line, where the keys are typed.
  memo->moveCursor(QTextCursor::EndOfLine);
  // Three characters are typed, but the window is expected to take only the "s".
  for (const char* typed : {"s", "\xc5\x91", "\xe6\x97\xa5"}) {
    // A key event with no key code, carrying only text, as typed input arrives.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(typed));
    QApplication::sendEvent(memo, &press);
  }
  // Only "s" was added, and each 0xA0 byte is shown as U+00A0.
  EXPECT_EQ(memo->document()->firstBlock().text(), QString::fromUtf8("; Spitfire\xc2\xa0Mk\xc2\xa0IXs"));
  messages.answer(platform::MsgOk);
  item("MenSaveOvr")->trigger();
  const std::string written = readFile(path);
  // The first line is written back with single 0xA0 bytes and the one new letter.
  EXPECT_EQ(written.substr(0, written.find("\r\n")), "; Spitfire\xa0Mk\xa0IXs");
}

TEST_F(FileCommands, SaveNewCountsOnlyAWrittenFile) {
  start();
  const std::string path = profile();
  // Overwrite declined: DialogOK stays false, so Save and Exit keeps running.
  chooseFile(path);
  // Cancel answers the overwrite question, so nothing is written and DialogOK stays false.
  messages.answer(platform::MsgCancel);
  item("MenSaveExit")->trigger();
  EXPECT_FALSE(voxa::DialogOK);
  EXPECT_TRUE(main().isVisible());
  EXPECT_EQ(readFile(path), kSampleProfile);
  // Dialog cancelled.
  chooseFile(std::nullopt);
  item("MenSaveExit")->trigger();
  EXPECT_FALSE(voxa::DialogOK);
  EXPECT_TRUE(main().isVisible());
  // Confirmed: written, then the program closes.
  const std::string expected = emptyProfileSaved();
  chooseFile(path);
  messages.answer(platform::MsgOk);
  item("MenSaveExit")->trigger();
  EXPECT_TRUE(voxa::DialogOK);
  EXPECT_EQ(readFile(path), expected);
  // A hidden main window means Save and Exit went on to close.
  EXPECT_FALSE(main().isVisible());
}

TEST_F(FileCommands, ReadErrorsAreShownAndRestoreTheCursor) {
  start();
  const std::string path = (folder / "Bad.dp").string();
  // The box refers to %box_name.0%, but the only string defined is box_name.x, so the read stops
  // with an error.
  writeFile(path, "[BOXES]\r\nbox.0=%box_name.0%,0,0,0,1,1,1\r\n[STRINGS]\r\n\"box_name.x\"=Nose\r\n");
  chooseFile(path);
  item("MenOpen")->trigger();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].icon, platform::MsgIcon::Error);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the normal cursor is back";
  EXPECT_EQ(main().windowTitle(), "Voxa");
  // The half-read document never goes over a file by OverWrite.
  EXPECT_TRUE(main().SaveDialog1.FileName.empty());
}

TEST_F(FileCommands, FailedWriteIsNoSave) {
  start();
  // The folder does not exist, so the write fails and shows an error box.
  chooseFile((folder / "no such folder" / "x.dp").string());
  item("MenSaveExit")->trigger();
  EXPECT_FALSE(voxa::DialogOK);
  EXPECT_TRUE(main().isVisible()) << "Save and Exit keeps running after a failed write";
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].icon, platform::MsgIcon::Error);
}

TEST_F(FileCommands, NewCommandResetsTheWindows) {
  writeSettings(kSettings);
  const std::string path = profile();
  // The profile is opened from the command line; clearing the messages then drops the model read
  // error it raises.
  start({path});
  messages.clear();
  item("MenNew")->trigger();
  EXPECT_EQ(main().windowTitle(), "Voxa");
  EXPECT_EQ(voxa::FormBOX->TabControlBOX->count(), 0);
  EXPECT_EQ(voxa::FormBOXNO->TabControlBOXNO->count(), 0);
  EXPECT_EQ(voxa::FormSYSTEM->TabControlSTRING->count(), 0);
  EXPECT_FALSE(voxa::FormBOX->LabelNoBox->isHidden());
  EXPECT_FALSE(voxa::FormSYSTEM->LabelNoPart->isHidden());
  const auto comments = voxa::FormREM->Memo1->lines();
  ASSERT_EQ(comments.size(), 2u);
  EXPECT_EQ(comments[0], "; Created or Modified by Voxa.");
  // New takes the misc lines from the settings' MISC DATA section, not from the closed profile.
  EXPECT_EQ(voxa::FormMISC->Memo1->lines(), (std::vector<std::string>{"engine_type = 1", "crew = 2"}));
  EXPECT_TRUE(main().SaveDialog1.FileName.empty());
  EXPECT_TRUE(messages.texts().empty());
}

TEST_F(FileCommands, NewEmptiesBothDialogNamesAndTheBluePrintCaption) {
  start();
  const std::string path = profile();
  writeFile(folder / "aircraft" / "MODEL" / "Test.MDL", smallModel());
  chooseFile(path);
  item("MenOpen")->trigger();
  // Asserted first, so the checks after New show a real emptying of names that were set.
  ASSERT_EQ(main().OpenDialog1.FileName, path);
  ASSERT_EQ(main().SaveDialog1.FileName, path);
  ASSERT_NE(voxa::FormBP->windowTitle(), "Blue Print");
  item("MenNew")->trigger();
  EXPECT_EQ(main().OpenDialog1.FileName, "");
  EXPECT_EQ(main().SaveDialog1.FileName, "");
  EXPECT_EQ(voxa::FormBP->windowTitle(), "Blue Print");
  // New empties both dialogs' file names but keeps their starting folder.
  EXPECT_EQ(main().OpenDialog1.InitialDir, (folder / "aircraft").string()) << "the folders stay";
}

// Both dialogs start in the simulator's aircraft folder, then in the folder
// of what was last opened or saved (a model's own, a profile's even when its
// model lies in MODEL below it).
TEST_F(FileCommands, DialogsStartInTheFolderOfTheLastFile) {
  const auto prefix = folder / "prefix";
  // A Wine registry whose InstalledTo value names the simulator's folder; the dialogs' first
  // folder is expected at its match under the prefix's drive_c.
  writeFile(prefix / "system.reg",
            "WINE REGISTRY Version 2\n\n"
            "[Software\\\\Microsoft\\\\Microsoft Games\\\\Combat Flight Simulator\\\\2.0] 1\n"
            "\"InstalledTo\"=\"C:\\\\Program Files\\\\CFS2\"\n");
  writeFile(prefix / "user.reg", "WINE REGISTRY Version 2\n");
  const auto aircraft = prefix / "drive_c" / "Program Files" / "CFS2" / "Aircraft";
  std::filesystem::create_directories(aircraft);
  // The registry is reread before start(), so start-up sees this prefix.
  platform::Registry::reload();
  start();
  const std::string profilePath = profile();
  writeFile(folder / "aircraft" / "MODEL" / "Test.MDL", smallModel());
  writeFile(folder / "models" / "Plane.mdl", smallModel());
  struct Step {
    const char* what;
    std::function<void()> run;
    std::filesystem::path folder;
  };
  // The steps run in order, and each expects the folder of the file it last handled.
  const std::vector<Step> steps = {
      {"start-up", [] {}, aircraft},
      {"model opened", [&] {
         chooseFile((folder / "models" / "Plane.mdl").string());
         item("MenOpen")->trigger();
       }, folder / "models"},
      {"profile opened", [&] {
         chooseFile(profilePath);
         item("MenOpen")->trigger();
       }, folder / "aircraft"},
      {"saved new", [&] {
         // The chosen folder is created before Save New runs, or the write would fail.
         chooseFile((folder / "saved" / "New.dp").string());
         std::filesystem::create_directories(folder / "saved");
         item("MenSaveNew")->trigger();
       }, folder / "saved"},
  };
  for (const Step& step : steps) {
    step.run();
    EXPECT_EQ(main().OpenDialog1.InitialDir, step.folder.string()) << step.what;
    EXPECT_EQ(main().SaveDialog1.InitialDir, step.folder.string()) << step.what;
  }
  // The profile's model exists in MODEL, so none of the steps raises a message.
  EXPECT_TRUE(messages.texts().empty());
}

TEST_F(FileCommands, ClosingWritesTheWeaponsTemplateBeforeTheSettings) {
  start();
  voxa::DataARMS.push_back(voxa::ArmFromStation(voxa::NewGunStationRecord(), "MG", "test"));
  voxa::ArmsChanged = true;
  std::vector<std::string> written;  // files opened for writing, in order
  // The rule fails no open (it returns 0); it only records, in order, each file opened for
  // writing.
  platform::setOpenFailureRule([&written](const std::filesystem::path& path, int flags) {
    if (flags & (O_WRONLY | O_RDWR)) written.push_back(path.filename().string());
    return 0;
  });
  const bool closed = main().close();
  // The rule is removed before any assertion can end the test early.
  platform::setOpenFailureRule(nullptr);
  voxa::ArmsChanged = false;
  EXPECT_TRUE(closed);
  // Index of the first write whose file name contains the given text, or the list's size when
  // there is none.
  auto firstWith = [&written](const std::string& name) {
    return std::distance(written.begin(), std::find_if(written.begin(), written.end(), [&name](const std::string& file) {
                           return file.find(name) != std::string::npos;
                         }));
  };
  const auto all = static_cast<std::ptrdiff_t>(written.size());
  // Both files must have been written before their order is compared.
  ASSERT_LT(firstWith("ARMS.DAT"), all);
  ASSERT_LT(firstWith("VOXA.INI"), all);
  EXPECT_LT(firstWith("ARMS.DAT"), firstWith("VOXA.INI"));
}

TEST_F(FileCommands, HistoryMenuCaptionsAndMissingFiles) {
  // 38 characters, too long for a menu caption: it is expected cut to "/home...Spitfire_Mk_IX.dp".
  const std::string longPath = "/home/maker/aircraft/Spitfire_Mk_IX.dp";  // 38 characters
  const std::string gone = (folder / "gone.dp").string();
  // The first history entry names a file that does not exist.
  writeSettings("[File History]\r\n" + gone + "\r\n" + longPath + "\r\n[END]\r\n");
  start();
  main().File1Click();
  EXPECT_TRUE(item("N5")->isVisible());
  EXPECT_TRUE(item("MenuHist0")->isVisible());
  EXPECT_TRUE(item("MenuHist1")->isVisible());
  EXPECT_FALSE(item("MenuHist2")->isVisible());
  EXPECT_EQ(item("MenuHist1")->text().toStdString(), "/home...Spitfire_Mk_IX.dp");
  EXPECT_EQ(item("MenuHist1")->text().toStdString(), voxa::HistoryCaption(longPath));
  // A host path in UTF-8 is cut by characters, "&" is no accelerator.
  voxa::FileHistory.push_back("/home/m\xc3\xa4ker/\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4/R&D_Spit.dp");
  main().File1Click();
  EXPECT_EQ(item("MenuHist2")->text(), QString::fromUtf8("/home.../\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4/R&&D_Spit.dp"));
  // Removed again, so the history holds only the entries from the settings before the lookup
  // below.
  voxa::FileHistory.pop_back();
  const auto before = voxa::FileHistory;
  // The missing file gives "File not found." and leaves the history as it was.
  item("MenuHist0")->trigger();
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"File not found."}));
  EXPECT_EQ(voxa::FileHistory, before);
  // A file that is there is read and moves to the top.
  const std::string path = profile();
  // Added as the third entry, so File1Click gives it MenuHist2.
  voxa::FileHistory.push_back(path);
  main().File1Click();
  item("MenuHist2")->trigger();
  EXPECT_EQ(voxa::FileHistory.front(), path);
  EXPECT_EQ(voxa::DataBOXES.size(), 2u);
}

TEST_F(FileCommands, EmptyHistoryEndsTheMenuAtExit) {
  start();
  main().File1Click();
  EXPECT_FALSE(item("N5")->isVisible());
  EXPECT_FALSE(item("N6")->isVisible());
  EXPECT_FALSE(item("MenuHist0")->isVisible());
}

TEST_F(FileCommands, ClosingWritesSettingsWithLiveLayoutsAndArmsOnlyWhenChanged) {
  writeSettings(kSettings);
  start();
  // Moved after start(), so the settings must hold this live layout rather than the stored
  // 10,10,300,280.
  voxa::FormBOX->setGeometry(30, 40, 410, 390);
  EXPECT_TRUE(main().close());
  // The weapons template was not changed, so closing does not write ARMS.DAT.
  EXPECT_FALSE(std::filesystem::exists(folder / "ARMS.DAT"));
  const std::string ini = readFile(folder / "VOXA.INI");
  EXPECT_NE(ini.find("[WIN MAIN]\r\n0,0,640,480,wsMaximized\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("[WIN BOX]\r\n30,40,410,390,wsNormal\r\n"), std::string::npos) << ini;
  // No WIN GUN entry was in the settings; the gun window is written at 40,40.
  EXPECT_NE(ini.find("[WIN GUN]\r\n40,40,"), std::string::npos) << ini;
  EXPECT_NE(ini.find(",wsMinimized\r\n"), std::string::npos);
  // The settings as they were before the run are kept in VOXA.~IN.
  EXPECT_EQ(readFile(folder / "VOXA.~IN"), kSettings);
  EXPECT_TRUE(messages.texts().empty()) << "nothing asked after a clean start";
}

TEST_F(FileCommands, ClosingWritesTheWeaponsTemplateWhenItChanged) {
  start();
  voxa::DataARMS.push_back(voxa::ArmFromStation(voxa::NewGunStationRecord(), "MG", "test"));
  voxa::ArmsChanged = true;
  EXPECT_TRUE(main().close());
  EXPECT_TRUE(std::filesystem::exists(folder / "ARMS.DAT"));
  EXPECT_TRUE(std::filesystem::exists(folder / "VOXA.INI"));
  // ArmsChanged is global state, reset so the next test starts without a pending change.
  voxa::ArmsChanged = false;
}

// A closing that stays open (the save dialog cancelled) has written the
// template: the next closing writes it again only for a change made since, so
// ARMS.OLD keeps the template as it was before the run. A write that failed
// leaves the change to the next closing.
TEST_F(FileCommands, TheWeaponsTemplateIsWrittenOncePerChange) {
  const std::string before = "; before the run\r\n[ARMS]\r\n[END]\r\n";
  const auto arms = folder / "ARMS.DAT", old = folder / "ARMS.OLD";
  // A gun-station arm with the given title and an empty final argument.
  auto entry = [](const char* title) {
    return voxa::ArmFromStation(voxa::NewGunStationRecord(), title, "");
  };
  // Formats the template text for the given entries by swapping them into DataARMS for the call,
  // then restores the live entries.
  auto templateWith = [&](std::vector<voxa::RECARM> entries) {
    const auto kept = voxa::DataARMS;
    voxa::DataARMS = std::move(entries);
    std::string text = voxa::FormatArmsText();
    voxa::DataARMS = kept;
    return text;
  };
  // Worked: "changed since" first closes with DAT=MG and OLD=before, then closes with
  // DAT=MG+Cannon and OLD=MG. "first write failed" leaves DAT=before and OLD="older" at first,
  // then writes DAT=MG and moves "before" into OLD.
  const struct {
    const char* name;
    bool firstWriteFails;
    bool changedBetween;  // another Add between the two closings
    std::string datAfterFirst, oldAfterFirst, datAtEnd, oldAtEnd;
  } cases[] = {
      {"unchanged since", false, false, templateWith({entry("MG")}), before,
       templateWith({entry("MG")}), before},
      {"changed since", false, true, templateWith({entry("MG")}), before,
       templateWith({entry("MG"), entry("Cannon")}), templateWith({entry("MG")})},
      {"first write failed", true, false, before, "older", templateWith({entry("MG")}), before},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(arms, before);
    writeFile(old, "older");
    start();
    messages.clear();
    // Both a template change and an unsaved profile, so closing both writes the template and asks
    // to save.
    voxa::DataARMS.push_back(entry("MG"));
    voxa::ArmsChanged = true;
    voxa::DPChanged = true;
    if (c.firstWriteFails) {
      // Only creating opens of ARMS.DAT fail, with EACCES; every other file opens normally.
      platform::setOpenFailureRule([](const std::filesystem::path& path, int flags) {
        return (flags & O_CREAT) && path.filename().string().find("ARMS.DAT") != std::string::npos ? EACCES : 0;
      });
      // The error box comes before "Save DP file ?", so its answer is queued first.
      messages.answer(platform::MsgOk);  // the error box
    }
    messages.answer(platform::MsgOk);  // "Save DP file ?"
    // With the save dialog cancelled, the first close() keeps the program running.
    chooseFile(std::nullopt);           // the save dialog cancelled
    EXPECT_FALSE(main().close());
    platform::setOpenFailureRule(nullptr);
    EXPECT_EQ(readFile(arms), c.datAfterFirst);
    EXPECT_EQ(readFile(old), c.oldAfterFirst);
    // One box (the save question), or two when the template write failed.
    EXPECT_EQ(messages.shown().size(), c.firstWriteFails ? 2u : 1u);
    if (c.changedBetween) {
      voxa::DataARMS.push_back(entry("Cannon"));
      voxa::ArmsChanged = true;
    }
    // Cancel closes without saving the profile, so this close() ends the program.
    messages.answer(platform::MsgCancel);  // "Save DP file ?"
    EXPECT_TRUE(main().close());
    EXPECT_EQ(readFile(arms), c.datAtEnd);
    EXPECT_EQ(readFile(old), c.oldAtEnd);
    voxa::DestroyVoxaWindows();
    voxa::DataARMS.clear();
    voxa::ArmsChanged = false;
    voxa::DPChanged = false;
  }
}

TEST_F(FileCommands, ClosingWithUnsavedChangesAsks) {
  start();
  const std::string path = (folder / "Work.dp").string();
  // Cancel: closes without saving.
  voxa::DPChanged = true;
  // Cancel on the save question closes without saving, so Work.dp is never written.
  messages.answer(platform::MsgCancel);
  EXPECT_TRUE(main().close());
  EXPECT_EQ(messages.shown().back().caption, "DP File Changed");
  EXPECT_EQ(messages.shown().back().text, "Save DP file ?");
  EXPECT_FALSE(platform::fileExists(path));
  voxa::DestroyVoxaWindows();

  // OK, then a save that does not happen: the program keeps running with the
  // work still marked unsaved.
  start();
  writeFile(folder / "Kept.dp", "kept");
  const struct {
    const char* name;
    std::optional<std::string> chosen;
    std::vector<platform::MsgButton> answers;  // after "Save DP file ?"
  } unsaved[] = {
      {"save dialog cancelled", std::nullopt, {}},
      {"overwrite declined", (folder / "Kept.dp").string(), {platform::MsgCancel}},
      {"write failed", (folder / "no such folder" / "x.dp").string(), {}},
  };
  for (const auto& c : unsaved) {
    SCOPED_TRACE(c.name);
    voxa::DPChanged = true;
    messages.answer(platform::MsgOk);
    // Answers queued after the OK for "Save DP file ?"; only the declined overwrite needs one.
    for (platform::MsgButton answer : c.answers) messages.answer(answer);
    chooseFile(c.chosen);
    EXPECT_FALSE(main().close());
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(voxa::DPChanged);
  }
  // None of the failed saves touched the existing file.
  EXPECT_EQ(readFile(folder / "Kept.dp"), "kept");

  // OK and saved: written, then closed.
  messages.answer(platform::MsgOk);
  // OK with a valid path: the profile is written, then close() succeeds.
  chooseFile(path);
  EXPECT_TRUE(main().close());
  EXPECT_TRUE(platform::fileExists(path));
}

}  // namespace

// Names and dice of any length are shown whole, from their start, and a
// save writes back the bytes that were opened.
TEST_F(FileCommands, TextsOfAnyLengthSurviveShowingAndSaving) {
  // Starts from the golden kind 2 sample, then lengthens its names and dice.
  std::string text = readFile(testing_support::testSource("voxa/document/golden/sample_kind2.dp"));
  const std::string box(100000, 'B'), part(100000, 'P'), payload(100000, 'Y');
  // 2 + 99998 characters: a 100000-character dice text.
  const std::string dice = "2d" + std::string(99998, '4');
  const auto replaceAll = [&text](const std::string& from, const std::string& to) {
    // The search goes on past the inserted text, so a replacement that holds the searched text is
    // not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  };
  replaceAll("Nose", box);
  replaceAll("Engine", part);
  replaceAll("PAYLOAD A", payload);
  replaceAll(",2d4,", "," + dice + ",");
  // What the writer would put otherwise: the file is to come back as it is.
  replaceAll("boxmap.2=", "boxmap.1=");
  replaceAll("no equals sign here\r\n", "");
  const std::string path = (folder / "aircraft" / "Long.dp").string();
  writeFile(path, text);
  start();
  chooseFile(path);
  item("MenOpen")->trigger();

  // Every entry shown, the first last.
  const auto showEvery = [](platform::TabControl* tabs, const std::function<void()>& show) {
    // Shows the tabs from last to first, so each window ends on entry 0 after every entry has been
    // displayed.
    for (int k = tabs->count() - 1; k >= 0; --k) {
      tabs->setTabIndex(k);
      show();
    }
  };
  showEvery(voxa::FormBOX->TabControlBOX, [] { voxa::FormBOX->TabControlBOXChange(); });
  EXPECT_EQ(voxa::FormBOX->EditNAME->codeText(), box);
  EXPECT_EQ(voxa::FormBOX->EditNAME->cursorPosition(), 0) << "shown from its start";
  showEvery(voxa::FormSYSTEM->TabControlSTRING, [] { voxa::FormSYSTEM->TabControlSTRINGChange(); });
  EXPECT_EQ(voxa::FormSYSTEM->EditNAME->codeText(), part);
  EXPECT_EQ(voxa::FormSYSTEM->EditNAME->cursorPosition(), 0);
  showEvery(voxa::FormPAYLOAD->TabControlPLPOINT, [] { voxa::FormPAYLOAD->TabControlPLPOINTChange(); });
  EXPECT_EQ(voxa::FormPAYLOAD->EditPLNAME->codeText(), payload);
  showEvery(voxa::FormGUN->TabControlGUNSTATION, [] { voxa::FormGUN->TabControlGUNSTATIONChange(); });
  // Gun station 1 is the one whose dice were lengthened, so it is shown last.
  voxa::FormGUN->TabControlGUNSTATION->setTabIndex(1);
  voxa::FormGUN->TabControlGUNSTATIONChange();
  EXPECT_EQ(voxa::FormGUN->EditDICE->codeText(), dice);
  EXPECT_EQ(voxa::FormGUN->EditDICE->cursorPosition(), 0);
  EXPECT_EQ(voxa::DataBOXES[0].Name, box);
  EXPECT_EQ(voxa::DataGUNSTATIONS[1].Dice, dice);

  messages.clear();
  messages.answer(platform::MsgOk);
  item("MenSaveOvr")->trigger();
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"File already exist. Overwrite ?"}));
  const std::string saved = readFile(path);
  // Compared with == so that a failure prints only the two sizes, not 100000-character strings.
  EXPECT_TRUE(saved == text) << "saved " << saved.size() << " bytes of " << text.size();
}

}  // namespace voxa_test
