#pragma once
// Creation steps every long-lived child window shares.
#include <QSize>
#include <QString>

class QMdiArea;
class QWidget;

namespace platform {
class MdiChildWindow;
}

namespace voxa {

struct ChildDesign {
  const char* formName;   // "FormBOX": the name windows and tests look it up by
  QString caption;
  QSize client;           // client area as designed
  bool minimizedAtDesign;
  QString hint;           // the window's own two-part hint, if any
};

// Gives the window its name, caption, body and designed size and state, and
// adds it to the frame's area. Returns the body, the parent of its controls.
QWidget* SetUpChildWindow(platform::MdiChildWindow* window, QMdiArea* area,
                          const ChildDesign& design);

}  // namespace voxa
