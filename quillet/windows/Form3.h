#pragma once
// The aircraft chooser: a modal window listing the current simulator's
// aircraft by title; it yields the flight-model file to open. The list keeps,
// for every line, the entry it came from, so equal titles open their own file.
#include <QDialog>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QFileDialog;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace quillet {

struct Simulators;

class TForm3 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm3(Simulators& sims, QWidget* parent = nullptr);

  // What the chooser ended with. `entry` is the chooser entry opened from the
  // list, -1 after Browse.
  struct Choice {
    std::filesystem::path AirFileName;
    std::string AircraftCaption;
    std::string AirBaseName;
    int entry = -1;
  };
  // Set by Open, the double click and Browse; empty after Cancel.
  const std::optional<Choice>& choice() const { return choice_; }

  // Shows the window modal: FormShow, then the dialog's own loop.
  void run();

  void FormShow();
  void OpenButtonClick();
  void AircraftHxListBoxDblClick();
  void CancelButtonClick();
  void BrowseButtonClick();
  void FS98RadioButtonClick();
  void FS2000RadioButtonClick();
  void CFSRadioButtonClick();

  // Browse's open-file dialog: given the initial folder, the chosen path or
  // nothing. Tests replace it so that no test waits on a dialog.
  std::function<std::optional<std::filesystem::path>(const std::filesystem::path&)> browseDialog;
  // The open-file dialog the default browseDialog runs.
  QFileDialog& OpenDialog1();

  QLabel* Label2;
  QLabel* Label1;
  QListWidget* AircraftHxListBox;
  QRadioButton* FS2000RadioButton;
  QRadioButton* FS98RadioButton;
  QRadioButton* CFSRadioButton;
  QPushButton* OpenButton;
  QPushButton* CancelButton;
  QPushButton* BrowseButton;

 private:
  void radioClick(const char* simName);
  void fillList();  // the entries' titles, sorted, first line selected
  void updateOpenButton();

  Simulators& sims_;
  std::optional<Choice> choice_;
  QFileDialog* openDialog1_ = nullptr;
};

}  // namespace quillet
