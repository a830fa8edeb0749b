#pragma once
// The armament title dialog: asks for an entry's title and remark when the
// Armaments dialog adds or modifies an entry.
#include <QString>
#include <string>

#include "platform/controls/modal_dialog.h"

class QLabel;
class QPushButton;

namespace platform {
class Edit;
}

namespace voxa {

class TFormNewARM : public platform::ModalDialog {
  Q_OBJECT
 public:
  TFormNewARM(QWidget* parent, const QString& caption);  // FormCreate

  // Cleans the two texts for the template, sets DialogOK and closes.
  void ButtonOKClick();
  // Closes without OK: what was typed is dropped.
  void FormDeactivate();
  // Going to another application closes the dialog, once it has been active:
  // a focus change inside the program or an input-method popup does not.
  void ApplicationStateChanged(Qt::ApplicationState state);

  QLabel* Label1;
  platform::Edit* EditNAME;
  QLabel* Label2;
  platform::Edit* EditREM;
  QPushButton* ButtonOK;

 protected:
  bool event(QEvent* event) override;

 private:
  bool activeOnce_ = false;
};

// Clears DialogOK and runs the title dialog on the two texts; true after OK,
// the texts then as the dialog cleaned them.
bool RunArmTitleDialog(QWidget* parent, const QString& caption, std::string& title,
                       std::string& remark);

}  // namespace voxa
