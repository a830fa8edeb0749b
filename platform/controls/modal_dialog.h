#pragma once
// Modal dialogs. Every modal dialog of the programs is shown through
// runModal(): the programs run it in its own event loop; tests install
// ScriptedDialogs, which shows the dialog, runs a scripted step on it (clicks,
// typing) and returns, so no test waits on a modal window and a dialog opened
// from within another one's step simply nests.
//
// ModalDialog gives a dialog the programs' look: a fixed border, no minimize
// or maximize command, centred on the screen.
#include <QDialog>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class ModalDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ModalDialog(QWidget* parent = nullptr);

  // runModal(*this) == QDialog::Accepted.
  bool ShowModal();

 protected:
  void showEvent(QShowEvent* event) override;
};

// Shows the dialog modal and returns when it has closed, with its result
// (QDialog::Accepted or Rejected).
int runModal(QDialog& dialog);

// How modal dialogs run: given the dialog, returns once it has closed.
using ModalRunner = std::function<void(QDialog&)>;
void setModalRunner(ModalRunner runner);  // nullptr: the dialog's own loop

// Test double: answers dialogs in script order. Each step names the dialog it
// expects (its object name) and runs while the dialog is shown; a dialog the
// step left open is then closed as by its close box. A dialog that finds no
// step, or another one than expected, is closed at once and recorded as
// "unexpected <name>".
class ScriptedDialogs {
 public:
  ScriptedDialogs();   // installs itself
  ~ScriptedDialogs();  // restores the previous runner
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  void then(std::string objectName, std::function<void(QDialog&)> step);
  template <typename Dialog>
  void then(std::string objectName, std::function<void(Dialog&)> step) {
    then(std::move(objectName), [step = std::move(step)](QDialog& dialog) {
      step(dynamic_cast<Dialog&>(dialog));
    });
  }

  // Object names of the dialogs shown, in order.
  const std::vector<std::string>& shown() const { return shown_; }
  // Steps not yet used.
  size_t pending() const { return steps_.size(); }

 private:
  struct Step {
    std::string objectName;
    std::function<void(QDialog&)> run;
  };
  void run(QDialog& dialog);

  std::deque<Step> steps_;
  std::vector<std::string> shown_;
  ModalRunner previous_;
};

}  // namespace platform
