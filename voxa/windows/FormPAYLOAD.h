#pragma once
// The payload window "[PAYLOADS]": one payload point at a time
// (TabControlPLPOINT) and one payload of its list (TabControlPAYLOAD).
#include <memory>

#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/mdi_child.h"
#include "platform/controls/tab_control.h"
#include "voxa/document/document.h"
#include "voxa/windows/section_window.h"

class QMdiArea;
class QMenu;
class QPushButton;

namespace voxa {

class TFormPAYLOAD : public platform::MdiChildWindow {
  Q_OBJECT
 public:
  explicit TFormPAYLOAD(QMdiArea* area);  // FormCreate

  void TabControlPLPOINTChange();
  void TabControlPAYLOADChange();
  // The mount-point choices: the hard-point indexes.
  void FillComboBoxHP();
  // The user chose a mount point or a payload object.
  void ComboBoxHPChange();
  void ComboBoxPAYLOADChange();

  platform::TabControl* TabControlPLPOINT;
  platform::TabControl* TabControlPAYLOAD;
  platform::ComboBox* ComboBoxHP;
  platform::ComboBox* ComboBoxPAYLOAD;
  platform::Edit* EditPLNAME;
  platform::Edit* EditPAR1;
  platform::Edit* EditPAR2;
  QLabel* LabelNOPL;
  QLabel* LabelNOMP;
  QPushButton* ButtonDelPLNAME;
  QPushButton* ButtonAddPLNAME;
  QPushButton* ButtonDelPAYLOAD;
  QPushButton* ButtonAddPAYLOAD;
  QMenu* PopupMenuPLPOINT;
  QMenu* PopupMenuPAYLOAD;

 private:
  // The hard-point window selects and shows hard point h, when there is one.
  static void ShowMountPoint(int32_t h);

  EntryArea point_;
  EntryArea payload_;
  std::unique_ptr<FieldSet<RECPAYLOAD>> pointFields_;
  std::unique_ptr<FieldSet<RECPAYLD>> payloadFields_;
};

}  // namespace voxa
