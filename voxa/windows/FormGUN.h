#pragma once
// The gun window "[GUNS]": one gun station at a time (TabControlGUNSTATION)
// and one gun of its gun list (TabControlGUN).
#include "platform/controls/mdi_child.h"
#include "platform/controls/tab_control.h"
#include "voxa/windows/section_window.h"

class QMdiArea;

namespace voxa {

class TFormGUN : public platform::MdiChildWindow {
  Q_OBJECT
 public:
  explicit TFormGUN(QMdiArea* area);  // FormCreate

  void TabControlGUNSTATIONChange();
  void TabControlGUNChange();
  void ClearGUNTabs();

  platform::TabControl* TabControlGUNSTATION;
  platform::TabControl* TabControlGUN;
  QLabel* LabelNoGunstation;
  QLabel* LabelNoGun;

 private:
  EntryArea station_;
  EntryArea gun_;
};

}  // namespace voxa
