#include "voxa/windows/window_layout.h"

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

}  // namespace

void SetDesignClientSize(platform::MdiChildWindow* window, QSize client) {
  QStyleOptionTitleBar option;
  option.initFrom(window);
  const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window);
  const int frame = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
  window->resize(client.width() + 2 * frame, client.height() + title + frame);
}

void ApplyChildLayout(platform::MdiChildWindow* window, const TWinLayout& layout) {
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
