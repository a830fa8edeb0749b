#pragma once
// The "Blue Print" picture without a window: the view state, the mapping from
// metres to pixels, and the render of one view into an image with the places
// of the six markers. The window holds the state, places the markers and
// copies the image; tests and the benchmark call this directly.
#include <QColor>
#include <QImage>
#include <QPen>
#include <QRect>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "voxa/document/document.h"
#include "voxa/document/model_data.h"

namespace voxa {

enum class BPView { Front, Side, Top };

// Pixel positions are worked out in double and kept within this bound before
// any conversion to int, so absurd coordinates from a file draw (off the
// picture) instead of overflowing.
constexpr double kPixelLimit = 16777216.0;  // 2^24

// The pen of the view's outlines: a cosmetic one-pixel pen whose flat cap
// stops a line one pixel short of its end point, as the drawing rules want.
// Always solid: the painter's own dashes stray from the solid pen's pixels,
// so the view makes its dots itself.
QPen BPOutlinePen(const QColor& colour);

// An ellipse as the view draws it into its bounding rectangle of `size`
// pixels (right and bottom exclusive): filled with `fill` and outlined with a
// one-pixel `outline`; transparent around it. Dotted, the outline is the
// solid one's pixels with every other of them, on the way round, left in the
// fill colour, so both pens cover the same rectangle.
QImage BPEllipseImage(QSize size, const QColor& outline, const QColor& fill, bool dotted);

// Halves away from zero (2.5 gives 3, -2.5 gives -3), in double.
double RoundHalfAwayReal(double x);
// The same as a pixel count: clamped to +-kPixelLimit, 0 for a value that is
// not finite.
int RoundHalfAway(double x);

// The view state of TFormBP. Pans are per view, in pixels.
struct BPViewState {
  int DragStartX = 0, DragStartY = 0;
  int ScaleX = 0, ScaleY = 0;  // pixels per metre, changed together
  int CenterX = 0, CenterY = 0;
  int PanFrontH = 0, PanFrontV = 0, PanSideH = 0, PanSideV = 0, PanTopH = 0, PanTopV = 0;
  int AreaWidth = 0, AreaHeight = 0;
  int BlitX = 0, BlitY = 0;
  int GunMarkerRadius = 0, ScrapeHalfSize = 0, HardPointHalfSize = 0;
  double ZoomStep = 0;
  int MDLMultiplier = 0;        // 1, 2 or 4
  int SelectedPolygon = 0;      // vertex list to highlight, -1 none
  bool PolygonDialogOpen = false;

  int panH(BPView view) const;
  int panV(BPView view) const;
  int& panH(BPView view);
  int& panV(BPView view);
};

// The start values: scale 10, zoom step 1.2, marker sizes, multiplier 1.
// SelectedPolygon is left as it is.
void InitBPView(BPViewState& state);
// The drawing area below the strip of `panelHeight` pixels, its centre, and
// where it lies in the client area.
void CalcBPGeometry(BPViewState& state, int clientWidth, int clientHeight, int panelHeight);

// What the view draws besides the document tables: the current entries of the
// section windows and the Show toggles.
struct BPScene {
  int currentBox = -1;        // TFormBOX.TabControlBOX
  int currentStation = -1;    // TFormGUN.TabControlGUNSTATION
  int currentGun = -1;        // TFormGUN.TabControlGUN
  bool hardPointWindow = false;  // the hard-point window exists
  int currentHardPoint = -1;  // TFormHP.TabControlHP
  bool showScrape = false;    // ShowSCRAPE checked
  bool showPoly = false;      // ShowPOLY checked

  // The tables drawn; the document's own by default.
  const std::vector<RECBOX>* boxes = &DataBOXES;
  const std::vector<RECGUNSTATION>* stations = &DataGUNSTATIONS;
  const std::vector<std::vector<TGunRec>>* guns = &DataGUNS;
  const std::vector<THardPointRec>* hardPoints = &DataHARDPOINTS;
  const std::array<double, 12>* scrape = nullptr;  // ScrapeData when null
  const std::vector<MdlVertexList>* vertexLists = &MDLVertexLists;
  const std::vector<TMdlDrawRec>* drawList = &MDLDrawList;
  const std::vector<MdlPoint>* points = &MDLPoints;
  uint64_t modelGeneration = 0;  // MDLGeneration when the scene was taken

  // The document's tables with the model's current generation.
  static BPScene FromDocument();
};

// Marker places in drawing-area coordinates (the client area's y less
// BlitY); absent while a marker is hidden.
struct BPMarkers {
  std::optional<QRect> Shape1;   // current gun
  std::optional<QRect> Shape3;   // current hard point
  std::optional<QRect> Shape2T, Shape2B, Shape2L, Shape2R;  // current box's edges
  bool operator==(const BPMarkers&) const = default;
};

// Where the markers go for a view, without drawing anything.
BPMarkers PlaceBPMarkers(const BPViewState& state, BPView view, const BPScene& scene);

// Renders views into one bitmap that is kept while its size stays, with the
// wireframe drawn into a layer of its own that is only redrawn when what it
// shows changes (view, scale, pans, multiplier, highlighted list, model,
// area size, the wireframe toggle).
class BluePrintRenderer {
 public:
  // The full picture of `view`, and the markers. An area of zero or negative
  // size keeps no bitmap and hides every marker.
  BPMarkers render(const BPViewState& state, BPView view, const BPScene& scene);

  // The bitmap of the last render; null while there is none.
  const QImage& ViewBitmap() const { return image_; }
  void dropBitmap();

  // Counters for tests and the benchmark.
  int renderCount() const { return renders_; }
  int wireframeDrawCount() const { return wireDraws_; }

 private:
  struct WireKey {
    BPView view = BPView::Side;
    int scaleX = 0, scaleY = 0, originX = 0, originY = 0;
    int multiplier = 0, highlighted = -2, width = 0, height = 0;
    uint64_t generation = 0;
    const void* drawList = nullptr;
    bool operator==(const WireKey&) const = default;
  };
  void drawWireLayer(const BPViewState& state, BPView view, const BPScene& scene);

  QImage image_;
  QImage wire_;
  std::optional<WireKey> wireKey_;
  int renders_ = 0;
  int wireDraws_ = 0;
};

// Bounding box centre of every vertex of every list (fillers included, as
// (0,0,0)), in whole metres; (0,0,0) with no vertex. For "Center".
struct ModelCentre {
  int X = 0, Y = 0, Z = 0;
};
ModelCentre ModelBoundingCentre(const std::vector<MdlVertexList>& lists,
                                const std::vector<MdlPoint>& points);

}  // namespace voxa
