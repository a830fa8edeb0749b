/*
 * Runs the modal dialog that asks for an armament entry's title and remark. RunArmTitleDialog
 * clears the global DialogOK, loads both texts into the edits and shows the dialog. Only
 * ButtonOKClick sets DialogOK, after passing the texts through CleanArmTitle and CleanArmRemark,
 * so the caller reads them back only after OK. Any other way out rejects and leaves the caller's
 * texts untouched, including the program losing activation once the dialog has been active.
 */
#include "voxa/windows/FormNewARM.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include "platform/controls/edit.h"
#include "platform/controls/hints.h"
#include "platform/error_box.h"
#include "voxa/document/arms_commands.h"
#include "voxa/document/arms_file.h"

namespace voxa {

TFormNewARM::TFormNewARM(QWidget* parent, const QString& caption) : ModalDialog(parent) {
  setObjectName("FormNewARM");
  setWindowTitle(caption);
  auto* grid = new QGridLayout(this);
  Label1 = new QLabel("Title", this);
  EditNAME = new platform::Edit(this);
  EditNAME->setObjectName("EditNAME");
  EditNAME->setMinimumWidth(280);
  platform::setHint(EditNAME, "Title|Title of this arm");
  Label2 = new QLabel("Remark", this);
  EditREM = new platform::Edit(this);
  EditREM->setObjectName("EditREM");
  platform::setHint(EditREM, "Remark|Remark for this arm");
  ButtonOK = new QPushButton("OK", this);
  ButtonOK->setObjectName("ButtonOK");
  ButtonOK->setDefault(true);
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(EditNAME, 0, 1);
  grid->addWidget(Label2, 1, 0);
  grid->addWidget(EditREM, 1, 1);
  grid->addWidget(ButtonOK, 2, 1, Qt::AlignRight);

  connect(ButtonOK, &QPushButton::clicked, this, platform::guard([this](bool) { ButtonOKClick(); }));
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) { ApplicationStateChanged(state); });
}

bool TFormNewARM::event(QEvent* event) {
  // Records the dialog's first activation; before it, an application state change cannot close the
  // dialog.
  if (event->type() == QEvent::WindowActivate) activeOnce_ = true;
  return ModalDialog::event(event);
}

void TFormNewARM::ButtonOKClick() {
  EditNAME->setCodeText(CleanArmTitle(EditNAME->codeText()));
  EditREM->setCodeText(CleanArmRemark(EditREM->codeText()));
  DialogOK = true;
  accept();
}

void TFormNewARM::FormDeactivate() { reject(); }

void TFormNewARM::ApplicationStateChanged(Qt::ApplicationState state) {
  // A state change before the first activation, or while the dialog is hidden, is ignored.
  if (state != Qt::ApplicationActive && activeOnce_ && isVisible()) FormDeactivate();
}

bool RunArmTitleDialog(QWidget* parent, const QString& caption, std::string& title,
                       std::string& remark) {
  // Cleared before the dialog exists, so an OK from an earlier run cannot count for this one.
  DialogOK = false;
  TFormNewARM dialog(parent, caption);
  dialog.EditNAME->setCodeText(title);
  dialog.EditREM->setCodeText(remark);
  dialog.ShowModal();
  if (!DialogOK) return false;
  title = dialog.EditNAME->codeText();
  remark = dialog.EditREM->codeText();
  return true;
}

}  // namespace voxa
