// Qt-side services: busy cursor, the Qt message box, printing, JPEG.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QCursor>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QPageSize>
#include <QPrinter>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <regex>
#include <stdexcept>

#include "platform/busy_cursor.h"
#include "platform/error_box.h"
#include "platform/jpeg_image.h"
#include "platform/message_box_qt.h"
#include "platform/text_printer.h"
#include "samples/generator/jpeg_writer.h"
#include "tests/support/test_support.h"

using namespace platform;
using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;

namespace {

TEST(BusyCursorTest, RestoredOnEveryPathOutIncludingExceptions) {
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  {
    BusyCursor busy;
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ScriptedMessages messages;
  guarded([] {
    BusyCursor busy;
    throw std::runtime_error("failed while busy");
  });
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"failed while busy"});
}

// Runs the real message box of `messages` and, once it is up, lets `act` look
// at it and close it, so that the test never waits on it.
MsgButton showAndAct(QtMessages& messages, const MessageRequest& request,
                     const std::function<void(QMessageBox&)>& act) {
  bool acted = false;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || acted) return;
    acted = true;
    act(*box);
  });
  timer.start();
  const MsgButton result = messages.show(request);
  EXPECT_TRUE(acted);
  return result;
}

MsgButton showAndAct(const MessageRequest& request, const std::function<void(QMessageBox&)>& act,
                     QWidget* frame = nullptr) {
  QtMessages messages;
  messages.setParent(frame);
  return showAndAct(messages, request, act);
}

TEST(QtMessagesTest, PlainTextCaptionIconsAndButtons) {
  setApplicationTitle("Voxa");
  MessageRequest request;
  request.text = "<b>C:\\Caf\xE9</b>";
  request.icon = MsgIcon::Warning;
  request.buttons = MsgYes | MsgNo | MsgCancel;
  request.defaultButton = MsgNo;
  const MsgButton escaped = showAndAct(request, [](QMessageBox& box) {
    EXPECT_EQ(box.windowTitle(), QString("Voxa"));
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.text(), QString::fromUtf8("<b>C:\\Caf\xC3\xA9</b>"));
    EXPECT_EQ(box.icon(), QMessageBox::Warning);
    EXPECT_EQ(box.buttons().size(), 3);
    EXPECT_EQ(box.standardButton(box.defaultButton()), QMessageBox::No);
    box.reject();  // Escape or the close box
  });
  EXPECT_EQ(escaped, MsgCancel);

  request.buttons = MsgOk;
  request.defaultButton = MsgOk;
  request.caption = "Error";
  EXPECT_EQ(showAndAct(request, [](QMessageBox& box) {
              EXPECT_EQ(box.windowTitle(), QString("Error"));
              box.reject();
            }),
            MsgOk);

  request.buttons = MsgYes | MsgNo;
  EXPECT_EQ(showAndAct(request, [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }),
            MsgYes);
}

TEST(QtMessagesTest, BoxIsWideEnoughForItsWholeCaption) {
  // A short text and one button make a narrow box, whose title bar would cut
  // the caption ("V...", "DP Fi...nged"). Room: the caption in a bold title
  // font, and some 100 pixels for the title bar's icon and buttons.
  setApplicationTitle("Voxa");
  for (const char* caption : {"", "DP File Save", "DP File Changed", "Program halted."}) {
    MessageRequest request;
    request.text = "x";
    request.caption = caption;
    showAndAct(request, [&](QMessageBox& box) {
      QFont title = box.font();
      title.setBold(true);
      const int needed = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + 100;
      EXPECT_GE(box.width(), needed) << box.windowTitle().toStdString();
      box.reject();
    });
  }
}

TEST(QtMessagesTest, HostTextShowsPathsAsTheFileSystemNamesThem) {
  MessageRequest request;
  request.text = "File /home/pilot/Fl\xC3\xBCgel \xCE\xA9.air saved.";  // UTF-8
  request.hostText = true;
  showAndAct(request, [](QMessageBox& box) {
    EXPECT_EQ(box.text(), QString::fromUtf8("File /home/pilot/Fl\xC3\xBCgel \xCE\xA9.air saved."));
    box.reject();
  });
}

TEST(QtMessagesTest, ArrowOverTheBoxWhileBusyAndBusyAgainAfter) {
  BusyCursor busy;
  MessageRequest request;
  request.text = "MDL read error";
  Qt::CursorShape whileUp = Qt::WaitCursor;
  showAndAct(request, [&](QMessageBox& box) {
    whileUp = QApplication::overrideCursor()->shape();
    box.reject();
  });
  EXPECT_EQ(whileUp, Qt::ArrowCursor);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
}

TEST(QtMessagesTest, BoxBelongsToTheActiveWindowAndStandsInFrontOfWindowsOnTop) {
  // The main window, a dialog and a tool window that stays on top (as the
  // polygon dialog does); `active` is activated, `shown` are up.
  QWidget frame;
  frame.setWindowTitle("frame");
  QWidget dialog(&frame, Qt::Dialog);
  QWidget onTop(&frame, Qt::Tool | Qt::WindowStaysOnTopHint);
  dialog.setWindowTitle("dialog");
  onTop.setWindowTitle("on top");
  struct Case {
    const char* name;
    std::vector<QWidget*> shown;
    QWidget* active;
    QWidget* owner;
    bool staysOnTop;
  };
  for (const Case& c : std::vector<Case>{
           {"the frame active", {&frame}, &frame, &frame, false},
           {"a dialog active", {&frame, &dialog}, &dialog, &dialog, false},
           {"the window on top active", {&frame, &onTop}, &onTop, &onTop, true},
           {"the frame active below a window on top", {&frame, &onTop}, &frame, &frame, true},
           {"no window up", {}, nullptr, &frame, false}}) {
    SCOPED_TRACE(c.name);
    for (QWidget* window : {&onTop, &dialog, &frame}) window->hide();
    for (QWidget* window : c.shown) window->show();
    if (c.active) {
      c.active->activateWindow();
      // (A tool window also counts as active while its owner is.)
      ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == c.active; }));
    }
    MessageRequest request;
    request.text = "'1.5' is not a valid integer value";
    showAndAct(
        request,
        [&](QMessageBox& box) {
          EXPECT_EQ(box.parentWidget(), c.owner) << "owned by "
              << (box.parentWidget() ? box.parentWidget()->windowTitle().toStdString() : "none");
          EXPECT_EQ(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint), c.staysOnTop);
          box.reject();
        },
        &frame);
  }
}

TEST(QtMessagesTest, BoxBelongsToTheWindowTheUserWorksInOrReturnsTo) {
  // The main window and a secondary window opened from it (as the
  // file-contents window is); each row's dialogs are its own. Each row says
  // whether it failed before boxes followed the way back from a closed
  // dialog and left popups and a program in the background alone.
  QWidget frame;
  frame.setWindowTitle("frame");
  frame.setGeometry(100, 100, 400, 300);
  QWidget secondary(&frame, Qt::Window);
  secondary.setWindowTitle("secondary");
  secondary.setGeometry(200, 200, 300, 200);
  QDialog dialog(&frame);  // one that checks its own entry
  dialog.setWindowTitle("dialog");
  const auto activate = [](QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }))
        << window.windowTitle().toStdString();
  };
  // Another program's window takes the focus.
  QWindow otherProgram;
  otherProgram.setTitle("another program");
  const auto leave = [&] {
    otherProgram.show();
    otherProgram.requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == &otherProgram; }));
  };
  // A dialog that goes before its box is made.
  const auto closeDestroyed = [&](QWidget& over) {
    activate(over);
    auto* printDialog = new QDialog(&over);
    printDialog->setWindowTitle("print dialog");
    activate(*printDialog);
    delete printDialog;
    ASSERT_EQ(QApplication::activeWindow(), nullptr) << "until the window manager gives the focus back";
  };
  std::unique_ptr<QDialog> chooser;
  QWidget popup(nullptr, Qt::Popup);
  popup.setWindowTitle("popup");
  popup.resize(80, 40);

  struct Row {
    const char* name;
    const char* before;
    std::function<void()> steps;
    QWidget* owner;
  };
  for (const Row& row : std::vector<Row>{
           {"a dialog active: the dialog", "held before", [&] {
              activate(frame);
              activate(dialog);
            }, &dialog},
           {"a dialog over the secondary window closed and destroyed: the secondary window", "held before",
            [&] {
              activate(frame);
              closeDestroyed(secondary);
            }, &secondary},
           {"a dialog over the main window closed and destroyed: the main window", "held before", [&] {
              activate(secondary);
              closeDestroyed(frame);
            }, &frame},
           {"a file dialog kept after it closed, its completion list had the focus: the main window",
            "failed before: owned by the completion list", [&] {
              activate(frame);
              chooser = std::make_unique<QDialog>(&frame);
              chooser->setWindowTitle("chooser");
              activate(*chooser);
              auto* files = new QFileDialog(chooser.get(), "Browse");
              files->setOption(QFileDialog::DontUseNativeDialog);
              activate(*files);
              auto* name = files->findChild<QLineEdit*>("fileNameEdit");
              ASSERT_TRUE(name && name->completer());
              QAbstractItemView* list = name->completer()->popup();
              list->resize(200, 80);
              list->show();
              ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == list->windowHandle(); }));
              files->hide();  // accepted, and kept by the chooser
              chooser->hide();
              ASSERT_TRUE(list->isVisible()) << "still up when the box is made, as in the program";
            }, &frame},
           {"the secondary window worked in and still shown, the program in the background: the main window",
            "failed before: owned by the secondary window", [&] {
              activate(frame);
              activate(secondary);
              leave();
            }, &frame},
           {"a popup active: never the popup", "held before", [&] {
              activate(frame);
              activate(secondary);
              popup.show();
              ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == popup.windowHandle(); }));
            }, &secondary},
       }) {
    SCOPED_TRACE(std::string(row.name) + "; " + row.before);
    QtMessages messages;  // follows the windows from the row's first step
    messages.setParent(&frame);
    row.steps();
    if (testing::Test::HasFatalFailure()) return;
    MessageRequest request;
    request.text = "Invalid Field in *.AIR File.";
    showAndAct(messages, request, [&](QMessageBox& box) {
      EXPECT_EQ(box.parentWidget(), row.owner) << "owned by "
          << (box.parentWidget() ? box.parentWidget()->windowTitle().toStdString() : "none");
      box.reject();
    });
    popup.hide();
    otherProgram.hide();
    chooser.reset();
    dialog.hide();
    secondary.hide();
    frame.hide();
  }
}

int pdfPageCount(const std::filesystem::path& pdf) {
  const std::string bytes = readFile(pdf);
  const std::regex page("/Type\\s*/Page[^s]");
  return static_cast<int>(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page),
                                        std::sregex_iterator()));
}

TEST(TextPrinterTest, RendersLinesAndPageFeedsIntoAPdf) {
  TempFolder folder;
  PrintJob job;
  job.title = "Carrow Tarnwick";
  job.fontName = "Courrier New";  // no such font: a typewriter face instead
  job.pointSize = 8;
  for (int page = 0; page < 3; ++page) {
    if (page > 0) job.pageFeed();
    for (int line = 0; line < 60; ++line) job.writeLine("         line \xE9\t" + std::to_string(line));
  }
  job.writeLine("");
  const auto pdf = folder / "out.pdf";
  ASSERT_TRUE(printToPdf(job, pdf));
  EXPECT_EQ(readFile(pdf).substr(0, 5), "%PDF-");
  EXPECT_EQ(pdfPageCount(pdf), 3);

  // A page of 61 lines of 10 points fits on US Letter, whatever face stands
  // in for the missing one.
  PrintJob letterJob;
  letterJob.fontName = "Courrier New";
  for (int line = 0; line < 61; ++line) letterJob.writeLine("         line " + std::to_string(line));
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((folder / "letter.pdf").string()));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    // What a typewriter face of 10 points fits across a Letter page.
    EXPECT_GT(pageColumns(letterJob, printer), 80);
    EXPECT_LT(pageColumns(letterJob, printer), 120);
    ASSERT_TRUE(renderJob(letterJob, printer));
  }
  EXPECT_EQ(pdfPageCount(folder / "letter.pdf"), 1);

  // A page that overflows continues on the next one.
  PrintJob longJob;
  for (int line = 0; line < 400; ++line) longJob.writeLine("x");
  ASSERT_TRUE(printToPdf(longJob, folder / "long.pdf"));
  EXPECT_GT(pdfPageCount(folder / "long.pdf"), 1);

  EXPECT_FALSE(printToPdf(job, folder / "no/such/folder/out.pdf"));
  EXPECT_FALSE(printToPdf(job, "/dev/full"));  // the print system would say it printed
}

TEST(TextPrinterTest, ScriptedPrinterStandsInForTheDialog) {
  ScriptedPrinter printer;
  printer.answer(false);
  PrintJob job;
  job.writeLine("one");
  EXPECT_FALSE(printWithDialog(job, nullptr));
  EXPECT_TRUE(printWithDialog(job, nullptr));
  EXPECT_EQ(printer.dialogsShown(), 2);
  ASSERT_EQ(printer.jobs().size(), 1u);
  EXPECT_EQ(printer.jobs()[0].lines, std::vector<std::string>{"one"});
}

// A JPEG made with libjpeg's own compressor: left half red, right half blue.
std::string makeJpeg(int width, int height, int components) {
  return samples::compressJpeg(
      width, height, components,
      [&](int x, int, int channel) -> unsigned char {
        const bool left = x < width / 2;
        if (components == 1) return left ? 40 : 220;
        return channel == 0 ? (left ? 255 : 0) : channel == 2 ? (left ? 0 : 255) : 0;
      },
      {.quality = 95});
}

TEST(JpegImageTest, DecodesColourAndGreyPictures) {
  const QImage colour = decodeJpeg(makeJpeg(64, 32, 3));
  ASSERT_FALSE(colour.isNull());
  EXPECT_EQ(colour.size(), QSize(64, 32));
  EXPECT_GT(qRed(colour.pixel(5, 5)), 200);
  EXPECT_LT(qBlue(colour.pixel(5, 5)), 60);
  EXPECT_GT(qBlue(colour.pixel(60, 20)), 200);

  const QImage grey = decodeJpeg(makeJpeg(16, 16, 1));
  ASSERT_FALSE(grey.isNull());
  EXPECT_LT(qGreen(grey.pixel(1, 1)), 70);
  EXPECT_GT(qGreen(grey.pixel(14, 1)), 190);

  TempFolder folder;
  writeFile(folder / "picture.jpg", makeJpeg(8, 8, 3));
  EXPECT_EQ(loadJpeg(folder / "picture.jpg").size(), QSize(8, 8));
  EXPECT_TRUE(loadJpeg(folder / "missing.jpg").isNull());
}

TEST(JpegImageTest, DamagedDataGivesANullImage) {
  const std::string good = makeJpeg(64, 64, 3);
  std::string hugeHeader = good;
  // The first SOF0 frame header's height and width set to 65535.
  const size_t sof = hugeHeader.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  hugeHeader.replace(sof + 5, 4, "\xFF\xFF\xFF\xFF");
  // 8000 by 5900 pixels declared in front of the data of 64 by 64.
  std::string manyPixels = good;
  manyPixels.replace(sof + 5, 4, "\x17\x0C\x1F\x40");
  // The data cut short, and the end-of-image marker put after it.
  const std::string cutData = good.substr(0, good.size() / 2) + "\xFF\xD9";
  std::string flipped = good;
  for (size_t i = good.size() / 2; i < good.size() - 2; i += 7) flipped[i] = static_cast<char>(~flipped[i]);
  const std::vector<std::string> damaged = {
      "", "\xFF\xD8", "not a picture at all", good.substr(0, good.size() / 2),
      good.substr(0, 300), hugeHeader, manyPixels, cutData,
  };
  for (const auto& bytes : damaged) EXPECT_TRUE(decodeJpeg(bytes).isNull()) << bytes.size();
  decodeJpeg(flipped);  // may decode to noise; must not crash
}

}  // namespace
