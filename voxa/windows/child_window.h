#pragma once
// Creation steps every long-lived child window shares.
#include <QSize>
#include <QString>
#include <string>
#include <vector>

class QMdiArea;
class QWidget;

namespace platform {
class Memo;
class MdiChildWindow;
}

namespace voxa {

struct ChildDesign {
  const char* formName;   // "FormBOX": the name windows and tests look it up by
  QString caption;
  QSize client;           // client area as designed
  bool minimizedAtDesign;
  QString hint;           // the window's own two-part hint, if any
  // A fixed dialog border: the user cannot drag the window's size, while
  // code (the saved layout) still sets it.
  bool fixedBorder = false;
};

// Gives the window its name, caption, body and designed size and state, and
// adds it to the frame's area. Returns the body, the parent of its controls.
QWidget* SetUpChildWindow(platform::MdiChildWindow* window, QMdiArea* area,
                          const ChildDesign& design);

// A memo filling `body` that holds document lines (the comments, the misc
// lines): typed text becomes `lines` and marks the document changed, while
// the window showing the lines itself (`showing` set) changes nothing.
platform::Memo* CreateDocumentMemo(QWidget* body, std::vector<std::string>& lines,
                                   const bool& showing, const QString& hint);

}  // namespace voxa
