#include "voxa/windows/child_window.h"

#include <QMdiArea>

#include "platform/controls/hints.h"
#include "platform/controls/mdi_child.h"
#include "voxa/windows/window_layout.h"

namespace voxa {

QWidget* SetUpChildWindow(platform::MdiChildWindow* window, QMdiArea* area,
                          const ChildDesign& design) {
  window->setObjectName(QString::fromLatin1(design.formName));
  window->setWindowTitle(design.caption);
  window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint);
  auto* body = new QWidget;
  body->setObjectName(QString::fromLatin1(design.formName) + "Body");
  if (!design.hint.isEmpty()) platform::setHint(body, design.hint);
  window->setWidget(body);
  area->addSubWindow(window);
  SetDesignClientSize(window, design.client);
  if (design.minimizedAtDesign)
    window->showMinimized();
  else
    window->show();
  return body;
}

}  // namespace voxa
