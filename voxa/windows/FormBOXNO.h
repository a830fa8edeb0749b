#pragma once
// The box-number window "Box No.": which of the numbers 1 to 120 belong to the
// box the box window shows.
#include <array>

#include "platform/controls/check_box.h"
#include "platform/controls/mdi_child.h"
#include "platform/controls/tab_control.h"
#include "voxa/document/document.h"
#include "voxa/windows/section_window.h"

class QMdiArea;

namespace voxa {

class TFormBOXNO : public platform::MdiChildWindow {
  Q_OBJECT
 public:
  explicit TFormBOXNO(QMdiArea* area);  // FormCreate

  // The three states: checked and enabled (this box's), checked and disabled
  // (another box's), unchecked and enabled (free).
  void TabControlBOXNOChange();
  // The user clicked the check box of number n: its slot of BOXNORefs is
  // written at once, so every save sees it.
  void CheckBoxClick(int n);

  platform::TabControl* TabControlBOXNO;
  QLabel* Label1;
  // Slot n: CheckBox<n>; slot 0 unused.
  std::array<platform::CheckBox*, BoxNumberCount + 1> CheckBoxes{};

 private:
  EntryArea numbers_;
};

}  // namespace voxa
