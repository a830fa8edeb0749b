#pragma once
// The box window "[Boxes]": one hit box at a time (TabControlBOX) and, inside
// it, one entry of the box's map list (TabControlBOXMAP).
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

class TFormBOX : public platform::MdiChildWindow {
  Q_OBJECT
 public:
  explicit TFormBOX(QMdiArea* area);  // FormCreate

  void TabControlBOXChange();
  void TabControlBOXMAPChange();
  void ClearBOXTabs();
  // The user chose a part for the current box map.
  void ComboBoxSYSTEMSChange();
  // The part names again (renamed in the parts window), the map's selected.
  void FormActivate();
  void FillComboBoxSYSTEMS();

  platform::TabControl* TabControlBOX;
  platform::TabControl* TabControlBOXMAP;
  QLabel* LabelNoBox;
  QLabel* LabelNOBOXMAP;

  platform::Edit* EditNAME;
  platform::Edit* EditLR1;
  platform::Edit* EditUL1;
  platform::Edit* EditFA1;
  platform::Edit* EditLR2;
  platform::Edit* EditUL2;
  platform::Edit* EditFA2;
  platform::Edit* EditPCT;
  QLabel* LabelTTL;
  platform::ComboBox* ComboBoxSYSTEMS;
  QPushButton* ButtonDelBOX;
  QPushButton* ButtonAddBOX;
  QPushButton* ButtonDelBOXMAP;
  QPushButton* ButtonAddBOXMAP;
  QMenu* PopupMenuBOX;
  QMenu* PopupMenuBOXMAP;

 private:
  void ShowTotal();
  TBoxMapRec* CurrentBoxMap() const;

  EntryArea box_;
  EntryArea map_;
  std::unique_ptr<FieldSet<RECBOX>> boxFields_;
  std::unique_ptr<FieldSet<TBoxMapRec>> mapFields_;
};

}  // namespace voxa
