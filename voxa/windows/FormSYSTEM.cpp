#include "voxa/windows/FormSYSTEM.h"

#include <QVBoxLayout>

#include "platform/error_box.h"
#include "voxa/document/document.h"
#include "voxa/document/settings_file.h"
#include "voxa/windows/FormSTRLIST.h"
#include "voxa/windows/child_window.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/window_layout.h"

namespace voxa {

TFormSYSTEM::TFormSYSTEM(QMdiArea* area) {
  QWidget* body = SetUpChildWindow(this, area, {"FormSYSTEM", "[PARTS]", {304, 425}, true, {}});
  using Place = TabbedEntries::Place;
  const auto parts = TabbedEntries::create(body, Place::FillsBody, "TabControlSTRING",
                                           "No Parts Defined", "LabelNoPart", this,
                                           [this] { TabControlSTRINGChange(); });
  TabControlSTRING = parts.tabs;
  part_ = parts.area;
  LabelNoPart = part_.none;
  const auto effects = TabbedEntries::create(part_.fields, Place::BelowFields, "TabControlEFFECT",
                                             "No Effects Defined", "LabelNoEffect", this,
                                             [this] { TabControlEFFECTChange(); });
  TabControlEFFECT = effects.tabs;
  effect_ = effects.area;
  LabelNoEffect = effect_.none;

  ApplyChildLayout(this, WinLayouts[WinSYSTEM]);
  ClearSYSTEMTabs();
  TabControlSTRINGChange();
}

void TFormSYSTEM::ClearSYSTEMTabs() {
  TabControlEFFECT->clearTabs();
  TabControlSTRING->clearTabs();
}

void TFormSYSTEM::TabControlSTRINGChange() {
  const int i = TabControlSTRING->tabIndex();
  const bool present = NamesEntry(i, DataSYSTEMS.size());
  part_.showEntry(present);
  TabControlEFFECT->setVisible(present);
  if (present) {
    FillSubTabs(TabControlEFFECT, DataEFFECTS[static_cast<size_t>(i)].size());
    TabControlEFFECTChange();
  }
  // Showing a part, or that there is none, puts the string list on its parts.
  if (FormSTRLIST) FormSTRLIST->ShowList(TFormSTRLIST::TabSYSTEM);
}

void TFormSYSTEM::TabControlEFFECTChange() {
  if (TabControlEFFECT->isHidden()) return;
  const int i = TabControlSTRING->tabIndex();
  const int j = TabControlEFFECT->tabIndex();
  effect_.showEntry(NamesEntry(i, DataEFFECTS.size()) &&
                    NamesEntry(j, DataEFFECTS[static_cast<size_t>(i)].size()));
}

}  // namespace voxa
