#include "voxa/windows/child_window.h"

#include <QMdiArea>
#include <QVBoxLayout>

#include "platform/controls/hints.h"
#include "platform/controls/mdi_child.h"
#include "platform/controls/memo.h"
#include "platform/error_box.h"
#include "voxa/document/document.h"
#include "voxa/windows/window_layout.h"

namespace voxa {

QWidget* SetUpChildWindow(platform::MdiChildWindow* window, QMdiArea* area,
                          const ChildDesign& design) {
  window->setObjectName(QString::fromLatin1(design.formName));
  window->setWindowTitle(design.caption);
  // The frame's child windows honour the fixed-size hint: no resize grips,
  // and the system menu's Size item is disabled.
  window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint |
                         (design.fixedBorder ? Qt::MSWindowsFixedSizeDialogHint : Qt::Widget));
  auto* body = new QWidget;
  body->setObjectName(QString::fromLatin1(design.formName) + "Body");
  if (!design.hint.isEmpty()) platform::setHint(body, design.hint);
  window->setWidget(body);
  area->addSubWindow(window);
  SetDesignClientSize(window, design.client);
  // The designed state is taken by the saved layout's rule; the place is set
  // in the normal state first, so that an icon keeps it for its restore.
  window->setProperty("minimizedAtDesign", design.minimizedAtDesign);
  window->show();
  return body;
}

platform::Memo* CreateDocumentMemo(QWidget* body, std::vector<std::string>& lines,
                                   const bool& showing, const QString& hint) {
  auto* memo = new platform::Memo(body);
  memo->setObjectName("Memo1");
  platform::setHint(memo, hint);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(memo);
  QObject::connect(memo, &platform::Memo::changed, memo, platform::guard([memo, &lines, &showing] {
                     if (showing) return;
                     lines = memo->lines();
                     DPChanged = true;
                   }));
  return memo;
}

}  // namespace voxa
