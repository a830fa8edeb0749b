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
  // The user picked a row: its entry becomes current in its section window.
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
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The names in the grid's rows, as bytes.
  std::vector<std::string> shownNames_;
};

}  // namespace voxa
