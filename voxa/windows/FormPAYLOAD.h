#pragma once
// The payload window "[PAYLOADS]": one payload point at a time
// (TabControlPLPOINT) and one payload of its list (TabControlPAYLOAD).
#include "platform/controls/mdi_child.h"
#include "platform/controls/tab_control.h"
#include "voxa/windows/section_window.h"

class QComboBox;
class QMdiArea;

namespace voxa {

class TFormPAYLOAD : public platform::MdiChildWindow {
  Q_OBJECT
 public:
  explicit TFormPAYLOAD(QMdiArea* area);  // FormCreate

  void TabControlPLPOINTChange();
  void TabControlPAYLOADChange();
  // The mount-point choices: the hard-point indexes.
  void FillComboBoxHP();

  platform::TabControl* TabControlPLPOINT;
  platform::TabControl* TabControlPAYLOAD;
  QComboBox* ComboBoxHP;
  QLabel* LabelNOPL;
  QLabel* LabelNOMP;

 private:
  EntryArea point_;
  EntryArea payload_;
};

}  // namespace voxa
