#pragma once
// "Scrape Points (Retrieved from *.air)": the twelve values of the scrape
// point record as they were when the window opened, the positions in inches
// or metres. A child window of the main window that really closes; the next
// Window menu click makes a new one.
#include <QMdiSubWindow>
#include <array>

class QLabel;
class QMdiArea;
class QPushButton;

namespace voxa {

class TFormSCRPNT : public QMdiSubWindow {
  Q_OBJECT
 public:
  // FormCreate, and the filling of WinSCRPNTClick from ScrapeSection and
  // ScrapeData, with Button1Click run once (inches).
  explicit TFormSCRPNT(QMdiArea* area);

  void Button1Click();

  QLabel* LabelSECTION;
  QLabel* LabelSCALE;
  QLabel *LabelFLR, *LabelFUL, *LabelFFA, *LabelRLR, *LabelRUL, *LabelRFA, *LabelSLR, *LabelSUL,
      *LabelSFA;
  QLabel *LabelFCF, *LabelRCF, *LabelSCF;
  QPushButton* Button1;

 protected:
  void closeEvent(QCloseEvent* event) override;  // FormClose

 private:
  std::array<double, 12> values_;  // the snapshot shown
};

}  // namespace voxa
