#include "voxa/windows/FormBOX.h"

#include <QVBoxLayout>

#include "platform/error_box.h"
#include "voxa/document/document.h"
#include "voxa/document/settings_file.h"
#include "voxa/windows/FormBOXNO.h"
#include "voxa/windows/FormSTRLIST.h"
#include "voxa/windows/FormSYSTEM.h"
#include "voxa/windows/child_window.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/window_layout.h"

namespace voxa {

TFormBOX::TFormBOX(QMdiArea* area) {
  QWidget* body = SetUpChildWindow(this, area, {"FormBOX", "[Boxes]", {385, 351}, true, {}});
  using Place = TabbedEntries::Place;
  const auto boxes = TabbedEntries::create(body, Place::FillsBody, "TabControlBOX",
                                           "No Boxes Defined", "LabelNoBox", this,
                                           [this] { TabControlBOXChange(); });
  TabControlBOX = boxes.tabs;
  box_ = boxes.area;
  LabelNoBox = box_.none;
  const auto maps = TabbedEntries::create(box_.fields, Place::BelowFields, "TabControlBOXMAP",
                                          "No Parts Defined", "LabelNOBOXMAP", this,
                                          [this] { TabControlBOXMAPChange(); });
  TabControlBOXMAP = maps.tabs;
  map_ = maps.area;
  LabelNOBOXMAP = map_.none;

  ApplyChildLayout(this, WinLayouts[WinBOX]);
  ClearBOXTabs();
  TabControlBOXChange();
  TabControlBOXMAPChange();
}

void TFormBOX::ClearBOXTabs() {
  TabControlBOX->clearTabs();
  TabControlBOXMAP->clearTabs();
}

void TFormBOX::TabControlBOXChange() {
  const int i = TabControlBOX->tabIndex();
  if (!NamesEntry(i, DataBOXES.size())) {
    box_.showEntry(false);
    TabControlBOXMAP->hide();
    if (FormBOXNO) {
      FormBOXNO->TabControlBOXNO->clearTabs();
      FormBOXNO->TabControlBOXNOChange();
    }
    return;
  }
  box_.showEntry(true);
  TabControlBOXMAP->show();
  FillSubTabs(TabControlBOXMAP, DataBOXMAPS[static_cast<size_t>(i)].size());
  TabControlBOXMAPChange();
  if (FormBOXNO) {
    FormBOXNO->TabControlBOXNO->setTabIndex(i);
    FormBOXNO->TabControlBOXNOChange();
  }
}

void TFormBOX::TabControlBOXMAPChange() {
  if (TabControlBOXMAP->isHidden()) return;
  const int i = TabControlBOX->tabIndex();
  const int j = TabControlBOXMAP->tabIndex();
  const bool present =
      NamesEntry(i, DataBOXMAPS.size()) && NamesEntry(j, DataBOXMAPS[static_cast<size_t>(i)].size());
  map_.showEntry(present);
  if (!present) return;
  // The parts window shows the map's part (the first part of that number, as
  // the part box shows it by name); the string list switches to the parts.
  const TBoxMapRec& map = DataBOXMAPS[static_cast<size_t>(i)][static_cast<size_t>(j)];
  const int32_t shown = PartIndexByNumber(map.PartNo);
  if (shown != NoPart && FormSYSTEM) {
    const int32_t part = PartIndexByName(PartNameByIndex(shown));
    if (part != NoPart) {
      FormSYSTEM->TabControlSTRING->setTabIndex(part);
      FormSYSTEM->TabControlSTRINGChange();
    }
  }
  if (FormSTRLIST) FormSTRLIST->ShowList(TFormSTRLIST::TabSYSTEM);
}

}  // namespace voxa
