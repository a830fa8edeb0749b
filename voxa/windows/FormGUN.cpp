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
  TabControlGUNSTATION = new platform::TabControl(body);
  TabControlGUNSTATION->setObjectName("TabControlGUNSTATION");
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(TabControlGUNSTATION);
  station_ = EntryArea::create(TabControlGUNSTATION->page(), "No Gunstations Defined",
                               "LabelNoGunstation");
  LabelNoGunstation = station_.none;

  TabControlGUN = new platform::TabControl(station_.fields);
  TabControlGUN->setObjectName("TabControlGUN");
  auto* fieldsLayout = new QVBoxLayout(station_.fields);
  fieldsLayout->setContentsMargins(0, 0, 0, 0);
  fieldsLayout->addStretch(1);
  fieldsLayout->addWidget(TabControlGUN, 1);
  gun_ = EntryArea::create(TabControlGUN->page(), "No Guns Defined", "LabelNoGun");
  LabelNoGun = gun_.none;

  connect(TabControlGUNSTATION, &platform::TabControl::changed, this,
          platform::guard([this] { TabControlGUNSTATIONChange(); }));
  connect(TabControlGUN, &platform::TabControl::changed, this,
          platform::guard([this] { TabControlGUNChange(); }));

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
    TabControlGUN->clearTabs();
    const auto& guns = DataGUNS[static_cast<size_t>(i)];
    for (size_t j = 0; j < guns.size(); ++j) TabControlGUN->addTab(QString::number(j));
    if (!guns.empty()) TabControlGUN->setTabIndex(0);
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
