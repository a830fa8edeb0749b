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
  TabControlSTRING = new platform::TabControl(body);
  TabControlSTRING->setObjectName("TabControlSTRING");
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(TabControlSTRING);
  part_ = EntryArea::create(TabControlSTRING->page(), "No Parts Defined", "LabelNoPart");
  LabelNoPart = part_.none;

  TabControlEFFECT = new platform::TabControl(part_.fields);
  TabControlEFFECT->setObjectName("TabControlEFFECT");
  auto* fieldsLayout = new QVBoxLayout(part_.fields);
  fieldsLayout->setContentsMargins(0, 0, 0, 0);
  fieldsLayout->addStretch(1);
  fieldsLayout->addWidget(TabControlEFFECT, 1);
  effect_ = EntryArea::create(TabControlEFFECT->page(), "No Effects Defined", "LabelNoEffect");
  LabelNoEffect = effect_.none;

  connect(TabControlSTRING, &platform::TabControl::changed, this,
          platform::guard([this] { TabControlSTRINGChange(); }));
  connect(TabControlEFFECT, &platform::TabControl::changed, this,
          platform::guard([this] { TabControlEFFECTChange(); }));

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
    TabControlEFFECT->clearTabs();
    const auto& effects = DataEFFECTS[static_cast<size_t>(i)];
    for (size_t j = 0; j < effects.size(); ++j) TabControlEFFECT->addTab(QString::number(j));
    if (!effects.empty()) TabControlEFFECT->setTabIndex(0);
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
