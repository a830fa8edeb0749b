#include "voxa/windows/FormHP.h"

#include <QVBoxLayout>

#include "platform/error_box.h"
#include "voxa/document/document.h"
#include "voxa/document/settings_file.h"
#include "voxa/windows/FormBP.h"
#include "voxa/windows/child_window.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/window_layout.h"

namespace voxa {

TFormHP::TFormHP(QMdiArea* area) {
  QWidget* body = SetUpChildWindow(this, area, {"FormHP", "[HARDPOINTS]", {300, 170}, true, {}});
  TabControlHP = new platform::TabControl(body);
  TabControlHP->setObjectName("TabControlHP");
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(TabControlHP);
  point_ = EntryArea::create(TabControlHP->page(), "No Hardpoints Defined", "LabelNOHP");
  LabelNOHP = point_.none;
  connect(TabControlHP, &platform::TabControl::changed, this,
          platform::guard([this] { TabControlHPChange(); }));

  ApplyChildLayout(this, WinLayouts[WinHARDPOINT]);
  ClearHPTabs();
  TabControlHPChange();
}

void TFormHP::ClearHPTabs() { TabControlHP->clearTabs(); }

void TFormHP::TabControlHPChange() {
  point_.showEntry(NamesEntry(TabControlHP->tabIndex(), DataHARDPOINTS.size()));
  if (FormBP) FormBP->FormResize();
}

}  // namespace voxa
