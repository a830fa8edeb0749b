#pragma once
// The box-number window "Box No.": which of the numbers 1 to 120 belong to the
// box the box window shows.
#include "platform/controls/mdi_child.h"
#include "platform/controls/tab_control.h"
#include "voxa/windows/section_window.h"

class QMdiArea;

namespace voxa {

class TFormBOXNO : public platform::MdiChildWindow {
  Q_OBJECT
 public:
  explicit TFormBOXNO(QMdiArea* area);  // FormCreate

  void TabControlBOXNOChange();

  platform::TabControl* TabControlBOXNO;
  QLabel* Label1;

 private:
  EntryArea numbers_;
};

}  // namespace voxa
