#pragma once
// A list box that can scroll sideways over a set width (HorzExtent), with a
// horizontal scroll bar that is shown or hidden on request (HorzScrollBar),
// whatever the width of its items.
#include <QListWidget>
#include <cstdint>

namespace quillet {

class THxListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit THxListBox(QWidget* parent = nullptr);

  int16_t HorzExtent() const { return horzExtent_; }
  // The width in pixels the list scrolls over; a line wider than that can
  // still be scrolled to its end.
  void setHorzExtent(int16_t extent);
  bool HorzScrollBar() const { return horzScrollBar_; }
  void setHorzScrollBar(bool shown);

 protected:
  void updateGeometries() override;

 private:
  void applyExtent();

  int16_t horzExtent_ = 0;
  bool horzScrollBar_ = false;
};

}  // namespace quillet
