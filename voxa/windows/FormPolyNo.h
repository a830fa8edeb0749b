#pragma once
// The "Polygon #" dialog: picks the model vertex list that the Blue Print
// highlights while the dialog exists. A tool window of the main window,
// created on demand and destroyed when closed; at most one exists.
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace platform {
class SpinEdit;
}

namespace voxa {

class TFormPolyNo : public QWidget {
  Q_OBJECT
 public:
  explicit TFormPolyNo(QWidget* owner);  // FormCreate

  void ButtonOKClick();
  // The end of a model walk: the range follows the new model's lists and the
  // highlight follows the spin value.
  void ModelChanged();

  QLabel* Label1;
  platform::SpinEdit* SpinEdit1;
  QPushButton* ButtonOK;
  QLabel* LabelTXT;

 protected:
  void closeEvent(QCloseEvent* event) override;  // FormClose
  bool eventFilter(QObject* watched, QEvent* event) override;
};

extern QPointer<TFormPolyNo> FormPolyNo;

// Panel1's double click: the dialog brought back or created, then shown.
void OpenPolygonDialog();
// Clearing the wireframe closes it.
void ClosePolygonDialog();

}  // namespace voxa
