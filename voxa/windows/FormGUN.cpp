/*
 * Builds the gun window: a tab list of gun stations whose fields fill Panel1 and, below them, a
 * tab list of the current station's guns with fields in Panel2. Two FieldSets tie the edits to
 * RECGUNSTATION and TGunRec members of the entries the tabs pick, DataGUNSTATIONS by the station
 * tab and DataGUNS by station and gun tab. Trigger, spec and sound are combo boxes whose chosen
 * names map to codes through parallel name and code lists; the part combo box and the part-number
 * spin box both write PartNo and keep each other in step. Choosing a station refills the gun tabs,
 * shows the gun and redraws the blueprint view.
 */
#include "voxa/windows/FormGUN.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

#include "voxa/document/section_commands.h"
#include "voxa/document/settings_file.h"
#include "voxa/document/text_helpers.h"
#include "voxa/windows/FormSYSTEM.h"
#include "voxa/windows/child_window.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/window_layout.h"

namespace voxa {

TFormGUN::TFormGUN(QMdiArea* area) {
  QWidget* body = SetUpChildWindow(
      this, area,
      {"FormGUN", "[GUNS]", {440, 560}, true, "[GUNS] & [GUNSTATIONS]| Define weapons", true});
  using Place = TabbedEntries::Place;
  // The station tabs take the whole body; their entry area becomes Panel1 for the station fields.
  const auto stations = TabbedEntries::create(body, Place::FillsBody, "TabControlGUNSTATION",
                                              "No Gunstations Defined", "LabelNoGunstation", this,
                                              [this] { TabControlGUNSTATIONChange(); });
  TabControlGUNSTATION = stations.tabs;
  station_ = stations.area;
  LabelNoGunstation = station_.none;
  Panel1 = station_.fields;
  Panel1->setObjectName("Panel1");
  // Delete and add buttons on the station tab page, each tied to a named action.
  const auto stationButtons =
      PageButtons::create(TabControlGUNSTATION->page(), "ButtonDelGUNSTATION",
                          "ActionDelGUNSTATION", "ButtonAddGUNSTATION", "ActionNewGUNSTATION");
  ButtonDelGUNSTATION = stationButtons.del;
  ButtonAddGUNSTATION = stationButtons.add;

  FieldGrid s(Panel1, false);
  s.label(0, 0, "LabelTRIG", "Trigger");
  ComboBoxTRIG = s.combo(0, 1, "ComboBoxTRIG", "Trigger| 0=Key 1 : 1=Key 2 : 2=Key 3 : 3=Key 4", 2);
  s.label(0, 3, "LabelSPEC", "Spec");
  ComboBoxSPEC = s.combo(0, 4, "ComboBoxSPEC", "Kind of Weapon", 2);
  s.label(1, 0, "LabelSTRING", "Part");
  ComboBoxSTRING = s.combo(1, 1, "ComboBoxSTRING", "Part Name", 3);
  SpinEditSTRNO = new platform::SpinEdit;
  // The arrows cover -99 to 999; a PartNo from the file outside this range is kept, as
  // SpinEditSTRNOChange shows.
  SpinEditSTRNO->setRange(-99, 999);
  SpinEditSTRNO->setValue(0);
  s.place(SpinEditSTRNO, 1, 4, "SpinEditSTRNO", {}, 2);
  s.label(2, 0, "LabelTURN", "Round");
  EditTURN = s.edit(2, 1, "EditTURN",
                    "Rounds per second| Interval time of fire in second. 0.06 means 1000 Bullets in one minute");
  s.label(2, 2, "LabelSPEED", "Speed");
  EditSPEED = s.edit(2, 3, "EditSPEED", "Muzzle velocity| Initial Speed (m/s)");
  s.label(2, 4, "LabelTRACE", "Trace");
  EditTRACE = s.edit(2, 5, "EditTRACE",
                     "Tracking term| CFS will track a trajectory for this value (second)");
  s.label(3, 0, "LabelFLUSH", "Flush");
  EditFLUSH = s.edit(3, 1, "EditFLUSH", "Muzzle flash| 0.01 for guns, 0.05 for cannons. ");
  s.label(3, 2, "LabelRANGE", "Range");
  EditRANGE = s.edit(3, 3, "EditRANGE",
                     "Shooting range (m)| AI controled plane will start shooting when the enemy come closer than this value");
  s.label(3, 4, "LabelTRCR", "Tracer");
  EditTRCR = s.edit(3, 5, "EditTRCR", "Tracer| Ratio of visible bullets (%)");
  s.label(4, 0, "LabelSOUND", "Sound");
  ComboBoxSOUND = s.combo(4, 1, "ComboBoxSOUND",
                          "Sound| This will specify the sound for the weapon", 2);
  s.label(4, 3, "LabelDICE", "Dice");
  EditDICE = s.edit(4, 4, "EditDICE", "Damage Dice| 1d1=1 side one dice. *n=Hit Point", 2);
  // Column heads for the three position edits in the next row.
  s.positionHeads(5, 1, 2, {"LabelLRs", "LabelULs", "LabelFAs"});
  const QString pivotHint = "Pivot Point| Pivot point of gun station (m)";
  s.label(6, 0, "LabelOffset", "Offset");
  EditLR = s.edit(6, 1, "EditLR", pivotHint);
  EditUL = s.edit(6, 3, "EditUL", pivotHint);
  EditFA = s.edit(6, 5, "EditFA", pivotHint);
  s.label(7, 0, "LabelPITCH", "Pitch");
  EditPITCH = s.edit(7, 1, "EditPITCH", "Pitch| Pitch angle of the gun in degrees");
  s.label(7, 2, "LabelBANK", "Bank");
  EditBANK = s.edit(7, 3, "EditBANK", "Bank| Rotation range of the gun in degrees");
  s.label(7, 4, "LabelHOL", "L/R angle");
  EditHOL = s.edit(7, 5, "EditHOL",
                   "Heading Direction| Fore=0 : Left=-90 : Right=90 : Rear=180 (or -180)");
  s.label(8, 0, "LabelSwivel", "Swivel Limit", 2);
  s.label(8, 4, "LabelWEIGHT", "Weight");
  EditWEIGHT = s.edit(8, 5, "EditWEIGHT", "Ammo Wight| Specify the weight of the ammunition in ounces");
  s.label(9, 0, "LabelLEFT", "Left");
  EditLEFT = s.edit(9, 1, "EditLEFT",
                    "Motion limit| Fixed gun is 0. -180 means the gun can swing to the backward direction");
  s.label(9, 2, "LabelRIGHT", "Right");
  EditRIGHT = s.edit(9, 3, "EditRIGHT",
                     "Motion limit| Fixed gun is 0. 180 means the gun can swing to the backward direction");
  s.label(10, 0, "LabelUP", "Up");
  EditUP = s.edit(10, 1, "EditUP",
                  "Motion limit| Fixed gun is 0. 90 means the gun can swing 90 degrees upward");
  s.label(10, 2, "LabelDN", "Down");
  EditDN = s.edit(10, 3, "EditDN",
                  "Motion limit| Fixed gun is 0. -90 means the gun can swing 90 degrees downward");

  // The gun tabs sit below the station fields inside Panel1, so they show only with a station.
  const auto guns = TabbedEntries::create(Panel1, Place::BelowFields, "TabControlGUN",
                                          "No Guns Defined", "LabelNoGun", this,
                                          [this] { TabControlGUNChange(); });
  TabControlGUN = guns.tabs;
  gun_ = guns.area;
  LabelNoGun = gun_.none;
  Panel2 = gun_.fields;
  Panel2->setObjectName("Panel2");
  const auto gunButtons = PageButtons::create(TabControlGUN->page(), "ButtonDelGUN", "ActionDelGUN",
                                              "ButtonAddGUN", "ActionNewGUN");
  ButtonDelGUN = gunButtons.del;
  ButtonAddGUN = gunButtons.add;
  FieldGrid g(Panel2, false);
  g.label(0, 1, "LabelMAX", "Max");
  g.label(0, 2, "LabelBUL", "Default");
  g.label(1, 0, "LabelBullets", "Bullets");
  EditMAX = g.edit(1, 1, "EditMAX", "Max ammo");
  EditBUL = g.edit(1, 2, "EditBUL", "Default Ammo");
  g.positionHeads(2, 1, 1, {"LabelLR1", "LabelUL1", "LabelFA1"});
  const QString offsetHint = "Offset| Offset from the pivot point specified at above (m)";
  g.label(3, 0, "LabelOffset1", "Offset");
  EditLR1 = g.edit(3, 1, "EditLR1", offsetHint);
  EditUL1 = g.edit(3, 2, "EditUL1", offsetHint);
  EditFA1 = g.edit(3, 3, "EditFA1", offsetHint);
  g.label(4, 0, "LabelPITCH1", "Pitch");
  EditPITCH1 = g.edit(4, 1, "EditPITCH1", "Pitch| For adjusting each guns (degrees)");
  g.label(4, 2, "LabelHOL1", "L/R angle");
  EditHOL1 = g.edit(4, 3, "EditHOL1", "Heading| For adjusting each guns (degrees)");
  CheckBoxTRCR1 = g.check(5, 1, "CheckBoxTRCR1", "Tracer On",
                          "Tracer| To specify whether or not a tracer will be shown", 2);

  // EditTURNChange .. EditWEIGHTChange: the pivot point is drawn.
  stationFields_ = std::make_unique<FieldSet<RECGUNSTATION>>(
      EntryOf(DataGUNSTATIONS, TabControlGUNSTATION));
  // Only LR, UL and FA pass RedrawBluePrint; the other edits only store their value.
  stationFields_->add(EditTURN, &RECGUNSTATION::Round)
      .add(EditSPEED, &RECGUNSTATION::Speed)
      .add(EditTRACE, &RECGUNSTATION::Trace)
      .add(EditFLUSH, &RECGUNSTATION::Flush)
      .add(EditRANGE, &RECGUNSTATION::Range)
      .add(EditTRCR, &RECGUNSTATION::Tracer)
      .add(EditDICE, &RECGUNSTATION::Dice)
      .add(EditLR, &RECGUNSTATION::LR, RedrawBluePrint)
      .add(EditUL, &RECGUNSTATION::UL, RedrawBluePrint)
      .add(EditFA, &RECGUNSTATION::FA, RedrawBluePrint)
      .add(EditPITCH, &RECGUNSTATION::Pitch)
      .add(EditBANK, &RECGUNSTATION::Bank)
      .add(EditHOL, &RECGUNSTATION::Heading)
      .add(EditLEFT, &RECGUNSTATION::Left)
      .add(EditRIGHT, &RECGUNSTATION::Right)
      .add(EditUP, &RECGUNSTATION::Up)
      .add(EditDN, &RECGUNSTATION::Down)
      .add(EditWEIGHT, &RECGUNSTATION::Weight);
  // EditMAXChange .. EditHOL1Change: the gun's offset is drawn.
  gunFields_ = std::make_unique<FieldSet<TGunRec>>(
      SubEntryOf(DataGUNS, TabControlGUNSTATION, TabControlGUN));
  // Bound through SubEntryOf, so an edit writes the gun picked by both the station and the gun
  // tab.
  gunFields_->add(EditMAX, &TGunRec::MaxAmmo)
      .add(EditBUL, &TGunRec::DefaultAmmo)
      .add(EditLR1, &TGunRec::LR, RedrawBluePrint)
      .add(EditUL1, &TGunRec::UL, RedrawBluePrint)
      .add(EditFA1, &TGunRec::FA, RedrawBluePrint)
      .add(EditPITCH1, &TGunRec::Pitch)
      .add(EditHOL1, &TGunRec::Heading);

  // ComboBoxTRIGChange, ComboBoxSPECChange, ComboBoxSOUNDChange: the code of
  // the chosen name (0 when there is none); trigger and spec decide whether
  // the view draws the station's guns.
  codeBoxes_ = {{ComboBoxTRIG, &TriggerCodes, &TriggerNames, &RECGUNSTATION::Trigger},
                {ComboBoxSPEC, &SpecCodes, &SpecNames, &RECGUNSTATION::Spec},
                {ComboBoxSOUND, &SoundCodes, &SoundNames, &RECGUNSTATION::Sound}};
  // Sound is the only code box whose change does not redraw the view.
  for (const CodeBox& code : codeBoxes_) {
    const bool drawn = code.box != ComboBoxSOUND;
    connect(code.box, &platform::ComboBox::chosen, this, platform::guard([this, code, drawn] {
              RECGUNSTATION* station = stationFields_->entry();
              // No entry or no chosen item: nothing is written.
              if (!station || code.box->itemIndex() < 0) return;
              // The index of the chosen name in the names list picks the code from the same place
              // in the codes list. A name past the codes list or a code that does not convert
              // still writes 0, but without a redraw.
              const int k = NameIndex(*code.names, code.box->codeText());
              int32_t value = 0;
              const bool converted =
                  NamesEntry(k, code.codes->size()) &&
                  ConvertText(Trimmed((*code.codes)[static_cast<size_t>(k)]), value);
              station->*code.field = value;
              MarkChanged();
              if (converted && drawn) RedrawBluePrint();
            }));
  }
  // A chosen part name sets PartNo and the spin box.
  connect(ComboBoxSTRING, &platform::ComboBox::chosen, this,
          platform::guard([this] { ComboBoxSTRINGChange(); }));
  // A changed number sets PartNo and selects its part name.
  connect(SpinEditSTRNO, &platform::SpinEdit::changed, this,
          platform::guard([this] { SpinEditSTRNOChange(); }));
  // Only user clicks write TracerOn, so setting the box while showing a gun changes no data.
  connect(CheckBoxTRCR1, &platform::CheckBox::clickedByUser, this,
          platform::guard([this] { CheckBoxTRCR1Click(); }));
  // Each activation refills the part names, which the parts window can rename.
  connect(this, &QMdiSubWindow::aboutToActivate, this, platform::guard([this] { FormActivate(); }));

  // Armaments1Click, Armaments2Click: the main window's "Armaments".
  PopupMenuGUNSTATION = CreatePopup(this, "PopupMenuGUNSTATION",
                                    {{"Armaments2", "EditArm"},
                                     {nullptr, nullptr},
                                     {"PMenu_CopyGUNSTATION", "ActionCopyGUNSTATION"},
                                     {"PMenu_CutGUNSTATION", "ActionCutGUNSTATION"},
                                     {"PMenu_PasteGUNSTATION", "ActionPasteGUNSTATION"},
                                     {"PMenu_MoveGUNSTATIONF", "ActionMoveGUNSTATION_F"},
                                     {"PMenu_MoveGUNSTATIONB", "ActionMoveGUNSTATION_B"}},
                                    {TabControlGUNSTATION}, "PMenu_PasteGUNSTATION",
                                    [] { return PasteEnabled(Section::GUNSTATION); });
  // The paste item is enabled by PasteEnabled for the gun section.
  PopupMenuGUN = CreatePopup(this, "PopupMenuGUN",
                             {{"Armaments1", "EditArm"},
                              {nullptr, nullptr},
                              {"PMenu_CopyGUN", "ActionCopyGUN"},
                              {"PMenu_CutGUN", "ActionCutGUN"},
                              {"PMenu_PasteGUN", "ActionPasteGUN"}},
                             {TabControlGUN}, "PMenu_PasteGUN",
                             [] { return PasteEnabled(Section::GUN); });

  KeepFieldsWhole(this);
  ApplyChildLayout(this, WinLayouts[WinGUN]);
  // The combo boxes get their names here, before TabControlGUNSTATIONChange selects codes in them.
  ClearGUNTabs();
  TabControlGUNSTATIONChange();
}

void TFormGUN::ClearGUNTabs() {
  // Empties both tab lists and reloads the three code boxes from their name lists.
  TabControlGUNSTATION->clearTabs();
  TabControlGUN->clearTabs();
  ComboBoxTRIG->setItems(TriggerNames);
  ComboBoxSPEC->setItems(SpecNames);
  ComboBoxSOUND->setItems(SoundNames);
}

void TFormGUN::FillComboBoxSTRING() {
  std::vector<std::string> items = PartNameItems();
  // The empty last item stands for a number that matches no part.
  items.emplace_back();  // no part
  ComboBoxSTRING->setItems(items);
}

void TFormGUN::ShowPartNo(int32_t partNo) {
  const int32_t part = PartIndexByNumber(partNo);
  // Example: four parts plus the empty item and an unknown number select index 4, the empty item.
  ComboBoxSTRING->setItemIndex(part != NoPart ? part : ComboBoxSTRING->count() - 1);
}

void TFormGUN::ShowChosenPart() {
  // Only when the parts window is open.
  if (FormSYSTEM) FormSYSTEM->ShowChosenPart(ComboBoxSTRING);
}

void TFormGUN::TabControlGUNSTATIONChange() {
  // While this scope lives Showing() is true, which SpinEditSTRNOChange checks.
  const ShowingScope showing;
  const RECGUNSTATION* station = stationFields_->entry();
  station_.showEntry(station != nullptr);
  TabControlGUN->setVisible(station != nullptr);
  // Part names are filled before ShowPartNo selects one, and gun tabs are filled for the station's
  // index before the gun is shown.
  if (station) {
    FillComboBoxSTRING();
    // The edits below redraw the view, which marks the current gun: no gun
    // of the station shown before may stay current.
    TabControlGUN->clearTabs();
    for (const CodeBox& code : codeBoxes_)
      code.box->setItemIndex(CodeItemIndex(*code.codes, station->*code.field));
    ShowPartNo(station->PartNo);
    SpinEditSTRNO->setValue(station->PartNo);
    stationFields_->show();
    FillSubTabs(TabControlGUN, DataGUNS, TabControlGUNSTATION->tabIndex());
    TabControlGUNChange();
    ShowChosenPart();
  }
  // Redraws even with no station, so no marker of a station shown before stays.
  RedrawBluePrint();
}

void TFormGUN::TabControlGUNChange() {
  // Without a station the gun tabs are hidden and nothing is shown.
  if (TabControlGUN->isHidden()) return;
  const ShowingScope showing;
  const TGunRec* gun = gunFields_->entry();
  gun_.showEntry(gun != nullptr);
  if (!gun) return;
  gunFields_->show();
  // Set silently: a TracerOn other than 0 or 1 stays as it is.
  CheckBoxTRCR1->setChecked(gun->TracerOn == 1);
}

void TFormGUN::ComboBoxSTRINGChange() {
  RECGUNSTATION* station = stationFields_->entry();
  if (!station || ComboBoxSTRING->itemIndex() < 0) return;
  // The chosen name's part number is stored and the spin box follows it.
  const std::string name = ComboBoxSTRING->codeText();
  station->PartNo = PartNumberByName(name);
  MarkChanged();
  SpinEditSTRNO->setValue(station->PartNo);
  ShowChosenPart();
}

void TFormGUN::SpinEditSTRNOChange() {
  RECGUNSTATION* station = stationFields_->entry();
  if (!station) return;
  int32_t partNo = 0;
  // A number from the file outside the arrows' range is kept as it is.
  if (!ConvertText(SpinEditSTRNO->editText().toStdString(), partNo) && Showing()) return;
  station->PartNo = partNo;
  MarkChanged();
  ShowPartNo(partNo);
  ShowChosenPart();
}

void TFormGUN::CheckBoxTRCR1Click() {
  TGunRec* gun = gunFields_->entry();
  if (!gun) return;
  // Stores 1 or 0; a TracerOn from the file other than these stays until the user clicks.
  gun->TracerOn = CheckBoxTRCR1->isChecked() ? 1 : 0;
  MarkChanged();
}

void TFormGUN::FormActivate() {
  // Refilling can shift item positions, so the current station's part is selected again by its
  // number.
  FillComboBoxSTRING();
  if (const RECGUNSTATION* station = stationFields_->entry()) ShowPartNo(station->PartNo);
}

}  // namespace voxa
