#pragma once
// The Change Scale dialog: multiplies the box corners, gun-station pivots and
// gun offsets by one factor between 0.5 and 5.0. It cannot be undone.
#include <string>

#include "platform/controls/modal_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace voxa {

// The factor: 1.0 each time the dialog opens, set by the arrows and a valid OK.
extern double ScaleFactor;

class TFormSCALE : public platform::ModalDialog {
  Q_OBJECT
 public:
  explicit TFormSCALE(QWidget* parent);  // FormCreate

  void SpinButton1UpClick();
  void SpinButton1DownClick();
  void ButtonOKClick();
  void ButtonCANClick();

  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label1;
  // One digit, the locale's decimal separator, one digit.
  QLineEdit* MaskEditSCALE;
  QWidget* SpinButton1;
  QToolButton* SpinButton1Up;
  QToolButton* SpinButton1Down;
  QLabel* Label5;
  QPushButton* ButtonCAN;
  QPushButton* ButtonOK;

 private:
  double factorFromEdit() const;
  void showFactor(double factor);
};

// Sets the factor's text, every digit place filled.
void ShowFactorText(QLineEdit* edit, const std::string& text);

// EditScaleClick: ScaleFactor 1.0, the dialog shown modal.
void RunScaleDialog(QWidget* parent);

}  // namespace voxa
