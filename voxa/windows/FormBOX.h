#pragma once
// The box window "[Boxes]": one hit box at a time (TabControlBOX) and, inside
// it, one entry of the box's map list (TabControlBOXMAP).
#include "platform/controls/mdi_child.h"
#include "platform/controls/tab_control.h"
#include "voxa/windows/section_window.h"

class QMdiArea;

namespace voxa {

class TFormBOX : public platform::MdiChildWindow {
  Q_OBJECT
 public:
  explicit TFormBOX(QMdiArea* area);  // FormCreate

  void TabControlBOXChange();
  void TabControlBOXMAPChange();
  void ClearBOXTabs();

  platform::TabControl* TabControlBOX;
  platform::TabControl* TabControlBOXMAP;
  QLabel* LabelNoBox;
  QLabel* LabelNOBOXMAP;

 private:
  EntryArea box_;
  EntryArea map_;
};

}  // namespace voxa
