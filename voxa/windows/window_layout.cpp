/*
 * Applies saved layouts to MDI child windows and reads them back. Both apply functions set the
 * geometry first and then pass the state text to applyState, except that the Blue Print's
 * "wsMaximized" sizes the window to the frame's client area in the normal state and attaches a
 * FrameClientFill. That filler refills the window on each resize of its parent until the window is
 * moved, resized, minimized or maximized. LiveLayout turns a live window back into a layout.
 */
#include "voxa/windows/window_layout.h"

#include <QEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>

#include "platform/controls/mdi_child.h"

namespace voxa {

namespace {

void applyState(platform::MdiChildWindow* window, const std::string& state) {
  if (state == "wsMinimized") {
    window->showMinimized();
  } else if (state == "wsNormal" || state == "wsMaximized") {
    window->showNormal();
  } else if (window->property("minimizedAtDesign").toBool()) {
    window->showMinimized();  // any other text leaves the designed state
  }
}

// Keeps a window filling its parent, the frame's client area, through the
// frame's resizes until the window is placed otherwise. Windows are created
// before the frame is shown at its size: filling the area only once would
// leave the window as small as the area was then.
class FrameClientFill : public QObject {
 public:
  // Parented to the window, so it is deleted with it. A null parent widget gives QSize(), whose -1
  // sides the max calls raise to a 1x1 window.
  explicit FrameClientFill(platform::MdiChildWindow* window)
      : QObject(window), window_(window), client_(window->parentWidget()) {
    if (client_) client_->installEventFilter(this);
    fill();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == client_ && event->type() == QEvent::Resize) {
      // Any difference from placed_ means something else moved or resized the window, so the
      // filler stops for good.
      if (window_->isMinimized() || window_->isMaximized() || window_->geometry() != placed_) {
        client_->removeEventFilter(this);
        deleteLater();
      } else {
        fill();
      }
    }
    // Returns false so the client area still handles its own resize.
    return false;
  }

 private:
  void fill() {
    const QSize size = client_ ? client_->size() : QSize();
    window_->setGeometry(0, 0, std::max(size.width(), 1), std::max(size.height(), 1));
    // Records the geometry Qt actually applied, which minimum sizes may change, so the comparison
    // in eventFilter does not stop the filler falsely.
    placed_ = window_->geometry();
  }

  platform::MdiChildWindow* window_;
  QPointer<QWidget> client_;
  QRect placed_;
};

}  // namespace

void SetDesignClientSize(platform::MdiChildWindow* window, QSize client) {
  QStyleOptionTitleBar option;
  option.initFrom(window);
  const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window);
  const int frame = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
  // For example, a 300x200 client with frame 4 and title 22 gives 308x226: two side borders, but
  // only a bottom border below the title.
  window->resize(client.width() + 2 * frame, client.height() + title + frame);
}

void ApplyChildLayout(platform::MdiChildWindow* window, const TWinLayout& layout) {
  // Starts from the normal geometry, so a Width or Height of 0 keeps the window's current normal
  // size, even while it is minimized.
  QRect place = window->normalGeometry();
  place.moveTo(layout.Left, layout.Top);
  if (layout.Width > 0) place.setWidth(layout.Width);
  if (layout.Height > 0) place.setHeight(layout.Height);
  window->setGeometry(place);
  applyState(window, layout.State);
}

void ApplyBluePrintLayout(platform::MdiChildWindow* window, const TWinLayout& layout,
                          QSize frameClient) {
  if (layout.State == "wsMaximized") {
    window->setGeometry(0, 0, std::max(frameClient.width(), 1), std::max(frameClient.height(), 1));
    window->showNormal();
    new FrameClientFill(window);
    return;
  }
  window->setGeometry(layout.Left, layout.Top, std::max(layout.Width, 1),
                      std::max(layout.Height, 1));
  applyState(window, layout.State);
}

TWinLayout LiveLayout(const platform::MdiChildWindow* window) {
  const QRect place = window->normalGeometry();
  TWinLayout layout;
  layout.Left = std::max(place.x(), 0);
  layout.Top = std::max(place.y(), 0);
  layout.Width = place.width();
  layout.Height = place.height();
  layout.State = window->isMinimized()   ? "wsMinimized"
                 : window->isMaximized() ? "wsMaximized"
                                         : "wsNormal";
  return layout;
}

}  // namespace voxa
