#pragma once
// The splash window shown while Voxa starts: its picture and "Starting".
#include <QIcon>
#include <QWidget>
#include <string>
#include <vector>

class QFrame;
class QLabel;

namespace voxa {

class TFormSplash : public QWidget {
  Q_OBJECT
 public:
  TFormSplash();  // FormCreate

  // The last step of start-up, run as the window goes away: the file named
  // on the command line and the rest (TFormMAIN::FinishStartUp).
  void FormDestroy(const std::vector<std::string>& args);

  // The program's icon, cut from the splash picture.
  static QIcon ProgramIcon();

  QFrame* Panel1;
  QLabel* Image1;
  QLabel* Label1;
};

}  // namespace voxa
