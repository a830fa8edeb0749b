/*
 * Routes every modal dialog through one replaceable runner, a function-local static. When it is
 * empty, runModal uses the dialog's own exec(); otherwise the runner shows and closes the dialog.
 * ScriptedDialogs swaps itself in for its lifetime and answers dialogs from a queue of named
 * steps.
 */
#include "platform/controls/modal_dialog.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>

namespace platform {

namespace {

ModalRunner& installed() {
  static ModalRunner runner;
  return runner;
}

}  // namespace

ModalDialog::ModalDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setModal(true);
  setSizeGripEnabled(false);
}

bool ModalDialog::ShowModal() { return runModal(*this) == QDialog::Accepted; }

void ModalDialog::showEvent(QShowEvent* event) {
  // Only a show from code refits and centres the dialog; a spontaneous one from the window system
  // keeps its place.
  if (!event->spontaneous()) {
    // A fixed border: the size the contents ask for, not resizable (the
    // window manager then offers no maximize either).
    if (layout()) layout()->activate();
    adjustSize();
    setFixedSize(size());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect frame = frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
  }
  QDialog::showEvent(event);
}

int runModal(QDialog& dialog) {
  if (!installed()) return dialog.exec();
  // Starts as Rejected, so a runner that only closes the dialog reports Rejected.
  dialog.setResult(QDialog::Rejected);
  installed()(dialog);
  return dialog.result();
}

void setModalRunner(ModalRunner runner) { installed() = std::move(runner); }

ScriptedDialogs::ScriptedDialogs() : previous_(installed()) {
  installed() = [this](QDialog& dialog) { run(dialog); };
}

ScriptedDialogs::~ScriptedDialogs() { installed() = std::move(previous_); }

void ScriptedDialogs::then(std::string objectName, std::function<void(QDialog&)> step) {
  steps_.push_back({std::move(objectName), std::move(step)});
}

void ScriptedDialogs::run(QDialog& dialog) {
  const std::string name = dialog.objectName().toStdString();
  if (steps_.empty() || steps_.front().objectName != name) {
    shown_.push_back("unexpected " + name);
    return;
  }
  shown_.push_back(name);
  // The step leaves the queue before it runs, so a dialog opened inside it takes the next step.
  const Step step = std::move(steps_.front());
  steps_.pop_front();
  dialog.show();
  step.run(dialog);
  if (dialog.isVisible()) dialog.close();
}

}  // namespace platform
