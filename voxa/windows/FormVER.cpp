/*
 * Builds the about dialog: the program name in bold at twice the default point size, a version
 * label, the simulator kind and the simulator folder in a grid, and an OK button that accepts the
 * dialog. The simulator label is chosen from SimVersion in the constructor, while RunVersionDialog
 * sets the version text afterwards and shows the dialog modally.
 */
#include "voxa/windows/FormVER.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/error_box.h"
#include "voxa/document/settings_file.h"
#include "voxa/windows/file_dialog.h"

namespace voxa {

TFormVER::TFormVER(QWidget* parent) : ModalDialog(parent) {
  setObjectName("FormVER");
  setWindowTitle("Voxa");
  auto* outer = new QVBoxLayout(this);
  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  outer->addWidget(panel);
  auto* grid = new QGridLayout(panel);
  auto* name = new QLabel("Voxa", panel);
  QFont big = name->font();
  big.setPointSize(big.pointSize() * 2);
  big.setBold(true);
  name->setFont(big);
  LabelVER = new QLabel("Version", panel);
  LabelVER->setObjectName("LabelVER");
  LabelFS_VER = new QLabel("Unknown", panel);
  LabelFS_VER->setObjectName("LabelFS_VER");
  LabelFS_PATH = new QLabel("Unknown", panel);
  LabelFS_PATH->setObjectName("LabelFS_PATH");
  // Plain text, so characters of the folder path are never read as markup; it can also be selected
  // with the mouse for copying.
  LabelFS_PATH->setTextFormat(Qt::PlainText);
  LabelFS_PATH->setTextInteractionFlags(Qt::TextSelectableByMouse);
  ButtonOK = new QPushButton("OK", panel);
  ButtonOK->setObjectName("ButtonOK");
  ButtonOK->setDefault(true);
  grid->addWidget(name, 0, 0);
  grid->addWidget(LabelVER, 0, 1, Qt::AlignBottom);
  grid->addWidget(new QLabel("FS :", panel), 1, 0);
  grid->addWidget(LabelFS_VER, 1, 1);
  grid->addWidget(new QLabel("Path :", panel), 2, 0);
  grid->addWidget(LabelFS_PATH, 2, 1);
  grid->addWidget(ButtonOK, 3, 0, 1, 2, Qt::AlignHCenter);
  connect(ButtonOK, &QPushButton::clicked, this, platform::guard([this](bool) { ButtonOKClick(); }));

  // Only "1", "2" and "2000" name a simulator; any other value leaves the label at "Unknown".
  if (SimVersion == "1") {
    LabelFS_VER->setText("MS CFS");
  } else if (SimVersion == "2") {
    LabelFS_VER->setText("MS CFS2");
  } else if (SimVersion == "2000") {
    LabelFS_VER->setText("MS FS2000");
  }
  LabelFS_PATH->setText(PathForScreen(SimPath));
}

void TFormVER::ButtonOKClick() { accept(); }

void RunVersionDialog(QWidget* parent) {
  // The dialog lives on the stack and is destroyed once ShowModal returns.
  TFormVER dialog(parent);
  dialog.LabelVER->setText("Version 1.10");
  dialog.ShowModal();
}

}  // namespace voxa
