#pragma once
// The "Blue Print" view: the aircraft drawn from the boxes, guns, hard points,
// scrape points and the model's wireframe, in front, side or top view, with
// markers on the current box, gun and hard point that the user drags to move
// them. The picture itself comes from BluePrintRenderer; this window holds
// the view state, places the markers and copies the picture.
#include <QPointer>
#include <QWidget>
#include <array>

#include "platform/controls/mdi_child.h"
#include "voxa/windows/blueprint_render.h"

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMenu;
class QMouseEvent;
class QPushButton;
class QRadioButton;
class QTimer;

namespace voxa {

class TFormBP;

// One of the six markers: a small control of the drawing area that passes
// its mouse events to the window.
class BPMarker : public QWidget {
  Q_OBJECT
 public:
  enum Kind { Shape1, Shape3, Shape2T, Shape2B, Shape2L, Shape2R };
  BPMarker(Kind kind, TFormBP* form, QWidget* area);
  const Kind kind;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;    // Shape..MouseDown
  void mouseMoveEvent(QMouseEvent* event) override;     // Shape..MouseMove
  void mouseReleaseEvent(QMouseEvent* event) override;  // Shape..MouseUp

 private:
  TFormBP* form_;
};

class TFormBP : public platform::MdiChildWindow {
  Q_OBJECT
 public:
  // `frameClient`: the main window's client area above its status line, for
  // the saved layout's "wsMaximized".
  TFormBP(QMdiArea* area, QSize frameClient);  // FormCreate

  // The redraw: recomputes the drawing area and renders the current view.
  void FormResize();
  // Render the view and make it the current one; the geometry stays.
  void RBFRONTClick();
  void RBSIDEClick();
  void RBTOPClick();
  // The current view's render (zoom buttons, the Scale dialog).
  void RenderCurrentView();

  void ButtonPLUSClick();
  void ButtonMINUSClick();
  // Client coordinates (the strip included), as the window's own handlers.
  void FormMouseDown(Qt::MouseButton button, int x, int y);
  void FormMouseMove(int x, int y);
  void MDLx1Click();
  void MDLx2Click();
  void MDLx4Click();
  void MeterClick();
  void InchClick();
  void FootClick();
  void PMCenterClick();
  void ShowAdrsClick();
  void Panel1DblClick();

  // Renders now when a render is waiting. Renders asked for within one turn
  // of the event loop are done once, at its end; the markers move at once.
  void FlushRender();
  BPView CurrentView() const { return view_; }
  const BluePrintRenderer& Renderer() const { return renderer_; }
  BPMarker* marker(BPMarker::Kind kind) const { return markers_[kind]; }

  BPViewState View;  // the view state (scale, pans, centre, ...)

  QFrame* Panel1;
  QFrame* Panel2;
  QRadioButton* RBFRONT;
  QRadioButton* RBSIDE;
  QRadioButton* RBTOP;
  QPushButton* ButtonPLUS;
  QPushButton* ButtonMINUS;
  QLabel* LabelX;
  QLabel* LabelY;
  QLabel* LabelSCALE;
  QMenu* PopupMenu1;
  QAction* MDLx1;
  QAction* MDLx2;
  QAction* MDLx4;
  QAction* Meter;
  QAction* Inch;
  QAction* Foot;
  QAction* Yard;
  QAction* PMCenter;
  QAction* ShowAdrs;
  QWidget* DrawArea;  // the drawing area below Panel1

 private:
  friend class BPMarker;
  friend class BPDrawArea;
  void SetView(BPView view);
  void RequestRender();
  bool Dragging();
  BPScene Scene() const;
  void PlaceMarkers(const BPMarkers& markers);
  void SetUnit(QAction* item, const char* text);
  void SetMultiplier(QAction* item, int factor);
  void MarkerDown(BPMarker* marker, QMouseEvent* event);
  void MarkerUp(BPMarker* marker, QMouseEvent* event);
  void ApplyDrag(BPMarker::Kind kind, int dX, int dY);
  void FormPaint(QPainter& painter);

  BluePrintRenderer renderer_;
  BPView view_ = BPView::Side;
  std::array<BPMarker*, 6> markers_{};
  QTimer* renderTimer_;
  bool renderPending_ = false;
  bool dragging_ = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace voxa
