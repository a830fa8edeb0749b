// The Blue Print picture sampled at worked-out pixels, for the three views,
// without a window: client area 475x320 (strip 20), scale 10.
#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "voxa/windows/blueprint_render.h"

namespace {

using voxa::BPMarkers;
using voxa::BPScene;
using voxa::BPView;
using voxa::BPViewState;

// Colours the tests look for: navy where nothing is drawn, dotted green axes, yellow box frames,
// pink for the current box, teal hard points, fuchsia gun squares, and silver for both the
// wireframe and the scrape points, with aqua for the selected vertex list.
const QRgb kNavy = qRgb(0, 0, 128);
const QRgb kGreen = qRgb(0, 128, 0);
const QRgb kSilver = qRgb(192, 192, 192);
const QRgb kTeal = qRgb(0, 128, 128);
const QRgb kAqua = qRgb(0, 255, 255);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kPink = qRgb(255, 20, 147);
const QRgb kFuchsia = qRgb(255, 0, 255);

// One expected colour at one bitmap coordinate, checked by expectPixels.
struct Pixel {
  int x, y;
  QRgb colour;
};

class BluePrintRenderTest : public ::testing::Test {
 protected:
  // A 475x320 client area less the 20-pixel strip leaves a 475x300 area centred at (238, 150), at
  // ten pixels a metre; GeometryAndStartValues checks these numbers.
  void SetUp() override {
    voxa::InitBPView(state);
    voxa::CalcBPGeometry(state, 475, 320, 20);
    // The scene holds pointers to the fixture's containers, so a test fills or edits the vectors
    // and the next render sees them without touching the scene again.
    scene.boxes = &boxes;
    scene.stations = &stations;
    scene.guns = &guns;
    scene.hardPoints = &hardPoints;
    scene.scrape = &scrape;
    scene.vertexLists = &lists;
    scene.drawList = &draw;
    scene.points = &points;
  }
  BPMarkers render(BPView view) { return renderer.render(state, view, scene); }
  QRgb at(int x, int y) const { return renderer.ViewBitmap().pixel(x, y); }
  // Compares colours as #rrggbb names, so a failure prints readable colours; the alpha channel
  // plays no part in the comparison.
  void expectPixels(const std::vector<Pixel>& pixels, const char* what) {
    for (const Pixel& p : pixels)
      EXPECT_EQ(QColor(at(p.x, p.y)).name().toStdString(), QColor(p.colour).name().toStdString())
          << what << " at " << p.x << "," << p.y;
  }
  // Scans the whole bitmap for an exact QRgb match; the tests use it to prove that a colour was
  // drawn nowhere.
  bool anyPixel(QRgb colour) const {
    const QImage& image = renderer.ViewBitmap();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == colour) return true;
    return false;
  }

  BPViewState state;
  BPScene scene;
  voxa::BluePrintRenderer renderer;
  std::vector<voxa::RECBOX> boxes;
  std::vector<voxa::RECGUNSTATION> stations;
  std::vector<std::vector<voxa::TGunRec>> guns;
  std::vector<voxa::THardPointRec> hardPoints;
  // Holds three scrape points of four values each; ScrapePointsInInches gives them in inches as
  // LR, UL, FA and a fourth value of 1.
  std::array<double, 12> scrape{};
  std::vector<voxa::MdlVertexList> lists;
  std::vector<voxa::TMdlDrawRec> draw;
  std::vector<voxa::MdlPoint> points;
};

// The area height is 320 minus the strip, and the centre is half the size rounded up, so 475 gives
// 238 and 300 gives 150.
TEST_F(BluePrintRenderTest, GeometryAndStartValues) {
  EXPECT_EQ(state.AreaWidth, 475);
  EXPECT_EQ(state.AreaHeight, 300);
  EXPECT_EQ(state.CenterX, 238);
  EXPECT_EQ(state.CenterY, 150);
  EXPECT_EQ(state.BlitY, 20);
  EXPECT_EQ(state.ScaleX, 10);
  // Half of 474 is exactly 237, while half of 475 is 237.5, which rounds up to 238.
  voxa::CalcBPGeometry(state, 474, 320, 20);
  EXPECT_EQ(state.CenterX, 237);
  // RoundHalfAway sends halves away from zero (2.5 to 3, -2.5 to -3) and clamps huge values to
  // plus or minus 16777216, which is 2^24.
  for (auto [x, want] : std::vector<std::pair<double, int>>{
           {2.5, 3}, {-2.5, -3}, {-0.4, 0}, {0.5, 1}, {1e300, 16777216}, {-1e300, -16777216}})
    EXPECT_EQ(voxa::RoundHalfAway(x), want) << x;
  EXPECT_EQ(voxa::RoundHalfAway(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST_F(BluePrintRenderTest, AxesAreDottedGreenThroughTheOrigin) {
  // A side pan of -20 moves the vertical axis from x 238 to 218, so (238, 0) stays background. The
  // horizontal axis stays on y 150, dotted on every other pixel from x 0.
  state.PanSideH = -20;
  render(BPView::Side);
  expectPixels({{0, 150, kGreen}, {1, 150, kNavy}, {2, 150, kGreen}, {218, 0, kGreen},
                {218, 1, kNavy}, {238, 0, kNavy}},
               "axis");
}

// Box fields run LR1, UL1, FA1, LR2, UL2, FA2. From (238, 150) at ten pixels a metre, positive LR
// and FA go left and positive UL goes up: in the front view LR 0.5..1.5 becomes x 233..223 and UL
// 1..2 becomes y 140..130. Right and bottom edges are exclusive, giving 223..232 and 130..139. In
// the top view LR runs up the y axis.
TEST_F(BluePrintRenderTest, BoxFramesInEachView) {
  boxes = {{"B", 0.5, 1, 3, 1.5, 2, 5}};
  struct Case {
    BPView view;
    int l, t, r, b;  // inclusive pixel bounds of the frame
  };
  for (const Case& c : std::vector<Case>{{BPView::Front, 223, 130, 232, 139},
                                         {BPView::Side, 188, 130, 207, 139},
                                         {BPView::Top, 188, 135, 207, 144}}) {
    const BPMarkers markers = render(c.view);
    // The corners are yellow, while the pixels just outside and one pixel just inside are navy, so
    // the frame is an unfilled outline of exact size.
    expectPixels({{c.l, c.t, kYellow}, {c.r, c.t, kYellow}, {c.l, c.b, kYellow}, {c.r, c.b, kYellow},
                  {c.r + 1, c.b, kNavy}, {c.r, c.b + 1, kNavy}, {c.l - 1, c.t, kNavy},
                  {c.l + 1, c.t + 1, kNavy}},
                 "box");
    // Handle markers exist only for a current box, and none is set here.
    EXPECT_FALSE(markers.Shape2T || markers.Shape2B || markers.Shape2L || markers.Shape2R);
  }
  // Corners swapped frame alike.
  boxes = {{"B", 1.5, 2, 5, 0.5, 1, 3}};
  render(BPView::Front);
  expectPixels({{223, 130, kYellow}, {232, 139, kYellow}, {233, 139, kNavy}}, "swapped");
}

TEST_F(BluePrintRenderTest, CurrentBoxIsPinkWithItsFourHandles) {
  boxes = {{"cur", 0.5, 1, 3, 1.5, 2, 5}, {"other", 0.5, 1, 3, 1.5, 2, 5}};
  // Both boxes share their corners; the current one is drawn last, so its pink covers the other's
  // yellow.
  scene.currentBox = 0;
  const BPMarkers front = render(BPView::Front);
  // Drawn last, over the other box's yellow frame.
  expectPixels({{223, 130, kPink}, {232, 139, kPink}}, "current box");
  // Corner 1 lies low and right in the front view: T on UL1, L on LR1.
  EXPECT_EQ(front.Shape2T, QRect(223, 139, 10, 3));
  // Each handle is a 3-pixel strip centred on one edge: T on y 140 (UL1 = 1), B on y 130 (UL2 =
  // 2), L on x 233 (LR1 = 0.5) and R on x 223 (LR2 = 1.5).
  EXPECT_EQ(front.Shape2B, QRect(223, 129, 10, 3));
  EXPECT_EQ(front.Shape2L, QRect(232, 130, 3, 11));
  EXPECT_EQ(front.Shape2R, QRect(222, 130, 3, 11));
  const BPMarkers top = render(BPView::Top);
  // In the top view corner 1 lies at FA 3 (x 208) and LR 0.5 (y 145), and the strips centre on
  // those lines.
  EXPECT_EQ(top.Shape2T, QRect(188, 144, 20, 3));  // LR1
  EXPECT_EQ(top.Shape2L, QRect(207, 135, 3, 11));  // FA1
  // PlaceBPMarkers computes the same markers without drawing anything.
  EXPECT_EQ(voxa::PlaceBPMarkers(state, BPView::Top, scene), top);
}

TEST_F(BluePrintRenderTest, HardPointsOnlyWithACurrentOne) {
  // In the front view these hard points fall at (228, 130) and (248, 150): LR 1 lies 10 pixels
  // left of centre and UL 2 lies 20 pixels up.
  hardPoints = {{1, 2, 3}, {-1, 0, 0}};
  scene.hardPointWindow = true;
  const BPMarkers none = render(BPView::Front);
  // With the window open but no current hard point, no hard point is drawn at all.
  EXPECT_FALSE(anyPixel(kTeal));
  EXPECT_FALSE(none.Shape3);
  scene.currentHardPoint = 0;
  const BPMarkers front = render(BPView::Front);
  // (228, 130) and (248, 150), 6x6 frames.
  expectPixels({{225, 127, kTeal}, {230, 132, kTeal}, {231, 132, kNavy}, {245, 147, kTeal},
                {250, 152, kTeal}},
               "hard point");
  // Only the current hard point gets the Shape3 marker, a 6x6 frame that starts 3 pixels before
  // its centre.
  EXPECT_EQ(front.Shape3, QRect(225, 127, 6, 6));
  // Closing the hard-point window hides every hard point together with the marker.
  scene.hardPointWindow = false;
  EXPECT_FALSE(render(BPView::Front).Shape3);
  EXPECT_FALSE(anyPixel(kTeal));
}

TEST_F(BluePrintRenderTest, GunsOfDrawableStations) {
  // Pivot plus offset: front view (LR 1, UL 1) at (228, 140).
  voxa::RECGUNSTATION station;
  station.LR = 1;
  voxa::TGunRec gun;
  gun.UL = 1;
  struct Case {
    int spec, trigger;
    bool drawn;
  };
  // Only some Spec and Trigger pairs make a station drawable. The drawn flag lists which ones do,
  // and the same rule decides whether a current gun gets a marker.
  for (const Case& c : std::vector<Case>{{0, 0, true}, {-1, 0, true}, {2, 1, true}, {3, 0, false},
                                         {0, 9, false}}) {
    station.Spec = c.spec;
    station.Trigger = c.trigger;
    stations = {station};
    guns = {{gun}};
    // With no current station, the gun is drawn as a fuchsia square of its own.
    scene.currentStation = -1;
    render(BPView::Front);
    EXPECT_EQ(at(228, 140) == kFuchsia, c.drawn) << c.spec << "/" << c.trigger;
    EXPECT_EQ(at(231, 140), kNavy);  // Right exclusive
    scene.currentStation = 0;
    scene.currentGun = 0;
    const BPMarkers markers = render(BPView::Front);
    EXPECT_EQ(markers.Shape1.has_value(), c.drawn);
    EXPECT_EQ(at(228, 140), kNavy) << "the current gun is drawn only by its marker";
    if (c.drawn) {
      // The marker is the 6x6 square around (228, 140).
      EXPECT_EQ(markers.Shape1, QRect(225, 137, 6, 6));
    }
  }
}

TEST_F(BluePrintRenderTest, GunOutlinesAreDottedWithoutTheWireframe) {
  // A station and gun left at zero put one gun at the origin. Its red outline pixels are counted
  // in the 9x9 square around (238, 150): first dotted, then solid with the wireframe shown.
  stations = {voxa::RECGUNSTATION{}};
  guns = {{voxa::TGunRec{}}};
  auto redAroundOrigin = [&] {
    int red = 0;
    for (int y = 146; y <= 154; ++y)
      for (int x = 234; x <= 242; ++x) red += at(x, y) == qRgb(255, 0, 0);
    return red;
  };
  render(BPView::Front);
  const int dotted = redAroundOrigin();
  scene.showPoly = true;
  render(BPView::Front);
  // Showing the wireframe turns the dotted outline solid, which gives more red pixels.
  EXPECT_GT(redAroundOrigin(), dotted);
  EXPECT_GT(dotted, 0);
}

TEST_F(BluePrintRenderTest, DottedAndSolidGunOutlinesCoverTheSameRectangle) {
  // A gun at (238, 150): its ellipse fills the bounding rectangle (235, 147)
  // to (241, 153), right and bottom exclusive, whichever the pen.
  stations = {voxa::RECGUNSTATION{}};
  guns = {{voxa::TGunRec{}}};
  const QRgb kRed = qRgb(255, 0, 0);
  struct Case {
    bool wireframe;
    int red;  // outline pixels in the pen's colour
  };
  // These sets are kept from the solid pass so the dotted pass can be compared against them.
  std::set<std::pair<int, int>> solidOutline, firstCovered;
  for (const Case& c : std::vector<Case>{{true, 16}, {false, 8}}) {
    SCOPED_TRACE(c.wireframe ? "solid" : "dotted");
    scene.showPoly = c.wireframe;
    render(BPView::Front);
    std::set<std::pair<int, int>> covered, red;
    QRect bounds;
    for (int y = 140; y <= 160; ++y)
      for (int x = 228; x <= 248; ++x) {
        if (at(x, y) == kRed) red.insert({x, y});
        // A red outline pixel and a fuchsia fill pixel both count as covered by the gun.
        if (at(x, y) != kRed && at(x, y) != kFuchsia) continue;
        covered.insert({x, y});
        bounds |= QRect(x, y, 1, 1);
      }
    EXPECT_EQ(bounds, QRect(235, 147, 6, 6));
    EXPECT_EQ(static_cast<int>(red.size()), c.red);
    // The solid case runs first, so its sets are filled before the dotted case needs them.
    if (c.wireframe) {
      solidOutline = red;
      firstCovered = covered;
      continue;
    }
    EXPECT_EQ(covered, firstCovered) << "the same pixels, the dots' gaps in the fill colour";
    // std::includes needs sorted ranges, which std::set provides.
    EXPECT_TRUE(std::includes(solidOutline.begin(), solidOutline.end(), red.begin(), red.end()))
        << "the dots lie on the solid outline";
  }
}

TEST_F(BluePrintRenderTest, ScrapePointsInInches) {
  // Front (0, 0, 100 in), rear (0, 0, -200 in), side (40 in, -40 in, 0).
  scrape = {0, 0, 100, 1, 0, 0, -200, 1, 40, -40, 0, 1};
  render(BPView::Side);
  EXPECT_FALSE(anyPixel(kSilver)) << "not drawn while ShowSCRAPE is off";
  scene.showScrape = true;
  // Each scrape point is drawn as a 4x4 outline starting 2 pixels before its centre. The front
  // point at 238 - 25.4 rounds to 213, covering 211..214; the rear point at 238 + 50.8 rounds to
  // 289, covering 287..290.
  render(BPView::Side);
  // FA 2.54 m: 25 pixels left; -5.08 m: 51 right; side point on the axis, 10 below.
  expectPixels({{211, 148, kSilver}, {214, 151, kSilver}, {215, 151, kNavy}, {287, 148, kSilver},
                {236, 158, kSilver}},
               "side view");
  // The front view draws the side point and its mirror 10 pixels either side of x 238, at 228 and
  // 248.
  render(BPView::Front);
  // Side point (LR 1.016 m) and its mirror.
  expectPixels({{226, 158, kSilver}, {246, 158, kSilver}}, "front view");
}

TEST_F(BluePrintRenderTest, TopViewMirrorsTheSidePointAsItsFourthSquare) {
  scrape = {0, 0, 100, 1, 0, 0, -200, 1, 40, -40, 0, 1};
  scene.showScrape = true;
  // (237, 159) lies inside the lower square, which shows that the squares are outlines.
  render(BPView::Top);
  // Side point (FA 0, LR 1.016 m) 10 pixels up, its mirror (LR -1.016 m) 10 down.
  expectPixels({{236, 138, kSilver}, {239, 141, kSilver}, {236, 158, kSilver}, {239, 161, kSilver},
                {237, 159, kNavy}, {211, 148, kSilver}, {287, 148, kSilver}},
               "top view");
}

TEST_F(BluePrintRenderTest, AWireframeWhoseFirstEntryDrawsStartsWhereTheVerticalAxisEnded) {
  // Raw (-1024, 512) lies 20 pixels right of centre and 10 up. With a front pan of 20, the vertex
  // lands at (278, 140) and the vertical axis at x 258.
  points = {{-1024, 512, 0, 0}};
  lists = {{0, 0, 1, "", 0}};
  draw = {{0, 0, 0}};  // no move first
  scene.showPoly = true;
  state.PanFrontH = 20;
  render(BPView::Front);
  // From (258, 300), the axis' end, to the vertex at (278, 140).
  expectPixels({{258, 299, kSilver}, {268, 220, kSilver}}, "first line");
  // (139, 70) is the midpoint of a line from (0, 0) to (278, 140).
  EXPECT_NE(at(139, 70), kSilver) << "not from the bitmap's corner";
}

TEST_F(BluePrintRenderTest, WireframeWithTheSelectedPolygon) {
  // List 0: a triangle; list 1: an open line. Raw 512 is about 1 m.
  points = {{-1024, 512, 0, 0}, {-2048, 512, 0, 0}, {-2048, 1024, 0, 0}, {1024, -512, 0, 0},
            {2048, -512, 0, 0}};
  // Each list gives a start into points and a count: list 0 takes points 0..2 and list 1 takes
  // points 3..4.
  lists = {{0, 0, 3, "", 0}, {0, 3, 2, "", 0}};
  // Each draw entry names a list, an index within it and, as 1, the start of a new run. {1, 7, 0}
  // indexes past list 1's two points, and {9, 0, 0} names no list.
  draw = {{0, 0, 1}, {0, 1, 0}, {0, 2, 0}, {0, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 7, 0}, {9, 0, 0}};
  render(BPView::Front);
  EXPECT_FALSE(anyPixel(kSilver)) << "no wireframe while ShowPOLY is off";
  scene.showPoly = true;
  state.SelectedPolygon = 0;
  render(BPView::Front);
  // Triangle (258,140) (278,140) (278,130); line (218,160) to (198,160), end excluded.
  expectPixels({{258, 140, kSilver}, {277, 140, kSilver}, {278, 135, kSilver}, {218, 160, kSilver},
                {199, 160, kSilver}, {198, 160, kNavy}},
               "wireframe");
  // With the polygon dialog open, the selected list 0 turns aqua while list 1 stays silver.
  state.PolygonDialogOpen = true;
  render(BPView::Front);
  expectPixels({{258, 140, kAqua}, {278, 135, kAqua}, {218, 160, kSilver}}, "list 0 selected");
  // A selection past the last list selects nothing.
  state.SelectedPolygon = 5;
  render(BPView::Front);
  EXPECT_FALSE(anyPixel(kAqua));
  // x2 doubles the wireframe about the origin; boxes stay.
  boxes = {{"B", 0.5, 1, 3, 1.5, 2, 5}};
  // Multiplier 2 doubles the raw coordinates, so (-1024, 512) becomes (-2048, 1024) and is drawn
  // at (278, 130); the box stays at its metre position.
  state.MDLMultiplier = 2;
  render(BPView::Front);
  expectPixels({{278, 130, kSilver}, {258, 140, kNavy}, {223, 130, kYellow}}, "x2");
}

TEST_F(BluePrintRenderTest, LinesIncludeTheirStartAndStopShortOfTheirEnd) {
  // Front view, raw 512 is 10 pixels: A (238,150), B (248,150), C (238,140),
  // D (248,140), E (245,130), and a point 1000 pixels away.
  points = {{0, 0, 0, 0}, {-512, 0, 0, 0}, {0, 512, 0, 0}, {-512, 512, 0, 0}, {-358, 1024, 0, 0},
            {-32768, -32768, 0, 0}};
  lists = {{0, 0, 6, "", 0}};
  scene.showPoly = true;
  struct Case {
    int from, to;
    QPoint start, end;
  };
  for (const Case& c : std::vector<Case>{{0, 1, {238, 150}, {248, 150}},
                                         {1, 0, {248, 150}, {238, 150}},
                                         {0, 2, {238, 150}, {238, 140}},
                                         {2, 0, {238, 140}, {238, 150}},
                                         {0, 3, {238, 150}, {248, 140}},
                                         {3, 0, {248, 140}, {238, 150}},
                                         {4, 0, {245, 130}, {238, 150}},
                                         {0, 4, {238, 150}, {245, 130}},
                                         {0, 5, {238, 150}, {238, 150}}}) {
    draw = {{0, c.from, 1}, {0, c.to, 0}};
    // The wireframe layer is cached, so bumping the generation forces a redraw from the new draw
    // list.
    ++scene.modelGeneration;
    render(BPView::Front);
    EXPECT_EQ(at(c.start.x(), c.start.y()), kSilver) << c.from << "->" << c.to;
    // Point 5 lies far off the bitmap, so it has no end pixel to check.
    if (c.to != 5) {
      EXPECT_NE(at(c.end.x(), c.end.y()), kSilver) << c.from << "->" << c.to;
    }
  }
  // No length, no pixel.
  draw = {{0, 1, 1}, {0, 1, 0}};
  ++scene.modelGeneration;
  render(BPView::Front);
  EXPECT_FALSE(anyPixel(kSilver));
}

TEST_F(BluePrintRenderTest, AbsurdValuesDrawCleanly) {
  // The huge, NaN and infinite boxes, the far hard point, a gun whose position sums overflow and
  // scrape values of 2147483647 must still let the ordinary box draw in every view.
  const double inf = std::numeric_limits<double>::infinity();
  boxes = {{"huge", 1e300, -1e300, 1e300, -1e300, 1e300, -1e300},
           {"nan", std::nan(""), 0, 0, 1, 1, 1},
           {"inf", inf, 0, 0, 1, 1, 1},
           {"ok", 0.5, 1, 3, 1.5, 2, 5}};
  hardPoints = {{1e300, -1e300, 1e308}};
  stations = {voxa::RECGUNSTATION{}};
  stations[0].LR = stations[0].UL = stations[0].FA = 1e308;
  guns = {{voxa::TGunRec{}}};
  guns[0][0].LR = guns[0][0].UL = guns[0][0].FA = 1e308;  // sums that are not finite
  scrape.fill(2147483647.0);
  scene.showScrape = true;
  scene.hardPointWindow = true;
  scene.currentHardPoint = 0;
  scene.currentBox = 0;
  scene.currentStation = 0;
  scene.currentGun = 0;
  for (auto [view, okX, okY] : std::vector<std::tuple<BPView, int, int>>{
           {BPView::Front, 223, 130}, {BPView::Side, 188, 130}, {BPView::Top, 188, 135}}) {
    const BPMarkers markers = render(view);
    EXPECT_EQ(at(okX, okY), kYellow);
    ASSERT_TRUE(markers.Shape2T);
    // Box 0 is current, and its handle's left edge stays within the 2^24 range that RoundHalfAway
    // clamps to.
    EXPECT_LE(std::abs(markers.Shape2T->left()), 16777216);
    // The current gun's position is not finite, so it gets no marker.
    EXPECT_FALSE(markers.Shape1);
  }
}

// Client heights of 20 and 5 leave a zero or negative area under the strip, and width 0 leaves
// none across. Render then returns empty markers, even with a current box, and keeps a null
// bitmap.
TEST_F(BluePrintRenderTest, EmptyAreaKeepsNoBitmap) {
  boxes = {{"B", 0.5, 1, 3, 1.5, 2, 5}};
  scene.currentBox = 0;
  for (auto [w, h] : std::vector<std::pair<int, int>>{{475, 20}, {0, 320}, {475, 5}}) {
    voxa::CalcBPGeometry(state, w, h, 20);
    EXPECT_EQ(render(BPView::Side), BPMarkers{});
    EXPECT_TRUE(renderer.ViewBitmap().isNull());
  }
}

// The wireframe is drawn into its own layer. The layer is redrawn when the scale, pan, multiplier,
// model generation, polygon dialog, geometry or view changes; a box edit is drawn over the kept
// layer.
TEST_F(BluePrintRenderTest, WireframeLayerIsRedrawnOnlyWhenItChanges) {
  points = {{-1024, 512, 0, 0}, {-2048, 512, 0, 0}};
  lists = {{0, 0, 2, "", 0}};
  draw = {{0, 0, 1}, {0, 1, 0}};
  boxes = {{"B", 0.5, 1, 3, 1.5, 2, 5}};
  scene.showPoly = true;
  render(BPView::Front);
  EXPECT_EQ(renderer.wireframeDrawCount(), 1);
  boxes[0].LR1 = 0.2;  // a box edit
  render(BPView::Front);
  EXPECT_EQ(renderer.wireframeDrawCount(), 1);
  // The picture still shows the kept wireframe vertex and the moved box edge at x 235, since LR1
  // 0.2 puts the exclusive right edge at 236.
  EXPECT_EQ(at(258, 140), kSilver);
  EXPECT_EQ(at(235, 130), kYellow);
  int draws = 1;
  for (auto change : std::vector<std::function<void()>>{
           [&] { state.ScaleX = state.ScaleY = 12; }, [&] { state.PanFrontH = 3; },
           [&] { state.MDLMultiplier = 4; }, [&] { ++scene.modelGeneration; },
           [&] { state.PolygonDialogOpen = true; }, [&] { voxa::CalcBPGeometry(state, 400, 320, 20); }}) {
    change();
    render(BPView::Front);
    EXPECT_EQ(renderer.wireframeDrawCount(), ++draws);
  }
  render(BPView::Side);
  EXPECT_EQ(renderer.wireframeDrawCount(), ++draws);
  // There are nine renders in all, and only the one after the box edit reused the layer.
  EXPECT_EQ(renderer.renderCount(), draws + 1);
}

}  // namespace
