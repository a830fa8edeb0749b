/*
 * Edits the document's payload points and, under each point, its list of payloads, as two nested
 * tab sets in one child window. The outer tabs pick a DataPLNAMES entry whose name is bound to
 * EditPLNAME. The inner tabs are rebuilt from DataPAYLOADS for that point, and each picks a
 * RECPAYLD whose parameters are bound to EditPAR1 and EditPAR2. Showing a point refreshes the
 * string list window and then the payload under it. Showing a payload refills the mount choices
 * and has the hard-point window select that mount. The combo handlers write into the shown record
 * and mark the document changed.
 */
#include "voxa/windows/FormPAYLOAD.h"

#include <QMenu>
#include <QPushButton>

#include "platform/convert.h"
#include "voxa/document/settings_file.h"
#include "voxa/windows/FormHP.h"
#include "voxa/windows/FormSTRLIST.h"
#include "voxa/windows/child_window.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/window_layout.h"

namespace voxa {

TFormPAYLOAD::TFormPAYLOAD(QMdiArea* area) {
  QWidget* body =
      SetUpChildWindow(this, area, {"FormPAYLOAD", "[PAYLOADS]", {300, 301}, false, {}, true});
  using Place = TabbedEntries::Place;
  const auto points = TabbedEntries::create(body, Place::FillsBody, "TabControlPLPOINT",
                                            "No Payloads Defined", "LabelNOPL", this,
                                            [this] { TabControlPLPOINTChange(); });
  TabControlPLPOINT = points.tabs;
  point_ = points.area;
  LabelNOPL = point_.none;
  const auto pointButtons =
      PageButtons::create(TabControlPLPOINT->page(), "ButtonDelPLNAME", "ActionDelPLPOINT",
                          "ButtonAddPLNAME", "ActionNewPLNAME");
  ButtonDelPLNAME = pointButtons.del;
  ButtonAddPLNAME = pointButtons.add;
  FieldGrid point(point_.fields, false);
  point.label(0, 0, "LabelNAME", "Name");
  EditPLNAME = point.edit(0, 1, "EditPLNAME", "Payload Name| Specify the Payload Name.");

  const auto payloads = TabbedEntries::create(point_.fields, Place::BelowFields,
                                              "TabControlPAYLOAD", "No Mount Datas Defined",
                                              "LabelNOMP", this,
                                              [this] { TabControlPAYLOADChange(); });
  TabControlPAYLOAD = payloads.tabs;
  payload_ = payloads.area;
  LabelNOMP = payload_.none;
  const auto payloadButtons =
      PageButtons::create(TabControlPAYLOAD->page(), "ButtonDelPAYLOAD", "ActionDelPAYLOAD",
                          "ButtonAddPAYLOAD", "ActionNewPAYLOAD");
  ButtonDelPAYLOAD = payloadButtons.del;
  ButtonAddPAYLOAD = payloadButtons.add;
  FieldGrid payload(payload_.fields, false);
  payload.label(0, 0, "LabelMP", "Mount Point");
  ComboBoxHP = payload.combo(0, 1, "ComboBoxHP", "Effect| CFS will show this effect", 3);
  payload.label(1, 0, "LabelPL", "Payload");
  ComboBoxPAYLOAD = payload.combo(1, 1, "ComboBoxPAYLOAD", "Library | CFS will show this effect", 3);
  payload.label(2, 0, "LabelP1", "Parm1");
  EditPAR1 = payload.edit(2, 1, "EditPAR1");
  payload.label(2, 2, "LabelP2", "Parm2");
  EditPAR2 = payload.edit(2, 3, "EditPAR2");

  // EditPLNAMEChange; EditPAR1Change, EditPAR2Change.
  pointFields_ = std::make_unique<FieldSet<RECPAYLOAD>>(EntryOf(DataPLNAMES, TabControlPLPOINT));
  pointFields_->add(EditPLNAME, &RECPAYLOAD::Name);
  // Payload fields find their record through both tab indexes: the outer index picks the point's
  // list in DataPAYLOADS, and the inner index picks the entry within it.
  payloadFields_ = std::make_unique<FieldSet<RECPAYLD>>(
      SubEntryOf(DataPAYLOADS, TabControlPLPOINT, TabControlPAYLOAD));
  payloadFields_->add(EditPAR1, &RECPAYLD::Par1).add(EditPAR2, &RECPAYLD::Par2);
  // The two combos are outside the field sets because their handlers convert the choice before
  // storing it: an index for the mount, the item text for the payload.
  connect(ComboBoxHP, &platform::ComboBox::chosen, this,
          platform::guard([this] { ComboBoxHPChange(); }));
  connect(ComboBoxPAYLOAD, &platform::ComboBox::chosen, this,
          platform::guard([this] { ComboBoxPAYLOADChange(); }));

  // The paste commands refuse an empty clipboard; these items stay enabled.
  PopupMenuPLPOINT = CreatePopup(this, "PopupMenuPLPOINT",
                                 {{"PMenu_CopySYSTEM", "ActionCopyPLPOINT"},
                                  {"PMenu_CutSYSTEM", "ActionCutPLPOINT"},
                                  {"PMenu_PasteSYSTEM", "ActionPastePLPOINT"},
                                  {"PMenu_MoveSYSTEMF", "ActionMovePLNAME_F"},
                                  {"PMenu_MoveSYSTEMB", "ActionMovePLNAME_B"}},
                                 {TabControlPLPOINT});
  PopupMenuPAYLOAD = CreatePopup(this, "PopupMenuPAYLOAD",
                                 {{"PMenu_CopyPAYLOAD", "ActionCopyPAYLOAD"},
                                  {"PMenu_CutPAYLOAD", "ActionCutPAYLOAD"},
                                  {"PMenu_PastePAYLOAD", "ActionPastePAYLOAD"}},
                                 {TabControlPAYLOAD});

  KeepFieldsWhole(this);
  ApplyChildLayout(this, WinLayouts[WinPAYLOAD]);
  // The payload objects must be listed before the first show below, which looks up the stored
  // payload name among these items.
  ComboBoxPAYLOAD->setItems(PayloadObjectNames());  // FillPayloadObjects
  // With no point entry this hides the inner tabs and returns before any field is filled.
  TabControlPLPOINTChange();
}

void TFormPAYLOAD::FillComboBoxHP() {
  std::vector<std::string> items;
  items.reserve(DataHARDPOINTS.size());
  // Item k's text is k itself, so 3 hard points give "0", "1", "2", and ComboBoxHPChange reads the
  // index back from the chosen text.
  for (size_t h = 0; h < DataHARDPOINTS.size(); ++h) items.push_back(std::to_string(h));
  ComboBoxHP->setItems(items);
  // The reader refills after showing: the payload shown keeps its mount point.
  if (const RECPAYLD* payload = payloadFields_->entry())
    ComboBoxHP->setItemIndex(NamesEntry(payload->MountNo, items.size()) ? payload->MountNo : -1);
}

void TFormPAYLOAD::TabControlPLPOINTChange() {
  const ShowingScope showing;
  const int p = TabControlPLPOINT->tabIndex();
  const bool present = pointFields_->entry() != nullptr;
  point_.showEntry(present);
  // The inner tabs are hidden when there is no point, and TabControlPAYLOADChange tests exactly
  // that and does nothing.
  TabControlPAYLOAD->setVisible(present);
  if (!present) return;
  pointFields_->show();
  // Switches the string list to its payload tab, which refreshes it and marks the row of the shown
  // point.
  if (FormSTRLIST) FormSTRLIST->ShowList(TFormSTRLIST::TabPAYLOAD);
  // Rebuilds the inner tabs for point p before the payload under them is shown.
  FillSubTabs(TabControlPAYLOAD, DataPAYLOADS, p);
  TabControlPAYLOADChange();
}

void TFormPAYLOAD::TabControlPAYLOADChange() {
  if (TabControlPAYLOAD->isHidden()) return;
  const ShowingScope showing;
  // New hard points, or a load stopped early, never refill the mount points
  // themselves: offer exactly the hard points there are.
  FillComboBoxHP();
  const RECPAYLD* payload = payloadFields_->entry();
  payload_.showEntry(payload != nullptr);
  if (!payload) return;
  ComboBoxPAYLOAD->setItemIndex(ComboBoxPAYLOAD->findIgnoringCase(payload->Payload));
  payloadFields_->show();
  ShowMountPoint(payload->MountNo);
}

void TFormPAYLOAD::ShowMountPoint(int32_t h) {
  if (!FormHP) return;
  // An index that names no hard point leaves the selection as it is.
  if (NamesEntry(h, DataHARDPOINTS.size()) && NamesEntry(h, static_cast<size_t>(FormHP->TabControlHP->count())))
    FormHP->TabControlHP->setTabIndex(h);
  // Runs even when the selection stayed the same, so the hard-point window shows its current tab's
  // entry again.
  FormHP->TabControlHPChange();
}

void TFormPAYLOAD::ComboBoxHPChange() {
  RECPAYLD* payload = payloadFields_->entry();
  // With no shown payload, or no item chosen, the record stays as it is.
  if (!payload || ComboBoxHP->itemIndex() < 0) return;
  // The item text is the hard-point index written by FillComboBoxHP, so choosing "2" stores
  // MountNo 2 and then shows hard point 2.
  payload->MountNo = platform::StrToInt(ComboBoxHP->codeText());
  MarkChanged();
  ShowMountPoint(payload->MountNo);
}

void TFormPAYLOAD::ComboBoxPAYLOADChange() {
  RECPAYLD* payload = payloadFields_->entry();
  if (!payload || ComboBoxPAYLOAD->itemIndex() < 0) return;
  // Stores the item's text as listed, which is the form the case-insensitive lookup on show then
  // finds.
  payload->Payload = ComboBoxPAYLOAD->codeText();
  MarkChanged();
}

}  // namespace voxa
