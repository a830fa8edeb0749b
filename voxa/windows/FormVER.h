#pragma once
// The about box: the program's version, the simulator kind and its folder.
#include "platform/controls/modal_dialog.h"

class QLabel;
class QPushButton;

namespace voxa {

class TFormVER : public platform::ModalDialog {
  Q_OBJECT
 public:
  explicit TFormVER(QWidget* parent);  // FormCreate: the simulator labels

  void ButtonOKClick();

  QLabel* LabelVER;
  QLabel* LabelFS_VER;
  QLabel* LabelFS_PATH;
  QPushButton* ButtonOK;
};

// Version1Click: the about box with the version, shown modal.
void RunVersionDialog(QWidget* parent);

}  // namespace voxa
