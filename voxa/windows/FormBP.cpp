/*
 * Builds the blueprint child window: a fixed-height strip (Panel1) with view radio buttons, zoom
 * buttons, coordinate read-outs and a popup menu, above a drawing area that shows the bitmap
 * BluePrintRenderer produces. A render request sets a pending flag and starts a zero-interval
 * single-shot timer, so several requests in one event-loop turn lead to one render, while the
 * markers are placed at once from PlaceBPMarkers. Mouse events from the drawing area and the six
 * markers reach the window in client coordinates, shifted down by View.BlitY. A left drag on a
 * marker is measured from press to release, then written into the current gun, hard point or box,
 * and the main window's list is told of the change.
 */
#include "voxa/windows/FormBP.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "platform/controls/hints.h"
#include "platform/error_box.h"
#include "voxa/document/document.h"
#include "voxa/document/number_text.h"
#include "voxa/document/settings_file.h"
#include "voxa/windows/FormMAIN.h"
#include "voxa/windows/FormMDL.h"
#include "voxa/windows/FormPolyNo.h"
#include "voxa/windows/child_window.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/window_layout.h"

namespace voxa {

namespace {

// Height of the top strip; the radio buttons are two pixels shorter, and the constructor passes it
// to CalcBPGeometry before the strip is laid out.
constexpr int kPanelHeight = 20;

// False when the main window is gone or has no menu item of that name.
bool menuChecked(const char* name) {
  QAction* item = FormMAIN ? FormMAIN->item(name) : nullptr;
  return item && item->isChecked();
}

// -1 without a main window, which every caller treats as no current entry.
int currentTab(TabList list) { return FormMAIN ? FormMAIN->tabIndex(list) : -1; }

// A dragged coordinate: moved by `pixels` at `scale` pixels per metre,
// against the axis (right and down lower the value), on a multiple of 0.01 m.
// Rounded in double; a result that is not finite leaves the value.
double dragged(double old, int pixels, int scale) {
  // Example: old 1.00, 25 pixels at scale 50 gives (1.00 - 0.5) * 100 = 50, so 0.50. A zero pixel
  // count still snaps the value to 0.01 (1.234 becomes 1.23). Scale 0 divides by zero, the result
  // is not finite and the old value is kept.
  const double moved = RoundHalfAwayReal((old - static_cast<double>(pixels) / scale) * 100) / 100;
  return std::isfinite(moved) ? moved : old;
}

// The fields the view's horizontal and vertical axes show.
struct AxisFields {
  double* h;
  double* v;
};
// Front shows LR across and UL up, Side FA across and UL up, Top FA across and LR up;
// FormMouseDown pairs the pans by the same sharing.
AxisFields axisFields(BPView view, double& lr, double& ul, double& fa) {
  switch (view) {
    case BPView::Front: return {&lr, &ul};
    case BPView::Side: return {&fa, &ul};
    case BPView::Top: return {&fa, &lr};
  }
  // Reached only for a value outside the three enumerators; falls back to the front view's fields.
  return {&lr, &ul};
}

}  // namespace

// The drawing area: shows the picture and passes the mouse on, in client
// coordinates, to the window's handlers.
class BPDrawArea : public QWidget {
 public:
  BPDrawArea(TFormBP* form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName("DrawArea");
    // Tracking delivers moves with no button held, so the coordinate read-out follows the pointer.
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // FormPaint renders first when a render is still pending, so a paint never shows a stale
    // picture.
    form_->FormPaint(painter);
  }
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    // Adding View.BlitY turns the area's y into the window's client y that FormMouseDown expects.
    platform::guarded([&] { form_->FormMouseDown(event->button(), at.x(), at.y() + form_->View.BlitY); });
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    platform::guarded([&] { form_->FormMouseMove(at.x(), at.y() + form_->View.BlitY); });
  }

 private:
  TFormBP* form_;
};

// ---------------------------------------------------------------- markers

BPMarker::BPMarker(Kind kind, TFormBP* form, QWidget* area)
    : QWidget(area), kind(kind), form_(form) {
  // Indexed by Kind, so the order must match the enum.
  static const char* const names[] = {"Shape1", "Shape3", "Shape2T", "Shape2B", "Shape2L", "Shape2R"};
  setObjectName(names[kind]);
  setCursor(Qt::PointingHandCursor);
  setMouseTracking(true);
  // Each marker stays hidden until PlaceMarkers gives it a rectangle.
  hide();
}

void BPMarker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The gun (Shape1) is a yellow and the hard point (Shape3) a cyan ellipse outlined in red; the
  // four box-edge markers are white squares. One pixel less keeps the outline inside the widget.
  if (kind == Shape1 || kind == Shape3) {
    painter.setPen(QColor(255, 0, 0));
    painter.setBrush(kind == Shape1 ? QColor(255, 255, 0) : QColor(0, 255, 255));
    painter.drawEllipse(QRect(0, 0, width() - 1, height() - 1));
  } else {
    painter.fillRect(rect(), Qt::white);
  }
}

void BPMarker::mousePressEvent(QMouseEvent* event) {
  platform::guarded([&] { form_->MarkerDown(this, event); });
}

void BPMarker::mouseMoveEvent(QMouseEvent* event) {
  // The marker's own position plus its offset in the drawing area gives area coordinates, so the
  // read-out keeps working while the pointer is over a marker.
  const QPoint at = event->position().toPoint() + pos();
  platform::guarded([&] { form_->FormMouseMove(at.x(), at.y() + form_->View.BlitY); });
}

void BPMarker::mouseReleaseEvent(QMouseEvent* event) {
  platform::guarded([&] { form_->MarkerUp(this, event); });
}

// ---------------------------------------------------------------- the window

TFormBP::TFormBP(QMdiArea* area, QSize frameClient) {
  QWidget* body = SetUpChildWindow(this, area, {"FormBP", "Blue Print", {600, 400}, false, {}});
  InitBPView(View);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  Panel1 = new QFrame(body);
  Panel1->setObjectName("Panel1");
  Panel1->setFixedHeight(kPanelHeight);
  Panel1->setContextMenuPolicy(Qt::CustomContextMenu);
  // Lets eventFilter catch double-clicks on the strip for Panel1DblClick.
  Panel1->installEventFilter(this);
  layout->addWidget(Panel1);
  DrawArea = new BPDrawArea(this, body);
  // The window's own colour: what shows where no picture is.
  DrawArea->setAutoFillBackground(true);
  QPalette navy = DrawArea->palette();
  navy.setColor(QPalette::Window, QColor(0, 0, 128));
  DrawArea->setPalette(navy);
  layout->addWidget(DrawArea, 1);

  // Panel2 spans the strip's first 96 pixels; the three 31-pixel radio buttons sit at 2, 33 and
  // 64.
  Panel2 = new QFrame(Panel1);
  Panel2->setObjectName("Panel2");
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel2->setGeometry(0, 0, 96, kPanelHeight);
  // The group makes the three view buttons exclusive.
  auto* group = new QButtonGroup(this);
  auto radio = [&](QRadioButton*& button, const char* name, const char* caption, const char* hint,
                   int left, void (TFormBP::*handler)()) {
    button = new QRadioButton(caption, Panel2);
    button->setObjectName(name);
    platform::setHint(button, hint);
    button->setGeometry(left, 1, 31, kPanelHeight - 2);
    group->addButton(button);
    // The generic lambda swallows the clicked signal's bool argument and calls the member handler.
    connect(button, &QRadioButton::clicked, this, platform::guard([this, handler](auto&&...) { (this->*handler)(); }));
  };
  radio(RBFRONT, "RBFRONT", "F", "Front view", 2, &TFormBP::RBFRONTClick);
  radio(RBSIDE, "RBSIDE", "S", "Side view", 33, &TFormBP::RBSIDEClick);
  radio(RBTOP, "RBTOP", "T", "Top view", 64, &TFormBP::RBTOPClick);
  // Matches view_'s initial Side view.
  RBSIDE->setChecked(true);

  auto button = [&](QPushButton*& b, const char* name, const char* caption, const char* hint, int left,
                    void (TFormBP::*handler)()) {
    b = new QPushButton(caption, Panel1);
    b->setObjectName(name);
    platform::setHint(b, hint);
    b->setGeometry(left, 0, 22, kPanelHeight);
    connect(b, &QPushButton::clicked, this, platform::guard([this, handler](auto&&...) { (this->*handler)(); }));
  };
  // The zoom buttons start at 100, right after Panel2, each 22 pixels wide.
  button(ButtonPLUS, "ButtonPLUS", "+", "Magnify", 100, &TFormBP::ButtonPLUSClick);
  button(ButtonMINUS, "ButtonMINUS", "-", "Reduce", 122, &TFormBP::ButtonMINUSClick);
  auto label = [&](QLabel*& l, const char* name, int left, int width, Qt::Alignment align) {
    l = new QLabel(Panel1);
    l->setObjectName(name);
    l->setGeometry(left, 0, width, kPanelHeight);
    l->setAlignment(align | Qt::AlignVCenter);
  };
  label(LabelX, "LabelX", 148, 64, Qt::AlignRight);
  label(LabelY, "LabelY", 216, 64, Qt::AlignRight);
  label(LabelSCALE, "LabelSCALE", 286, 30, Qt::AlignLeft);
  // LabelSCALE's text is the unit itself: FormMouseMove reads it back to pick the conversion
  // factor, and "m" matches the checked Meter item.
  LabelSCALE->setText("m");

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  auto item = [&](const char* name, const char* caption, void (TFormBP::*handler)()) {
    QAction* action = PopupMenu1->addAction(caption);
    action->setObjectName(name);
    if (handler)
      connect(action, &QAction::triggered, this, platform::guard([this, handler](auto&&...) { (this->*handler)(); }));
    return action;
  };
  MDLx1 = item("MDLx1", "MDL x1", &TFormBP::MDLx1Click);
  MDLx2 = item("MDLx2", "MDL x2", &TFormBP::MDLx2Click);
  MDLx4 = item("MDLx4", "MDL x4", &TFormBP::MDLx4Click);
  PopupMenu1->addSeparator()->setObjectName("N3");
  Meter = item("Meter", "m", &TFormBP::MeterClick);
  Inch = item("Inch", "in", &TFormBP::InchClick);
  Foot = item("Foot", "ft", &TFormBP::FootClick);
  // A null handler leaves Yard unconnected; it is also disabled and hidden below.
  Yard = item("Yard", "yd", nullptr);
  PopupMenu1->addSeparator()->setObjectName("N1");
  PMCenter = item("PMCenter", "Center", &TFormBP::PMCenterClick);
  PopupMenu1->addSeparator()->setObjectName("N2");
  ShowAdrs = item("ShowAdrs", "MDL Address", &TFormBP::ShowAdrsClick);
  // SetMultiplier and SetUnit uncheck the others, so each group acts as one choice.
  for (QAction* a : {MDLx1, MDLx2, MDLx4, Meter, Inch, Foot, Yard}) a->setCheckable(true);
  MDLx1->setChecked(true);
  Meter->setChecked(true);
  Yard->setEnabled(false);
  Yard->setVisible(false);
  ShowAdrs->setVisible(false);
  connect(Panel1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(Panel1->mapToGlobal(at)); });

  // In the order the markers stack, the last on top.
  for (int k = BPMarker::Shape1; k <= BPMarker::Shape2R; ++k)
    markers_[k] = new BPMarker(static_cast<BPMarker::Kind>(k), this, DrawArea);

  // A single-shot timer with interval 0 fires once the event loop gets control back; restarting it
  // before then still yields a single timeout.
  renderTimer_ = new QTimer(this);
  renderTimer_->setSingleShot(true);
  renderTimer_->setInterval(0);
  connect(renderTimer_, &QTimer::timeout, this, platform::guard([this](auto&&...) { FlushRender(); }));
  // Resizes of the body reach eventFilter and recompute the geometry.
  body->installEventFilter(this);

  // The saved layout is applied first so the geometry is computed from the restored body size.
  ApplyBluePrintLayout(this, WinLayouts[WinBP], frameClient);
  CalcBPGeometry(View, body->width(), body->height(), kPanelHeight);
  View.PolygonDialogOpen = false;
}

bool TFormBP::eventFilter(QObject* watched, QEvent* event) {
  // A resize is only observed and passed on; a double-click on the strip is consumed by returning
  // true.
  if (watched == widget() && event->type() == QEvent::Resize) {
    platform::guarded([this] { FormResize(); });
  } else if (watched == Panel1 && event->type() == QEvent::MouseButtonDblClick) {
    platform::guarded([this] { Panel1DblClick(); });
    return true;
  }
  return platform::MdiChildWindow::eventFilter(watched, event);
}

// The document snapshot plus the main window's current tab indexes (-1 when none) and its
// ShowSCRAPE and ShowPOLY menu states; hard points count as shown only while FormHP exists.
BPScene TFormBP::Scene() const {
  BPScene scene = BPScene::FromDocument();
  scene.currentBox = currentTab(TabList::BOX);
  scene.currentStation = currentTab(TabList::GUNSTATION);
  scene.currentGun = currentTab(TabList::GUN);
  scene.hardPointWindow = FormHP != nullptr;
  scene.currentHardPoint = currentTab(TabList::HP);
  scene.showScrape = menuChecked("ShowSCRAPE");
  scene.showPoly = menuChecked("ShowPOLY");
  return scene;
}

void TFormBP::FormResize() {
  const QWidget* body = widget();
  // Panel1's height is fixed at kPanelHeight, so this equals the constructor's call.
  CalcBPGeometry(View, body->width(), body->height(), Panel1->height());
  RequestRender();
}

void TFormBP::SetView(BPView view) {
  view_ = view;
  QRadioButton* selected = view == BPView::Front ? RBFRONT : view == BPView::Side ? RBSIDE : RBTOP;
  // setChecked does not emit clicked, so checking the button here does not call the click handler
  // again.
  selected->setChecked(true);
  RequestRender();
}

void TFormBP::RBFRONTClick() { SetView(BPView::Front); }
void TFormBP::RBSIDEClick() { SetView(BPView::Side); }
void TFormBP::RBTOPClick() { SetView(BPView::Top); }
// SetView with the same view re-checks its button and requests a render.
void TFormBP::RenderCurrentView() { SetView(view_); }

bool TFormBP::Dragging() {
  // A release that never came (a box popped up during the drag) ends it.
  if (dragging_ && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) dragging_ = false;
  // Drag state is also read by RequestRender and FlushRender, so a lost release does not freeze
  // rendering.
  return dragging_;
}

void TFormBP::RequestRender() {
  renderPending_ = true;
  const bool showPoly = menuChecked("ShowPOLY");
  // The MDL multiplier items only matter with the wireframe shown, so they follow ShowPOLY.
  for (QAction* item : {MDLx1, MDLx2, MDLx4}) item->setEnabled(showPoly);
  // The markers go to their places at once; the picture follows once this
  // turn of the event loop is done. A drag's marker stays where it was.
  if (!Dragging()) PlaceMarkers(PlaceBPMarkers(View, view_, Scene()));
  renderTimer_->start();
}

void TFormBP::FlushRender() {
  // During a drag the render waits: renderPending_ stays set and MarkerUp requests it again after
  // the release.
  if (!renderPending_ || Dragging()) return;
  renderPending_ = false;
  // The timer is stopped because FormPaint can flush before it fires.
  renderTimer_->stop();
  View.PolygonDialogOpen = !FormPolyNo.isNull();
  // The renderer's marker rectangles replace the ones PlaceBPMarkers gave.
  PlaceMarkers(renderer_.render(View, view_, Scene()));
  DrawArea->update();
}

void TFormBP::PlaceMarkers(const BPMarkers& placed) {
  // Must follow Kind order, since markers_[k] was created with kind k.
  const std::array<const std::optional<QRect>*, 6> where = {
      &placed.Shape1, &placed.Shape3, &placed.Shape2T, &placed.Shape2B, &placed.Shape2L, &placed.Shape2R};
  // Far beyond the area a marker cannot be reached; it is hidden there.
  const QRect reach = QRect(QPoint(0, 0), DrawArea->size()).adjusted(-4096, -4096, 4096, 4096);
  for (size_t k = 0; k < markers_.size(); ++k) {
    const std::optional<QRect>& rect = *where[k];
    // Example: for a 600 by 380 area the reach runs from -4096 to 4696 across and -4096 to 4476
    // down; a rectangle wholly outside is hidden, a rectangle partly outside is clipped to it.
    if (!rect || !reach.intersects(*rect)) {
      markers_[k]->hide();
      continue;
    }
    markers_[k]->setGeometry(rect->intersected(reach));
    markers_[k]->show();
  }
}

void TFormBP::FormPaint(QPainter& painter) {
  if (renderPending_) FlushRender();
  const QImage& bitmap = renderer_.ViewBitmap();
  if (bitmap.isNull()) return;
  // Drawn at BlitX across and 0 down; where the image does not cover, the area's navy background
  // shows, and a null image leaves only that background.
  painter.drawImage(View.BlitX, 0, bitmap);
}

// ---------------------------------------------------------------- zoom, pan, read-out

void TFormBP::ButtonPLUSClick() {
  // No zoom in once either scale reaches 300; each scale is multiplied by ZoomStep and rounded
  // half away from zero.
  if (View.ScaleX >= 300 || View.ScaleY >= 300) return;
  View.ScaleX = RoundHalfAway(View.ScaleX * View.ZoomStep);
  View.ScaleY = RoundHalfAway(View.ScaleY * View.ZoomStep);
  RenderCurrentView();
}

void TFormBP::ButtonMINUSClick() {
  // No zoom out once either scale is below 3; each is divided by ZoomStep and rounded.
  if (View.ScaleX < 3 || View.ScaleY < 3) return;
  View.ScaleX = RoundHalfAway(View.ScaleX / View.ZoomStep);
  View.ScaleY = RoundHalfAway(View.ScaleY / View.ZoomStep);
  RenderCurrentView();
}

void TFormBP::FormMouseDown(Qt::MouseButton button, int x, int y) {
  // A right click re-centres on the clicked point: its offset from the centre is added to the pans
  // of both views that share each axis. Example: CenterX 300 and a click at x 250 add 50 to
  // PanFrontH and PanTopV in the front view.
  if (button != Qt::RightButton) return;
  const int dx = View.CenterX - x;
  const int dy = View.CenterY + View.BlitY - y;
  switch (view_) {
    case BPView::Front:
      View.PanFrontH += dx, View.PanTopV += dx, View.PanFrontV += dy, View.PanSideV += dy;
      break;
    case BPView::Side:
      View.PanSideH += dx, View.PanTopH += dx, View.PanSideV += dy, View.PanFrontV += dy;
      break;
    case BPView::Top:
      View.PanTopH += dx, View.PanSideH += dx, View.PanTopV += dy, View.PanFrontH += dy;
      break;
  }
  FormResize();
}

void TFormBP::FormMouseMove(int x, int y) {
  const std::string unit = LabelSCALE->text().toStdString();
  // Any unit text other than the four gives factor 0, and so a read-out of 0.
  const double factor = unit == "m" ? 1.0 : unit == "in" ? 39.3707 : unit == "ft" ? 3.28089
                        : unit == "yd" ? 1.09363 : 0.0;
  auto readOut = [&](double pixels, int scale) {
    return QString::fromStdString(RealToText(RoundHalfAwayReal(pixels / scale * factor * 100) / 100));
  };
  // Example: pan 0, CenterX 300, pointer at x 250, ScaleX 50, metres: 50 / 50 * 1 = 1.00. Values
  // grow left and up, matching dragged, where right and down lower them.
  LabelX->setText(readOut(static_cast<double>(View.panH(view_)) + View.CenterX - x, View.ScaleX));
  LabelY->setText(readOut(static_cast<double>(View.panV(view_)) + View.CenterY + View.BlitY - y, View.ScaleY));
}

// ---------------------------------------------------------------- drags

void TFormBP::MarkerDown(BPMarker* marker, QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::RightButton) {
    // A right click on a marker acts as a right click on the area at the same spot.
    FormMouseDown(Qt::RightButton, at.x() + marker->x(), at.y() + marker->y() + View.BlitY);
  } else if (event->button() == Qt::LeftButton) {
    // The press point is kept in the marker's own coordinates; the marker is not moved during the
    // drag, so the release point is comparable.
    View.DragStartX = at.x();
    View.DragStartY = at.y();
    dragging_ = true;
  }
}

void TFormBP::MarkerUp(BPMarker* marker, QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  const QPoint at = event->position().toPoint();
  const int dX = at.x() - View.DragStartX, dY = at.y() - View.DragStartY;
  // A click without movement changes nothing.
  if (dX != 0 || dY != 0) ApplyDrag(marker->kind, dX, dY);
  // Renders held back during the drag are requested again now.
  if (renderPending_) RequestRender();
}

void TFormBP::ApplyDrag(BPMarker::Kind kind, int dX, int dY) {
  // The entry is the current one now; it may have gone since the press.
  auto move = [&](double* h, double* v) {
    // DPChanged is set only when a value really changed; a field with a null pointer is left
    // alone.
    bool changed = false;
    for (auto [field, pixels, scale] : {std::tuple{h, dX, View.ScaleX}, std::tuple{v, dY, View.ScaleY}}) {
      if (!field) continue;
      const double value = dragged(*field, pixels, scale);
      changed = changed || value != *field;
      *field = value;
    }
    if (changed) DPChanged = true;
  };
  if (kind == BPMarker::Shape1) {
    const int station = currentTab(TabList::GUNSTATION), gun = currentTab(TabList::GUN);
    // The station index is checked against both lists, since DataGUNS is indexed by station too.
    if (station < 0 || static_cast<size_t>(station) >= DataGUNSTATIONS.size() ||
        static_cast<size_t>(station) >= DataGUNS.size())
      return;
    const RECGUNSTATION& st = DataGUNSTATIONS[static_cast<size_t>(station)];
    auto& guns = DataGUNS[static_cast<size_t>(station)];
    // Stations with Spec above 2 or Trigger 9 and a missing gun are left unchanged.
    if (st.Spec > 2 || st.Trigger == 9 || gun < 0 || static_cast<size_t>(gun) >= guns.size()) return;
    TGunRec& g = guns[static_cast<size_t>(gun)];
    const AxisFields f = axisFields(view_, g.LR, g.UL, g.FA);
    move(f.h, f.v);
    FormMAIN->runChange(TabList::GUN);
  } else if (kind == BPMarker::Shape3) {
    const int index = currentTab(TabList::HP);
    // A hard point moves only while its window exists.
    if (!FormHP || index < 0 || static_cast<size_t>(index) >= DataHARDPOINTS.size()) return;
    THardPointRec& hp = DataHARDPOINTS[static_cast<size_t>(index)];
    const AxisFields f = axisFields(view_, hp.LR, hp.UL, hp.FA);
    move(f.h, f.v);
    FormMAIN->runChange(TabList::HP);
  } else {
    const int index = currentTab(TabList::BOX);
    if (index < 0 || static_cast<size_t>(index) >= DataBOXES.size()) return;
    RECBOX& box = DataBOXES[static_cast<size_t>(index)];
    // Top and left move the box's first corner, bottom and right its second; top and bottom change
    // only the vertical field, left and right only the horizontal. Example in the side view:
    // Shape2L changes FA1, Shape2T changes UL1.
    const bool corner1 = kind == BPMarker::Shape2T || kind == BPMarker::Shape2L;
    const AxisFields f = corner1 ? axisFields(view_, box.LR1, box.UL1, box.FA1)
                                 : axisFields(view_, box.LR2, box.UL2, box.FA2);
    const bool vertical = kind == BPMarker::Shape2T || kind == BPMarker::Shape2B;
    move(vertical ? nullptr : f.h, vertical ? f.v : nullptr);
    FormMAIN->runChange(TabList::BOX);
  }
  // Recomputes the geometry and renders, which places every marker on the new values.
  FormResize();
}

// ---------------------------------------------------------------- popup menu

void TFormBP::SetMultiplier(QAction* item, int factor) {
  View.MDLMultiplier = factor;
  for (QAction* a : {MDLx1, MDLx2, MDLx4}) a->setChecked(a == item);
  FormResize();
}

void TFormBP::MDLx1Click() { SetMultiplier(MDLx1, 1); }
void TFormBP::MDLx2Click() { SetMultiplier(MDLx2, 2); }
void TFormBP::MDLx4Click() { SetMultiplier(MDLx4, 4); }

void TFormBP::SetUnit(QAction* item, const char* text) {
  LabelSCALE->setText(text);
  for (QAction* a : {Meter, Inch, Foot, Yard}) a->setChecked(a == item);
  FormResize();
}

void TFormBP::MeterClick() { SetUnit(Meter, "m"); }
void TFormBP::InchClick() { SetUnit(Inch, "in"); }
void TFormBP::FootClick() { SetUnit(Foot, "ft"); }

void TFormBP::PMCenterClick() {
  // Without the wireframe or with WireCenter other than "M" every pan is zeroed.
  if (!menuChecked("ShowPOLY") || WireCenter != "M") {
    View.PanFrontH = View.PanFrontV = View.PanSideH = View.PanSideV = View.PanTopH = View.PanTopV = 0;
  } else {
    const ModelCentre c = ModelBoundingCentre(MDLVertexLists, MDLPoints);
    // ScaleX serves all six pans. Example: c.X 1.25 at ScaleX 40 gives 50 for PanFrontH and
    // PanTopV.
    const double scale = View.ScaleX;
    View.PanFrontH = RoundHalfAway(scale * c.X);
    View.PanFrontV = RoundHalfAway(scale * c.Y);
    View.PanSideH = RoundHalfAway(scale * c.Z);
    View.PanSideV = RoundHalfAway(scale * c.Y);
    View.PanTopH = RoundHalfAway(scale * c.Z);
    View.PanTopV = RoundHalfAway(scale * c.X);
  }
  FormResize();
}

void TFormBP::ShowAdrsClick() { ShowMdlData(); }

void TFormBP::Panel1DblClick() {
  // The polygon dialog opens only while the wireframe is shown.
  if (!menuChecked("ShowPOLY")) return;
  OpenPolygonDialog();
}

}  // namespace voxa
