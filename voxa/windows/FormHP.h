#pragma once
// The hard-point window "[HARDPOINTS]": one hard point at a time.
#include "platform/controls/mdi_child.h"
#include "platform/controls/tab_control.h"
#include "voxa/windows/section_window.h"

class QMdiArea;

namespace voxa {

class TFormHP : public platform::MdiChildWindow {
  Q_OBJECT
 public:
  explicit TFormHP(QMdiArea* area);  // FormCreate

  void TabControlHPChange();
  void ClearHPTabs();

  platform::TabControl* TabControlHP;
  QLabel* LabelNOHP;

 private:
  EntryArea point_;
};

}  // namespace voxa
