/*
 * Shows the model tables in the "MDL Data" tool window through a table model that reads them on
 * each request and keeps no copy. The window lives in the FormMDL pointer: CreateMdlData builds it
 * once, hidden, under the main window, ShowMdlData builds it if needed and raises it, and
 * HideMdlData only hides it. MdlDataChange wraps each change of the tables in a model reset, so
 * the view drops its rows before the tables change.
 */
#include "voxa/windows/FormMDL.h"

#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include "voxa/document/model_data.h"
#include "voxa/windows/FormMAIN.h"
#include "voxa/windows/forms.h"

namespace voxa {

// Null until CreateMdlData runs; as a QPointer it turns null again if the window is deleted, and
// the null checks below rely on that.
QPointer<TFormMDL> FormMDL;

int MdlGridModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  // A view counts rows in int; a model beyond that shows its first rows.
  const size_t rows = MdlGridRowCount() + 1;
  return rows > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(rows);
}

int MdlGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(kMdlGridTitles.size());
}

QVariant MdlGridModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const size_t column = static_cast<size_t>(index.column());
  // A column past the titles' count returns nothing, so a cell row is indexed only within that
  // count.
  if (column >= kMdlGridTitles.size()) return {};
  if (index.row() == 0) return QString::fromLatin1(kMdlGridTitles[column]);
  return QString::fromStdString(MdlGridCells(static_cast<size_t>(index.row()) - 1)[column]);
}

TFormMDL::TFormMDL(QWidget* owner) : QWidget(owner) {
  setObjectName("FormMDL");
  setWindowTitle("MDL Data");
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  StringGrid1 = new QTableView(this);
  StringGrid1->setObjectName("StringGrid1");
  Grid = new MdlGridModel(this);
  StringGrid1->setModel(Grid);
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  // Fixed heights: the view never measures rows, however many there are.
  StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  StringGrid1->verticalHeader()->setDefaultSectionSize(18);
  StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  StringGrid1->horizontalHeader()->setDefaultSectionSize(56);
  StringGrid1->setShowGrid(true);
  QPalette palette = StringGrid1->palette();
  palette.setColor(QPalette::Base, QColor(192, 192, 192));
  StringGrid1->setPalette(palette);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(StringGrid1);
  // Wide enough for seven 56-pixel columns plus 24 pixels, 416 in all.
  resize(7 * 56 + 24, 300);
  if (owner) move(owner->geometry().center() - rect().center());
}

void CreateMdlData() {
  if (FormMDL) return;
  FormMDL = new TFormMDL(FormMAIN);
  FormMDL->hide();
}

void ShowMdlData() {
  CreateMdlData();
  FormMDL->show();
  FormMDL->raise();
}

void HideMdlData() {
  if (FormMDL) FormMDL->hide();
}

// The grid is taken once, here: if no window exists yet, neither end resets, and if the model is
// deleted during the change the QPointer skips endChange.
MdlDataChange::MdlDataChange() : grid_(FormMDL ? FormMDL->Grid : nullptr) {
  if (grid_) grid_->beginChange();
}

MdlDataChange::~MdlDataChange() {
  if (grid_) grid_->endChange();
}

}  // namespace voxa
