#pragma once
// The Armaments dialog: the weapons template's titles, the remark of the
// selected entry, and Up, Down, Del, Add and Apply. Apply and Add work on the
// gun window's current gun station.
#include <string>

#include "platform/controls/modal_dialog.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace voxa {

class TFormARM : public platform::ModalDialog {
  Q_OBJECT
 public:
  explicit TFormARM(QWidget* parent);  // FormCreate: the list filled, nothing selected
  ~TFormARM() override;

  // The selected entry, -1 for none. Setting it from code runs no handler.
  int ItemIndex() const;
  void SetItemIndex(int index);
  // The Add command's new line; the selection stays.
  void AppendTitle(const std::string& title);

  void ListBox1Click();
  void ListBox1DblClick();
  void ListBox1MouseDown(Qt::MouseButton button);
  void ButtonApplyClick();
  void ButtonDelClick();
  void ButtonUpClick();
  void ButtonDownClick();

  QListWidget* ListBox1;
  QLabel* LabelREM;
  QPushButton* ButtonUp;
  QPushButton* ButtonDown;
  QPushButton* ButtonDel;
  QPushButton* ButtonAdd;  // runs the main window's ActionAddARM
  QPushButton* ButtonApply;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showLine(int index);
  bool settingFromCode_ = false;
};

// The Armaments dialog while it is open, else nullptr.
extern TFormARM* FormARM;

// EditArmClick: the dialog, shown modal.
void RunArmamentsDialog(QWidget* parent);
// ActionAddARMExecute: the current gun station stored as a new entry under the
// title the title dialog asks for. Nothing without a current station.
void AddArmament(QWidget* parent);

}  // namespace voxa
