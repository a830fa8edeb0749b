/*
 * Builds the hard-point child window: a tab list with one tab per hard point, three position edits
 * for the selected point, add and delete buttons on the tab page, and a popup menu of section
 * commands. The constructor binds each edit to a THardPointRec field through a FieldSet, which
 * finds its record via the HP tab list. TabControlHPChange is the single refresh path: it shows or
 * hides the entry area according to whether the field set has a current record, refills the edits,
 * and redraws the blueprint.
 */
#include "voxa/windows/FormHP.h"

#include <QMenu>
#include <QPushButton>

#include "voxa/document/section_commands.h"
#include "voxa/document/settings_file.h"
#include "voxa/windows/child_window.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/window_layout.h"

namespace voxa {

TFormHP::TFormHP(QMdiArea* area) {
  QWidget* body = SetUpChildWindow(this, area, {"FormHP", "[HARDPOINTS]", {306, 135}, false, {}, true});
  const auto points = TabbedEntries::create(body, TabbedEntries::Place::FillsBody, "TabControlHP",
                                            "No Hardpoints Defined", "LabelNOHP", this,
                                            [this] { TabControlHPChange(); });
  TabControlHP = points.tabs;
  point_ = points.area;
  LabelNOHP = point_.none;
  const auto buttons = PageButtons::create(TabControlHP->page(), "ButtonDelHP", "ActionDelHP",
                                           "ButtonAddHP", "ActionNewHP");
  ButtonDelHP = buttons.del;
  ButtonAddHP = buttons.add;

  // One hint is shared by all three edits.
  const QString hint = "Right(+);Left (-)| Set one end of the Box width (m)";
  FieldGrid grid(point_.fields, false);
  grid.positionHeads(0, 0, 1, {"LabelLR", "LabelUL", "LabelFA"});
  EditLR = grid.edit(1, 0, "EditLR", hint);
  EditUL = grid.edit(1, 1, "EditUL", hint);
  EditFA = grid.edit(1, 2, "EditFA", hint);
  // EditLRChange, EditULChange, EditFAChange: hard points are drawn.
  fields_ = std::make_unique<FieldSet<THardPointRec>>(EntryOf(DataHARDPOINTS, TabControlHP));
  // RedrawBluePrint is passed with each field, so a stored edit change leads to a redraw.
  fields_->add(EditLR, &THardPointRec::LR, RedrawBluePrint)
      .add(EditUL, &THardPointRec::UL, RedrawBluePrint)
      .add(EditFA, &THardPointRec::FA, RedrawBluePrint);

  // The whole window opens it. Paste follows the clipboard, as elsewhere.
  PopupMenuHP = CreatePopup(this, "PopupMenuHP",
                            {{"PMenu_CopyHP", "ActionCopyHP"},
                             {"PMenu_CutHP", "ActionCutHP"},
                             {"PMenu_PasteHP", "ActionPasteHP"},
                             {"PMenu_MoveHPF", "ActionMoveHP_F"},
                             {"PMenu_MoveHPB", "ActionMoveHP_B"},
                             {"PMenu_MirrorHP", "ActionMirrorHP"}},
                            {body}, "PMenu_PasteHP", [] { return PasteEnabled(Section::HP); });

  KeepFieldsWhole(this);
  // The layout is applied before the tabs are cleared and the change handler runs, so the first
  // refresh happens in the window's final geometry.
  ApplyChildLayout(this, WinLayouts[WinHARDPOINT]);
  ClearHPTabs();
  // Running the handler once after clearing makes the window start in the state that matches its
  // empty tab list.
  TabControlHPChange();
}

void TFormHP::ClearHPTabs() { TabControlHP->clearTabs(); }

void TFormHP::TabControlHPChange() {
  const ShowingScope showing;
  // The edits are filled only when there is a current hard point; otherwise the entry area is
  // hidden.
  const bool present = fields_->entry() != nullptr;
  point_.showEntry(present);
  if (present) fields_->show();
  // The blueprint is redrawn in both cases, so it always follows the selection.
  RedrawBluePrint();
}

}  // namespace voxa
