#include "voxa/windows/blueprint_render.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

#include "voxa/document/scrape_points.h"

namespace voxa {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kGreen(0, 128, 0);
const QColor kSilver(192, 192, 192);
const QColor kTeal(0, 128, 128);
const QColor kAqua(0, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kDeepPink(255, 20, 147);
const QColor kFuchsia(255, 0, 255);
const QColor kRed(255, 0, 0);

constexpr double kMetresPerInch = 0.0254;

double clampPixel(double x) { return std::clamp(x, -kPixelLimit, kPixelLimit); }
int toInt(double x) { return static_cast<int>(clampPixel(x)); }

// origin - RoundHalfAway(product): one coordinate of the mapping. False for a
// product that is not finite (the item is skipped).
bool mapAxis(double origin, double product, int& out) {
  if (!std::isfinite(product)) return false;
  out = toInt(origin - RoundHalfAwayReal(clampPixel(product)));
  return true;
}

// Division rounding down and up, for any signs.
int64_t floorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

// One-pixel lines written straight into a 32-bit image: a line includes its
// start and stops one pixel short of its end, whichever way it runs, and a
// line of no length draws nothing. Lines are cut to the image by arithmetic,
// so a far end costs nothing.
class LineCanvas {
 public:
  explicit LineCanvas(QImage& image)
      : bits_(reinterpret_cast<uint32_t*>(image.bits())),
        stride_(image.bytesPerLine() / 4), width_(image.width()), height_(image.height()) {}

  // The outline of the pixels from (l, t) to (r, b), both included, as a
  // one-pixel cosmetic pen draws a rectangle of that size: a single pixel
  // draws nothing. Cut to the image.
  void frame(int l, int t, int r, int b, QRgb colour) {
    if (l == r && t == b) return;
    row(t, l, r, colour);
    if (b != t) row(b, l, r, colour);
    column(l, t + 1, b - 1, colour);
    if (r != l) column(r, t + 1, b - 1, colour);
  }

  // `dotted`: every other pixel, from the start.
  void line(QPoint from, QPoint to, QRgb colour, bool dotted = false) {
    const int64_t dx = int64_t{to.x()} - from.x(), dy = int64_t{to.y()} - from.y();
    if (dx == 0 && dy == 0) return;
    if (std::abs(dx) >= std::abs(dy)) {
      run(from.x(), from.y(), dx, dy, width_, height_, colour, dotted, false);
    } else {
      run(from.y(), from.x(), dy, dx, height_, width_, colour, dotted, true);
    }
  }

 private:
  // Steps along the main axis (a), the other (b) following the line rounded
  // half up: pixel i is (a0 + sa i, b0 + sb floor((2|db| i + |da|) / 2|da|)).
  void run(int64_t a0, int64_t b0, int64_t da, int64_t db, int64_t aSize, int64_t bSize,
           QRgb colour, bool dotted, bool swapped) {
    const int64_t n = std::abs(da), m = std::abs(db);
    const int64_t sa = da > 0 ? 1 : -1, sb = db >= 0 ? 1 : -1;
    const auto inside = [](int64_t v, int64_t size) { return v >= 0 && v < size; };
    if (inside(a0, aSize) && inside(a0 + da, aSize) && inside(b0, bSize) && inside(b0 + db, bSize)) {
      // Both ends in the picture (the common case): nothing to cut.
      draw(a0, b0, sa, sb, n, m, 0, n - 1, 0, n, colour, dotted, swapped);
      return;
    }
    // Steps whose main coordinate lies in the image.
    int64_t lo = 0, hi = n - 1;
    if (sa > 0) {
      lo = std::max(lo, -a0), hi = std::min(hi, aSize - 1 - a0);
    } else {
      lo = std::max(lo, a0 - (aSize - 1)), hi = std::min(hi, a0);
    }
    // And whose other coordinate does: k = b offset / sb within [kLo, kHi].
    const int64_t kLo = sb > 0 ? -b0 : b0 - (bSize - 1);
    const int64_t kHi = sb > 0 ? bSize - 1 - b0 : b0;
    if (kLo > kHi) return;
    if (m == 0) {
      if (kLo > 0 || kHi < 0) return;
    } else {
      lo = std::max(lo, ceilDiv(2 * n * kLo - n, 2 * m));
      hi = std::min(hi, ceilDiv(2 * n * (kHi + 1) - n, 2 * m) - 1);
    }
    if (lo > hi) return;
    const int64_t numerator = 2 * m * lo + n;
    draw(a0, b0, sa, sb, n, m, lo, hi, numerator / (2 * n), numerator % (2 * n), colour, dotted,
         swapped);
  }

  // Steps lo..hi; k and rest: the other axis's offset and remainder at lo.
  void draw(int64_t a0, int64_t b0, int64_t sa, int64_t sb, int64_t n, int64_t m, int64_t lo,
            int64_t hi, int64_t k, int64_t rest, QRgb colour, bool dotted, bool swapped) {
    int64_t a = a0 + sa * lo;
    for (int64_t i = lo; i <= hi; ++i) {
      if (!dotted || (i & 1) == 0) {
        const int64_t b = b0 + sb * k;
        const int64_t x = swapped ? b : a, y = swapped ? a : b;
        bits_[y * stride_ + x] = colour;
      }
      a += sa;
      rest += 2 * m;
      if (rest >= 2 * n) rest -= 2 * n, ++k;
    }
  }

  void row(int64_t y, int64_t x0, int64_t x1, QRgb colour) {
    if (y < 0 || y >= height_) return;
    x0 = std::max<int64_t>(x0, 0), x1 = std::min(x1, width_ - 1);
    if (x0 <= x1) std::fill(bits_ + y * stride_ + x0, bits_ + y * stride_ + x1 + 1, colour);
  }
  void column(int64_t x, int64_t y0, int64_t y1, QRgb colour) {
    if (x < 0 || x >= width_) return;
    y0 = std::max<int64_t>(y0, 0), y1 = std::min(y1, height_ - 1);
    for (int64_t y = y0; y <= y1; ++y) bits_[y * stride_ + x] = colour;
  }

  uint32_t* bits_;
  int64_t stride_, width_, height_;
};

// Metres of every raw model coordinate, as the walk forms them.
const std::array<double, 65536>& metresOfUnits() {
  static const std::array<double, 65536> table = [] {
    std::array<double, 65536> out{};
    for (int raw = -32768; raw <= 32767; ++raw)
      out[static_cast<size_t>(raw + 32768)] = MdlUnitsToMetres(static_cast<int16_t>(raw));
    return out;
  }();
  return table;
}

struct ViewPoint {
  double h = 0, v = 0;
};

// (LR, UL, FA) as the view's horizontal and vertical axes.
ViewPoint viewAxes(BPView view, double lr, double ul, double fa) {
  switch (view) {
    case BPView::Front: return {lr, ul};
    case BPView::Side: return {fa, ul};
    case BPView::Top: return {fa, lr};
  }
  return {};
}

// One pass over the drawn tables in the render's order. With a painter (and
// the canvas of its image, for the frames) it draws; without one it only
// works out where the markers go.
class Pass {
 public:
  Pass(const BPViewState& state, BPView view, const BPScene& scene, QPainter* painter,
       LineCanvas* canvas, QRect area)
      : s_(state), view_(view), scene_(scene), p_(painter), canvas_(canvas), area_(area),
        originX_(static_cast<double>(state.CenterX) + state.panH(view)),
        originY_(static_cast<double>(state.CenterY) + state.panV(view)) {}

  // Without drawing only the current entries matter: they carry the markers.
  bool drawing() const { return p_ != nullptr; }

  bool point(double h, double v, int& x, int& y) const {
    return mapAxis(originX_, s_.ScaleX * h, x) && mapAxis(originY_, s_.ScaleY * v, y);
  }

  // A one-pixel outline along the inside of (l, t, r, b), Right and Bottom
  // exclusive; nothing for an empty rectangle.
  void frame(const QColor& colour, int l, int t, int r, int b) {
    if (!canvas_ || r <= l || b <= t) return;
    if (int64_t{r} <= area_.left() || int64_t{l} > area_.right() || int64_t{b} <= area_.top() ||
        int64_t{t} > area_.bottom())
      return;
    // Far corners are brought near the picture first; the part drawn stays.
    const int cl = std::max(l, area_.left() - 1), ct = std::max(t, area_.top() - 1);
    const int cr = std::min(r, area_.right() + 2), cb = std::min(b, area_.bottom() + 2);
    // Written straight into the picture: thousands of boxes per render.
    canvas_->frame(cl, ct, cr - 1, cb - 1, colour.rgb());
  }

  void scrapePoints() {
    const std::array<double, 12>& d = scene_.scrape ? *scene_.scrape : ScrapeData;
    ViewPoint squares[4];
    for (int k = 0; k < 3; ++k) squares[k] = viewAxes(view_, d[4 * k], d[4 * k + 1], d[4 * k + 2]);
    const double lr = d[8], ul = d[9], fa = d[10];
    switch (view_) {
      case BPView::Front: squares[3] = {-lr, ul}; break;
      case BPView::Side: squares[3] = {fa, ul}; break;
      case BPView::Top: squares[3] = {fa, -lr}; break;
    }
    const int half = s_.ScrapeHalfSize;
    for (const ViewPoint& sq : squares) {
      int x, y;
      if (!mapAxis(originX_, sq.h * kMetresPerInch * s_.ScaleX, x) ||
          !mapAxis(originY_, sq.v * kMetresPerInch * s_.ScaleY, y))
        continue;
      const int l = x - half, t = y - half;
      frame(kSilver, l, t, l + 2 * half, t + 2 * half);
    }
  }

  void hardPoints(BPMarkers& markers) {
    if (!scene_.hardPointWindow || scene_.currentHardPoint < 0) return;
    const int half = s_.HardPointHalfSize;
    const auto& table = *scene_.hardPoints;
    for (size_t i = 0; i < table.size(); ++i) {
      if (!drawing() && static_cast<int>(i) != scene_.currentHardPoint) continue;
      const ViewPoint at = viewAxes(view_, table[i].LR, table[i].UL, table[i].FA);
      int x, y;
      if (!point(at.h, at.v, x, y)) continue;
      const int l = x - half, t = y - half;
      if (static_cast<int>(i) == scene_.currentHardPoint) {
        const int side = RoundHalfAway(2.0 * half);
        markers.Shape3 = QRect(l, t, side, side);
      }
      frame(kTeal, l, t, l + 2 * half, t + 2 * half);
    }
  }

  void boxes(BPMarkers& markers) {
    const auto& table = *scene_.boxes;
    struct Current {
      int l, t, r, b, xA, xB, yA, yB;
    };
    std::optional<Current> current;
    for (size_t i = 0; i < table.size(); ++i) {
      if (!drawing() && static_cast<int>(i) != scene_.currentBox) continue;
      const RECBOX& box = table[i];
      const ViewPoint a = viewAxes(view_, box.LR1, box.UL1, box.FA1);
      const ViewPoint b = viewAxes(view_, box.LR2, box.UL2, box.FA2);
      int xA, xB, yA, yB;
      if (!point(a.h, a.v, xA, yA) || !point(b.h, b.v, xB, yB)) continue;
      // A larger value lies further left or up: the smaller pixel.
      const int l = std::min(xA, xB), r = std::max(xA, xB);
      const int t = std::min(yA, yB), btm = std::max(yA, yB);
      if (static_cast<int>(i) == scene_.currentBox) {
        current = Current{l, t, r, btm, xA, xB, yA, yB};
      } else {
        frame(kYellow, l, t, r, btm);
      }
    }
    if (!current) return;
    const Current& c = *current;
    frame(kDeepPink, c.l, c.t, c.r, c.b);
    markers.Shape2T = QRect(c.l, c.yA - 1, c.r - c.l, 3);
    markers.Shape2B = QRect(c.l, c.yB - 1, c.r - c.l, 3);
    markers.Shape2L = QRect(c.xA - 1, c.t, 3, c.b - c.t + 1);
    markers.Shape2R = QRect(c.xB - 1, c.t, 3, c.b - c.t + 1);
  }

  void guns(BPMarkers& markers, bool dotted) {
    const auto& stations = *scene_.stations;
    const auto& guns = *scene_.guns;
    const int radius = s_.GunMarkerRadius;
    // Every gun is the same ellipse: drawn once and copied to each gun, the
    // picture's edge cutting the copies.
    const QImage stamp =
        p_ && radius > 0 ? BPEllipseImage(QSize(2 * radius, 2 * radius), kRed, kFuchsia, dotted) : QImage();
    for (size_t i = 0; i < stations.size() && i < guns.size(); ++i) {
      if (!drawing() && static_cast<int>(i) != scene_.currentStation) continue;
      const RECGUNSTATION& st = stations[i];
      if (st.Spec > 2 || st.Trigger == 9) continue;
      for (size_t j = 0; j < guns[i].size(); ++j) {
        const TGunRec& gun = guns[i][j];
        const ViewPoint at = viewAxes(view_, st.LR + gun.LR, st.UL + gun.UL, st.FA + gun.FA);
        int x, y;
        if (!point(at.h, at.v, x, y)) continue;
        if (static_cast<int>(i) == scene_.currentStation && static_cast<int>(j) == scene_.currentGun) {
          const int side = RoundHalfAway(2.0 * radius);
          markers.Shape1 = QRect(x - radius, y - radius, side, side);
          continue;
        }
        if (stamp.isNull() || !area_.adjusted(-radius, -radius, radius, radius).contains(x, y)) continue;
        // The bounding rectangle (x - radius, y - radius, x + radius, y + radius).
        p_->drawImage(x - radius, y - radius, stamp);
      }
    }
  }

 private:
  const BPViewState& s_;
  BPView view_;
  const BPScene& scene_;
  QPainter* p_;
  LineCanvas* canvas_;
  QRect area_;
  double originX_, originY_;
};

// The wireframe's pixels: each draw-list entry's vertex mapped, or nothing
// for an entry whose vertex does not exist.
class WireMapper {
 public:
  WireMapper(const BPViewState& state, BPView view, const BPScene& scene)
      : scene_(scene), metres_(metresOfUnits()), mult_(state.MDLMultiplier),
        scaleX_(state.ScaleX), scaleY_(state.ScaleY),
        originX_(static_cast<double>(state.CenterX) + state.panH(view)),
        originY_(static_cast<double>(state.CenterY) + state.panV(view)) {
    switch (view) {
      case BPView::Front: h_ = 0, v_ = 1; break;
      case BPView::Side: h_ = 2, v_ = 1; break;
      case BPView::Top: h_ = 2, v_ = 0; break;
    }
  }

  bool map(const TMdlDrawRec& entry, QPoint& out) const {
    const auto& lists = *scene_.vertexLists;
    if (entry.ListNo < 0 || static_cast<size_t>(entry.ListNo) >= lists.size()) return false;
    const MdlVertexList& list = lists[static_cast<size_t>(entry.ListNo)];
    if (!list.hasVertex(entry.VertexNo)) return false;
    const uint64_t number = static_cast<uint64_t>(entry.VertexNo);
    int16_t units[3] = {0, 0, 0};
    if (number >= list.First) {
      const uint64_t at = list.PointStart + (number - list.First);
      if (at >= scene_.points->size()) return false;
      const MdlPoint& p = (*scene_.points)[static_cast<size_t>(at)];
      units[0] = p.X, units[1] = p.Y, units[2] = p.Z;
    }
    const double h = metres_[static_cast<size_t>(units[h_] + 32768)] * mult_;
    const double v = metres_[static_cast<size_t>(units[v_] + 32768)] * mult_;
    int x, y;
    if (!mapAxis(originX_, scaleX_ * h, x) || !mapAxis(originY_, scaleY_ * v, y)) return false;
    out = QPoint(x, y);
    return true;
  }

 private:
  const BPScene& scene_;
  const std::array<double, 65536>& metres_;
  double mult_, scaleX_, scaleY_;
  int h_ = 0, v_ = 1;
  double originX_, originY_;
};

}  // namespace

QPen BPOutlinePen(const QColor& colour) {
  QPen pen(colour);
  pen.setWidth(0);
  pen.setCosmetic(true);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

QImage BPEllipseImage(QSize size, const QColor& outline, const QColor& fill, bool dotted) {
  if (size.isEmpty()) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setPen(BPOutlinePen(outline));
    painter.setBrush(fill);
    // A one-pixel pen outlines a w x h rectangle over w + 1 by h + 1 pixels.
    painter.drawEllipse(QRect(0, 0, size.width() - 1, size.height() - 1));
  }
  if (!dotted) return image;
  // Not the painter's dashes: they follow a path of their own, one pixel
  // short of the solid outline on the right and at the bottom.
  const QRgb pen = outline.rgba();
  const double cx = (size.width() - 1) / 2.0, cy = (size.height() - 1) / 2.0;
  struct RingPixel {
    double angle;  // counterclockwise from the right-hand end, as on screen
    int x, y;
  };
  std::vector<RingPixel> ring;
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      if (image.pixel(x, y) == pen) {
        double angle = std::atan2(cy - y, x - cx);
        if (angle < 0) angle += 2 * std::numbers::pi;
        ring.push_back({angle, x, y});
      }
  std::sort(ring.begin(), ring.end(), [](const RingPixel& a, const RingPixel& b) {
    return std::tie(a.angle, a.y, a.x) < std::tie(b.angle, b.y, b.x);
  });
  for (size_t k = 1; k < ring.size(); k += 2) image.setPixelColor(ring[k].x, ring[k].y, fill);
  return image;
}

double RoundHalfAwayReal(double x) { return x >= 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5); }

int RoundHalfAway(double x) {
  if (!std::isfinite(x)) return 0;
  return static_cast<int>(clampPixel(RoundHalfAwayReal(clampPixel(x))));
}

int BPViewState::panH(BPView view) const {
  return view == BPView::Front ? PanFrontH : view == BPView::Side ? PanSideH : PanTopH;
}
int BPViewState::panV(BPView view) const {
  return view == BPView::Front ? PanFrontV : view == BPView::Side ? PanSideV : PanTopV;
}
int& BPViewState::panH(BPView view) {
  return view == BPView::Front ? PanFrontH : view == BPView::Side ? PanSideH : PanTopH;
}
int& BPViewState::panV(BPView view) {
  return view == BPView::Front ? PanFrontV : view == BPView::Side ? PanSideV : PanTopV;
}

void InitBPView(BPViewState& state) {
  state.DragStartX = state.DragStartY = 0;
  state.ScaleX = state.ScaleY = 10;
  state.PanFrontH = state.PanFrontV = state.PanSideH = state.PanSideV = 0;
  state.PanTopH = state.PanTopV = 0;
  state.GunMarkerRadius = 3;
  state.ScrapeHalfSize = 2;
  state.HardPointHalfSize = 3;
  state.ZoomStep = 1.2;
  state.MDLMultiplier = 1;
}

void CalcBPGeometry(BPViewState& state, int clientWidth, int clientHeight, int panelHeight) {
  state.AreaWidth = clientWidth;
  state.AreaHeight = clientHeight - panelHeight;
  state.CenterX = RoundHalfAway(state.AreaWidth / 2.0);
  state.CenterY = RoundHalfAway(state.AreaHeight / 2.0);
  state.BlitX = 0;
  state.BlitY = panelHeight;
}

BPScene BPScene::FromDocument() {
  BPScene scene;
  scene.modelGeneration = MDLGeneration;
  return scene;
}

BPMarkers PlaceBPMarkers(const BPViewState& state, BPView view, const BPScene& scene) {
  BPMarkers markers;
  if (state.AreaWidth <= 0 || state.AreaHeight <= 0) return markers;
  Pass pass(state, view, scene, nullptr, nullptr, QRect(0, 0, state.AreaWidth, state.AreaHeight));
  pass.hardPoints(markers);
  pass.boxes(markers);
  pass.guns(markers, false);
  return markers;
}

void BluePrintRenderer::dropBitmap() {
  image_ = QImage();
  wire_ = QImage();
  wireKey_.reset();
}

void BluePrintRenderer::drawWireLayer(const BPViewState& state, BPView view, const BPScene& scene) {
  const WireKey key{view,
                    state.ScaleX,
                    state.ScaleY,
                    state.CenterX + state.panH(view),
                    state.CenterY + state.panV(view),
                    state.MDLMultiplier,
                    state.PolygonDialogOpen ? state.SelectedPolygon : -2,
                    state.AreaWidth,
                    state.AreaHeight,
                    scene.modelGeneration,
                    scene.drawList};
  if (wireKey_ == key && wire_.size() == image_.size()) return;
  ++wireDraws_;
  wireKey_ = key;
  if (wire_.size() != image_.size()) wire_ = QImage(image_.size(), QImage::Format_ARGB32_Premultiplied);
  wire_.fill(Qt::transparent);

  const WireMapper mapper(state, view, scene);
  const auto& entries = *scene.drawList;
  LineCanvas canvas(wire_);
  // The pen starts where the vertical axis ended.
  QPoint pen(state.CenterX + state.panH(view), state.AreaHeight);
  int64_t first = -1;
  for (size_t i = 0; i < entries.size(); ++i) {
    QPoint at;
    if (!mapper.map(entries[i], at)) continue;
    if (state.PolygonDialogOpen && entries[i].ListNo == state.SelectedPolygon && first < 0)
      first = static_cast<int64_t>(i);
    if (entries[i].MoveTo != 1) canvas.line(pen, at, kSilver.rgb());
    pen = at;
  }
  if (first < 0) return;
  // The highlighted polygon: the first unbroken run of the chosen list.
  const int32_t list = entries[static_cast<size_t>(first)].ListNo;
  for (size_t i = static_cast<size_t>(first); i < entries.size() && entries[i].ListNo == list; ++i) {
    QPoint at;
    if (!mapper.map(entries[i], at)) continue;
    if (entries[i].MoveTo != 1) canvas.line(pen, at, kAqua.rgb());
    pen = at;
  }
}

BPMarkers BluePrintRenderer::render(const BPViewState& state, BPView view, const BPScene& scene) {
  BPMarkers markers;
  if (state.AreaWidth <= 0 || state.AreaHeight <= 0) {
    dropBitmap();
    return markers;
  }
  ++renders_;
  const QSize size(state.AreaWidth, state.AreaHeight);
  if (image_.size() != size) image_ = QImage(size, QImage::Format_RGB32);
  image_.fill(kNavy);
  if (scene.showPoly) drawWireLayer(state, view, scene);

  const int axisX = RoundHalfAway(static_cast<double>(state.CenterX) + state.panH(view));
  const int axisY = RoundHalfAway(static_cast<double>(state.CenterY) + state.panV(view));
  LineCanvas canvas(image_);
  canvas.line(QPoint(0, axisY), QPoint(state.AreaWidth, axisY), kGreen.rgb(), true);
  canvas.line(QPoint(axisX, 0), QPoint(axisX, state.AreaHeight), kGreen.rgb(), true);
  // The painter works on the same pixels as the canvas, each drawing at once.
  QPainter painter(&image_);
  const QRect area(0, 0, state.AreaWidth, state.AreaHeight);

  Pass pass(state, view, scene, &painter, &canvas, area);
  if (scene.showScrape) pass.scrapePoints();
  pass.hardPoints(markers);
  if (scene.showPoly) painter.drawImage(0, 0, wire_);
  pass.boxes(markers);
  // The pen keeps the axes' dots until the wireframe sets a solid one.
  pass.guns(markers, !scene.showPoly);
  return markers;
}

ModelCentre ModelBoundingCentre(const std::vector<MdlVertexList>& lists,
                                const std::vector<MdlPoint>& points) {
  double lo[3] = {999999, 999999, 999999};
  double hi[3] = {-999999, -999999, -999999};
  auto take = [&](double x, double y, double z) {
    const double v[3] = {x, y, z};
    for (int k = 0; k < 3; ++k) {
      lo[k] = std::min(lo[k], v[k]);
      hi[k] = std::max(hi[k], v[k]);
    }
  };
  const auto& metres = metresOfUnits();
  for (const MdlVertexList& list : lists) {
    if (list.First > 0) take(0, 0, 0);
    for (uint64_t k = 0; k < list.PointCount; ++k) {
      const uint64_t at = list.PointStart + k;
      if (at >= points.size()) break;
      const MdlPoint& p = points[static_cast<size_t>(at)];
      take(metres[static_cast<size_t>(p.X + 32768)], metres[static_cast<size_t>(p.Y + 32768)],
           metres[static_cast<size_t>(p.Z + 32768)]);
    }
  }
  return {RoundHalfAway((hi[0] + lo[0]) / 2), RoundHalfAway((hi[1] + lo[1]) / 2),
          RoundHalfAway((hi[2] + lo[2]) / 2)};
}

}  // namespace voxa
