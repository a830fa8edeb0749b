/*
 * Builds the modal aircraft chooser and hands the caller a Choice describing the flight-model file
 * to open. run() calls FormShow(), which resets the choice, enables one radio button per valid
 * simulator folder, scans the current simulator and fills the list, and then enters the dialog
 * loop. Each list line stores its index into sims_.Aircraft, so OpenButtonClick finds the right
 * entry after sorting. Open, a double click and Browse set choice_ and sims_.AircraftChosen, then
 * end the dialog accepted. Cancel and the close box leave choice_ empty. The radio buttons change
 * the selection and aircraft list of the Simulators object the caller shares.
 */
#include "quillet/windows/Form3.h"

#include <QFileDialog>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "platform/codepage.h"
#include "platform/error_box.h"
#include "platform/wine_paths.h"
#include "quillet/windows/simulators.h"

namespace quillet {
namespace {

// A command handler for connect(): errors end it in the error box.
template <typename F>
auto slot(F handler) {
  return [handler] { platform::guarded(handler); };
}

// Titles are held as code-page bytes, so they are decoded to UTF-8 before becoming a QString.
QString shown(std::string_view bytes) {
  return QString::fromStdString(platform::decodeToUtf8(bytes));
}

}  // namespace

TForm3::TForm3(Simulators& sims, QWidget* parent) : QDialog(parent), sims_(sims) {
  setWindowTitle("Pellum Tarnwick");
  setFixedSize(532, 373);
  setModal(true);
  setFont(QFont("Arial", 8));

  Label2 = new QLabel("Open Aircraft File", this);
  QFont big = Label2->font();
  big.setPointSize(16);
  big.setBold(true);
  Label2->setFont(big);
  Label2->setGeometry(16, 10, 500, 32);

  Label1 = new QLabel("Please select the aircraft from this list and click Open.", this);
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  Label1->setWordWrap(true);
  Label1->setGeometry(16, 46, 500, 36);

  AircraftHxListBox = new QListWidget(this);
  AircraftHxListBox->setObjectName("AircraftHxListBox");
  AircraftHxListBox->setGeometry(16, 88, 320, 268);

  FS2000RadioButton = new QRadioButton("Flight Simulator 2000", this);
  FS98RadioButton = new QRadioButton("Flight Simulator 98", this);
  CFSRadioButton = new QRadioButton("Combat Flight Simulator", this);
  FS2000RadioButton->setGeometry(352, 96, 170, 22);
  FS98RadioButton->setGeometry(352, 124, 170, 22);
  CFSRadioButton->setGeometry(352, 152, 170, 22);

  OpenButton = new QPushButton("Open", this);
  CancelButton = new QPushButton("Cancel", this);
  BrowseButton = new QPushButton("Browse", this);
  OpenButton->setGeometry(372, 220, 120, 28);
  CancelButton->setGeometry(372, 260, 120, 28);
  BrowseButton->setGeometry(372, 300, 120, 28);
  // As the default button, Open is triggered by Enter while the list has focus.
  OpenButton->setDefault(true);

  // The default dialog reuses the single lazily made QFileDialog. selectFile(QString()) clears the
  // name left over from the previous browse. It returns nothing on cancel or when no file is
  // selected; otherwise it returns the first selected file, which in ExistingFile mode is the only
  // one.
  browseDialog = [this](const std::filesystem::path& folder) -> std::optional<std::filesystem::path> {
    QFileDialog& dialog = OpenDialog1();
    dialog.setDirectory(QString::fromStdString(folder.string()));
    dialog.selectFile(QString());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
  };

  connect(OpenButton, &QPushButton::clicked, this, slot([this] { OpenButtonClick(); }));
  connect(CancelButton, &QPushButton::clicked, this, slot([this] { CancelButtonClick(); }));
  connect(BrowseButton, &QPushButton::clicked, this, slot([this] { BrowseButtonClick(); }));
  connect(AircraftHxListBox, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem*) { platform::guarded([this] { AircraftHxListBoxDblClick(); }); });
  connect(AircraftHxListBox, &QListWidget::currentRowChanged, this, [this](int) { updateOpenButton(); });
  connect(FS2000RadioButton, &QRadioButton::clicked, this, slot([this] { FS2000RadioButtonClick(); }));
  connect(FS98RadioButton, &QRadioButton::clicked, this, slot([this] { FS98RadioButtonClick(); }));
  connect(CFSRadioButton, &QRadioButton::clicked, this, slot([this] { CFSRadioButtonClick(); }));
  // The close box ends the chooser like Cancel.
  connect(this, &QDialog::rejected, this, [this] { choice_.reset(); });
}

// The dialog's parent is this chooser, so Qt deletes it with the chooser.
QFileDialog& TForm3::OpenDialog1() {
  // Made at its first use: most sessions never browse.
  if (!openDialog1_) {
    openDialog1_ = new QFileDialog(this, "Browse for Aircraft Performance File");
    openDialog1_->setNameFilter("Aircraft Performance File (*.air)");
    openDialog1_->setDefaultSuffix("air");
    openDialog1_->setFileMode(QFileDialog::ExistingFile);
    openDialog1_->setAcceptMode(QFileDialog::AcceptOpen);
  }
  return *openDialog1_;
}

// An error in FormShow is reported in the error box, but exec() still runs, so the window opens
// even if the scan failed.
void TForm3::run() {
  platform::guarded([this] { FormShow(); });
  exec();
}

void TForm3::FormShow() {
  // The choice is cleared so that a choice from an earlier run cannot survive into this one.
  choice_.reset();
  FS2000RadioButton->setEnabled(isValidFolder(sims_.FS2000Folder));
  FS98RadioButton->setEnabled(isValidFolder(sims_.FS98Folder));
  CFSRadioButton->setEnabled(isValidFolder(sims_.CFSFolder));
  // Setting a radio button from code runs none of its handlers.
  if (sims_.SimName == "FS2000") FS2000RadioButton->setChecked(true);
  else if (sims_.SimName == "FS98") FS98RadioButton->setChecked(true);
  else if (sims_.SimName == "CFS") CFSRadioButton->setChecked(true);
  // If SimName matches none of the three names, no radio button is checked, but that simulator is
  // still selected and scanned.
  sims_.select(sims_.SimName);
  sims_.ScanAircraft();
  fillList();
}

void TForm3::fillList() {
  AircraftHxListBox->clear();
  // For example, if sortedOrder() is {2,0,1}, the first line shows Aircraft[2].title and stores 2
  // in Qt::UserRole. Equal titles therefore still open their own entries.
  for (int index : sims_.sortedOrder()) {
    auto* item = new QListWidgetItem(shown(sims_.Aircraft[index].title), AircraftHxListBox);
    item->setData(Qt::UserRole, index);
  }
  // An empty list leaves no current item, so updateOpenButton disables Open.
  if (AircraftHxListBox->count() > 0) AircraftHxListBox->setCurrentRow(0);
  updateOpenButton();
}

void TForm3::updateOpenButton() {
  OpenButton->setEnabled(AircraftHxListBox->currentItem() != nullptr);
}

void TForm3::OpenButtonClick() {
  const QListWidgetItem* item = AircraftHxListBox->currentItem();
  if (!item) return;
  const int index = item->data(Qt::UserRole).toInt();
  // A stored index outside the current aircraft count is ignored, and the dialog stays open.
  if (index < 0 || index >= sims_.AircraftCount()) return;
  const AircraftEntry& entry = sims_.Aircraft[index];
  choice_ = Choice{entry.airFile(), entry.title, entry.airName, index};
  sims_.AircraftChosen = true;
  done(QDialog::Accepted);
}

void TForm3::AircraftHxListBoxDblClick() { OpenButtonClick(); }

void TForm3::CancelButtonClick() {
  sims_.AircraftChosen = false;
  choice_.reset();
  done(QDialog::Rejected);
}

void TForm3::BrowseButtonClick() {
  std::filesystem::path folder;
  if (isValidFolder(sims_.SimFolder))
    if (auto host = platform::windowsToHost(sims_.SimFolder)) folder = *host;
  const auto path = browseDialog ? browseDialog(folder) : std::nullopt;
  if (!path || path->empty()) return;
  const std::string name = path->filename().string();
  // The name less its last four characters (".air").
  const std::string base = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
  // An entry of -1 marks a file that was browsed to rather than picked from the list.
  choice_ = Choice{*path, name, base, -1};
  sims_.AircraftChosen = true;
  done(QDialog::Accepted);
}

// The list is refilled, so its selection returns to the first row of the new simulator's aircraft.
void TForm3::radioClick(const char* simName) {
  sims_.select(simName);
  sims_.ScanAircraft();
  fillList();
}

void TForm3::FS98RadioButtonClick() { radioClick("FS98"); }
void TForm3::FS2000RadioButtonClick() { radioClick("FS2000"); }
void TForm3::CFSRadioButtonClick() { radioClick("CFS"); }

}  // namespace quillet
