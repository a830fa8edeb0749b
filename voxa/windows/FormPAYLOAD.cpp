#include "voxa/windows/FormPAYLOAD.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "platform/error_box.h"
#include "voxa/document/document.h"
#include "voxa/document/settings_file.h"
#include "voxa/windows/FormHP.h"
#include "voxa/windows/FormSTRLIST.h"
#include "voxa/windows/child_window.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/window_layout.h"

namespace voxa {

TFormPAYLOAD::TFormPAYLOAD(QMdiArea* area) {
  QWidget* body = SetUpChildWindow(this, area, {"FormPAYLOAD", "[PAYLOADS]", {320, 300}, true, {}});
  using Place = TabbedEntries::Place;
  const auto points = TabbedEntries::create(body, Place::FillsBody, "TabControlPLPOINT",
                                            "No Payloads Defined", "LabelNOPL", this,
                                            [this] { TabControlPLPOINTChange(); });
  TabControlPLPOINT = points.tabs;
  point_ = points.area;
  LabelNOPL = point_.none;
  const auto payloads = TabbedEntries::create(point_.fields, Place::BelowFields,
                                              "TabControlPAYLOAD", "No Mount Datas Defined",
                                              "LabelNOMP", this,
                                              [this] { TabControlPAYLOADChange(); });
  TabControlPAYLOAD = payloads.tabs;
  payload_ = payloads.area;
  LabelNOMP = payload_.none;
  ComboBoxHP = new QComboBox(payload_.fields);
  ComboBoxHP->setObjectName("ComboBoxHP");
  ComboBoxHP->setEditable(false);
  auto* payloadLayout = new QFormLayout(payload_.fields);
  payloadLayout->addRow("Mount Point", ComboBoxHP);

  ApplyChildLayout(this, WinLayouts[WinPAYLOAD]);
  TabControlPLPOINTChange();
}

void TFormPAYLOAD::FillComboBoxHP() {
  ComboBoxHP->clear();
  for (size_t h = 0; h < DataHARDPOINTS.size(); ++h) ComboBoxHP->addItem(QString::number(h));
}

void TFormPAYLOAD::TabControlPLPOINTChange() {
  const int p = TabControlPLPOINT->tabIndex();
  const bool present = NamesEntry(p, DataPLNAMES.size());
  point_.showEntry(present);
  TabControlPAYLOAD->setVisible(present);
  if (!present) return;
  if (FormSTRLIST) FormSTRLIST->ShowList(TFormSTRLIST::TabPAYLOAD);
  FillSubTabs(TabControlPAYLOAD, DataPAYLOADS[static_cast<size_t>(p)].size());
  TabControlPAYLOADChange();
}

void TFormPAYLOAD::TabControlPAYLOADChange() {
  if (TabControlPAYLOAD->isHidden()) return;
  const int p = TabControlPLPOINT->tabIndex();
  const int q = TabControlPAYLOAD->tabIndex();
  const bool present = NamesEntry(p, DataPAYLOADS.size()) &&
                       NamesEntry(q, DataPAYLOADS[static_cast<size_t>(p)].size());
  payload_.showEntry(present);
  if (!present) return;
  const RECPAYLD& payload = DataPAYLOADS[static_cast<size_t>(p)][static_cast<size_t>(q)];
  // The hard point it hangs on; an index past the hard points keeps the
  // hard-point window where it is.
  if (FormHP && NamesEntry(payload.MountNo, static_cast<size_t>(FormHP->TabControlHP->count())))
    FormHP->TabControlHP->setTabIndex(payload.MountNo);
  if (FormHP) FormHP->TabControlHPChange();
}

}  // namespace voxa
