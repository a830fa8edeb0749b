/*
 * Builds the parts window and keeps its controls in step with the selected part record and the
 * selected effect of that part. The constructor nests an effect tab area below the part fields,
 * binds edits to record members through two FieldSets, and connects the boxes, the location check
 * box and the copy button to handlers that write the record and call MarkChanged. Control runs
 * from TabControlSTRINGChange, which shows the part, rebuilds the effect tabs for it and then
 * calls TabControlEFFECTChange. Choosing an effect swaps the two parameter edits for the library
 * box, or back.
 */
#include "voxa/windows/FormSYSTEM.h"

#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "platform/codepage.h"
#include "platform/convert.h"
#include "voxa/document/section_commands.h"
#include "voxa/document/settings_file.h"
#include "voxa/document/text_helpers.h"
#include "voxa/windows/FormSTRLIST.h"
#include "voxa/windows/child_window.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/window_layout.h"

namespace voxa {

namespace {

// An effect taken from an effect library.
bool IsLibraryEffect(const std::string& effect) { return Trimmed(effect) == "LIBRARY"; }

}  // namespace

TFormSYSTEM::TFormSYSTEM(QMdiArea* area) {
  // SetUpChildWindow returns the body that the part area is built on; the effect area is built
  // later inside the part fields rather than on this body.
  QWidget* body = SetUpChildWindow(this, area,
                                   {"FormSYSTEM", "[PARTS]", {304, 425}, true,
                                    "[PARTS] & [STRINGS]| Define each parts parameters", true});
  using Place = TabbedEntries::Place;
  // Switching part tabs runs TabControlSTRINGChange, which also refreshes the effect tabs, so one
  // handler serves both levels.
  const auto parts = TabbedEntries::create(body, Place::FillsBody, "TabControlSTRING",
                                           "No Parts Defined", "LabelNoPart", this,
                                           [this] { TabControlSTRINGChange(); });
  TabControlSTRING = parts.tabs;
  part_ = parts.area;
  LabelNoPart = part_.none;
  // The add and delete buttons sit on the part tab's page and are bound to the named actions, not
  // to handlers of this window.
  const auto partButtons =
      PageButtons::create(TabControlSTRING->page(), "ButtonDelSYSTEM", "ActionDelSYSTEM",
                          "ButtonAddSYSTEM", "ActionNewSYSTEM");
  ButtonDelSYSTEM = partButtons.del;
  ButtonAddSYSTEM = partButtons.add;

  const QString locationHint = "Right(+);Left (-)| Set location of the part (m)";
  FieldGrid part(part_.fields, false);
  part.label(0, 0, "Label1", "Part");
  EditNAME = part.edit(0, 1, "EditNAME",
                       "Part Name| Specify the Part Name. This name will appear in CFS messages", 2);
  // Its click copies the category box's text into the part name edit.
  SpeedButtonCopyCat = new QToolButton;
  SpeedButtonCopyCat->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  SpeedButtonCopyCat->setAutoRaise(true);
  part.place(SpeedButtonCopyCat, 0, 3, "SpeedButtonCopyCat");
  part.label(1, 0, "Label2", "Category");
  ComboBoxPART = part.combo(1, 1, "ComboBoxPART",
                            "Parts Category| This will define how CFS handle the part", 3);
  part.label(2, 0, "Label3", "Life Point");
  EditDP = part.edit(2, 1, "EditDP", "LifePoint| Maximum limit of Life Point");
  CheckBoxLOCATION = part.check(2, 2, "CheckBoxLOCATION", "Location",
                                "Location|Enable/Disable Location parameters", 2);
  CheckBoxLOCATION->setLayoutDirection(Qt::RightToLeft);  // text left of the box
  part.positionHeads(3, 1, 1, {"Label8", "Label9", "Label10"});
  EditLR = part.edit(4, 1, "EditLR", locationHint);
  EditUL = part.edit(4, 2, "EditUL", "Right(+);Left (-)|Set location of the part (m)");
  EditFA = part.edit(4, 3, "EditFA", locationHint);

  // Placed under the part fields; TabControlSTRINGChange hides these tabs when no part is shown,
  // and TabControlEFFECTChange then returns at once.
  const auto effects = TabbedEntries::create(part_.fields, Place::BelowFields, "TabControlEFFECT",
                                             "No Effects Defined", "LabelNoEffect", this,
                                             [this] { TabControlEFFECTChange(); });
  TabControlEFFECT = effects.tabs;
  effect_ = effects.area;
  LabelNoEffect = effect_.none;
  const auto effectButtons =
      PageButtons::create(TabControlEFFECT->page(), "ButtonDelEFFECT", "ActionDelEFFECT",
                          "ButtonAddEFFECT", "ActionNewEFFECT");
  ButtonDelEFFECT = effectButtons.del;
  ButtonAddEFFECT = effectButtons.add;
  FieldGrid effect(effect_.fields, false);
  effect.label(0, 0, "Label4", "Ratio");
  EditPCT = effect.edit(
      0, 1, "EditPCT",
      "Threshold %|| Specified effect will appear when the damage reach to this ratio of lifepoint");
  effect.label(1, 0, "Label5", "Effect");
  ComboBoxEFCT = effect.combo(1, 1, "ComboBoxEFCT", "Effect| CFS will show this effect", 3);
  // Label6, Label7 and both parameter edits are the controls ShowEffectKind hides when the effect
  // comes from a library.
  Label6 = effect.label(2, 0, "Label6", "Parm1");
  EditPAR1 = effect.edit(2, 1, "EditPAR1", "Smoke| 1=White smoke, 2=Black smoke, 3=Fire");
  // The library box takes the place of the parameters.
  ComboBoxEFCTLIB = effect.combo(2, 1, "ComboBoxEFCTLIB", "Library | CFS will show this effect", 3);
  Label7 = effect.label(2, 2, "Label7", "Parm2");
  EditPAR2 = effect.edit(
      2, 3, "EditPAR2",
      "Severity| 1=Intermittent puff, 2=Intermittent stream, 3=Continuous stream");

  // EditNAMEChange, EditDPChange, EditLRChange, EditULChange, EditFAChange:
  // parts are not drawn, so nothing is redrawn.
  partFields_ = std::make_unique<FieldSet<RECSYSTEM>>(EntryOf(DataSYSTEMS, TabControlSTRING));
  // entry() is the record of the selected part tab, or null when there is none; every handler
  // below checks for null before writing.
  partFields_->add(EditNAME, &RECSYSTEM::Name)
      .add(EditDP, &RECSYSTEM::LifePoint)
      .add(EditLR, &RECSYSTEM::LR)
      .add(EditUL, &RECSYSTEM::UL)
      .add(EditFA, &RECSYSTEM::FA);
  // EditPCTChange, EditPAR1Change, EditPAR2Change.
  effectFields_ = std::make_unique<FieldSet<RECEFFECT>>(
      SubEntryOf(DataEFFECTS, TabControlSTRING, TabControlEFFECT));
  // The effect record is found through both the part tab and the effect tab, so changing either
  // tab selects another effect.
  effectFields_->add(EditPCT, &RECEFFECT::Ratio)
      .add(EditPAR1, &RECEFFECT::Par1)
      .add(EditPAR2, &RECEFFECT::Par2);
  connect(ComboBoxPART, &platform::ComboBox::chosen, this,
          platform::guard([this] { ComboBoxPARTChange(); }));
  // Both effect boxes share one handler, because the rule reads the effect box and the library box
  // together.
  for (platform::ComboBox* box : {ComboBoxEFCT, ComboBoxEFCTLIB})
    connect(box, &platform::ComboBox::chosen, this,
            platform::guard([this] { ComboBoxEFCTChange(); }));
  connect(CheckBoxLOCATION, &platform::CheckBox::clickedByUser, this,
          platform::guard([this] { CheckBoxLOCATIONClick(); }));
  connect(SpeedButtonCopyCat, &QToolButton::clicked, this,
          platform::guard([this](bool) { SpeedButtonCopyCatClick(); }));

  // The paste item's state comes from PasteEnabled for the parts section; the other four items
  // only name their actions.
  PopupMenuSYSTEM = CreatePopup(this, "PopupMenuSYSTEM",
                                {{"PMenu_CopySYSTEM", "ActionCopySYSTEM"},
                                 {"PMenu_CutSYSTEM", "ActionCutSYSTEM"},
                                 {"PMenu_PasteSYSTEM", "ActionPasteSYSTEM"},
                                 {"PMenu_MoveSYSTEMF", "ActionMoveSYSTEM_F"},
                                 {"PMenu_MoveSYSTEMB", "ActionMoveSYSTEM_B"}},
                                {TabControlSTRING}, "PMenu_PasteSYSTEM",
                                [] { return PasteEnabled(Section::SYSTEM); });
  PopupMenuEFFECT = CreatePopup(this, "PopupMenuEFFECT",
                                {{"PMenu_CopyEFFECT", "ActionCopyEFFECT"},
                                 {"PMenu_CutEFFECT", "ActionCutEFFECT"},
                                 {"PMenu_PasteEFFECT", "ActionPasteEFFECT"}},
                                {TabControlEFFECT}, "PMenu_PasteEFFECT",
                                [] { return PasteEnabled(Section::EFFECT); });

  KeepFieldsWhole(this);
  ApplyChildLayout(this, WinLayouts[WinSYSTEM]);
  // The boxes are filled before TabControlSTRINGChange runs at the end, so the setItemIndex calls
  // while showing the first part find their items; ClearSYSTEMTabs fills the effect box in
  // between.
  ComboBoxPART->setItems(PartNames);  // FillComboBoxPART
  ClearSYSTEMTabs();
  ComboBoxEFCTLIB->setItems(EffectLibraryNames());  // FillEffectLibraries
  TabControlSTRINGChange();
}

// The effect tabs are cleared before the part tabs, and the effect box is refilled from
// EffectNames on every clear.
void TFormSYSTEM::ClearSYSTEMTabs() {
  TabControlEFFECT->clearTabs();
  TabControlSTRING->clearTabs();
  ComboBoxEFCT->setItems(EffectNames);
}

// The change handler is called directly after selecting, so the fields and the string list follow
// even when i was already the selected tab.
void TFormSYSTEM::ShowPart(int i) {
  TabControlSTRING->setTabIndex(i);
  TabControlSTRINGChange();
}

// PartIndexByName gives the first part with that name; NoPart leaves the window as it is.
void TFormSYSTEM::ShowChosenPart(const platform::ComboBox* names) {
  if (names->itemIndex() < 0) return;
  const int32_t part = PartIndexByName(names->codeText());
  if (part != NoPart) ShowPart(part);
}

void TFormSYSTEM::TabControlSTRINGChange() {
  const ShowingScope showing;
  // i is the part whose effects FillSubTabs loads below.
  const int i = TabControlSTRING->tabIndex();
  const RECSYSTEM* part = partFields_->entry();
  // With no part (null entry) both the part fields and the effect tabs are hidden, yet the string
  // list is still switched to parts at the end.
  part_.showEntry(part != nullptr);
  TabControlEFFECT->setVisible(part != nullptr);
  if (part) {
    // Locations are kind "2" data; other kinds show them disabled.
    const bool kind2 = SimVersion == "2";
    for (QWidget* control : std::initializer_list<QWidget*>{CheckBoxLOCATION, EditLR, EditUL, EditFA})
      control->setEnabled(kind2);
    partFields_->show();
    // The stored PartNo is mapped to an item through PartCodes; ComboBoxPARTChange maps the other
    // way.
    ComboBoxPART->setItemIndex(CodeItemIndex(PartCodes, part->PartNo));
    CheckBoxLOCATION->setChecked(part->HasLocation);
    // The effect tabs are rebuilt for part i before TabControlEFFECTChange reads the effect, so a
    // stale effect of the previous part is never shown.
    FillSubTabs(TabControlEFFECT, DataEFFECTS, i);
    TabControlEFFECTChange();
  }
  // Showing a part, or that there is none, puts the string list on its parts.
  if (FormSTRLIST) FormSTRLIST->ShowList(TFormSTRLIST::TabSYSTEM);
}

void TFormSYSTEM::TabControlEFFECTChange() {
  if (TabControlEFFECT->isHidden()) return;
  const ShowingScope showing;
  const RECEFFECT* effect = effectFields_->entry();
  effect_.showEntry(effect != nullptr);
  if (!effect) return;
  // Both boxes are set before LibraryChosen runs, because it reads the effect box's selected item.
  ComboBoxEFCT->setItemIndex(ComboBoxEFCT->findIgnoringCase(effect->Effect));
  ComboBoxEFCTLIB->setItemIndex(ComboBoxEFCTLIB->findIgnoringCase(effect->LibName));
  effectFields_->show();
  // Only what to show follows the stored effect: showing never rewrites an
  // effect or library name that the lists lack.
  ShowEffectKind(LibraryChosen(*effect));
}

// Example: a stored " library" that the effect box finds as "LIBRARY" gives true through the item;
// if the list lacks it, the trimmed "library" still matches "LIBRARY" ignoring case.
bool TFormSYSTEM::LibraryChosen(const RECEFFECT& effect) const {
  // The item the box selected for the stored name decides, so that a
  // "library" stored in another letter case shows as the library it selects;
  // a name the list lacks is compared the way the box compares.
  if (ComboBoxEFCT->itemIndex() >= 0) return IsLibraryEffect(ComboBoxEFCT->codeText());
  return platform::sameTextIgnoreCase(Trimmed(effect.Effect), "LIBRARY");
}

// The library box shares the grid cell of EditPAR1, so exactly one of the two sets is visible.
void TFormSYSTEM::ShowEffectKind(bool library) {
  for (QWidget* control : std::initializer_list<QWidget*>{Label6, Label7, EditPAR1, EditPAR2})
    control->setVisible(!library);
  ComboBoxEFCTLIB->setVisible(library);
}

void TFormSYSTEM::ComboBoxEFCTChange() {
  // The effect record is rewritten on every choice from either box.
  RECEFFECT* effect = effectFields_->entry();
  if (!effect) return;
  // With no effect chosen (a stored name the list lacks), a library choice
  // keeps the stored effect.
  const bool chosen = ComboBoxEFCT->itemIndex() >= 0;
  // Example: the stored effect "Smoke2" is not in the list and the user picks a library: name
  // stays "Smoke2", and library is decided from that stored text.
  const std::string name = chosen ? Trimmed(ComboBoxEFCT->codeText()) : effect->Effect;
  const bool library = LibraryChosen(*effect);
  // All showing and hiding first: the parameters' conversion may raise.
  ShowEffectKind(library);
  // MarkChanged comes before the branch, so the document is already marked if converting a
  // parameter raises after Effect was written.
  effect->Effect = name;
  MarkChanged();
  if (library) {
    // A library effect keeps no parameters; the hidden edits still hold the old values for a later
    // switch back.
    effect->Par1 = 0;
    effect->Par2 = 0;
    effect->LibName = Trimmed(ComboBoxEFCTLIB->codeText());
  } else {
    // The parameters kept in the hidden edits come back.
    effect->Par1 = platform::StrToInt(EditPAR1->codeText());
    effect->Par2 = platform::StrToInt(EditPAR2->codeText());
    // LibName is kept only while the effect is a library one.
    effect->LibName.clear();
  }
}

void TFormSYSTEM::ComboBoxPARTChange() {
  RECSYSTEM* part = partFields_->entry();
  // Nothing is written while no part is shown or no category is chosen.
  if (!part || ComboBoxPART->itemIndex() < 0) return;
  // The first name of the list in any letter case gives the code.
  const int k = NameIndex(PartNames, ComboBoxPART->codeText());
  // NamesEntry rejects a k outside PartCodes, so a name without a code writes nothing.
  if (!NamesEntry(k, PartCodes.size())) return;
  // Example: with PartNames {"Engine", "engine"}, choosing the second still gives k = 0 and the
  // code of the first.
  part->PartNo = platform::StrToInt(Trimmed(PartCodes[static_cast<size_t>(k)]));
  MarkChanged();
}

void TFormSYSTEM::CheckBoxLOCATIONClick() {
  RECSYSTEM* part = partFields_->entry();
  if (!part) return;
  // The flag is written even though the box is disabled for kinds other than "2", where the user
  // cannot click it.
  part->HasLocation = CheckBoxLOCATION->isChecked();
  MarkChanged();
}

// Only the edit's text is set here; this handler itself neither writes the record nor calls
// MarkChanged.
void TFormSYSTEM::SpeedButtonCopyCatClick() { EditNAME->setCodeText(ComboBoxPART->codeText()); }

}  // namespace voxa
