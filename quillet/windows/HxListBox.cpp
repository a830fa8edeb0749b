#include "quillet/windows/HxListBox.h"

#include <QScrollBar>
#include <algorithm>

namespace quillet {

THxListBox::THxListBox(QWidget* parent) : QListWidget(parent) {
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void THxListBox::setHorzExtent(int16_t extent) {
  if (extent == horzExtent_) return;
  horzExtent_ = extent;
  updateGeometries();
}

void THxListBox::setHorzScrollBar(bool shown) {
  if (shown == horzScrollBar_) return;
  horzScrollBar_ = shown;
  setHorizontalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void THxListBox::updateGeometries() {
  QListWidget::updateGeometries();
  applyExtent();
}

void THxListBox::applyExtent() {
  // The extent is taken as the unsigned 16-bit number the list box message
  // carries; the widest line stays reachable even beyond it.
  const int extent = static_cast<uint16_t>(horzExtent_);
  const int widest = count() > 0 ? sizeHintForColumn(0) : 0;
  QScrollBar* bar = horizontalScrollBar();
  const int range = std::max({bar->maximum(), extent - viewport()->width(), widest - viewport()->width(), 0});
  bar->setRange(0, range);
  bar->setPageStep(viewport()->width());
}

}  // namespace quillet
