#pragma once
// A child window of a multiple-document frame that lives for the whole run:
// its close box turns it into an icon instead of destroying it. It remembers
// its place in the normal state, which is what a saved layout stores even
// while the window is an icon.
#include <QMdiSubWindow>
#include <QRect>

class QMdiArea;

namespace platform {

class MdiChildWindow : public QMdiSubWindow {
  Q_OBJECT
 public:
  explicit MdiChildWindow(QWidget* parent = nullptr);

  // Geometry in the normal state (the current one when normal).
  QRect normalGeometry() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QRect normal_;
};

// Lays the icons (minimized child windows) of the area along the bottom of its
// client area, left to right in the area's creation order, wrapping upwards.
void arrangeIcons(QMdiArea* area);

}  // namespace platform
