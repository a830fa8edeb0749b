/*
 * Builds the Boxes child window: one tab for each damage box, holding its name and two corner
 * positions, and inside it a second tab control of the box's part entries, each with a damage
 * ratio and a part. FieldSet objects bind the edits to the fields of the entry picked by the
 * current tabs, so the tab handlers only refresh what is shown. TabControlBOXChange fills the
 * inner tabs and keeps the box-number window on the same index. TabControlBOXMAPChange shows one
 * part entry together with its box's ratio total. The part combo is refilled on each showing and
 * on each activation.
 */
#include "voxa/windows/FormBOX.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

#include "voxa/document/section_commands.h"
#include "voxa/document/settings_file.h"
#include "voxa/windows/FormBOXNO.h"
#include "voxa/windows/FormSTRLIST.h"
#include "voxa/windows/FormSYSTEM.h"
#include "voxa/windows/child_window.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/window_layout.h"

namespace voxa {

namespace {
// One hint shared by all six corner edits.
const QString kCornerHint = "Right(+);Left (-)| Set one end of the Box width (m)";
}

TFormBOX::TFormBOX(QMdiArea* area) {
  QWidget* body = SetUpChildWindow(this, area, {"FormBOX", "[Boxes]", {385, 351}, true, {}, true});
  using Place = TabbedEntries::Place;
  const auto boxes = TabbedEntries::create(body, Place::FillsBody, "TabControlBOX",
                                           "No Boxes Defined", "LabelNoBox", this,
                                           [this] { TabControlBOXChange(); });
  TabControlBOX = boxes.tabs;
  box_ = boxes.area;
  LabelNoBox = box_.none;
  const auto boxButtons = PageButtons::create(TabControlBOX->page(), "ButtonDelBOX", "ActionDelBOX",
                                              "ButtonAddBOX", "ActionNewBOX");
  ButtonDelBOX = boxButtons.del;
  ButtonAddBOX = boxButtons.add;

  // This window alone shows the short hints as tooltips.
  FieldGrid box(box_.fields, true);
  box.label(0, 0, "Label1", "Name");
  EditNAME = box.edit(0, 1, "EditNAME", "Box Name| Specify Damage Box Name", 3);
  box.positionHeads(1, 1, 1, {"Label4", "Label5", "Label6"});
  box.label(2, 0, "Label2", "Pos.1");
  EditLR1 = box.edit(2, 1, "EditLR1", kCornerHint);
  EditUL1 = box.edit(2, 2, "EditUL1", kCornerHint);
  EditFA1 = box.edit(2, 3, "EditFA1", kCornerHint);
  box.label(3, 0, "Label3", "Pos.2");
  EditLR2 = box.edit(3, 1, "EditLR2", kCornerHint);
  EditUL2 = box.edit(3, 2, "EditUL2", kCornerHint);
  EditFA2 = box.edit(3, 3, "EditFA2", kCornerHint);

  const auto maps = TabbedEntries::create(box_.fields, Place::BelowFields, "TabControlBOXMAP",
                                          "No Parts Defined", "LabelNOBOXMAP", this,
                                          [this] { TabControlBOXMAPChange(); });
  TabControlBOXMAP = maps.tabs;
  map_ = maps.area;
  LabelNOBOXMAP = map_.none;
  const auto mapButtons =
      PageButtons::create(TabControlBOXMAP->page(), "ButtonDelBOXMAP", "ActionDelBOXMAP",
                          "ButtonAddBOXMAP", "ActionNewBOXMAP");
  ButtonDelBOXMAP = mapButtons.del;
  ButtonAddBOXMAP = mapButtons.add;
  FieldGrid map(map_.fields, true);
  map.label(0, 0, "Label7", "Damage Ratio (%)");
  EditPCT = map.edit(0, 1, "EditPCT",
                     "Probability| Probability of Hit in % (Total ratio of each Box may 100%)");
  map.label(0, 2, "Label9", "/");
  // Shows the sum of the current box's ratios, kept up to date by ShowTotal.
  LabelTTL = map.label(0, 3, "LabelTTL", "0");
  map.label(1, 0, "Label8", "Part");
  ComboBoxSYSTEMS = map.combo(
      1, 1, "ComboBoxSYSTEMS",
      "Part Name| Select Part Name which you want to include it in this Box", 3);

  // EditNAMEChange, EditLR1Change .. EditFA2Change: a corner redraws the view.
  boxFields_ = std::make_unique<FieldSet<RECBOX>>(EntryOf(DataBOXES, TabControlBOX));
  // Only the corner fields redraw the view; a name change does not.
  boxFields_->add(EditNAME, &RECBOX::Name)
      .add(EditLR1, &RECBOX::LR1, RedrawBluePrint)
      .add(EditUL1, &RECBOX::UL1, RedrawBluePrint)
      .add(EditFA1, &RECBOX::FA1, RedrawBluePrint)
      .add(EditLR2, &RECBOX::LR2, RedrawBluePrint)
      .add(EditUL2, &RECBOX::UL2, RedrawBluePrint)
      .add(EditFA2, &RECBOX::FA2, RedrawBluePrint);
  // EditPCTChange: the ratio, then the total (also after a failed conversion).
  mapFields_ = std::make_unique<FieldSet<TBoxMapRec>>(
      SubEntryOf(DataBOXMAPS, TabControlBOX, TabControlBOXMAP));
  mapFields_->add(EditPCT, &TBoxMapRec::Ratio);
  connect(EditPCT, &platform::Edit::changed, this, platform::guard([this] { ShowTotal(); }));
  connect(ComboBoxSYSTEMS, &platform::ComboBox::chosen, this,
          platform::guard([this] { ComboBoxSYSTEMSChange(); }));
  // Each activation refills the part combo, so part names changed elsewhere are shown.
  connect(this, &QMdiSubWindow::aboutToActivate, this, platform::guard([this] { FormActivate(); }));

  // PasteEnabled is asked each time whether the paste item is enabled.
  PopupMenuBOX = CreatePopup(this, "PopupMenuBOX",
                             {{"PMenu_CopyBOX", "ActionCopyBOX"},
                              {"PMenu_CutBOX", "ActionCutBOX"},
                              {"PMenu_PasteBOX", "ActionPasteBOX"},
                              {"PMenu_MoveBOXF", "ActionMoveBOX_F"},
                              {"PMenu_MoveBOXB", "ActionMoveBOX_B"},
                              {"PMenu_MirrorBOX", "ActionMirrorBOX"}},
                             {TabControlBOX}, "PMenu_PasteBOX",
                             [] { return PasteEnabled(Section::BOX); });
  PopupMenuBOXMAP = CreatePopup(this, "PopupMenuBOXMAP",
                                {{"PMenu_CopyBOXMAP", "ActionCopyBOXMAP"},
                                 {"PMenu_CutBOXMAP", "ActionCutBOXMAP"},
                                 {"PMenu_PasteBOXMAP", "ActionPasteBOXMAP"},
                                 {"PMenu_MoveBOXMAPF", "ActionMoveBOXMAP_F"},
                                 {"PMenu_MoveBOXMAPB", "ActionMoveBOXMAP_B"}},
                                {TabControlBOXMAP}, "PMenu_PasteBOXMAP",
                                [] { return PasteEnabled(Section::BOXMAP); });

  KeepFieldsWhole(this);
  // The window's place comes from WinLayouts, as ReadSettings left it.
  ApplyChildLayout(this, WinLayouts[WinBOX]);
  // The window starts with no tabs; the two change handlers then show the no-entry labels and hide
  // the part tabs.
  ClearBOXTabs();
  TabControlBOXChange();
  TabControlBOXMAPChange();
}

void TFormBOX::ClearBOXTabs() {
  TabControlBOX->clearTabs();
  TabControlBOXMAP->clearTabs();
}

void TFormBOX::TabControlBOXChange() {
  const ShowingScope showing;
  const int i = TabControlBOX->tabIndex();
  // No valid box: the fields and the part tabs are hidden, and the hidden part tabs make
  // TabControlBOXMAPChange return at once.
  if (!NamesEntry(i, DataBOXES.size())) {
    box_.showEntry(false);
    TabControlBOXMAP->hide();
    if (FormBOXNO) {
      // A stale index is no reason to drop the box-number tabs.
      if (DataBOXES.empty()) FormBOXNO->TabControlBOXNO->clearTabs();
      // An index of -1 makes the box-number window show no entry.
      FormBOXNO->TabControlBOXNO->setTabIndex(-1);
      FormBOXNO->TabControlBOXNOChange();
    }
    return;
  }
  box_.showEntry(true);
  boxFields_->show();
  TabControlBOXMAP->show();
  // The inner tabs are rebuilt from this box's own list in DataBOXMAPS before a part entry is
  // shown.
  FillSubTabs(TabControlBOXMAP, DataBOXMAPS, i);
  TabControlBOXMAPChange();
  if (FormBOXNO) {
    // The box-number window follows the same index, so both windows show the same box.
    FormBOXNO->TabControlBOXNO->setTabIndex(i);
    FormBOXNO->TabControlBOXNOChange();
  }
}

TBoxMapRec* TFormBOX::CurrentBoxMap() const { return mapFields_->entry(); }

void TFormBOX::TabControlBOXMAPChange() {
  // Hidden part tabs mean there is no current box, so there is no part entry to show.
  if (TabControlBOXMAP->isHidden()) return;
  const ShowingScope showing;
  const TBoxMapRec* map = CurrentBoxMap();
  map_.showEntry(map != nullptr);
  if (!map) return;
  FillComboBoxSYSTEMS();
  mapFields_->show();
  // The total of another box must not stay when the ratio's text is the same.
  ShowTotal();
  ComboBoxSYSTEMS->setItemIndex(PartIndexByNumber(map->PartNo));
  // The parts window shows the map's part (the first of its name, as the
  // box shows it by name); the string list switches to the parts.
  if (FormSYSTEM) FormSYSTEM->ShowChosenPart(ComboBoxSYSTEMS);
  if (FormSTRLIST) FormSTRLIST->ShowList(TFormSTRLIST::TabSYSTEM);
}

void TFormBOX::ShowTotal() {
  const int i = TabControlBOX->tabIndex();
  // DataBOXMAPS is indexed by box; an index outside it, -1 included, leaves the shown total as it
  // was.
  if (!NamesEntry(i, DataBOXMAPS.size())) return;
  // 64 bits: ratios near the 32-bit limits must not overflow the sum.
  int64_t total = 0;
  // Example: ratios of 50, 30 and 20 give a total of 100.
  for (const TBoxMapRec& map : DataBOXMAPS[static_cast<size_t>(i)]) total += map.Ratio;
  LabelTTL->setText(QString::number(total));
}

void TFormBOX::ComboBoxSYSTEMSChange() {
  TBoxMapRec* map = CurrentBoxMap();
  // With no part entry, or with no part chosen (index -1), PartNo is left as it is.
  if (!map || ComboBoxSYSTEMS->itemIndex() < 0) return;
  // The part is stored as the number PartNumberByName gives for the chosen name, not as the
  // combo's index.
  map->PartNo = PartNumberByName(ComboBoxSYSTEMS->codeText());
  MarkChanged();
  if (FormSYSTEM) FormSYSTEM->ShowChosenPart(ComboBoxSYSTEMS);
}

// The combo is rebuilt from PartNameItems each time, so it follows the current list of parts.
void TFormBOX::FillComboBoxSYSTEMS() { ComboBoxSYSTEMS->setItems(PartNameItems()); }

void TFormBOX::FormActivate() {
  FillComboBoxSYSTEMS();
  // After the refill, the current entry's part is chosen again by its number.
  if (const TBoxMapRec* map = CurrentBoxMap())
    ComboBoxSYSTEMS->setItemIndex(PartIndexByNumber(map->PartNo));
}

}  // namespace voxa
