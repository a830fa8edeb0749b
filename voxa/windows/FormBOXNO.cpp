#include "voxa/windows/FormBOXNO.h"

#include <QVBoxLayout>

#include "platform/error_box.h"
#include "voxa/document/document.h"
#include "voxa/document/settings_file.h"
#include "voxa/windows/FormBOX.h"
#include "voxa/windows/FormBP.h"
#include "voxa/windows/child_window.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/window_layout.h"

namespace voxa {

TFormBOXNO::TFormBOXNO(QMdiArea* area) {
  QWidget* body = SetUpChildWindow(this, area, {"FormBOXNO", "Box No.", {503, 344}, false, {}});
  const auto boxes = TabbedEntries::create(body, TabbedEntries::Place::FillsBody,
                                           "TabControlBOXNO", "No Boxes Defined", "Label1", this,
                                           [this] { TabControlBOXNOChange(); });
  TabControlBOXNO = boxes.tabs;
  numbers_ = boxes.area;
  Label1 = numbers_.none;

  ApplyChildLayout(this, WinLayouts[WinBOXNO]);
  TabControlBOXNOChange();
}

void TFormBOXNO::TabControlBOXNOChange() {
  int k = TabControlBOXNO->tabIndex();
  if (!NamesEntry(k, DataBOXES.size())) k = -1;
  numbers_.showEntry(k >= 0);
  // Keeps the box window on the same box; when it already is, this ends the
  // exchange its own show handler started.
  if (FormBOX && FormBOX->TabControlBOX->tabIndex() != k && k >= 0) {
    FormBOX->TabControlBOX->setTabIndex(k);
    FormBOX->TabControlBOXChange();
    if (FormBP) FormBP->FormResize();
  }
}

}  // namespace voxa
