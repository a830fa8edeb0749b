#pragma once
// The parts window "[PARTS]": one part at a time (TabControlSTRING) and one
// effect of its effect list (TabControlEFFECT).
#include "platform/controls/mdi_child.h"
#include "platform/controls/tab_control.h"
#include "voxa/windows/section_window.h"

class QMdiArea;

namespace voxa {

class TFormSYSTEM : public platform::MdiChildWindow {
  Q_OBJECT
 public:
  explicit TFormSYSTEM(QMdiArea* area);  // FormCreate

  void TabControlSTRINGChange();
  void TabControlEFFECTChange();
  void ClearSYSTEMTabs();

  platform::TabControl* TabControlSTRING;
  platform::TabControl* TabControlEFFECT;
  QLabel* LabelNoPart;
  QLabel* LabelNoEffect;

 private:
  EntryArea part_;
  EntryArea effect_;
};

}  // namespace voxa
