#pragma once
// The parts window "[PARTS]": one part at a time (TabControlSTRING) and one
// effect of its effect list (TabControlEFFECT).
#include <memory>

#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/mdi_child.h"
#include "platform/controls/tab_control.h"
#include "voxa/document/document.h"
#include "voxa/windows/section_window.h"

class QMdiArea;
class QMenu;
class QPushButton;
class QToolButton;

namespace voxa {

class TFormSYSTEM : public platform::MdiChildWindow {
  Q_OBJECT
 public:
  explicit TFormSYSTEM(QMdiArea* area);  // FormCreate

  void TabControlSTRINGChange();
  void TabControlEFFECTChange();
  void ClearSYSTEMTabs();
  // Selects part i and shows it (what the box, gun and string-list windows do).
  void ShowPart(int i);
  // Shows the first part named as the item chosen in `names` (the part box
  // of a box map or a gun station); nothing while none is chosen.
  void ShowChosenPart(const platform::ComboBox* names);

  // The effect choice rule, run when the user chooses an effect or a library.
  void ComboBoxEFCTChange();
  void ComboBoxPARTChange();
  void CheckBoxLOCATIONClick();
  void SpeedButtonCopyCatClick();

  platform::TabControl* TabControlSTRING;
  platform::TabControl* TabControlEFFECT;
  QLabel* LabelNoPart;
  QLabel* LabelNoEffect;

  platform::Edit* EditNAME;
  QToolButton* SpeedButtonCopyCat;
  platform::ComboBox* ComboBoxPART;
  platform::Edit* EditDP;
  platform::CheckBox* CheckBoxLOCATION;
  platform::Edit* EditLR;
  platform::Edit* EditUL;
  platform::Edit* EditFA;
  platform::Edit* EditPCT;
  platform::ComboBox* ComboBoxEFCT;
  platform::Edit* EditPAR1;
  platform::Edit* EditPAR2;
  platform::ComboBox* ComboBoxEFCTLIB;
  QLabel* Label6;
  QLabel* Label7;
  QPushButton* ButtonDelSYSTEM;
  QPushButton* ButtonAddSYSTEM;
  QPushButton* ButtonDelEFFECT;
  QPushButton* ButtonAddEFFECT;
  QMenu* PopupMenuSYSTEM;
  QMenu* PopupMenuEFFECT;

 private:
  // The parameters, or the library box in their place.
  void ShowEffectKind(bool library);
  // Whether `effect` is taken from a library, as the effect box shows it.
  bool LibraryChosen(const RECEFFECT& effect) const;

  EntryArea part_;
  EntryArea effect_;
  std::unique_ptr<FieldSet<RECSYSTEM>> partFields_;
  std::unique_ptr<FieldSet<RECEFFECT>> effectFields_;
};

}  // namespace voxa
