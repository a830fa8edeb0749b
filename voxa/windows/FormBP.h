#pragma once
// The "Blue Print" view: the aircraft drawn from the boxes, guns, hard points,
// scrape points and the model's wireframe.
#include "platform/controls/mdi_child.h"

class QMdiArea;

namespace voxa {

class TFormBP : public platform::MdiChildWindow {
  Q_OBJECT
 public:
  // `frameClient`: the main window's client area above its status line, for
  // the saved layout's "wsMaximized".
  TFormBP(QMdiArea* area, QSize frameClient);  // FormCreate

  // The redraw: recomputes the drawing area and renders the current view.
  void FormResize();
};

}  // namespace voxa
