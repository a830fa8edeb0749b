// Start-up of the frame: settings before the first child window, layouts,
// the simulator kind, the Window menu and the status line.
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <map>
#include <fcntl.h>
#include <cerrno>
#include <filesystem>
#include <QEnterEvent>

#include "platform/controls/mdi_child.h"
#include "platform/file_io.h"
#include "tests/voxa/windows/frame_fixture.h"
#include "voxa/document/document.h"
#include "voxa/document/error_log.h"
#include "voxa/document/settings_file.h"
#include "voxa/windows/FormBOX.h"
#include "voxa/windows/FormBOXNO.h"
#include "voxa/windows/FormBP.h"
#include "voxa/windows/FormGUN.h"
#include "voxa/windows/FormHP.h"
#include "voxa/windows/FormMISC.h"
#include "voxa/windows/FormPAYLOAD.h"
#include "voxa/windows/FormREM.h"
#include "voxa/windows/FormSTRLIST.h"
#include "voxa/windows/FormSYSTEM.h"
#include "voxa/windows/FormSplash.h"
#include "voxa/windows/splash_picture.h"
#include "platform/jpeg_image.h"

namespace voxa_test {
namespace {

using voxa::FormMAIN;

// The ten child windows in the order that gives their default icon places; this order differs from
// the order in which they are created.
std::vector<platform::MdiChildWindow*> inLayoutOrder() {
  return {voxa::FormBOX, voxa::FormBOXNO, voxa::FormSYSTEM, voxa::FormGUN, voxa::FormREM,
          voxa::FormBP,  voxa::FormSTRLIST, voxa::FormHP, voxa::FormPAYLOAD, voxa::FormMISC};
}

TEST_F(FrameTest, StartsWithEveryWindowInOrderAndNoDocument) {
  start();
  EXPECT_EQ(main().windowTitle(), "Voxa");
  // CreationOrder lists the sub-windows in the order they were made.
  const auto windows = main().MDIClient()->subWindowList(QMdiArea::CreationOrder);
  std::vector<QString> names;
  for (auto* window : windows) names.push_back(window->objectName());
  EXPECT_EQ(names, (std::vector<QString>{"FormSTRLIST", "FormBP", "FormREM", "FormGUN",
                                         "FormSYSTEM", "FormBOX", "FormHP", "FormPAYLOAD",
                                         "FormMISC", "FormBOXNO"}));
  // With no document, the box table has no tabs and every section shows its empty-table label.
  EXPECT_EQ(voxa::FormBOX->TabControlBOX->count(), 0);
  EXPECT_FALSE(voxa::FormBOX->LabelNoBox->isHidden());
  EXPECT_FALSE(voxa::FormBOXNO->Label1->isHidden());
  EXPECT_FALSE(voxa::FormSYSTEM->LabelNoPart->isHidden());
  // The effect tabs stay hidden while there is no part.
  EXPECT_TRUE(voxa::FormSYSTEM->TabControlEFFECT->isHidden());
  EXPECT_FALSE(voxa::FormGUN->LabelNoGunstation->isHidden());
  EXPECT_FALSE(voxa::FormHP->LabelNOHP->isHidden());
  EXPECT_FALSE(voxa::FormPAYLOAD->LabelNOPL->isHidden());
  EXPECT_EQ(voxa::FormSTRLIST->TabControlSTRLIST->tabIndex(), voxa::TFormSTRLIST::TabSYSTEM)
      << "the parts window switched the string list to its parts";
  // BOXNORefs holds 121 entries even when no document is loaded.
  EXPECT_EQ(voxa::BOXNORefs.size(), 121u);
  EXPECT_FALSE(voxa::DPChanged);
  // The error log lives in the fixture's folder next to the settings file.
  EXPECT_TRUE(std::filesystem::exists(folder / "Voxa_Err.log")) << "error log started afresh";
  // The comments start with the two seed lines.
  const auto lines = voxa::FormREM->Memo1->lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "; Created or Modified by Voxa.");
  // Only the "; " prefix of the second seed line is checked; the test does not pin down the rest
  // of it.
  EXPECT_EQ(lines[1].rfind("; ", 0), 0u);
}

TEST_F(FrameTest, WithoutWindowSectionsChildrenAreIconsAtTheirDefaultPlaces) {
  // The settings file has parts but no WIN sections, so every window falls back to its default
  // layout.
  writeSettings("[PARTS]\r\n5=Engine\r\n[END]\r\n");
  // CreateVoxaWindows is called without start(), so only window creation and layout are checked.
  voxa::CreateVoxaWindows();
  // The first icon sits at (10,10), and each following one is 10 pixels further along both axes,
  // so the tenth sits at (100,100).
  int place = 10;
  for (platform::MdiChildWindow* window : inLayoutOrder()) {
    EXPECT_TRUE(window->isMinimized()) << window->objectName().toStdString();
    // normalGeometry gives the place a minimized window takes when it is restored.
    EXPECT_EQ(window->normalGeometry().topLeft(), QPoint(place, place))
        << window->objectName().toStdString();
    place += 10;
  }
}

TEST_F(FrameTest, EachChildAppliesItsLayoutAtCreation) {
  // The lines cover a position with no size, a zero size, a size, a maximized state and an unknown
  // state.
  writeSettings(
      "[WIN GUN]\r\n12,34,wsNormal\r\n"
      "[WIN BOX]\r\n10,10,0,0,wsMaximized\r\n"
      "[WIN REM]\r\n40,50,300,200,wsNormal\r\n"
      "[WIN BP]\r\n1,2,3,4,wsMaximized\r\n"
      "[WIN STRLIST]\r\n5,6,200,250,wsOdd\r\n"
      "[END]\r\n");
  voxa::CreateVoxaWindows();
  EXPECT_FALSE(voxa::FormGUN->isMinimized());
  // A line of two numbers sets only the position.
  EXPECT_EQ(voxa::FormGUN->pos(), QPoint(12, 34));
  EXPECT_FALSE(voxa::FormBOX->isMinimized());
  EXPECT_FALSE(voxa::FormBOX->isMaximized()) << "a child window is never maximized";
  // The BOX line asks for a maximized window of zero size; the window keeps its position and its
  // designed size and is not maximized.
  EXPECT_EQ(voxa::FormBOX->pos(), QPoint(10, 10));
  EXPECT_GT(voxa::FormBOX->width(), 0) << "its own size";
  EXPECT_EQ(voxa::FormREM->geometry(), QRect(40, 50, 300, 200));
  // For the Blue Print, maximized means a normal window placed at the origin with the size of the
  // client area.
  EXPECT_EQ(voxa::FormBP->geometry(), QRect(QPoint(0, 0), main().ClientAreaSize()))
      << "the Blue Print fills the frame";
  EXPECT_FALSE(voxa::FormBP->isMaximized());
  // The unknown state word still lets the position and size apply.
  EXPECT_EQ(voxa::FormSTRLIST->geometry(), QRect(5, 6, 200, 250));
  EXPECT_FALSE(voxa::FormSTRLIST->isMinimized()) << "an unknown state keeps the designed one";
}

TEST_F(FrameTest, MaximizedBluePrintFillsTheFrameOnceItHasItsSizeAndSavesItsNormalPlace) {
  // The layout is applied while the frame is still small; the Blue Print
  // fills the client area the frame has once it is shown at its size.
  writeSettings("[WIN BP]\r\n5,6,100,30,wsMaximized\r\n[END]\r\n");
  start();
  // Events are processed after the resize so the client area has its new size before it is read.
  main().resize(900, 700);
  QApplication::processEvents();
  const QSize client = main().ClientAreaSize();
  // The client area must now be wider than the 100 pixels in the layout line, which shows that the
  // frame's size took effect.
  ASSERT_GT(client.width(), 600);
  EXPECT_EQ(voxa::FormBP->geometry(), QRect(QPoint(0, 0), client));
  EXPECT_FALSE(voxa::FormBP->isMaximized());
  EXPECT_FALSE(voxa::FormBP->isMinimized());
  // Written back as its normal place, so the next start shows it the same.
  EXPECT_TRUE(main().close());
  // The maximized Blue Print is saved as a normal window at 0,0 with the client area's size.
  const std::string line = "[WIN BP]\r\n0,0," + std::to_string(client.width()) + "," +
                           std::to_string(client.height()) + ",wsNormal\r\n";
  EXPECT_NE(testing_support::readFile(folder / "VOXA.INI").find(line), std::string::npos) << line;
  // The windows are destroyed so that the next start() reads the file that was just written.
  voxa::DestroyVoxaWindows();
  start();
  main().resize(900, 700);
  QApplication::processEvents();
  EXPECT_EQ(voxa::FormBP->geometry(), QRect(QPoint(0, 0), client));
  // Once the user places it, it stays where it was put.
  voxa::FormBP->setGeometry(40, 30, 300, 200);
  main().resize(950, 720);
  QApplication::processEvents();
  EXPECT_EQ(voxa::FormBP->geometry(), QRect(40, 30, 300, 200));
}

TEST_F(FrameTest, SectionWindowsHaveAFixedBorderAndTheBluePrintASizeableOne) {
  // The saved layout may size them; the user cannot drag their border.
  writeSettings(
      "[WIN BOX]\r\n10,10,300,280,wsNormal\r\n[WIN REM]\r\n20,20,400,150,wsNormal\r\n"
      "[WIN STRLIST]\r\n30,30,wsNormal\r\n[WIN MISC_DATA]\r\n40,40,wsNormal\r\n"
      "[WIN BOXNO]\r\n50,50,wsNormal\r\n[WIN SYSTEM]\r\n60,60,wsNormal\r\n"
      "[WIN GUN]\r\n70,70,wsNormal\r\n[WIN HARDPOINT]\r\n80,80,wsNormal\r\n"
      "[WIN PAYLOAD]\r\n90,90,wsNormal\r\n[WIN BP]\r\n5,5,300,200,wsNormal\r\n[END]\r\n");
  start();
  main().resize(1000, 800);
  QApplication::processEvents();
  // The REM layout's width and height are applied as given.
  EXPECT_EQ(voxa::FormREM->size(), QSize(400, 150)) << "sized by the layout";
  // dragCorner simulates a hover, a press, a drag of (60,40) and a release, starting two pixels
  // inside the bottom-right corner where a sizeable border can be grabbed.
  auto dragCorner = [](platform::MdiChildWindow* window) {
    window->raise();
    const QPoint corner(window->width() - 2, window->height() - 2);
    // Move events carry no triggering button; the press and release name the left one, and buttons
    // is the state of the buttons after the event.
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
      QMouseEvent event(type, at, window->mapToGlobal(at),
                        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                        Qt::NoModifier);
      QApplication::sendEvent(window, &event);
    };
    // The first move is a hover with no button down, as a real pointer would give before the
    // press.
    send(QEvent::MouseMove, corner, Qt::NoButton);
    send(QEvent::MouseButtonPress, corner, Qt::LeftButton);
    send(QEvent::MouseMove, corner + QPoint(60, 40), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, corner + QPoint(60, 40), Qt::NoButton);
    QApplication::processEvents();
  };
  for (platform::MdiChildWindow* window : inLayoutOrder()) {
    // The Blue Print is checked on its own after the loop.
    if (window == voxa::FormBP) continue;
    // A minimized window would not test its border, so every section window must be open.
    ASSERT_FALSE(window->isMinimized()) << window->objectName().toStdString();
    const QSize before = window->size();
    dragCorner(window);
    EXPECT_EQ(window->size(), before) << window->objectName().toStdString();
  }
  const QSize view = voxa::FormBP->size();
  dragCorner(voxa::FormBP);
  // The Blue Print grows by exactly the distance dragged.
  EXPECT_EQ(voxa::FormBP->size(), view + QSize(60, 40)) << "the Blue Print keeps a sizeable border";
}

TEST_F(FrameTest, KindsOtherThanTwoLeaveFourWindowsDisabledIconsAndOpenAllRestoresThem) {
  // Every kind but "2" exactly: the writer leaves these windows' sections out.
  for (const char* kind : {"1", "2000"}) {
    SCOPED_TRACE(kind);
    // The MISC_DATA window is laid out as normal, yet it is expected minimized, so the kind takes
    // precedence over the saved layout.
    writeSettings(std::string("[FLIGHT SIM]\r\nver = ") + kind +
                  "\r\n[WIN MISC_DATA]\r\n3,3,wsNormal\r\n[END]\r\n");
    start();
    ASSERT_EQ(voxa::SimVersion, kind);
    // Each window is paired with the object name of its Window-menu item.
    const std::vector<std::pair<platform::MdiChildWindow*, const char*>> limited = {
        {voxa::FormBOXNO, "WinBOXNO"},
        {voxa::FormHP, "WinHARDPOINT"},
        {voxa::FormPAYLOAD, "WinPAYLOAD"},
        {voxa::FormMISC, "WinMISC"}};
    for (const auto& [window, menuItem] : limited) {
      EXPECT_TRUE(window->isMinimized()) << menuItem;
      EXPECT_FALSE(window->isEnabled()) << menuItem;
      EXPECT_FALSE(item(menuItem)->isEnabled()) << menuItem;
    }
    EXPECT_TRUE(item("WinBOX")->isEnabled());
    EXPECT_TRUE(voxa::FormBOX->isEnabled());
    // Open All restores these windows from icons but does not enable them.
    item("WinOPEN")->trigger();
    for (const auto& [window, menuItem] : limited) {
      EXPECT_FALSE(window->isMinimized()) << menuItem << " restored by Open All";
      EXPECT_FALSE(window->isEnabled()) << menuItem << " and still disabled";
    }
    // The windows are destroyed so the next kind starts from fresh windows built with its own
    // settings.
    voxa::DestroyVoxaWindows();
  }
}

TEST_F(FrameTest, KindTwoLeavesEveryWindowUsable) {
  // With no settings file the kind is "2", as the next test of unreadable settings also expects.
  start();
  for (const char* name : {"WinBOXNO", "WinHARDPOINT", "WinPAYLOAD", "WinMISC"})
    EXPECT_TRUE(item(name)->isEnabled()) << name;
  EXPECT_TRUE(voxa::FormMISC->isEnabled());
}

TEST_F(FrameTest, WindowMenuShowsClosesAndArranges) {
  start();
  item("WinGUN")->trigger();
  EXPECT_FALSE(voxa::FormGUN->isMinimized());
  EXPECT_EQ(main().MDIClient()->activeSubWindow(), voxa::FormGUN);
  // The close box only minimizes the window; the count below shows it still exists.
  voxa::FormGUN->close();  // the close box
  EXPECT_TRUE(voxa::FormGUN->isMinimized());
  EXPECT_EQ(main().MDIClient()->subWindowList().size(), 10);
  item("WinOPEN")->trigger();
  for (auto* window : inLayoutOrder()) EXPECT_FALSE(window->isMinimized());
  item("WinCLOSE")->trigger();
  for (auto* window : inLayoutOrder()) EXPECT_TRUE(window->isMinimized());
  // The GUN window is moved near the top before arranging.
  voxa::FormGUN->move(200, 10);
  item("WinARRANGE")->trigger();
  const int bottom = main().MDIClient()->viewport()->rect().bottom();
  // Every window, open or iconized, must lie within the viewport's bottom edge.
  for (auto* window : inLayoutOrder()) EXPECT_EQ(window->geometry().bottom() <= bottom, true);
  // The GUN window's y grows past the 10 it was moved to, because arranging puts the icons along
  // the bottom.
  EXPECT_GT(voxa::FormGUN->y(), 10) << "icons line up along the bottom";
}

TEST_F(FrameTest, OpenAllEndsWithTheBoxWindowInFrontAndActive) {
  start();
  // From icons, and from open windows with another one in front.
  for (const char* before : {"WinCLOSE", "WinOPEN"}) {
    item("WinGUN")->trigger();
    item(before)->trigger();
    item("WinOPEN")->trigger();
    QApplication::processEvents();
    // StackingOrder lists the windows from back to front, so the last one is on top.
    const auto stack = main().MDIClient()->subWindowList(QMdiArea::StackingOrder);
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.back(), voxa::FormBOX) << "in front, after " << before;
    EXPECT_EQ(main().MDIClient()->activeSubWindow(), voxa::FormBOX) << "after " << before;
  }
}

TEST_F(FrameTest, StatusLineShowsTheLongPartOfEveryHint) {
  start();
  // A highlighted menu item.
  item("MenOpen")->showStatusText(main().File1);
  // From the hint "Open| Open an available DP file" only the part after "|" is shown, leading
  // space included.
  EXPECT_EQ(main().PanelHINT->text(), " Open an available DP file");
  item("WinOPEN")->showStatusText(main().Win1);
  EXPECT_EQ(main().PanelHINT->text(), "Open all windows") << "a hint without | shows whole";
  // The mouse coming to rest on a control of a child window.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(voxa::FormREM->Memo1, &enter);
  EXPECT_EQ(main().PanelHINT->text(), " Put \";\" at the beginning of each comment line");
  // The GUN window's content widget shows that window's own hint.
  QApplication::sendEvent(voxa::FormGUN->widget(), &enter);
  EXPECT_EQ(main().PanelHINT->text(), " Define weapons");
}

TEST_F(FrameTest, ActionsCarryTheirCaptionsAndHints) {
  start();
  // The action list as the section windows and menus reach it: every action
  // by name, with its caption and hint, and no other.
  struct Family {
    const char* caption;
    const char* hint;
    std::vector<const char*> names;
  };
  const std::vector<Family> families = {
      {"New (&N)", "New| Create DP file from a scratch", {"ActionNEW"}},
      {"Open (&O)", "Open| Open an available DP file", {"ActionOPEN"}},
      {"OverWrite (&S)", "Overwrite| Overwrite DP file", {"ActionOverWrite"}},
      {"Save New (&A)", "Save new| Save as a new DP file", {"ActionSAVE"}},
      {"Exit (&X)", "Exit| End Voxa", {"ActionEXIT"}},
      {"String List", "", {"ActionShowSTRING"}},
      {"Add", "",
       {"ActionNewBOX", "ActionNewBOXMAP", "ActionNewSYSTEM", "ActionNewEFFECT",
        "ActionNewGUNSTATION", "ActionNewGUN", "ActionNewHP", "ActionNewPLNAME",
        "ActionNewPAYLOAD", "ActionAddARM"}},
      {"Del", "",
       {"ActionDelBOX", "ActionDelBOXMAP", "ActionDelSYSTEM", "ActionDelEFFECT",
        "ActionDelGUNSTATION", "ActionDelGUN", "ActionDelHP", "ActionDelPLPOINT",
        "ActionDelPAYLOAD"}},
      {"Copy", "",
       {"ActionCopyBOX", "ActionCopyBOXMAP", "ActionCopySYSTEM", "ActionCopyEFFECT",
        "ActionCopyGUNSTATION", "ActionCopyGUN", "ActionCopyHP", "ActionCopyPLPOINT",
        "ActionCopyPAYLOAD"}},
      {"Cut", "",
       {"ActionCutBOX", "ActionCutBOXMAP", "ActionCutSYSTEM", "ActionCutEFFECT",
        "ActionCutGUNSTATION", "ActionCutGUN", "ActionCutHP", "ActionCutPLPOINT",
        "ActionCutPAYLOAD"}},
      {"Paste", "",
       {"ActionPasteBOX", "ActionPasteBOXMAP", "ActionPasteSYSTEM", "ActionPasteEFFECT",
        "ActionPasteGUNSTATION", "ActionPasteGUN", "ActionPasteHP", "ActionPastePLPOINT",
        "ActionPastePAYLOAD"}},
      {"Move <", "Move Forward",
       {"ActionMoveBOX_F", "ActionMoveBOXMAP_F", "ActionMoveSYSTEM_F", "ActionMoveGUNSTATION_F",
        "ActionMoveHP_F", "ActionMovePLNAME_F"}},
      {"Move >", "Move Backward",
       {"ActionMoveBOX_B", "ActionMoveBOXMAP_B", "ActionMoveSYSTEM_B", "ActionMoveGUNSTATION_B",
        "ActionMoveHP_B", "ActionMovePLNAME_B"}},
      {"Mirror", "Mirror", {"ActionMirrorBOX", "ActionMirrorHP"}},
  };
  // Maps from object name to caption and hint are built from the table and from the action list;
  // comparing them reports missing, extra and wrong entries at once.
  std::map<std::string, std::pair<std::string, std::string>> expected, actual;
  for (const Family& family : families)
    for (const char* name : family.names) expected[name] = {family.caption, family.hint};
  for (const QAction* act : main().ActionList1())
    actual[act->objectName().toStdString()] = {act->text().toStdString(),
                                               act->statusTip().toStdString()};
  EXPECT_EQ(actual, expected);
  // The map would merge an action listed twice, so the sizes are compared as well.
  EXPECT_EQ(main().ActionList1().size(), expected.size()) << "each action once";
  // The scrape and poly items exist but are disabled, and WinSCRPNT is hidden.
  EXPECT_FALSE(item("ShowSCRAPE")->isEnabled());
  EXPECT_FALSE(item("ShowPOLY")->isEnabled());
  EXPECT_FALSE(item("WinSCRPNT")->isVisible());
}

TEST(Splash, ShowsItsOwnPictureDecodedThroughLibjpeg) {
  // The splash JPEG is built into the program; a null image means decoding failed.
  const QImage picture = platform::decodeJpeg(voxa::SplashPictureJpeg());
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(384, 256));
  voxa::TFormSplash splash;
  // The splash is 8 pixels larger than the picture in each direction: 384+8=392 and 256+8=264.
  EXPECT_EQ(splash.size(), QSize(392, 264));
  EXPECT_EQ(splash.Label1->text(), "Starting . . . . . [Voxa]");
  EXPECT_EQ(splash.Image1->size(), QSize(384, 256));
  // The picture has actually been loaded into the image label.
  EXPECT_FALSE(splash.Image1->pixmap().isNull());
  EXPECT_FALSE(voxa::TFormSplash::ProgramIcon().isNull());
}

// ------------------------------------------- the bundled sample's window places

TEST_F(FrameTest, BundledSamplePlacesEveryWindowInsideA1280By960Screen) {
  // SAMPLES_DIR names the folder of generated samples, and the test cannot run without it.
  const char* samples = std::getenv("SAMPLES_DIR");
  ASSERT_NE(samples, nullptr) << "SAMPLES_DIR names the generated samples";
  const std::filesystem::path ini = std::filesystem::path(samples) / "voxa" / "VOXA.INI";
  ASSERT_TRUE(std::filesystem::exists(ini)) << ini << " not generated";
  // The bundled VOXA.INI is used as the settings file exactly as it is.
  writeSettings(testing_support::readFile(ini));
  start();
  // The frame maximized on the screen, under a title bar of up to 30 pixels;
  // start-up ends by arranging the icons at that size.
  main().showNormal();
  // The frame is set to 1280 by 930, which is 960 less the 30-pixel title bar.
  main().setGeometry(0, 0, 1280, 930);
  QApplication::processEvents();
  item("WinARRANGE")->trigger();
  const QRect client = main().MDIClient()->viewport()->rect();
  // A client area at least 850 pixels high leaves at most 80 pixels for the menu bar and status
  // line.
  ASSERT_GE(client.height(), 850) << "menu bar and status line as designed";
  std::vector<QRect> shown;
  for (platform::MdiChildWindow* window : inLayoutOrder()) {
    const std::string name = window->objectName().toStdString();
    // normalGeometry also checks where each icon would go once restored.
    EXPECT_TRUE(client.contains(window->normalGeometry())) << name << " when restored";
    EXPECT_TRUE(client.contains(window->geometry())) << name;
    // Only open windows are collected as possible covers.
    if (!window->isMinimized()) shown.push_back(window->geometry());
  }
  // No window hides another or an icon: each can be reached with the mouse.
  for (platform::MdiChildWindow* window : inLayoutOrder()) {
    for (const QRect& other : shown) {
      // An open window finds its own rectangle in shown, so equal rectangles are skipped.
      if (other == window->geometry()) continue;
      // Icons go through the outer loop as well, so an open window lying over an icon also fails.
      EXPECT_FALSE(other.intersects(window->geometry())) << window->objectName().toStdString();
    }
  }
}

}  // namespace
}  // namespace voxa_test

namespace voxa_test {
namespace {

// A settings file that exists but cannot be read holds the user's settings:
// it is named once at each start, the program runs on the defaults, and
// neither it nor its backup is written over.
TEST_F(FrameTest, SettingsThatCannotBeReadAreNamedOnceAndKeptAsTheyAre) {
  // VOXA.~IN is the backup name, and both files must come through unchanged.
  const std::filesystem::path ini = folder / "VOXA.INI", backup = folder / "VOXA.~IN";
  // The stored settings have parts, kind 1, a box layout and a history entry; none of them may
  // take effect when the file cannot be read.
  const std::string stored =
      "[PARTS]\r\n5=Engine\r\n[FLIGHT SIM]\r\nVER=1\r\n[WIN BOX]\r\n12,34,200,100,wsNormal\r\n"
      "[File History]\r\nC:\\a.dp\r\n\r\n[END]\r\n";
  // Each case lays the settings file out in its own way; c.reason is the error text expected in
  // the box, or null when no message is expected and the exit writes the file.
  for (const testing_support::ProgramFileCase& c : testing_support::programFileCases()) {
    SCOPED_TRACE(c.name);
    testing_support::LaidOutProgramFile laidOut(c, ini, stored, backup);
    // Two starts and exits; a missing file is created by the first exit.
    for (int run = 0; run < (c.reason ? 2 : 1); ++run) {
      messages.clear();
      start();
      EXPECT_TRUE(voxa::PartNames.empty());
      // The default kind "2" applies instead of the stored 1.
      EXPECT_EQ(voxa::SimVersion, "2");
      EXPECT_TRUE(voxa::FormBOX->isMinimized()) << "the default layout";
      if (c.reason) {
        // Exactly one message appears at start-up, and it names the settings file and the reason.
        ASSERT_EQ(messages.shown().size(), 1u);
        testing_support::expectFileErrorBox(messages.shown().front(), ini, c.reason);
      } else {
        EXPECT_TRUE(messages.texts().empty());
      }
      EXPECT_TRUE(main().close());
      voxa::DestroyVoxaWindows();
      // Closing adds no further message.
      EXPECT_EQ(messages.texts().size(), c.reason ? 1u : 0u) << "nothing more at the exit";
      if (c.reason) {
        // Both the settings file and its backup must still hold what was laid out.
        laidOut.expectKept();
      } else {
        // Here the backup is left alone and the newly written settings file holds a BOX layout.
        laidOut.expectBackupKept();
        EXPECT_NE(testing_support::readFile(ini).find("[WIN BOX]"), std::string::npos);
      }
    }
  }
}

// A log asked for that cannot be started is named once at start-up, and the
// program goes on; later lines are not dropped. A log not asked for that cannot
// be started says nothing: no line will ever go to it.
TEST_F(FrameTest, ALogThatCannotBeStartedIsNamedOnceAtStartUp) {
  // Temp_Log.tmp is checked for logged lines when a folder takes the log's place.
  const std::filesystem::path log = folder / "Voxa_Err.log", temp = folder / "Temp_Log.tmp";
  const std::string model = (folder / "Plane.MDL").string();
  // The contents are not a module, so opening the file produces an "MDL read error".
  testing_support::writeFile(model, "not a module");
  const struct {
    const char* name;
    bool logOn;
    bool folderInPlace;  // else no new file can be made in the program folder
    const char* reason;  // in the box at start-up; nullptr: no box
  } cases[] = {
      {"a folder in the log's place", true, true, "Is a directory"},
      {"no new file in the program folder", true, false, "Permission denied"},
      {"the log off", false, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // ERROR_LOG=YES under [WIRE FRAME] turns the log on.
    writeSettings(c.logOn ? "[WIRE FRAME]\r\nERROR_LOG=YES\r\n[END]\r\n" : "[END]\r\n");
    // A directory at the log's path makes opening it as a file fail with "Is a directory".
    if (c.folderInPlace) std::filesystem::create_directories(log);
    if (!c.folderInPlace)
      platform::setOpenFailureRule([](const std::filesystem::path&, int flags) {
        return (flags & O_CREAT) ? EACCES : 0;
      });
    messages.clear();
    start();
    if (c.reason) {
      // On failure, PrintToString shows every message text.
      ASSERT_EQ(messages.shown().size(), 1u) << testing::PrintToString(messages.texts());
      testing_support::expectFileErrorBox(messages.shown()[0], log, c.reason);
    } else {
      EXPECT_TRUE(messages.shown().empty()) << testing::PrintToString(messages.texts());
    }
    // The frame is still shown after the failure.
    EXPECT_TRUE(main().isVisible());
    // A model's problem line afterwards.
    messages.clear();
    // chooseFile supplies the path for the open dialog that MenOpen then shows.
    chooseFile(model);
    item("MenOpen")->trigger();
    if (!c.logOn) {
      EXPECT_EQ(messages.texts(), (std::vector<std::string>{"MDL read error"}));
    } else if (c.folderInPlace) {
      EXPECT_EQ(messages.texts(), (std::vector<std::string>{"MDL read error"}));
      // The line goes to the temporary file and names the model in parentheses.
      EXPECT_NE(testing_support::readFile(temp).find("] (Plane.MDL) "), std::string::npos);
    } else {
      ASSERT_EQ(messages.shown().size(), 1u) << testing::PrintToString(messages.texts());
      // When no file can be made, writing the line brings up a file error box for the log with the
      // same reason.
      testing_support::expectFileErrorBox(messages.shown()[0], log, "Permission denied");
    }
    // The rule is cleared before closing, so the exit and the next case can create files as usual.
    platform::setOpenFailureRule(nullptr);
    EXPECT_TRUE(main().close());
    voxa::DestroyVoxaWindows();
    // remove_all clears the log path whether it is a directory or a file.
    std::filesystem::remove_all(log);
    std::filesystem::remove(temp);
    // ErrorLogOn outlives the windows, so it is reset before the next case reads its settings.
    voxa::ErrorLogOn = false;
  }
}

}  // namespace
}  // namespace voxa_test
