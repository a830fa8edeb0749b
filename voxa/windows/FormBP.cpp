#include "voxa/windows/FormBP.h"

#include "voxa/document/settings_file.h"
#include "voxa/windows/child_window.h"
#include "voxa/windows/window_layout.h"

namespace voxa {

TFormBP::TFormBP(QMdiArea* area, QSize frameClient) {
  QWidget* body = SetUpChildWindow(this, area, {"FormBP", "Blue Print", {600, 400}, false, {}});
  body->setAutoFillBackground(true);
  QPalette palette = body->palette();
  palette.setColor(QPalette::Window, Qt::white);
  body->setPalette(palette);
  ApplyBluePrintLayout(this, WinLayouts[WinBP], frameClient);
}

void TFormBP::FormResize() {
  if (widget()) widget()->update();
}

}  // namespace voxa
