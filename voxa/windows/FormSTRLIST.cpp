#include "voxa/windows/FormSTRLIST.h"

#include <QAction>
#include <cstdlib>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/codepage.h"
#include "platform/error_box.h"
#include "voxa/document/document.h"
#include "voxa/document/settings_file.h"
#include "voxa/windows/FormBOX.h"
#include "voxa/windows/FormMAIN.h"
#include "voxa/windows/FormPAYLOAD.h"
#include "voxa/windows/FormSYSTEM.h"
#include "voxa/windows/child_window.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/section_window.h"
#include "voxa/windows/window_layout.h"

namespace voxa {

TFormSTRLIST::TFormSTRLIST(QMdiArea* area) {
  QWidget* body = SetUpChildWindow(this, area, {"FormSTRLIST", "STRING LIST", {255, 322}, false, {}, true});
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* panel = new QWidget(body);
  panel->setObjectName("Panel1");
  auto* panelLayout = new QHBoxLayout(panel);
  panelLayout->setContentsMargins(4, 4, 4, 4);
  ButtonRefresh = new QPushButton("Refresh", panel);
  ButtonRefresh->setObjectName("ButtonRefresh");
  SpeedButtonUP = new QToolButton(panel);
  SpeedButtonUP->setObjectName("SpeedButtonUP");
  SpeedButtonUP->setArrowType(Qt::UpArrow);
  SpeedButtonDN = new QToolButton(panel);
  SpeedButtonDN->setObjectName("SpeedButtonDN");
  SpeedButtonDN->setArrowType(Qt::DownArrow);
  panelLayout->addWidget(ButtonRefresh);
  panelLayout->addStretch(1);
  panelLayout->addWidget(SpeedButtonUP);
  panelLayout->addWidget(SpeedButtonDN);
  layout->addWidget(panel);

  TabControlSTRLIST = new platform::TabControl(body, platform::TabControl::TabsAt::Bottom);
  TabControlSTRLIST->setObjectName("TabControlSTRLIST");
  for (const char* text : {"BOX", "SYSTEM", "PAYLOAD"}) TabControlSTRLIST->addTab(text);
  StringGrid1 = new QTableWidget(1, 2, TabControlSTRLIST->page());
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Without a title row the user sizes a column by dragging the grid line at
  // its right edge.
  StringGrid1->horizontalHeader()->setStretchLastSection(false);
  StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  gridCells_ = StringGrid1->viewport();
  gridCells_->setMouseTracking(true);
  gridCells_->installEventFilter(this);
  auto* pageLayout = new QVBoxLayout(TabControlSTRLIST->page());
  pageLayout->setContentsMargins(0, 0, 0, 0);
  pageLayout->addWidget(StringGrid1);
  layout->addWidget(TabControlSTRLIST, 1);

  connect(ButtonRefresh, &QPushButton::clicked, this,
          platform::guard([this](auto&&...) { ButtonRefreshClick(); }));
  // Keyboard moves of the selection; a mouse pick runs the handler when the
  // button is released, on the marked row as on any other (eventFilter). A
  // refresh marks its row with the signals blocked, so it never selects an
  // entry.
  connect(StringGrid1, &QTableWidget::currentCellChanged, this, platform::guard([this](auto&&...) {
            if (!mousePicking_) StringGrid1Click();
          }));
  connect(SpeedButtonUP, &QToolButton::clicked, this,
          platform::guard([this](auto&&...) { SpeedButtonUPClick(); }));
  connect(SpeedButtonDN, &QToolButton::clicked, this,
          platform::guard([this](auto&&...) { SpeedButtonDNClick(); }));
  connect(TabControlSTRLIST, &platform::TabControl::changed, this,
          platform::guard([this](auto&&...) { ButtonRefreshClick(); }));
  connect(this, &QMdiSubWindow::aboutToActivate, this, platform::guard([this] { FormActivate(); }));

  ApplyChildLayout(this, WinLayouts[WinSTRLIST]);
  ButtonRefreshClick();
}

void TFormSTRLIST::ShowList(Tab tab) {
  TabControlSTRLIST->setTabIndex(tab);
  ButtonRefreshClick();
}

void TFormSTRLIST::FormActivate() { ButtonRefreshClick(); }

void TFormSTRLIST::ButtonRefreshClick() {
  std::vector<std::string> names;
  int current = -1;
  switch (TabControlSTRLIST->tabIndex()) {
    case TabBOX:
      for (const auto& box : DataBOXES) names.push_back(box.Name);
      if (FormBOX) current = FormBOX->TabControlBOX->tabIndex();
      break;
    case TabSYSTEM:
      for (const auto& part : DataSYSTEMS) names.push_back(part.Name);
      if (FormSYSTEM) current = FormSYSTEM->TabControlSTRING->tabIndex();
      break;
    case TabPAYLOAD:
      for (const auto& point : DataPLNAMES) names.push_back(point.Name);
      if (FormPAYLOAD) current = FormPAYLOAD->TabControlPLPOINT->tabIndex();
      break;
    default:
      break;
  }
  // Marking rows here is display only: it never runs StringGrid1Click.
  const QSignalBlocker quiet(StringGrid1);
  // The grid keeps at least one row, empty for an empty list. Every show of
  // an entry refreshes the list, mostly unchanged: only rows whose name
  // changed are written, and rows come and go at the end.
  if (names.empty()) StringGrid1->clearContents();
  StringGrid1->setRowCount(std::max<int>(1, static_cast<int>(names.size())));
  shownNames_.resize(names.size());
  for (size_t k = 0; k < names.size(); ++k) {
    const int row = static_cast<int>(k);
    if (!StringGrid1->item(row, 0)) StringGrid1->setItem(row, 0, new QTableWidgetItem(QString::number(k)));
    QTableWidgetItem* name = StringGrid1->item(row, 1);
    if (name && shownNames_[k] == names[k]) continue;
    const QString text = QString::fromStdString(platform::decodeToUtf8(names[k]));
    if (name) {
      name->setText(text);
    } else {
      StringGrid1->setItem(row, 1, new QTableWidgetItem(text));
    }
    shownNames_[k] = names[k];
  }
  if (current >= 0 && current < StringGrid1->rowCount()) StringGrid1->selectRow(current);
  FormResize();
}

void TFormSTRLIST::StringGrid1Click() {
  // Each check reads the tab anew: showing a box switches this list to the
  // parts, and the part then shown is the box map's.
  if (TabControlSTRLIST->tabIndex() == TabBOX && FormBOX) {
    FormBOX->TabControlBOX->setTabIndex(StringGrid1->currentRow());
    FormBOX->TabControlBOXChange();
  }
  if (TabControlSTRLIST->tabIndex() == TabSYSTEM && FormSYSTEM) {
    FormSYSTEM->TabControlSTRING->setTabIndex(StringGrid1->currentRow());
    FormSYSTEM->TabControlSTRINGChange();
  }
  if (TabControlSTRLIST->tabIndex() == TabPAYLOAD && FormPAYLOAD) {
    FormPAYLOAD->TabControlPLPOINT->setTabIndex(StringGrid1->currentRow());
    FormPAYLOAD->TabControlPLPOINTChange();
  }
}

void TFormSTRLIST::SpeedButtonUPClick() { MoveMarkedEntry(true); }

void TFormSTRLIST::SpeedButtonDNClick() { MoveMarkedEntry(false); }

void TFormSTRLIST::MoveMarkedEntry(bool up) {
  const int r = StringGrid1->currentRow();
  if (up && r == 0) return;
  // Only the list shown when the user clicked: showing a moved box switches
  // this window to the parts, whose entries must not move too.
  const int tab = TabControlSTRLIST->tabIndex();
  platform::TabControl* tabs = nullptr;
  std::function<void()> show;
  size_t count = 0;
  const char* action = nullptr;
  if (tab == TabBOX && FormBOX) {
    tabs = FormBOX->TabControlBOX;
    show = [] { FormBOX->TabControlBOXChange(); };
    count = DataBOXES.size();
    action = up ? "ActionMoveBOX_F" : "ActionMoveBOX_B";
  } else if (tab == TabSYSTEM && FormSYSTEM) {
    tabs = FormSYSTEM->TabControlSTRING;
    show = [] { FormSYSTEM->TabControlSTRINGChange(); };
    count = DataSYSTEMS.size();
    action = up ? "ActionMoveSYSTEM_F" : "ActionMoveSYSTEM_B";
  } else if (tab == TabPAYLOAD && FormPAYLOAD) {
    tabs = FormPAYLOAD->TabControlPLPOINT;
    show = [] { FormPAYLOAD->TabControlPLPOINTChange(); };
    count = DataPLNAMES.size();
    action = up ? "ActionMovePLNAME_F" : "ActionMovePLNAME_B";
  }
  // The single empty row of an empty list, or a row left from another list.
  if (!tabs || !NamesEntry(r, count)) return;
  const int shown = tabs->tabIndex();
  tabs->setTabIndex(r);
  if (FormMAIN)
    if (QAction* move = FormMAIN->action(action)) move->trigger();
  // The window showed another entry than the one its tab now names (also
  // when the move was refused at an end): its fields must follow the tab.
  if (r != shown) show();
  // The same list again, its moved row marked, so the next click moves the
  // same entry on.
  ShowList(static_cast<Tab>(tab));
}

void TFormSTRLIST::FormResize() {
  StringGrid1->setColumnWidth(0, 64);
  StringGrid1->setColumnWidth(1, std::max(0, StringGrid1->viewport()->width() - 66));
}

int TFormSTRLIST::ColumnEdgeAt(int x) const {
  constexpr int kReach = 3;  // pixels either side of the line
  for (int column = 0; column < StringGrid1->columnCount(); ++column) {
    const int edge = StringGrid1->columnViewportPosition(column) + StringGrid1->columnWidth(column);
    if (std::abs(x - edge) <= kReach) return column;
  }
  return -1;
}

bool TFormSTRLIST::eventFilter(QObject* watched, QEvent* event) {
  // The frame's own filters see other objects, also while this one is made.
  if (!gridCells_ || watched != gridCells_) return platform::MdiChildWindow::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Resize: {
      // The grid's client width, with or without its vertical scroll bar. A
      // change of height alone (the horizontal scroll bar that a column
      // widened by the user brings) keeps the user's widths.
      const auto* resize = static_cast<QResizeEvent*>(event);
      if (resize->size().width() != resize->oldSize().width())
        platform::guarded([this] { FormResize(); });
      break;
    }
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const int x = mouse->position().toPoint().x();
      if (sizingColumn_ >= 0) {
        StringGrid1->setColumnWidth(sizingColumn_,
                                    std::max(1, x - StringGrid1->columnViewportPosition(sizingColumn_)));
        return true;
      }
      if (ColumnEdgeAt(x) >= 0)
        StringGrid1->viewport()->setCursor(Qt::SplitHCursor);
      else
        StringGrid1->viewport()->unsetCursor();
      break;
    }
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) break;
      sizingColumn_ = ColumnEdgeAt(mouse->position().toPoint().x());
      if (sizingColumn_ >= 0) return true;
      mousePicking_ = true;
      pickedRow_ = StringGrid1->rowAt(mouse->position().toPoint().y()) >= 0;
      break;
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) break;
      if (sizingColumn_ >= 0) {
        sizingColumn_ = -1;
        return true;
      }
      if (mousePicking_) {
        mousePicking_ = false;
        // The row under the press is marked by now; below the last row
        // nothing was picked.
        if (pickedRow_) platform::guarded([this] { StringGrid1Click(); });
      }
      break;
    }
    default:
      break;
  }
  return platform::MdiChildWindow::eventFilter(watched, event);
}

}  // namespace voxa
