/*
 * Declares the hard-point window: a tab list of hard points, three position edits and add and
 * delete buttons for the selected point, and a popup menu. Its private entry area and field set
 * connect those edits to the current THardPointRec.
 */
#pragma once
// The hard-point window "[HARDPOINTS]": one hard point at a time.
#include <memory>

#include "platform/controls/edit.h"
#include "platform/controls/mdi_child.h"
#include "platform/controls/tab_control.h"
#include "voxa/document/document.h"
#include "voxa/windows/section_window.h"

class QMdiArea;
class QMenu;
class QPushButton;

namespace voxa {

class TFormHP : public platform::MdiChildWindow {
  Q_OBJECT
 public:
  explicit TFormHP(QMdiArea* area);  // FormCreate

  void TabControlHPChange();
  void ClearHPTabs();

  platform::TabControl* TabControlHP;
  QLabel* LabelNOHP;
  platform::Edit* EditLR;
  platform::Edit* EditUL;
  platform::Edit* EditFA;
  QPushButton* ButtonDelHP;
  QPushButton* ButtonAddHP;
  QMenu* PopupMenuHP;

 private:
  EntryArea point_;
  std::unique_ptr<FieldSet<THardPointRec>> fields_;
};

}  // namespace voxa
