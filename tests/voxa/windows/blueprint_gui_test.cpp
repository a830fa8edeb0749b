// The "Blue Print" window as the user works it: zoom, pan, marker drags,
// read-out, Center, the model multiplier, the polygon dialog, "MDL Data"
// and the scrape-point window, on the real windows offscreen.
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "platform/controls/spin_edit.h"
#include "platform/errors.h"
#include "platform/message_box_qt.h"
#include "platform/locale.h"
#include "platform/program_folder.h"
#include "samples/generator/model_builder.h"
#include "voxa/document/error_log.h"
#include "tests/voxa/windows/frame_fixture.h"
#include "voxa/document/document.h"
#include "voxa/document/model_data.h"
#include "voxa/document/scrape_points.h"
#include "voxa/document/settings_file.h"
#include "platform/controls/edit.h"
#include "voxa/windows/FormBOX.h"
#include "voxa/windows/FormBP.h"
#include "voxa/windows/FormGUN.h"
#include "voxa/windows/FormMDL.h"
#include "voxa/windows/FormPolyNo.h"
#include "voxa/windows/FormSCRPNT.h"
#include "voxa/windows/window_layout.h"

namespace {

using voxa::BPMarker;
using voxa::FormBP;
using voxa::TabList;

// Each test starts from a 475 by 320 client area, so the view centre is (238, 150). Pixel
// positions below are counted from there. At the starting scale of 10 one metre is 10 pixels, as
// the drags show.
class BluePrintTest : public voxa_test::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    start();
    FormBP->showNormal();
    voxa::SetDesignClientSize(FormBP, QSize(475, 320));
    settle();
    // Later expectations use fixed pixel positions, so size and centre must match exactly before
    // any test body runs.
    ASSERT_EQ(FormBP->widget()->size(), QSize(475, 320));
    ASSERT_EQ(FormBP->View.CenterX, 238);
    ASSERT_EQ(FormBP->View.CenterY, 150);
  }
  void TearDown() override {
    // The separator override would otherwise carry into the next test;
    // ReadOutInEachUnitAndSeparator sets it case by case.
    platform::setDecimalSeparatorOverride(std::nullopt);
    FrameTest::TearDown();
  }
  // Runs pending events, lays the window out again and forces any queued render, so markers and
  // the bitmap reflect every change made so far.
  void settle() {
    QApplication::processEvents();
    FormBP->FormResize();
    FormBP->FlushRender();
  }
  // The sample's box 0 and hard point 0 are the values the drag tests start from. Messages from
  // opening are dropped so later counts see only the test's own.
  void openSample() {
    testing_support::writeFile(folder / "plane.dp", voxa_test::kSampleProfile);
    main().OpenByExtension((folder / "plane.dp").string());
    messages.clear();
    settle();
  }
  // One drawable gun station with one gun, both current.
  void addGun(double fa, double lr) {
    // The station's FA of 1 is the pivot the gun test expects to stay put when the gun marker is
    // dragged.
    voxa::RECGUNSTATION station;
    station.FA = 1;
    voxa::DataGUNSTATIONS = {station};
    voxa::TGunRec gun;
    gun.FA = fa;
    gun.LR = lr;
    voxa::DataGUNS = {{gun}};
    main().clearTabs(TabList::GUNSTATION);
    main().addTab(TabList::GUNSTATION, "0");
    main().setTabIndex(TabList::GUNSTATION, 0);
    main().runChange(TabList::GUNSTATION);  // shows the station and its guns
    // Switching the station must make gun 0 current, or the gun marker would belong to no gun.
    ASSERT_EQ(main().tabIndex(TabList::GUN), 0);
    settle();
  }
  BPMarker* marker(BPMarker::Kind kind) { return FormBP->marker(kind); }
  // A left press on the marker and the release `by` pixels further.
  void drag(BPMarker::Kind kind, QPoint by, const std::function<void()>& between = {}) {
    BPMarker* m = marker(kind);
    ASSERT_TRUE(m->isVisible());
    // Press and release are given in the marker's own coordinates, so `by` is exactly the pixel
    // move, and a zero `by` is a plain click.
    const QPoint at(1, 1);
    QTest::mousePress(m, Qt::LeftButton, {}, at);
    // `between` runs while the button is held, letting a test change the data in mid-drag.
    if (between) between();
    QTest::mouseRelease(m, Qt::LeftButton, {}, at + by);
    // The release may have queued a render; flushing it places the markers from the new values.
    FormBP->FlushRender();
  }
  void pointAt(QWidget* widget, QPoint at) {
    // A move with no button held, as a hovering cursor, which is what updates the X and Y
    // read-out.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }
  void showWireframe() {
    item("ShowPOLY")->setEnabled(true);
    item("ShowPOLY")->setChecked(true);
  }
  // A model of our own: list 0 a triangle, list 1 (labelled, with one
  // filler) a line.
  void loadModel() {
    voxa::MdlDataChange change;
    voxa::MDLPoints = {{-1024, 512, 0, 0}, {-2048, 512, 0, 0}, {-2048, 1024, 0, 0}, {1024, 0, 0, 0}};
    voxa::MDLVertexLists = {{0, 0, 3, "", 0x20}, {1, 3, 1, "GEAR", 0x40}};
    voxa::MDLDrawList = {{0, 0, 1}, {0, 1, 0}, {0, 2, 0}, {0, 0, 0}, {1, 0, 1}, {1, 1, 0}};
    ++voxa::MDLGeneration;
  }
  // Reads the last rendered bitmap, so callers flush the render before sampling.
  QRgb pixel(int x, int y) { return FormBP->Renderer().ViewBitmap().pixel(x, y); }
  // The bundled trainer profile, empty when the samples are missing.
  static std::string sampleProfile() {
    // Without SAMPLES_DIR or the file an empty string comes back, and the tests using it fail
    // their first assertion instead of being skipped.
    const char* samples = std::getenv("SAMPLES_DIR");
    const std::filesystem::path profile =
        std::filesystem::path(samples ? samples : "") /
        "wineprefix/drive_c/Program Files/Microsoft Games/CFS2/Aircraft/vx_trainer/vx_trainer.dp";
    return samples && std::filesystem::exists(profile) ? profile.string() : std::string();
  }
};

TEST_F(BluePrintTest, ZoomClimbsAndStopsAtItsLimits) {
  // Each step is about 1.2 times the last, rounded: 10 × 1.2 = 12, 12 × 1.2 = 14.4 gives 14, 14 ×
  // 1.2 = 16.8 gives 17. At the top, 258 × 1.2 = 309.6 gives 310, and the repeated 310 shows a
  // further click leaves the upper limit unchanged.
  const std::vector<int> up = {12, 14, 17, 20, 24, 29, 35, 42, 50, 60, 72, 86, 103, 124, 149, 179, 215, 258, 310, 310};
  for (int want : up) {
    FormBP->ButtonPLUS->click();
    EXPECT_EQ(FormBP->View.ScaleX, want);
  }
  // Starting two from the end skips both 310 entries, so the first click down expects 258. ScaleY
  // is read here, showing both scales move together.
  for (auto it = up.rbegin() + 2; it != up.rend(); ++it) {
    FormBP->ButtonMINUS->click();
    EXPECT_EQ(FormBP->View.ScaleY, *it);
  }
  // Below the start the same ratio rounds to 8, 7, 6, 5, 4 and 3, and 3 repeated is the lower
  // limit.
  for (int want : {10, 8, 7, 6, 5, 4, 3, 3}) {
    FormBP->ButtonMINUS->click();
    EXPECT_EQ(FormBP->View.ScaleX, want);
  }
  // Climbing back from 3 gives 3.6, rounded to 4, and so on up to 9.6 rounded to 10, the starting
  // scale again.
  for (int want : {4, 5, 6, 7, 8, 10}) {
    FormBP->ButtonPLUS->click();
    EXPECT_EQ(FormBP->View.ScaleX, want);
  }
}

TEST_F(BluePrintTest, RightClickPansTheViewAndItsNeighbours) {
  FormBP->RBFRONT->click();
  // A right press exactly on the centre pans nothing.
  QTest::mouseClick(FormBP->DrawArea, Qt::RightButton, {}, QPoint(238, 150));
  EXPECT_EQ(FormBP->View.PanFrontH, 0);
  EXPECT_EQ(FormBP->View.PanFrontV, 0);
  // 10 right of and 5 above the centre: the front view's horizontal pan becomes -10 and its
  // vertical 5. The top view's vertical takes the -10 and the side view's vertical the 5, the axes
  // each shares with the front view.
  QTest::mouseClick(FormBP->DrawArea, Qt::RightButton, {}, QPoint(248, 145));
  const voxa::BPViewState& v = FormBP->View;
  EXPECT_EQ(std::vector<int>({v.PanFrontH, v.PanTopV, v.PanFrontV, v.PanSideV, v.PanSideH, v.PanTopH}),
            std::vector<int>({-10, -10, 5, 5, 0, 0}));
  // Middle and left clicks on the area do nothing.
  QTest::mouseClick(FormBP->DrawArea, Qt::MiddleButton, {}, QPoint(10, 10));
  QTest::mouseClick(FormBP->DrawArea, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(v.PanFrontH, -10);
}

TEST_F(BluePrintTest, DraggingBoxHandlesAndTheGunEditsTheirValues) {
  openSample();
  // DPChanged is cleared after opening, so the zero-length drag can be shown to leave it false.
  voxa::DPChanged = false;
  FormBP->RBFRONT->click();
  FormBP->FlushRender();
  main().setTabIndex(TabList::BOX, 0);
  settle();
  // Box 0: corner 1 (-1, 0, 2), corner 2 (1, 0.8, 3.1). A click changes nothing.
  drag(BPMarker::Shape2T, {0, 0});
  EXPECT_EQ(voxa::DataBOXES[0].UL1, 0);
  EXPECT_FALSE(voxa::DPChanged);
  // 5 pixels down at 10 pixels a metre lowers UL1 from 0 to -0.5. The 3 pixels sideways do not
  // affect a top handle.
  drag(BPMarker::Shape2T, {3, 5});
  EXPECT_DOUBLE_EQ(voxa::DataBOXES[0].UL1, -0.5);
  EXPECT_TRUE(voxa::DPChanged);
  EXPECT_EQ(voxa::FormBOX->EditUL1->text(), "-0.5") << "the box window shows the new value";
  // In the front view moving left raises LR: 7 pixels take LR1 from -1 to -0.3, and the 4 pixels
  // down are ignored by a side handle.
  drag(BPMarker::Shape2L, {-7, 4});
  EXPECT_DOUBLE_EQ(voxa::DataBOXES[0].LR1, -0.3);
  FormBP->RBSIDE->click();
  FormBP->FlushRender();
  drag(BPMarker::Shape2R, {12, 0});
  // In the side view moving right lowers FA: 12 pixels take FA2 from 3.1 to 1.9. The right handle
  // is then centred 19 pixels left of the centre and is 3 pixels wide. It spans from 8 above the
  // centre (UL2 0.8) to 5 below (UL1 -0.5), 14 pixels in all.
  EXPECT_DOUBLE_EQ(voxa::DataBOXES[0].FA2, 1.9);
  // The handles follow the new values at once.
  EXPECT_EQ(marker(BPMarker::Shape2R)->geometry(),
            QRect(238 - 19 - 1, 150 - 8, 3, 150 + 5 - (150 - 8) + 1));

  // Hard point 0 (1.5, -0.5, 0), front view: 5 right and 5 up.
  main().setTabIndex(TabList::HP, 0);
  FormBP->RBFRONT->click();
  FormBP->FlushRender();
  // 5 right lowers LR by 0.5 and 5 up raises UL by 0.5, taking (1.5, -0.5, 0) to (1.0, 0.0, 0).
  drag(BPMarker::Shape3, {5, -5});
  EXPECT_EQ(voxa::DataHARDPOINTS[0], (voxa::THardPointRec{1.0, 0.0, 0.0}));

  // Gun: top view, 10 pixels right lowers FA by 1 m; LR is only rounded.
  addGun(0.25, 0.123);
  FormBP->RBTOP->click();
  FormBP->FlushRender();
  drag(BPMarker::Shape1, {10, 0});
  EXPECT_DOUBLE_EQ(voxa::DataGUNS[0][0].FA, -0.75);
  // LR 0.123 is rounded to two decimals, giving 0.12, though the drag was purely horizontal in the
  // top view.
  EXPECT_DOUBLE_EQ(voxa::DataGUNS[0][0].LR, 0.12);
  EXPECT_EQ(voxa::FormGUN->EditFA1->text(), "-0.75");
  EXPECT_DOUBLE_EQ(voxa::DataGUNSTATIONS[0].FA, 1) << "the pivot never moves";
}

TEST_F(BluePrintTest, ADragWhoseEntryWentAwayChangesNothing) {
  openSample();
  FormBP->RBFRONT->click();
  addGun(0, 0);
  // Snapshots of the loaded sample. Each case reopens it, so after the drag the data must equal
  // these same values.
  const auto boxes = voxa::DataBOXES;
  const auto guns = voxa::DataGUNS;
  struct Case {
    const char* what;
    BPMarker::Kind marker;
    std::function<void()> between;
  };
  // Each case takes away the entry the marker belongs to while the button is held, between press
  // and release.
  const std::vector<Case> cases = {
      {"box tab cleared", BPMarker::Shape2B, [&] { main().clearTabs(TabList::BOX); }},
      {"gun list emptied", BPMarker::Shape1, [&] { voxa::DataGUNS[0].clear(); }},
      {"station no longer drawn", BPMarker::Shape1, [&] { voxa::DataGUNSTATIONS[0].Spec = 3; }},
      {"station tab cleared", BPMarker::Shape1, [&] { main().clearTabs(TabList::GUNSTATION); }},
  };
  for (const Case& c : cases) {
    openSample();
    addGun(0, 0);
    voxa::DPChanged = false;
    drag(c.marker, {6, 6}, c.between);
    EXPECT_EQ(voxa::DataBOXES, boxes) << c.what;
    EXPECT_FALSE(voxa::DPChanged) << c.what;
    // One case empties gun list 0, so the gun comparison runs only while the list still holds its
    // gun.
    if (c.marker == BPMarker::Shape1 && !voxa::DataGUNS[0].empty()) {
      EXPECT_EQ(voxa::DataGUNS, guns) << c.what;
    }
  }
}

// ---------------------------------------------------------------- guards
// Every view and every marker as the user works them, the Show toggles and
// the model's address item after a walk.

// The six pans in the order front, side, top (horizontal, vertical).
std::vector<int> pans(const voxa::BPViewState& v) {
  return {v.PanFrontH, v.PanFrontV, v.PanSideH, v.PanSideV, v.PanTopH, v.PanTopV};
}
void clearPans(voxa::BPViewState& v) {
  v.PanFrontH = v.PanFrontV = v.PanSideH = v.PanSideV = v.PanTopH = v.PanTopV = 0;
}

TEST_F(BluePrintTest, RightPressPansEachViewAndItsNeighboursOnTheirSharedAxes) {
  openSample();
  struct Case {
    QRadioButton* view;
    std::vector<int> pans;  // after a press 10 right of and 5 above the centre
  };
  const std::vector<Case> cases = {
      {FormBP->RBFRONT, {-10, 5, 0, 5, 0, -10}},
      {FormBP->RBSIDE, {0, 5, -10, 5, -10, 0}},
      {FormBP->RBTOP, {5, 0, -10, 0, -10, 5}},
  };
  // The side view shares its horizontal pan with the top view's horizontal. In the top view, 5 up
  // goes to both the top vertical and the front horizontal.
  for (const Case& c : cases) {
    const std::string view = c.view->objectName().toStdString();
    c.view->click();
    // Pans are zeroed first, so each case's numbers come from this one press alone.
    clearPans(FormBP->View);
    QTest::mouseClick(FormBP->DrawArea, Qt::RightButton, {}, QPoint(248, 145));
    EXPECT_EQ(pans(FormBP->View), c.pans) << view;
    // On a marker: the marker's place is added, as if the area was pressed
    // there (the press pans, and the marker moves along).
    clearPans(FormBP->View);
    // The markers are placed again at the zeroed pans before the handle's position is read;
    // otherwise it would sit where the previous press moved it.
    FormBP->FormResize();
    FormBP->FlushRender();
    BPMarker* handle = marker(BPMarker::Shape2L);
    ASSERT_TRUE(handle->isVisible()) << view;
    // The same spot in draw-area coordinates, to compare a press on the handle with a press on the
    // area beneath it.
    const QPoint at = handle->pos() + QPoint(1, 2);
    QTest::mouseClick(handle, Qt::RightButton, {}, QPoint(1, 2));
    const std::vector<int> onMarker = pans(FormBP->View);
    clearPans(FormBP->View);
    QTest::mouseClick(FormBP->DrawArea, Qt::RightButton, {}, at);
    EXPECT_EQ(onMarker, pans(FormBP->View)) << view;
    EXPECT_NE(onMarker, std::vector<int>(6, 0)) << view << ": the handle lies off the centre";
  }
}

// The six corner values as one vector, so a failure prints which one moved.
std::vector<double> corners(const voxa::RECBOX& b) { return {b.LR1, b.UL1, b.FA1, b.LR2, b.UL2, b.FA2}; }

TEST_F(BluePrintTest, EveryBoxHandleInEveryViewMovesItsOwnField) {
  struct Case {
    QRadioButton* view;
    BPMarker::Kind handle;
    double voxa::RECBOX::*field;
    double moved;  // box 0: (-1, 0, 2) to (1, 0.8, 3.1); 3 right and 5 down
  };
  using voxa::RECBOX;
  FormBP->RBFRONT->click();  // the radio buttons exist before the cases are listed
  // From 3 right and 5 down, these changes follow. Top and bottom handles in front and side views
  // lower UL by 0.5 (UL2 0.8 to 0.3). Front left and right lower LR by 0.3. Side and top left and
  // right lower FA by 0.3 (FA1 2 to 1.7). Top-view top and bottom lower LR by 0.5 (LR1 -1 to
  // -1.5).
  const std::vector<Case> cases = {
      {FormBP->RBFRONT, BPMarker::Shape2T, &RECBOX::UL1, -0.5},
      {FormBP->RBFRONT, BPMarker::Shape2B, &RECBOX::UL2, 0.3},
      {FormBP->RBFRONT, BPMarker::Shape2L, &RECBOX::LR1, -1.3},
      {FormBP->RBFRONT, BPMarker::Shape2R, &RECBOX::LR2, 0.7},
      {FormBP->RBSIDE, BPMarker::Shape2T, &RECBOX::UL1, -0.5},
      {FormBP->RBSIDE, BPMarker::Shape2B, &RECBOX::UL2, 0.3},
      {FormBP->RBSIDE, BPMarker::Shape2L, &RECBOX::FA1, 1.7},
      {FormBP->RBSIDE, BPMarker::Shape2R, &RECBOX::FA2, 2.8},
      {FormBP->RBTOP, BPMarker::Shape2T, &RECBOX::LR1, -1.5},
      {FormBP->RBTOP, BPMarker::Shape2B, &RECBOX::LR2, 0.5},
      {FormBP->RBTOP, BPMarker::Shape2L, &RECBOX::FA1, 1.7},
      {FormBP->RBTOP, BPMarker::Shape2R, &RECBOX::FA2, 2.8},
  };
  for (const Case& c : cases) {
    // Each case reopens the sample, so every drag starts from box 0's original corners.
    openSample();
    main().setTabIndex(TabList::BOX, 0);
    main().runChange(TabList::BOX);
    c.view->click();
    FormBP->FlushRender();
    // Only the case's field may change; every other corner must stay as loaded.
    voxa::RECBOX want = voxa::DataBOXES[0];
    want.*c.field = c.moved;
    drag(c.handle, {3, 5});
    EXPECT_EQ(corners(voxa::DataBOXES[0]), corners(want))
        << c.view->objectName().toStdString() << " " << marker(c.handle)->objectName().toStdString();
  }
}

TEST_F(BluePrintTest, ShowItemsFlipTheirCheckMarkAndRedraw) {
  for (const char* name : {"ShowSCRAPE", "ShowPOLY"}) {
    QAction* show = item(name);
    show->setEnabled(true);
    // Each item starts unchecked: the first trigger checks it and the second clears it.
    for (const bool checked : {true, false}) {
      FormBP->FlushRender();
      // renderCount counts finished renders; each trigger must cause exactly one once flushed.
      const int before = FormBP->Renderer().renderCount();
      show->trigger();
      EXPECT_EQ(show->isChecked(), checked) << name;
      FormBP->FlushRender();
      EXPECT_EQ(FormBP->Renderer().renderCount(), before + 1) << name;
    }
  }
}

TEST_F(BluePrintTest, ModelAddressItemOnlyWhenTheSettingsSayYes) {
  modelgen::MdlProgram program;
  // A model of one vertex list with two vertices, so the walk succeeds and checks ShowPOLY.
  program.vertices(0, {{1, 2, 3}, {4, 5, 6}}).finish();
  const auto model = folder / "x.mdl";
  testing_support::writeFile(model, modelgen::moduleWithModel(program.bytes()));
  struct Case {
    const char* setting;
    bool shown;
  };
  // Only "YES" shows the item; "NO" and an empty setting both hide it.
  for (const Case& c : std::vector<Case>{{"YES", true}, {"NO", false}, {"", false}}) {
    voxa::WireMdlAdrs = c.setting;
    // Set to the opposite of the expected state, so the check proves the walk itself set the
    // visibility.
    FormBP->ShowAdrs->setVisible(!c.shown);
    main().ReadModelSequence(model.string());
    ASSERT_TRUE(item("ShowPOLY")->isChecked()) << "the model was walked";
    EXPECT_EQ(FormBP->ShowAdrs->isVisible(), c.shown) << c.setting;
  }
  // WireMdlAdrs is global; it goes back to "NO" for later tests.
  voxa::WireMdlAdrs = "NO";
}

TEST_F(BluePrintTest, ScrapePointItemRestoresTheOpenWindowAndMakesANewOneAfterCloseAll) {
  voxa::ScrapeSection = 0x1005;
  // Twelve values; the third, 100, is what LabelFFA shows.
  voxa::ScrapeData = {10, -20, 100, 1.5, 0, 0, -150, 2, 217, -12, 0, 0.75};
  item("WinSCRPNT")->trigger();
  const QPointer<voxa::TFormSCRPNT> first = main().FormSCRPNT;
  ASSERT_TRUE(first);
  auto windows = [&] { return main().MDIClient()->findChildren<voxa::TFormSCRPNT*>().size(); };
  // Minimized, so the second trigger must restore and show this same window.
  first->showMinimized();
  // Zeroing the data shows the window keeps the values it was filled with when created.
  voxa::ScrapeData.fill(0);
  item("WinSCRPNT")->trigger();
  EXPECT_EQ(main().FormSCRPNT, first) << "no second window";
  EXPECT_EQ(windows(), 1);
  EXPECT_FALSE(first->isMinimized());
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->LabelFFA->text(), "100") << "not filled again";

  item("WinCLOSE")->trigger();
  // Close All deletes the window by a deferred delete; delivering those events now lets the
  // QPointers see it gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull()) << "Close All frees it";
  EXPECT_TRUE(main().FormSCRPNT.isNull());
  item("WinSCRPNT")->trigger();
  ASSERT_FALSE(main().FormSCRPNT.isNull());
  EXPECT_TRUE(main().FormSCRPNT->isVisible());
  EXPECT_EQ(main().FormSCRPNT->LabelFFA->text(), "0") << "a new window with today's values";
  EXPECT_EQ(windows(), 1);
}

TEST_F(BluePrintTest, ReadOutInEachUnitAndSeparator) {
  struct Case {
    void (voxa::TFormBP::*unit)();
    char separator;
    const char* x;
    const char* y;
  };
  // 1 m left of the origin and 0.3 m below it.
  for (const Case& c : std::vector<Case>{{&voxa::TFormBP::MeterClick, '.', "1", "-0.3"},
                                         {&voxa::TFormBP::InchClick, '.', "39.37", "-11.81"},
                                         {&voxa::TFormBP::InchClick, ',', "39,37", "-11,81"},
                                         {&voxa::TFormBP::FootClick, ',', "3,28", "-0,98"}}) {
    // (228, 153) is 10 left of and 3 below the centre, 1 m and -0.3 m. In inches 1 / 0.0254 =
    // 39.37 and 0.3 / 0.0254 = 11.81. In feet 1 / 0.3048 = 3.28 and 0.3 / 0.3048 = 0.98. Each is
    // shown to at most two decimals with trailing zeros dropped.
    platform::setDecimalSeparatorOverride(c.separator);
    (FormBP->*c.unit)();
    pointAt(FormBP->DrawArea, QPoint(228, 153));
    EXPECT_EQ(FormBP->LabelX->text().toStdString(), c.x);
    EXPECT_EQ(FormBP->LabelY->text().toStdString(), c.y);
  }
  // The unit handlers also move the menu check mark; the last case left feet chosen.
  EXPECT_TRUE(FormBP->Foot->isChecked());
  EXPECT_FALSE(FormBP->Meter->isChecked());
  // Over a marker the read-out goes on.
  openSample();
  BPMarker* handle = marker(BPMarker::Shape2T);
  pointAt(handle, QPoint(0, 1));
  pointAt(FormBP->DrawArea, handle->pos() + QPoint(0, 1));
  const QString overArea = FormBP->LabelY->text();
  // Hovering a marker must give the read-out of the area point beneath it, so the handle's local
  // point is compared with the same point given to the draw area.
  pointAt(handle, QPoint(0, 1));
  EXPECT_EQ(FormBP->LabelY->text(), overArea);
}

TEST_F(BluePrintTest, CenterPutsTheModelOrOriginInTheMiddle) {
  voxa::BPViewState& v = FormBP->View;
  v.PanFrontH = v.PanSideV = v.PanTopH = 17;
  // With "M" the centre follows the model when the wireframe is shown, and the origin when it is
  // hidden.
  voxa::WireCenter = "M";
  FormBP->PMCenterClick();  // wireframe hidden: origin
  EXPECT_EQ(std::vector<int>({v.PanFrontH, v.PanSideV, v.PanTopH}), std::vector<int>({0, 0, 0}));
  // LR -5.6 .. 5.0 centres on 0; with the filler vertex at the origin,
  // UL 0 .. 3.9 on 2 and FA 0 .. 6 on 3.
  {
    voxa::MdlDataChange change;
    voxa::MDLPoints = {{-2864, 1995, 1023, 0}, {2558, 1000, 3069, 0}};
    voxa::MDLVertexLists = {{1, 0, 2, "", 0}};
    voxa::MDLDrawList = {{0, 1, 1}, {0, 2, 0}};
    ++voxa::MDLGeneration;
  }
  showWireframe();
  // The UL and FA midpoints, 1.95 m and 3 m, become 20 and 30 pixels at the scale of 10. UL goes
  // to the front and side verticals, FA to the side and top horizontals, and LR lands on 0.
  FormBP->PMCenterClick();
  EXPECT_EQ(std::vector<int>({v.PanFrontH, v.PanFrontV, v.PanSideH, v.PanSideV, v.PanTopH, v.PanTopV}),
            std::vector<int>({0, 20, 30, 20, 30, 0}));
  // With "C" the view centres on the origin even with the wireframe shown.
  voxa::WireCenter = "C";
  FormBP->PMCenterClick();
  EXPECT_EQ(v.PanSideH, 0);
}

TEST_F(BluePrintTest, ModelMultiplierMovesTheWireframeNotTheBoxes) {
  openSample();
  loadModel();
  FormBP->RBFRONT->click();
  FormBP->FlushRender();
  EXPECT_FALSE(FormBP->MDLx2->isEnabled()) << "disabled while the wireframe is hidden";
  showWireframe();
  FormBP->FormResize();
  FormBP->FlushRender();
  EXPECT_TRUE(FormBP->MDLx2->isEnabled());
  // (268, 140) is 30 right of and 10 above the centre. Doubling the model moves that wireframe
  // point to 60 right and 20 up, (298, 130), and the old spot shows navy.
  const QRgb silver = qRgb(192, 192, 192), navy = qRgb(0, 0, 128);
  EXPECT_EQ(pixel(268, 140), silver);
  const QRect box = marker(BPMarker::Shape2T)->geometry();
  FormBP->MDLx2->trigger();
  FormBP->FlushRender();
  EXPECT_TRUE(FormBP->MDLx2->isChecked());
  EXPECT_FALSE(FormBP->MDLx1->isChecked());
  EXPECT_EQ(FormBP->View.MDLMultiplier, 2);
  EXPECT_EQ(pixel(268, 140), navy);
  EXPECT_EQ(pixel(298, 130), silver);
  // The box handles come from the profile, not the model, so the multiplier leaves their geometry
  // unchanged.
  EXPECT_EQ(marker(BPMarker::Shape2T)->geometry(), box);
}

TEST_F(BluePrintTest, RedrawsAskedForTogetherRenderOnce) {
  openSample();
  const int before = FormBP->Renderer().renderCount();
  // Five resizes and a view change are only queued: the count stays put until events run, then
  // rises by exactly one.
  for (int k = 0; k < 5; ++k) FormBP->FormResize();
  FormBP->RBTOPClick();
  EXPECT_EQ(FormBP->Renderer().renderCount(), before);
  EXPECT_TRUE(marker(BPMarker::Shape2T)->isVisible()) << "markers are placed at once";
  QApplication::processEvents();
  EXPECT_EQ(FormBP->Renderer().renderCount(), before + 1);
  // The resize requested during the drag must not render; only the release does.
  drag(BPMarker::Shape2B, {0, 4}, [&] {
    FormBP->FormResize();
    QApplication::processEvents();
    EXPECT_EQ(FormBP->Renderer().renderCount(), before + 1) << "nothing renders during a drag";
  });
  QApplication::processEvents();
  EXPECT_EQ(FormBP->Renderer().renderCount(), before + 2) << "one render per drag release";
}

TEST_F(BluePrintTest, ZeroSizedAreaHidesMarkersAndKeepsNoBitmap) {
  openSample();
  ASSERT_TRUE(marker(BPMarker::Shape2T)->isVisible());
  // A client area 10 pixels high leaves the drawing no room, so no bitmap is kept and the markers
  // are hidden.
  voxa::SetDesignClientSize(FormBP, QSize(475, 10));
  settle();
  EXPECT_TRUE(FormBP->Renderer().ViewBitmap().isNull());
  EXPECT_FALSE(marker(BPMarker::Shape2T)->isVisible());
}

TEST_F(BluePrintTest, PolygonDialogPicksTheHighlightedList) {
  loadModel();
  FormBP->Panel1DblClick();
  EXPECT_TRUE(voxa::FormPolyNo.isNull()) << "nothing while the wireframe is hidden";
  showWireframe();
  FormBP->Panel1DblClick();
  ASSERT_FALSE(voxa::FormPolyNo.isNull());
  voxa::TFormPolyNo* dialog = voxa::FormPolyNo;
  EXPECT_EQ(dialog->parentWidget(), voxa::FormMAIN);
  // Two lists give a highest index of 1.
  EXPECT_EQ(dialog->SpinEdit1->maximum(), 1);
  struct Case {
    const char* typed;
    int selected;
    const char* label;
    bool message;
  };
  // Each row starts from list 1 chosen ("GEAR").
  for (const Case& c : std::vector<Case>{{"1", 1, "GEAR", false},
                                         {"0", 0, "", false},
                                         {"2", -1, "", false},
                                         {"-1", -1, "", false},
                                         {"x", -1, "GEAR", false},
                                         {"1.5", 1, "GEAR", true},
                                         {"99999999999", 1, "GEAR", true}}) {
    // Each row first commits 1, so it starts from GEAR being selected.
    dialog->SpinEdit1->setValue(1);
    dialog->ButtonOK->click();
    messages.clear();
    // A number out of range, or text that is not a number, selects -1, that is nothing. Only the
    // non-number keeps the old label. A fraction or an overlarge number raises one message and
    // leaves the selection at 1.
    dialog->SpinEdit1->setEditText(c.typed);
    dialog->ButtonOK->click();
    EXPECT_EQ(FormBP->View.SelectedPolygon, c.selected) << c.typed;
    EXPECT_EQ(dialog->LabelTXT->text().toStdString(), c.label) << c.typed;
    EXPECT_EQ(messages.texts().size(), c.message ? 1u : 0u) << c.typed;
  }
  dialog->SpinEdit1->setValue(1);
  // Return in the spin edit commits like OK.
  QTest::keyClick(dialog->SpinEdit1, Qt::Key_Return);
  EXPECT_EQ(FormBP->View.SelectedPolygon, 1);
  FormBP->RBFRONT->click();
  FormBP->FlushRender();
  // The selected list is drawn cyan where the plain wireframe is silver; (228, 150) is 10 left of
  // the centre.
  EXPECT_EQ(pixel(228, 150), qRgb(0, 255, 255));
  dialog->close();
  EXPECT_TRUE(voxa::FormPolyNo.isNull());
  // Closing the dialog drops the selection, so the same pixel turns silver again.
  EXPECT_EQ(FormBP->View.SelectedPolygon, -1);
  FormBP->FlushRender();
  EXPECT_EQ(pixel(228, 150), qRgb(192, 192, 192));
  // A new dialog starts at 0; clearing the wireframe closes it.
  FormBP->Panel1DblClick();
  EXPECT_EQ(voxa::FormPolyNo->SpinEdit1->editText(), "0");
  main().clearWireframe();
  EXPECT_TRUE(voxa::FormPolyNo.isNull());
}

TEST_F(BluePrintTest, PolygonDialogShowsItsErrorInFrontOfItself) {
  // The real message box: "1.5" and Enter, with the dialog the window the
  // user types in.
  loadModel();
  showWireframe();
  FormBP->Panel1DblClick();
  voxa::TFormPolyNo* dialog = voxa::FormPolyNo;
  ASSERT_TRUE(dialog);
  dialog->activateWindow();
  // (A tool window also counts as active while its owner is.)
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }));
  // The real Qt message service replaces the test's recorder, so a modal box actually opens and
  // blocks inside keyClick.
  platform::QtMessages boxes;
  boxes.setParent(&main());
  platform::setMessageService(&boxes);
  bool seen = false;
  // The box runs its own event loop; the timer fires inside it, checks the box once and accepts it
  // so keyClick can return.
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || seen) return;
    seen = true;
    EXPECT_EQ(box->text(), "'1.5' is not a valid integer value");
    EXPECT_EQ(box->parentWidget(), dialog) << "over the dialog, not the main window";
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "as high as the dialog";
    box->accept();
  });
  timer.start();
  dialog->SpinEdit1->setEditText("1.5");
  QTest::keyClick(dialog->SpinEdit1, Qt::Key_Return);
  // The recording service goes back before the assertions, so later tests see messages recorded,
  // not shown.
  platform::setMessageService(&messages);
  EXPECT_TRUE(seen);
  EXPECT_EQ(voxa::FormPolyNo, dialog) << "the dialog stays for the next try";
}

TEST_F(BluePrintTest, MdlDataListsTheSampleModelAndScrollsAMillionVertices) {
  const std::string profile = sampleProfile();
  ASSERT_FALSE(profile.empty()) << "the build makes the samples";
  voxa::WireMdlAdrs = "YES";
  main().OpenByExtension(profile);
  ASSERT_FALSE(voxa::FormMDL.isNull());
  EXPECT_FALSE(voxa::FormMDL->isVisible()) << "created hidden";
  EXPECT_TRUE(FormBP->ShowAdrs->isVisible());
  FormBP->ShowAdrs->trigger();
  EXPECT_TRUE(voxa::FormMDL->isVisible());
  EXPECT_EQ(voxa::FormMDL->parentWidget(), voxa::FormMAIN);
  const QAbstractItemModel* grid = voxa::FormMDL->StringGrid1->model();
  // One title row plus one row per vertex.
  ASSERT_EQ(grid->rowCount(), static_cast<int>(voxa::MDLPoints.size()) + 1);
  std::vector<std::string> titles, first;
  for (int c = 0; c < 7; ++c) {
    titles.push_back(grid->index(0, c).data().toString().toStdString());
    first.push_back(grid->index(1, c).data().toString().toStdString());
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"POLY", "ADRS", "POINT", "LR", "UL", "FA", "TXT"}));
  EXPECT_EQ(first[0], "0");
  EXPECT_EQ(first[2], "0");
  EXPECT_EQ(first[3].size(), 5u);  // "34 12"
  voxa::FormMDL->close();
  EXPECT_FALSE(voxa::FormMDL.isNull()) << "closing only hides it";

  {
    voxa::MdlDataChange change;
    // One list of a million identical vertices, to show the grid takes a large model and can
    // scroll to its end.
    voxa::MDLPoints.assign(1000000, voxa::MdlPoint{1, 2, 3, 0});
    voxa::MDLVertexLists = {{0, 0, 1000000, "", 0x30}};
    ++voxa::MDLGeneration;
  }
  // Triggering the address item again fills the grid from the new points.
  FormBP->ShowAdrsClick();
  QTableView* view = voxa::FormMDL->StringGrid1;
  EXPECT_EQ(view->model()->rowCount(), 1000001);
  EXPECT_EQ(view->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
  view->scrollToBottom();
  QApplication::processEvents();
  // The last row holds point 999999, the millionth vertex.
  EXPECT_EQ(view->model()->index(1000000, 2).data().toString(), "999999");
  // Clearing the wireframe hides the window and the address item and leaves only the title row.
  main().clearWireframe();
  EXPECT_FALSE(voxa::FormMDL->isVisible());
  EXPECT_EQ(view->model()->rowCount(), 1);
  EXPECT_FALSE(FormBP->ShowAdrs->isVisible());
  voxa::WireMdlAdrs = "NO";
}

TEST_F(BluePrintTest, MdlDataFollowsAWalkThatEndsByAnError) {
  // Two vertices, then a word the walk logs; the log cannot be written.
  modelgen::MdlProgram program;
  program.vertices(0, {{1, 2, 3}, {4, 5, 6}}).word(0xA0).finish();
  const auto model = folder / "x.mdl";
  testing_support::writeFile(model, modelgen::moduleWithModel(program.bytes()));
  // The grid window exists before the walk, so it can follow the partial result.
  voxa::CreateMdlData();
  voxa::ErrorLogOn = true;
  // Pointing the program folder at a missing folder makes the log write fail with FileError, which
  // escapes the walk.
  platform::setProgramFolder(folder / "gone");
  EXPECT_THROW(main().ReadModelSequence(model.string()), platform::FileError);
  // Restored at once, so later tests write into the real folder again.
  platform::setProgramFolder(folder.path());
  voxa::ErrorLogOn = false;
  // The grid shows what the walk left, and takes the next change as usual.
  ASSERT_EQ(voxa::MDLPoints.size(), 2u);
  QHeaderView* rows = voxa::FormMDL->StringGrid1->verticalHeader();
  // Two vertices plus the title row.
  EXPECT_EQ(rows->count(), 3);
  main().clearWireframe();
  EXPECT_EQ(rows->count(), 1);
}

TEST_F(BluePrintTest, ScrapePointWindowShowsTheSamplesRecord) {
  const std::string profile = sampleProfile();
  ASSERT_FALSE(profile.empty()) << "the build makes the samples";
  main().OpenByExtension(profile);
  // Opening the trainer profile makes the scrape item visible, checks ShowSCRAPE and switches to
  // the side view.
  ASSERT_TRUE(item("WinSCRPNT")->isVisible());
  EXPECT_TRUE(item("ShowSCRAPE")->isChecked());
  EXPECT_EQ(FormBP->CurrentView(), voxa::BPView::Side);
  item("WinSCRPNT")->trigger();
  voxa::TFormSCRPNT* window = main().FormSCRPNT;
  ASSERT_TRUE(window);
  EXPECT_EQ(window->windowTitle(), "Scrape Points (Retrieved from *.air)");
  EXPECT_EQ(window->LabelSECTION->text(), "1005");
  EXPECT_EQ(window->LabelSLR->text(), "217");
  window->Button1->click();
  // 217 inches × 0.0254 = 5.5118 m.
  EXPECT_EQ(window->LabelSLR->text(), "5.5118");
  EXPECT_EQ(window->LabelSCALE->text(), "(m)");
}

TEST_F(BluePrintTest, ScrapePointWindowShowsItsSnapshotInInchesAndMetres) {
  voxa::ScrapeSection = 0x1005;
  voxa::ScrapeData = {10, -20, 100, 1.5, 0, 0, -150, 2, 217, -12, 0, 0.75};
  main().WinSCRPNTClick();
  voxa::TFormSCRPNT* window = main().FormSCRPNT;
  ASSERT_TRUE(window);
  EXPECT_EQ(window->LabelSECTION->text(), "1005");
  EXPECT_EQ(window->LabelSCALE->text(), "(inch)");
  EXPECT_EQ(window->LabelFFA->text(), "100");
  EXPECT_EQ(window->LabelSLR->text(), "217");
  EXPECT_EQ(window->LabelSCF->text(), "0.75");
  voxa::ScrapeData.fill(0);  // a later profile does not change what it shows
  window->Button1->click();
  EXPECT_EQ(window->LabelSCALE->text(), "(m)");
  // 100 × 0.0254 = 2.54 and -20 × 0.0254 = -0.508. SCF 0.75 is not converted and keeps its value.
  EXPECT_EQ(window->LabelFFA->text(), "2.54");
  EXPECT_EQ(window->LabelFUL->text(), "-0.508");
  EXPECT_EQ(window->LabelSCF->text(), "0.75");
  // A second click goes back to inches and the stored values.
  window->Button1->click();
  EXPECT_EQ(window->LabelFFA->text(), "100");
  const QPointer<voxa::TFormSCRPNT> closed = window;
  window->close();
  // Closing clears the frame's pointer at once, before the window is deleted, so the next click
  // makes a new window with the zeroed values.
  EXPECT_TRUE(main().FormSCRPNT.isNull());
  main().WinSCRPNTClick();
  EXPECT_EQ(main().FormSCRPNT->LabelFFA->text(), "0") << "a new window with today's values";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closed.isNull()) << "closed for real";
  EXPECT_FALSE(main().FormSCRPNT.isNull());
}

// ------------------------------------------- polygon dialog at the end of a walk

TEST_F(BluePrintTest, PolygonDialogFollowsTheListsOfEachNewWalk) {
  // A model file of `lists` vertex lists of one vertex each, walked.
  auto walk = [this](int lists) {
    modelgen::MdlProgram program;
    // Each call adds one list of a single vertex at (k, 0, 0), so `lists` calls give `lists`
    // lists.
    for (int k = 0; k < lists; ++k) program.vertices(0, {{static_cast<int16_t>(k), 0, 0}});
    program.finish();
    // The file name carries the count, so each walk reads its own file.
    const auto model = folder / ("m" + std::to_string(lists) + ".mdl");
    testing_support::writeFile(model, modelgen::moduleWithModel(program.bytes()));
    main().ReadModelSequence(model.string());
  };
  walk(3);
  FormBP->Panel1DblClick();
  ASSERT_FALSE(voxa::FormPolyNo.isNull());
  voxa::TFormPolyNo* dialog = voxa::FormPolyNo;
  struct Case {
    const char* typed;
    int lists;  // of the next walk
    const char* shown;
    int maximum;
    int selected;
  };
  for (const Case& c : std::vector<Case>{{"1", 2, "1", 1, 1},
                                         {"2", 2, "1", 1, 1},     // beyond the lists: the last one
                                         {"7", 4, "3", 3, 3},
                                         {"x", 2, "x", 1, 0},     // no number: the lowest value
                                         {"", 2, "", 1, 0},
                                         {"-3", 2, "-3", 1, -3},  // highlights nothing
                                         {"1", 0, "0", 0, -1},    // no lists: nothing
                                         {"x", 0, "x", 0, -1}}) {
    SCOPED_TRACE(std::string(c.typed) + " then " + std::to_string(c.lists) + " lists");
    // The text is typed but not committed, and SelectedPolygon is preset to 99. The walk must then
    // set both from what the dialog holds. "7" with 4 lists becomes the last index, 3, and "1"
    // with no lists shows 0 and selects -1.
    dialog->SpinEdit1->setEditText(c.typed);
    FormBP->View.SelectedPolygon = 99;
    walk(c.lists);
    ASSERT_EQ(voxa::FormPolyNo, dialog) << "the dialog stays open";
    EXPECT_EQ(dialog->SpinEdit1->editText(), c.shown);
    EXPECT_EQ(dialog->SpinEdit1->maximum(), c.maximum);
    EXPECT_EQ(FormBP->View.SelectedPolygon, c.selected);
  }
  // None of these cases raises a message.
  EXPECT_TRUE(messages.texts().empty());
}

// ------------------------------------------- scrape-point window placement

TEST_F(BluePrintTest, ScrapePointWindowOpensCentredOnTheScreen) {
  const QRect screen = main().screen()->availableGeometry();
  // A frame that is not centred itself, its client area over the screen's
  // centre.
  main().showNormal();
  // The frame is offset 150 and 100 from the screen's corner, with its client area still over the
  // screen centre.
  main().setGeometry(screen.left() + 150, screen.top() + 100, screen.width() - 200, screen.height() - 150);
  QApplication::processEvents();
  voxa::ScrapeSection = 0x1005;
  voxa::ScrapeData = {10, -20, 100, 1.5, 0, 0, -150, 2, 217, -12, 0, 0.75};
  main().WinSCRPNTClick();
  voxa::TFormSCRPNT* window = main().FormSCRPNT;
  ASSERT_TRUE(window);
  const QPoint centre = window->mapToGlobal(window->rect().center());
  // Within 2 pixels, allowing for rounding when a size is odd.
  EXPECT_LE((centre - screen.center()).manhattanLength(), 2)
      << centre.x() << "," << centre.y() << " on a screen centred at " << screen.center().x() << ","
      << screen.center().y();
}

TEST_F(BluePrintTest, ScrapePointWindowOpensWhollyInsideASmallFrame) {
  // The frame's client area has no scroll bars: a window beyond its edges
  // cannot be reached. Window > Close All, Open All, Scrape Points in a frame
  // of each place and size; the window keeps inside where it fits, and where
  // it does not, starts at the client area's top left.
  const QRect screen = main().screen()->availableGeometry();
  // The screen centre relative to its top left, since the case frames are given from that corner.
  const QPoint centre = screen.center() - screen.topLeft();
  voxa::ScrapeSection = 0x1005;
  voxa::ScrapeData = {10, -20, 100, 1.5, 0, 0, -150, 2, 217, -12, 0, 0.75};
  enum class Edge { Start, End };  // at 0, or flush with the far edge
  struct Case {
    const char* name;
    QRect frame;  // from the screen's top left
    Edge h, v;
  };
  for (const Case& c : std::vector<Case>{
           {"narrower than the window", {0, 0, 300, 300}, Edge::Start, Edge::End},
           {"narrower and lower than the window", {0, 0, 200, 120}, Edge::Start, Edge::Start},
           {"client area ending just past the screen's centre",
            {0, 0, centre.x() + 100, centre.y() + 100}, Edge::End, Edge::End},
           {"client area beginning right of and below the centre",
            {centre.x() + 20, centre.y() + 20, 380, 300}, Edge::Start, Edge::Start}}) {
    SCOPED_TRACE(c.name);
    main().showNormal();
    main().setGeometry(c.frame.translated(screen.topLeft()));
    QApplication::processEvents();
    // Close All then Open All before each case, so the scrape window is made anew for this frame.
    item("WinCLOSE")->trigger();
    item("WinOPEN")->trigger();
    item("WinSCRPNT")->trigger();
    voxa::TFormSCRPNT* window = main().FormSCRPNT;
    ASSERT_TRUE(window);
    const QSize client = window->parentWidget()->size();
    const QRect placed = window->geometry();
    // Start means at 0 in the client area. End means the window's far edge flush with the client
    // area's, which requires the window to fit.
    auto expectEdge = [](Edge edge, int at, int size, int room, const char* axis) {
      if (edge == Edge::Start) {
        EXPECT_EQ(at, 0) << axis;
      } else {
        ASSERT_LE(size, room) << axis << ": the window fits";
        EXPECT_EQ(at + size, room) << axis;
      }
    };
    expectEdge(c.h, placed.x(), placed.width(), client.width(), "left");
    expectEdge(c.v, placed.y(), placed.height(), client.height(), "top");
    // A window wider than the client area can only start at the left edge.
    if (placed.width() > client.width()) {
      EXPECT_EQ(c.h, Edge::Start) << "the window is wider than the client area";
    }
  }
}

}  // namespace
