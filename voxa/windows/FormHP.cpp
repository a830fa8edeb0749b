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
  const auto points = TabbedEntries::create(body, TabbedEntries::Place::FillsBody, "TabControlHP",
                                            "No Hardpoints Defined", "LabelNOHP", this,
                                            [this] { TabControlHPChange(); });
  TabControlHP = points.tabs;
  point_ = points.area;
  LabelNOHP = point_.none;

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
