#pragma once
// The gun window "[GUNS]": one gun station at a time (TabControlGUNSTATION)
// and one gun of its gun list (TabControlGUN).
#include <memory>

#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/mdi_child.h"
#include "platform/controls/spin_edit.h"
#include "platform/controls/tab_control.h"
#include "voxa/document/document.h"
#include "voxa/windows/section_window.h"

class QMdiArea;
class QMenu;
class QPushButton;

namespace voxa {

class TFormGUN : public platform::MdiChildWindow {
  Q_OBJECT
 public:
  explicit TFormGUN(QMdiArea* area);  // FormCreate

  void TabControlGUNSTATIONChange();
  void TabControlGUNChange();
  // Both tab lists emptied; the trigger, spec and sound names (re)loaded.
  void ClearGUNTabs();
  // The part names in table order and one empty item for no part.
  void FillComboBoxSTRING();
  void FormActivate();

  // The part of the current station, chosen by name or typed as a number.
  void ComboBoxSTRINGChange();
  void SpinEditSTRNOChange();
  void CheckBoxTRCR1Click();

  platform::TabControl* TabControlGUNSTATION;
  platform::TabControl* TabControlGUN;
  QLabel* LabelNoGunstation;
  QLabel* LabelNoGun;
  QWidget* Panel1;  // the station's controls
  QWidget* Panel2;  // the gun's controls

  platform::ComboBox* ComboBoxTRIG;
  platform::ComboBox* ComboBoxSPEC;
  platform::ComboBox* ComboBoxSTRING;
  platform::SpinEdit* SpinEditSTRNO;
  platform::Edit* EditTURN;
  platform::Edit* EditSPEED;
  platform::Edit* EditTRACE;
  platform::Edit* EditFLUSH;
  platform::Edit* EditRANGE;
  platform::ComboBox* ComboBoxSOUND;
  platform::Edit* EditTRCR;
  platform::Edit* EditDICE;
  platform::Edit* EditLR;
  platform::Edit* EditUL;
  platform::Edit* EditFA;
  platform::Edit* EditPITCH;
  platform::Edit* EditBANK;
  platform::Edit* EditHOL;
  platform::Edit* EditLEFT;
  platform::Edit* EditRIGHT;
  platform::Edit* EditUP;
  platform::Edit* EditDN;
  platform::Edit* EditWEIGHT;

  platform::Edit* EditMAX;
  platform::Edit* EditBUL;
  platform::Edit* EditLR1;
  platform::Edit* EditUL1;
  platform::Edit* EditFA1;
  platform::Edit* EditPITCH1;
  platform::Edit* EditHOL1;
  platform::CheckBox* CheckBoxTRCR1;

  QPushButton* ButtonDelGUNSTATION;
  QPushButton* ButtonAddGUNSTATION;
  QPushButton* ButtonDelGUN;
  QPushButton* ButtonAddGUN;
  QMenu* PopupMenuGUNSTATION;
  QMenu* PopupMenuGUN;

 private:
  // Selects the first part with that number, or the empty item.
  void ShowPartNo(int32_t partNo);
  // The parts window shows the part the part box names, if it names one.
  void ShowChosenPart();

  EntryArea station_;
  EntryArea gun_;
  std::unique_ptr<FieldSet<RECGUNSTATION>> stationFields_;
  std::unique_ptr<FieldSet<TGunRec>> gunFields_;
  struct CodeBox {
    platform::ComboBox* box;
    const std::vector<std::string>* codes;
    const std::vector<std::string>* names;
    int32_t RECGUNSTATION::*field;
  };
  std::vector<CodeBox> codeBoxes_;
};

}  // namespace voxa
