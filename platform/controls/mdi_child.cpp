#include "platform/controls/mdi_child.h"

#include <QCloseEvent>
#include <QGraphicsEffect>
#include <QMdiArea>
#include <QPainter>
#include <QPixmap>

namespace platform {

namespace {

// Draws the window as it is and then washes it with its own background
// colour: it looks faded, yet stays opaque, so no window below it shows
// through and mixes its text with this one's.
class DisabledShade : public QGraphicsEffect {
 public:
  DisabledShade(QObject* parent, QColor wash) : QGraphicsEffect(parent), wash_(wash) {
    wash_.setAlpha(150);
  }

 protected:
  void draw(QPainter* painter) override {
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, NoPad);
    if (pixmap.isNull()) return;
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(offset, pixmap);
    painter->fillRect(QRectF(offset, pixmap.deviceIndependentSize()), wash_);
    painter->restore();
  }

 private:
  QColor wash_;
};

}  // namespace

MdiChildWindow::MdiChildWindow(QWidget* parent) : QMdiSubWindow(parent) {
  setAttribute(Qt::WA_DeleteOnClose, false);
}

QRect MdiChildWindow::normalGeometry() const {
  if (!isMinimized() && !isMaximized()) return geometry();
  return normal_.isValid() ? normal_ : geometry();
}

void MdiChildWindow::closeEvent(QCloseEvent* event) {
  // The frame's own shutdown closes its children for real.
  if (property("closingForReal").toBool()) {
    QMdiSubWindow::closeEvent(event);
    return;
  }
  event->ignore();
  showMinimized();
}

void MdiChildWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    // Still the normal geometry: the base class moves the window afterwards.
    const auto old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    if (!(old & (Qt::WindowMinimized | Qt::WindowMaximized))) normal_ = geometry();
  } else if (event->type() == QEvent::EnabledChange) {
    // The style draws a disabled child's title bar like an enabled one: wash
    // it out, so a window that cannot be used also looks so.
    if (isEnabled())
      setGraphicsEffect(nullptr);
    else
      setGraphicsEffect(new DisabledShade(this, palette().color(QPalette::Window)));
  }
  QMdiSubWindow::changeEvent(event);
}

void arrangeIcons(QMdiArea* area) {
  if (!area) return;
  const QRect client = area->viewport()->rect();
  int x = 0;
  int y = client.bottom() + 1;
  int rowHeight = 0;
  for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder)) {
    if (!window->isMinimized() || window->isHidden()) continue;
    const QSize size = window->size();
    if (rowHeight == 0) {
      rowHeight = size.height();
      y = client.bottom() + 1 - rowHeight;
    }
    if (x > 0 && x + size.width() > client.width()) {
      x = 0;
      y -= rowHeight;
    }
    window->move(x, y);
    x += size.width();
  }
}

}  // namespace platform
