#pragma once
// The "MDL Data" window: every vertex the model walk read, with its list,
// the list opcode's offset and the raw bytes of its coordinates. A tool
// window of the main window, created hidden by the first model read and only
// hidden when closed. Its grid reads the model tables as they are, so it
// holds nothing of its own and scrolls a model of any size at once.
#include <QAbstractTableModel>
#include <QPointer>
#include <QWidget>

class QTableView;

namespace voxa {

// Row 0 the column titles; row r the grid cells of vertex r - 1.
class MdlGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  void beginChange() { beginResetModel(); }
  void endChange() { endResetModel(); }
};

class TFormMDL : public QWidget {
  Q_OBJECT
 public:
  explicit TFormMDL(QWidget* owner);

  QTableView* StringGrid1;
  MdlGridModel* Grid;
};

extern QPointer<TFormMDL> FormMDL;

// Creates the window, hidden, when it does not exist yet.
void CreateMdlData();
// ShowAdrs: creates it when needed and shows it.
void ShowMdlData();
void HideMdlData();

// Held around every change of the model tables (a walk, a reset): the grid
// forgets its rows first and reads them again after, also when the change
// ends by an exception.
class MdlDataChange {
 public:
  MdlDataChange();
  ~MdlDataChange();
  MdlDataChange(const MdlDataChange&) = delete;
  MdlDataChange& operator=(const MdlDataChange&) = delete;

 private:
  QPointer<MdlGridModel> grid_;
};

}  // namespace voxa
