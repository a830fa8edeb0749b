#pragma once
// The string-list window "STRING LIST": the names of the boxes, the parts or
// the payload points, one row per entry, as a navigator over the section
// windows.
#include <string>
#include <vector>

#include "platform/controls/mdi_child.h"
#include "platform/controls/tab_control.h"

class QMdiArea;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace voxa {

class TFormSTRLIST : public platform::MdiChildWindow {
  Q_OBJECT
 public:
  enum Tab { TabBOX = 0, TabSYSTEM = 1, TabPAYLOAD = 2 };

  explicit TFormSTRLIST(QMdiArea* area);  // FormCreate

  void ButtonRefreshClick();
  // Activation inside the frame (a click on it, the Window menu, Ctrl+Tab):
  // names changed in the section windows show.
  void FormActivate();
  // The user picked a row, also the one already marked: its entry becomes
  // current in its section window.
  void StringGrid1Click();
  void FormResize();
  // The arrows: the entry of the marked row moves one place up (towards
  // index 0) or down, through the main window's Move actions.
  void SpeedButtonUPClick();
  void SpeedButtonDNClick();
  // Selects the tab from code and refreshes (what other windows do).
  void ShowList(Tab tab);

  platform::TabControl* TabControlSTRLIST;
  QPushButton* ButtonRefresh;
  QToolButton* SpeedButtonUP;
  QToolButton* SpeedButtonDN;
  QTableWidget* StringGrid1;

 protected:
  void MoveMarkedEntry(bool up);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The grid line between two columns under `x` of the grid's client area,
  // or -1: the column whose right edge it is.
  int ColumnEdgeAt(int x) const;

  QWidget* gridCells_ = nullptr;  // the grid's client area, once made
  bool mousePicking_ = false;  // a left press on the grid, until its release
  bool pickedRow_ = false;     // that press was on a row
  int sizingColumn_ = -1;      // the column whose edge the user drags
  // The names in the grid's rows, as bytes.
  std::vector<std::string> shownNames_;
};

}  // namespace voxa
