#pragma once
// The file-contents window: one listing line per record of the open file, as
// the scan made them, with Print and Close. Not modal; shown and hidden by
// the main window's "Show *.air File Info".
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace quillet {

class TForm1;
class THxListBox;

class TForm4 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm4(QWidget* parent = nullptr);

  // Refills the list (after every scan, and emptied by Open).
  void setLines(const std::vector<std::string>& lines);
  const std::vector<std::string>& lines() const { return lines_; }

  void PrintButtonClick();
  void CloseButtonClick();

  // The main window's ShowairFileInfoClick (FormClose runs it) and its
  // AirInfoShown flag (CloseButtonClick clears it).
  std::function<void()> OnFormClose;
  std::function<void()> ClearAirInfoShown;

  QLabel* Label6;
  THxListBox* HxListBox1;
  QPushButton* PrintButton;
  QPushButton* CloseButton;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormClose();

  std::vector<std::string> lines_;  // the listing as bytes; the list shows them decoded
};

// Connects the contents window and the printouts to the main window: the
// window follows "Show *.air File Info" and every scan, File | Print prints
// the parameter listing.
void HookUpFileContents(TForm1& form, TForm4& form4);

}  // namespace quillet
