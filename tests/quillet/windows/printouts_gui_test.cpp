// The parameter listing and the air-file contents as print jobs: the page
// layout line by line, the split of long contents lines, the print dialog
// answered by a script, and the main window's editors left as they were.
#include "quillet/windows/printouts.h"

#include <functional>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "platform/errors.h"
#include "platform/locale.h"
#include "platform/message_box_qt.h"
#include "platform/messages.h"
#include "quillet/model/air_file.h"
#include "quillet/model/control_file.h"
#include "quillet/windows/Form1.h"
#include "quillet/windows/Form3.h"
#include "quillet/windows/Form4.h"
#include "tests/quillet/windows/quillet_fixture.h"

namespace quillet_test {
namespace {

using Lines = std::vector<std::string>;

// The air file path that appears in every expected header of the PrintoutsTest cases.
const std::string kAir = "/games/FS98/Aircraft/c172/c172.air";
const std::string kM = "         ";  // the nine-blank margin

// Bytes 0, 1, 2 and so on, so the printed hex counts up and each offset marker can be checked by
// eye.
std::string bytesFrom0(int count) {
  std::string data;
  for (int i = 0; i < count; ++i) data.push_back(static_cast<char>(i));
  return data;
}

// 57 control lines: a heading, three variables of record 401, one missing
// variable, 51 more variables and the closing line.
std::string controlFile57() {
  // The heading line has empty record fields, and record 999 is missing from the scanned file. The
  // heading, four variables, 51 more and the closing line make 57.
  std::string text =
      ",,ENGINE,HEADER,\r\n"
      "401,0,Weight,FLOAT8,1\r\n"
      "401,8,Trim,INTEGER2,1\r\n"
      "401,10,Gear,BOOLEAN2,1\r\n"
      "999,0,Missing,FLOAT8,1\r\n";
  // Each of these reads offset 8 of record 401, which SetUp fills with -5.
  for (int i = 5; i <= 55; ++i) text += "401,8,Var " + std::to_string(i) + ",INTEGER2,1\r\n";
  return text + ",,END,,\r\n";
}

// Five header lines. The third holds the title, the path, 35 blanks and the page number, padded to
// two places: page 1 follows "Page" with two blanks, page 12 with one.
Lines listingHeader(int page) {
  return {kM, kM,
          kM + "Carrow Tarnwick  -   Parameter Listing for " + kAir + std::string(35, ' ') + "Page" +
              (page < 10 ? "  " : " ") + std::to_string(page),
          kM, kM};
}

// Seven header lines for the contents printout. The page number is written as "Page  1", so this
// only matches the first page.
Lines contentsHeader() {
  return {kM, kM, kM + "Carrow Tarnwick   Page  1", kM, kM + "Air File Contents of:  " + kAir, kM, kM};
}

class PrintoutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed decimal separator makes "1.50000000" independent of the machine's locale.
    platform::setDecimalSeparatorOverride('.');
    quillet::AirFileName = kAir;
    // One 401 record: a double 1.5 at offset 0, a 16-bit -5 at offset 8 and a 16-bit 1 at offset
    // 10. These match Weight, Trim and Gear in the control text.
    quillet::ScanAirBytes(airRecord(0x0401, le64(1.5) + le16(-5) + le16(1)));
  }
  void TearDown() override { platform::setDecimalSeparatorOverride(std::nullopt); }

  platform::ScriptedMessages messages_;
  platform::ScriptedPrinter printer_;
};

TEST_F(PrintoutsTest, ListingOf57ControlLinesFillsOnePageAndOneLine) {
  ASSERT_TRUE(quillet::ReadControlText(controlFile57()));
  quillet::PrintParameterListing(nullptr);
  ASSERT_EQ(printer_.jobs().size(), 1u);
  const platform::PrintJob& job = printer_.jobs().front();
  EXPECT_EQ(job.title, "Carrow Tarnwick");
  EXPECT_EQ(job.fontName, "Courrier New");
  EXPECT_EQ(job.pointSize, 8);

  // Page 1 holds five header lines and 55 body lines, heading through Var 54. A form feed follows,
  // then page 2's header and the last variable.
  Lines expected = listingHeader(1);
  for (const char* line : {"ENGINE:  ", "Weight:  1.50000000", "Trim:  -5", "Gear:  Yes",
                           "Missing:  Variable is not part of this file"})
    expected.push_back(kM + line);
  for (int i = 5; i <= 54; ++i) expected.push_back(kM + "Var " + std::to_string(i) + ":  -5");
  expected.push_back("\f");
  for (const auto& line : listingHeader(2)) expected.push_back(line);
  // The closing control line is never printed.
  expected.push_back(kM + "Var 55:  -5");  // the closing line is not printed
  EXPECT_EQ(job.lines, expected);
  EXPECT_TRUE(messages_.texts().empty());
}

TEST_F(PrintoutsTest, ShortControlTablesPrintAllButTheClosingLineOrNothing) {
  ASSERT_TRUE(quillet::ReadControlText("401,8,Trim,INTEGER2,1\r\n,,END,,\r\n"));
  quillet::PrintParameterListing(nullptr);
  ASSERT_EQ(printer_.jobs().size(), 1u);
  Lines expected = listingHeader(1);
  expected.push_back(kM + "Trim:  -5");
  EXPECT_EQ(printer_.jobs().front().lines, expected);

  // A control table of a single line prints nothing and does not open the dialog, so the count
  // stays at one from the first listing.
  ASSERT_TRUE(quillet::ReadControlText("401,8,Trim,INTEGER2,1\r\n"));
  quillet::PrintParameterListing(nullptr);  // one line: no dialog at all
  EXPECT_EQ(printer_.dialogsShown(), 1);
}

TEST_F(PrintoutsTest, AValueThatCannotBeDecodedEndsTheListingAfterTheLinesBeforeIt) {
  // The offset "5x" cannot be converted.
  ASSERT_TRUE(quillet::ReadControlText("401,8,Trim,INTEGER2,1\r\n401,5x,Bad,INTEGER2,1\r\n,,END,,\r\n"));
  // The conversion error leaves PrintParameterListing as an exception rather than a message. The
  // job recorded so far keeps the lines printed before the bad one.
  EXPECT_THROW(quillet::PrintParameterListing(nullptr), platform::ConvertError);
  EXPECT_EQ(printer_.dialogsShown(), 1);  // the printer is opened first
  ASSERT_EQ(printer_.jobs().size(), 1u);
  Lines expected = listingHeader(1);
  expected.push_back(kM + "Trim:  -5");
  EXPECT_EQ(printer_.jobs()[0].lines, expected);
}

// Characters of a UTF-8 line.
size_t width(const std::string& line) { return QString::fromStdString(line).toUcs4().size(); }

TEST_F(PrintoutsTest, EveryLineFitsThePageWithHeadersShortenedInTheirPathAndBodyLinesWrapped) {
  // A path with non-ASCII characters; width() counts code points, so ü, Ω and the ellipsis each
  // count as one column.
  const std::string path = "/home/pilot/.wine/drive_c/Games/Flight Simulator/Aircraft/Flügel Ω/Flügel Ω.air";
  quillet::AirFileName = path;
  const std::string longName = std::string(50, 'p') + " " + std::string(40, 'q');
  ASSERT_TRUE(quillet::ReadControlText("401,8,Trim,INTEGER2,1\r\n401,8," + longName + ",INTEGER2,1\r\n,,END,,\r\n"));
  // An 80-column page forces both the headers and the long body line to shrink or wrap.
  printer_.setColumns(80);
  quillet::PrintParameterListing(nullptr);
  quillet::PrintAirContents({quillet::AirContentsLines.at(0)}, nullptr);
  ASSERT_EQ(printer_.jobs().size(), 2u);
  for (const auto& job : printer_.jobs()) {
    EXPECT_TRUE(job.utf8Lines);
    for (const std::string& line : job.lines) EXPECT_LE(width(line), 80u) << line;
  }
  const Lines& listing = printer_.jobs()[0].lines;
  // Five header lines, Trim, and the 91-character name wrapped into two lines.
  ASSERT_EQ(listing.size(), 5u + 3u);
  // The blanks before "Page" give way first, then the middle of the path.
  EXPECT_EQ(listing[2], kM + "Carrow Tarnwick  -   Parameter Listing for /home/pilo\u2026gel Ω.air Page  1");
  // The long line goes on under itself, broken after a blank.
  EXPECT_EQ(listing[5], kM + "Trim:  -5");
  // The break falls after the blank, and the blank stays at the end of the first part.
  EXPECT_EQ(listing[6], kM + std::string(50, 'p') + " ");
  // The value follows the name's last part, as on an unbroken line.
  EXPECT_EQ(listing[7], kM + std::string(40, 'q') + ":  -5");

  const Lines& contents = printer_.jobs()[1].lines;
  // 9 margin + 23 label columns leave 48 for the path. Its middle is replaced by an ellipsis, so
  // the line is exactly 80.
  EXPECT_EQ(width(contents[4]), 80u);
  EXPECT_EQ(contents[4], kM + "Air File Contents of:  /home/pilot/.wine/drive_\u2026t/Flügel Ω/Flügel Ω.air");
}

TEST_F(PrintoutsTest, ContentsSplitLongRecordsAtTheirOffsetMarkers) {
  // A 120-character line without an offset marker cannot be split. It is reported once as "Error"
  // and left out, while the lines around it still print.
  const Lines listing = {
      quillet::ListingLine(0x0500, bytesFrom0(3)),
      quillet::ListingLine(0x0401, bytesFrom0(20)),
      quillet::ListingLine(0x1005, bytesFrom0(25)),
      std::string(120, 'x'),  // long, without a marker: "Error", not printed
      quillet::ListingLine(0x0C00, bytesFrom0(10)),
  };
  quillet::PrintAirContents(listing, nullptr);
  ASSERT_EQ(printer_.jobs().size(), 1u);
  const platform::PrintJob& job = printer_.jobs().front();
  // Contents print at 10 points, the parameter listing at 8.
  EXPECT_EQ(job.pointSize, 10);
  EXPECT_EQ(job.fontName, "Courrier New");
  Lines expected = contentsHeader();
  // Long lines split at each "  Offset:N>  " marker, with the marker starting the next line. The
  // 20-byte record ends with a marker that has no bytes. The 10-byte line keeps its trailing
  // marker on one line.
  for (const char* line : {
           "Field ID=500, Length=3, Data=00 01 02 ",
           "Field ID=401, Length=20, Data=00 01 02 03 04 05 06 07 08 09 ",
           "  Offset:10>  0A 0B 0C 0D 0E 0F 10 11 12 13 ",
           "  Offset:20>  ",
           "Field ID=1005, Length=25, Data=00 01 02 03 04 05 06 07 08 09 ",
           "  Offset:10>  0A 0B 0C 0D 0E 0F 10 11 12 13 ",
           "  Offset:20>  14 15 16 17 18 ",
           "Field ID=C00, Length=10, Data=00 01 02 03 04 05 06 07 08 09  Offset:10>  ",
       })
    expected.push_back(kM + line);
  EXPECT_EQ(job.lines, expected);
  EXPECT_EQ(messages_.texts(), Lines{"Error"});
}

TEST_F(PrintoutsTest, ContentsPagesHoldFiftyFiveLines) {
  // AirContentsJob only builds the job. With 56 lines the expected size is 7 + 55 + form feed + 7
  // + 1 = 71.
  const Lines listing(56, quillet::ListingLine(0x0500, bytesFrom0(3)));
  const quillet::ContentsPrintout printout = quillet::AirContentsJob(listing);
  const Lines& lines = printout.job.lines;
  ASSERT_EQ(lines.size(), 7u + 55u + 1u + 7u + 1u);
  // The form feed comes right after page 1's 55 body lines: 7 + 55 puts it at index 62.
  EXPECT_EQ(lines[62], "\f");
  // Index 65 is the third line of page 2's header, where the page number is.
  EXPECT_EQ(lines[65], kM + "Carrow Tarnwick   Page  2");
}

TEST_F(PrintoutsTest, ACancelledDialogPrintsNothingAndSaysNothing) {
  ASSERT_TRUE(quillet::ReadControlText(controlFile57()));
  printer_.answer(false);
  quillet::PrintParameterListing(nullptr);
  printer_.answer(false);
  // Even a line that would report "Error" says nothing when the dialog is cancelled.
  quillet::PrintAirContents({std::string(120, 'x')}, nullptr);
  EXPECT_EQ(printer_.dialogsShown(), 2);
  EXPECT_TRUE(printer_.jobs().empty());
  EXPECT_TRUE(messages_.texts().empty());

  // An empty contents list opens no dialog, so the count stays at two.
  quillet::PrintAirContents({}, nullptr);  // an empty list: no dialog
  EXPECT_EQ(printer_.dialogsShown(), 2);
}

class PrintFromWindowsTest : public QuilletWorld {
 protected:
  void SetUp() override {
    QuilletWorld::SetUp();
    platform::setDecimalSeparatorOverride('.');
    addAircraft(kFS98, "Spit", cfg({{"Spitfire", "spit"}}), {"spit"}, sampleAir("Spit"));
  }
  void TearDown() override {
    platform::setDecimalSeparatorOverride(std::nullopt);
    // The separator override is reset before the base fixture tears down.
    QuilletWorld::TearDown();
  }
  fs::path spit() const { return simFolder(kFS98) / "Aircraft" / "Spit" / "spit.air"; }

  platform::ScriptedMessages messages_;
  platform::ScriptedPrinter printer_;
};

TEST_F(PrintFromWindowsTest, PrintMenuListsEveryLineAndLeavesTheEditorsAlone) {
  quillet::TForm1 form;
  quillet::TForm4 form4;
  quillet::HookUpFileContents(form, form4);
  form.OpenFileName = spit().string();
  form.show();
  // Selecting the flaps row opens its editor. The checks at the end show that printing leaves it
  // open.
  form.StringGrid1->setCurrentCell(kFlaps, 1);  // the flaps editor is open
  ASSERT_EQ(form.editLine(), kFlaps);
  EXPECT_TRUE(form.Print1->isEnabled());

  form.Print1->trigger();
  ASSERT_EQ(printer_.jobs().size(), 1u);
  const Lines& lines = printer_.jobs().front().lines;
  // Five header lines and seven body lines from the sample aircraft's control table.
  ASSERT_EQ(lines.size(), 5u + 7u);
  EXPECT_EQ(lines[2], kM + "Carrow Tarnwick  -   Parameter Listing for " + spit().string() +
                          std::string(35, ' ') + "Page  1");
  EXPECT_EQ(lines[5], kM + "GENERAL:  ");
  EXPECT_EQ(lines[6], kM + "Aircraft title:  Spit");
  EXPECT_EQ(lines[11], kM + "Missing variable:  Variable is not part of this file");
  // The editor of the chosen line is still the one on screen.
  EXPECT_EQ(form.editLine(), kFlaps);
  EXPECT_EQ(form.NumericLabel->text(), "Flap positions");
  EXPECT_EQ(form.SectionLabel->text(), "SECTION:  401");
  EXPECT_TRUE(form.WarningLabel->text().isEmpty());
  form.close();
}

TEST_F(PrintFromWindowsTest, APrintoutThatCannotBeWrittenIsToldOnceWithTheSystemsReason) {
  quillet::TForm1 form;
  quillet::TForm4 form4;
  quillet::HookUpFileContents(form, form4);
  form.OpenFileName = spit().string();
  form.show();
  struct Destination {
    fs::path file;
    const char* reason;  // nullptr: printed
  };
  // /dev/full fails with ENOSPC, a missing folder with ENOENT, and the last destination can be
  // written.
  const std::vector<Destination> destinations = {
      {"/dev/full", "No space left on device"},
      {temp_.path() / "no such folder" / "out.pdf", "No such file or directory"},
      {temp_.path() / "out.pdf", nullptr},
  };
  // Both ways of printing are tried against each destination.
  const std::vector<std::pair<const char*, std::function<void()>>> commands = {
      {"File | Print", [&] { form.Print1->trigger(); }},
      {"Print of the contents window", [&] { form4.PrintButton->click(); }},
  };
  for (const Destination& d : destinations) {
    for (const auto& [name, print] : commands) {
      SCOPED_TRACE(std::string(name) + " to " + d.file.string());
      messages_.clear();
      // The old output is removed so the read below checks this run's file only.
      fs::remove(temp_.path() / "out.pdf");
      printer_.printToFile(d.file);
      print();
      if (!d.reason) {
        EXPECT_TRUE(messages_.texts().empty());
        const std::string pdf = testing_support::readFile(d.file);
        // A file that starts with the PDF header and has %%EOF in its last eight bytes was written
        // to its end.
        EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
        EXPECT_NE(pdf.find("%%EOF", pdf.size() - 8), std::string::npos) << "written to its end";
        continue;
      }
      ASSERT_EQ(messages_.shown().size(), 1u);
      testing_support::expectFileErrorBox(messages_.shown().front(), d.file, d.reason);
    }
  }
  // A job is recorded for every print, failed writes included: three destinations times two
  // commands.
  EXPECT_EQ(printer_.jobs().size(), destinations.size() * commands.size());
  form.close();
}

// A printout that cannot be written is told over the window it was printed
// from, with the platform's own box: the print dialog has just closed, so no
// window is active yet, and the box must not fall back to the main window.
TEST_F(PrintFromWindowsTest, APrintoutThatCannotBeWrittenIsToldOverTheWindowItWasPrintedFrom) {
  // Real Qt message boxes, so the test can see which window owns each box.
  platform::QtMessages boxes;  // follows the windows the user works in from here on
  // Swaps the message service in and puts the previous one back when the scope ends, even on an
  // early ASSERT return.
  struct Installed {
    platform::MessageService& previous;
    explicit Installed(platform::QtMessages& boxes) : previous(platform::messageService()) {
      platform::setMessageService(&boxes);
    }
    ~Installed() { platform::setMessageService(&previous); }
  };
  quillet::TForm1 form;
  boxes.setParent(&form);
  // The contents window is a child of the main window, as in the program.
  quillet::TForm4 form4(&form);
  quillet::HookUpFileContents(form, form4);
  form.OpenFileName = spit().string();
  form.show();
  form.ShowairFileInfo->trigger();
  ASSERT_TRUE(form4.isVisible());
  // Real print dialogs are shown, so none of the program's windows is active when the box appears.
  printer_.showDialogs(true);
  printer_.printToFile("/dev/full");
  // Installed only after setup, so the steps above still use the scripted messages.
  const Installed installed(boxes);
  struct Case {
    const char* name;
    QWidget* window;  // where the user prints from
    std::function<void()> print;
  };
  for (const Case& c : std::vector<Case>{
           {"Print of the contents window", &form4, [&] { form4.PrintButton->click(); }},
           {"File | Print", &form, [&] { form.Print1->trigger(); }},
       }) {
    SCOPED_TRACE(c.name);
    c.window->activateWindow();
    // Waits until the window manager has really made the window active before printing from it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == c.window; }));
    std::vector<std::pair<std::string, QWidget*>> shown;  // text and owner of each box
    QTimer timer;
    timer.setInterval(10);
    // The box is modal and blocks print(), so a timer polls for it, records its text and parent,
    // and accepts it.
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      shown.emplace_back(box->text().toStdString(), box->parentWidget());
      box->accept();
    });
    timer.start();
    c.print();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "Write error on \"/dev/full\". No space left on device");
    // The box must belong to the window printed from, not fall back to the main window.
    EXPECT_EQ(shown[0].second, c.window) << "owned by "
        << (shown[0].second ? shown[0].second->windowTitle().toStdString() : "none");
  }
  // One dialog for each of the two prints.
  EXPECT_EQ(printer_.dialogsShown(), 2);
  form.close();
}

// ------------------------------------------- listing header: blanks give way before the path

TEST_F(PrintoutsTest, ListingHeaderKeepsThePathWholeWhileTheBlanksBeforePageCanGiveWay) {
  // 52 characters before the path, "Page  1" after it.
  const std::string before = kM + "Carrow Tarnwick  -   Parameter Listing for ";
  // 9 margin columns plus 43 title columns.
  ASSERT_EQ(width(before), 52u);
  const std::string path31 = "/games/FS98/Aircraft/c1/Ü72.air";
  ASSERT_EQ(width(path31), 31u);
  struct Case {
    int columns;
    std::string expected;
  };
  // The widths work out as follows. 125 = 52 + 31 + 35 blanks + 7 fits as designed. At 110 the
  // blanks shrink to 20. At 91 one blank stays. At 90 the path shrinks to 30 columns: 15 +
  // ellipsis + 14. At 40 the path stops at 13 columns.
  const std::vector<Case> cases = {
      {0, before + path31 + std::string(35, ' ') + "Page  1"},    // no limit
      {125, before + path31 + std::string(35, ' ') + "Page  1"},  // fits as designed
      {110, before + path31 + std::string(20, ' ') + "Page  1"},
      {91, before + path31 + " Page  1"},  // the last blank stays
      {90, before + "/games/FS98/Air\u2026aft/c1/Ü72.air Page  1"},
      {40, before + "/games\u202672.air Page  1"},  // never below 12 characters
  };
  quillet::AirFileName.clear();
  ASSERT_TRUE(quillet::ReadControlText("401,8,Trim,INTEGER2,1\r\n401,8,Flaps,INTEGER2,1\r\n,,END,,\r\n"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    quillet::AirFileName = path31;
    printer_.setColumns(c.columns);
    quillet::PrintParameterListing(nullptr);
    ASSERT_FALSE(printer_.jobs().empty());
    const Lines& lines = printer_.jobs().back().lines;
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], c.expected);
    // Below 90 columns the shortened path can still overrun the limit: at 40 the line is 52 + 13 +
    // 8 = 73. So the width is only checked from 90 up.
    if (c.columns >= 90) {
      EXPECT_LE(width(lines[2]), static_cast<size_t>(c.columns));
    }
  }
}

}  // namespace
}  // namespace quillet_test
