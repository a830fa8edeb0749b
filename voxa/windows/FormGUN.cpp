#include "voxa/windows/FormGUN.h"

#include <QVBoxLayout>

#include "platform/error_box.h"
#include "voxa/document/document.h"
#include "voxa/document/settings_file.h"
#include "voxa/windows/FormBP.h"
#include "voxa/windows/child_window.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/window_layout.h"

namespace voxa {

TFormGUN::TFormGUN(QMdiArea* area) {
  QWidget* body = SetUpChildWindow(
      this, area,
      {"FormGUN", "[GUNS]", {420, 440}, true, "[GUNS] & [GUNSTATIONS]| Define weapons"});
  using Place = TabbedEntries::Place;
  const auto stations = TabbedEntries::create(body, Place::FillsBody, "TabControlGUNSTATION",
                                              "No Gunstations Defined", "LabelNoGunstation", this,
                                              [this] { TabControlGUNSTATIONChange(); });
  TabControlGUNSTATION = stations.tabs;
  station_ = stations.area;
  LabelNoGunstation = station_.none;
  const auto guns = TabbedEntries::create(station_.fields, Place::BelowFields, "TabControlGUN",
                                          "No Guns Defined", "LabelNoGun", this,
                                          [this] { TabControlGUNChange(); });
  TabControlGUN = guns.tabs;
  gun_ = guns.area;
  LabelNoGun = gun_.none;

  ApplyChildLayout(this, WinLayouts[WinGUN]);
  ClearGUNTabs();
  TabControlGUNSTATIONChange();
}

void TFormGUN::ClearGUNTabs() {
  TabControlGUNSTATION->clearTabs();
  TabControlGUN->clearTabs();
}

void TFormGUN::TabControlGUNSTATIONChange() {
  const int i = TabControlGUNSTATION->tabIndex();
  const bool present = NamesEntry(i, DataGUNSTATIONS.size());
  station_.showEntry(present);
  TabControlGUN->setVisible(present);
  if (present) {
    FillSubTabs(TabControlGUN, DataGUNS[static_cast<size_t>(i)].size());
    TabControlGUNChange();
  }
  if (FormBP) FormBP->FormResize();
}

void TFormGUN::TabControlGUNChange() {
  if (TabControlGUN->isHidden()) return;
  const int i = TabControlGUNSTATION->tabIndex();
  const int j = TabControlGUN->tabIndex();
  gun_.showEntry(NamesEntry(i, DataGUNS.size()) &&
                 NamesEntry(j, DataGUNS[static_cast<size_t>(i)].size()));
}

}  // namespace voxa
