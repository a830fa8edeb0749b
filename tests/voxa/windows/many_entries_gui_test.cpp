// What the windows show stays the same however they are kept quick with
// thousands of entries: the Blue Print's frames and gun marks are the pixels
// a painter draws for each, and the string list, refreshed row by row, shows
// what its tables hold.
#include <gtest/gtest.h>

#include <QAction>
#include <QPainter>
#include <QTableWidget>
#include <random>

#include "tests/voxa/windows/frame_fixture.h"
#include "voxa/document/document.h"
#include "voxa/windows/FormBOX.h"
#include "voxa/windows/FormSTRLIST.h"
#include "voxa/windows/blueprint_render.h"

namespace voxa_test {
namespace {

// Front view of a 475x300 area at scale 10: pixel x = 238 - 10 LR,
// y = 150 - 10 UL.
double lrAt(int x) { return (238 - x) / 10.0; }
double ulAt(int y) { return (150 - y) / 10.0; }

TEST(ManyEntries, BluePrintDrawsWhatAPainterDrawsForEach) {
  voxa::BPViewState state;
  voxa::InitBPView(state);
  voxa::CalcBPGeometry(state, 475, 320, 20);
  const int width = state.AreaWidth, height = state.AreaHeight, radius = state.GunMarkerRadius;
  std::vector<voxa::RECBOX> boxes;
  std::vector<voxa::RECGUNSTATION> stations(1);
  std::vector<std::vector<voxa::TGunRec>> guns(1);
  std::vector<voxa::THardPointRec> hardPoints;
  voxa::BPScene scene;
  scene.boxes = &boxes;
  scene.stations = &stations;
  scene.guns = &guns;
  scene.hardPoints = &hardPoints;
  std::array<double, 12> scrape{};
  scene.scrape = &scrape;
  std::vector<voxa::MdlVertexList> lists;
  std::vector<voxa::TMdlDrawRec> draw;
  std::vector<voxa::MdlPoint> points;
  scene.vertexLists = &lists;
  scene.drawList = &draw;
  scene.points = &points;

  // Frames (left, top, right, bottom; right and bottom exclusive) across the
  // area and its edges, of every small size: a one-pixel frame draws nothing,
  // one pixel wide a line.
  struct Frame {
    int l, t, r, b;
  };
  std::vector<Frame> frames = {{10, 10, 11, 11}, {20, 10, 21, 15}, {30, 10, 35, 11}, {-1, -1, 476, 301}};
  std::mt19937 random(5);
  auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  for (int k = 0; k < 400; ++k) {
    const int l = between(-1, width), t = between(-1, height);
    const int r = std::min(width + 1, l + 1 + between(0, k % 4 == 0 ? width : 9));
    const int b = std::min(height + 1, t + 1 + between(0, k % 5 == 0 ? height : 9));
    frames.push_back({l, t, r, b});
  }
  for (const Frame& f : frames)
    boxes.push_back({"B", lrAt(f.r), ulAt(f.b), 0, lrAt(f.l), ulAt(f.t), 0});
  // Gun marks everywhere, also cut by each edge of the area.
  std::vector<QPoint> marks;
  for (int x : {-3, -2, 0, 1, 3, 4, 5, 100, 470, 471, 472, 474, 475, 477})
    for (int y : {-3, 0, 2, 3, 4, 150, 296, 297, 299, 302}) marks.emplace_back(x, y);
  for (const QPoint& m : marks) guns[0].push_back({0, lrAt(m.x()), ulAt(m.y()), 0, 0, 0, 0, 0});
  scene.currentBox = 7;
  scene.currentStation = -1;

  for (const bool wireframe : {false, true}) {
    SCOPED_TRACE(wireframe ? "solid gun outlines" : "dotted gun outlines");
    scene.showPoly = wireframe;
    // The axes alone, then each item drawn by a painter in the render's order.
    const std::vector<voxa::RECBOX> allBoxes = boxes;
    const std::vector<std::vector<voxa::TGunRec>> allGuns = guns;
    boxes.clear();
    guns[0].clear();
    voxa::BluePrintRenderer base;
    base.render(state, voxa::BPView::Front, scene);
    QImage expected = base.ViewBitmap().copy();
    boxes = allBoxes;
    guns = allGuns;
    {
      QPainter painter(&expected);
      painter.setBrush(Qt::NoBrush);
      auto frame = [&](const Frame& f, QRgb colour) {
        painter.setPen(voxa::BPOutlinePen(QColor(colour)));
        painter.drawRect(f.l, f.t, f.r - f.l - 1, f.b - f.t - 1);
      };
      for (size_t i = 0; i < frames.size(); ++i)
        if (static_cast<int>(i) != scene.currentBox) frame(frames[i], qRgb(255, 255, 0));
      frame(frames[static_cast<size_t>(scene.currentBox)], qRgb(255, 20, 147));
      painter.setPen(voxa::BPOutlinePen(QColor(255, 0, 0)));
      painter.setBrush(QColor(255, 0, 255));
      for (const QPoint& m : marks) {
        if (!QRect(0, 0, width, height).adjusted(-radius, -radius, radius, radius).contains(m)) continue;
        const QRect bounds(m.x() - radius, m.y() - radius, 2 * radius, 2 * radius);
        if (wireframe)
          painter.drawEllipse(bounds.adjusted(0, 0, -1, -1));
        else  // the dots are the view's own, each ellipse drawn where it stands
          painter.drawImage(bounds.topLeft(), voxa::BPEllipseImage(bounds.size(), QColor(255, 0, 0),
                                                                   QColor(255, 0, 255), true));
      }
    }
    voxa::BluePrintRenderer renderer;
    renderer.render(state, voxa::BPView::Front, scene);
    const QImage& actual = renderer.ViewBitmap();
    ASSERT_EQ(actual.size(), expected.size());
    int wrong = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (actual.pixel(x, y) != expected.pixel(x, y) && ++wrong <= 3)
          ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << actual.pixel(x, y)
                        << " instead of " << expected.pixel(x, y);
    EXPECT_EQ(wrong, 0);
  }
}

// The string list refreshes row by row: every name change, shorter and
// longer lists and another table's names show, and an empty list keeps its
// one empty row.
TEST_F(FrameTest, StringListShowsWhatTheTablesHold) {
  const std::string path = (folder / "Test.dp").string();
  testing_support::writeFile(path, kSampleProfile);
  start({path});
  auto* list = voxa::FormSTRLIST;
  const auto rows = [list] {
    QStringList out;
    for (int r = 0; r < list->StringGrid1->rowCount(); ++r) {
      const QTableWidgetItem* index = list->StringGrid1->item(r, 0);
      const QTableWidgetItem* name = list->StringGrid1->item(r, 1);
      out << (index ? index->text() : "-") + " " + (name ? name->text() : "-");
    }
    return out;
  };
  list->ShowList(voxa::TFormSTRLIST::TabBOX);
  EXPECT_EQ(rows(), (QStringList{"0 Nose", "1 Tail"}));
  voxa::DataBOXES[1].Name = "Fin";
  list->ShowList(voxa::TFormSTRLIST::TabBOX);
  EXPECT_EQ(rows(), (QStringList{"0 Nose", "1 Fin"}));
  list->ShowList(voxa::TFormSTRLIST::TabSYSTEM);
  EXPECT_EQ(rows(), (QStringList{"0 Engine"}));
  list->ShowList(voxa::TFormSTRLIST::TabBOX);
  EXPECT_EQ(rows(), (QStringList{"0 Nose", "1 Fin"}));
  voxa::FormBOX->TabControlBOX->setTabIndex(0);
  main().action("ActionDelBOX")->trigger();
  list->ShowList(voxa::TFormSTRLIST::TabBOX);
  EXPECT_EQ(rows(), (QStringList{"0 Fin"}));
  main().action("ActionDelBOX")->trigger();
  list->ShowList(voxa::TFormSTRLIST::TabBOX);
  EXPECT_EQ(rows(), (QStringList{"- -"}));
  main().action("ActionNewBOX")->trigger();
  main().action("ActionNewBOX")->trigger();
  list->ShowList(voxa::TFormSTRLIST::TabBOX);
  EXPECT_EQ(rows(), (QStringList{"0 *** New Box *** (0)", "1 *** New Box *** (1)"}));
  EXPECT_EQ(list->StringGrid1->currentRow(), 1) << "the current box's row";
}

}  // namespace
}  // namespace voxa_test
