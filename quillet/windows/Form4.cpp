/*
 * Shows the file-contents listing in a separate, non-modal window with Print and Close. setLines
 * keeps the raw bytes for printing and shows them decoded. HookUpFileContents connects the two
 * windows. The main window's hooks show, hide and refill this window, and this window's close
 * hooks clear the main window's flag and menu check. Close clears AirInfoShown and then calls
 * close(), whose closeEvent runs FormClose and so OnFormClose.
 */
#include "quillet/windows/Form4.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "platform/codepage.h"
#include "platform/error_box.h"
#include "quillet/model/air_file.h"
#include "quillet/windows/Form1.h"
#include "quillet/windows/HxListBox.h"
#include "quillet/windows/printouts.h"

namespace quillet {

TForm4::TForm4(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle("Pellum Tarnwick - Air File Contents");
  setFixedSize(696, 424);

  Label6 = new QLabel("Contents of the *.AIR file", this);
  Label6->setGeometry(35, 12, 625, 20);

  HxListBox1 = new THxListBox(this);
  HxListBox1->setGeometry(35, 36, 625, 321);
  // Columns of hex digits: a fixed-pitch face keeps the bytes in step.
  HxListBox1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Lines of hex digits can be long, so the list gets a wide horizontal extent and a scroll bar
  // that is always shown.
  HxListBox1->setHorzExtent(20000);
  HxListBox1->setHorzScrollBar(true);

  PrintButton = new QPushButton("Print", this);
  PrintButton->setGeometry(225, 376, 75, 25);
  CloseButton = new QPushButton("Close", this);
  CloseButton->setGeometry(396, 376, 75, 25);
  connect(PrintButton, &QPushButton::clicked, this, platform::guard([this](bool) { PrintButtonClick(); }));
  connect(CloseButton, &QPushButton::clicked, this, platform::guard([this](bool) { CloseButtonClick(); }));

  // The window is centred once, at construction. Without a primary screen it keeps its default
  // position.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TForm4::setLines(const std::vector<std::string>& lines) {
  // The bytes are kept undecoded so that PrintAirContents prints exactly what the scan produced.
  lines_ = lines;
  HxListBox1->clear();
  QStringList items;
  items.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) items << QString::fromStdString(platform::decodeToUtf8(line));
  HxListBox1->addItems(items);
}

void TForm4::PrintButtonClick() { PrintAirContents(lines_, this); }

void TForm4::CloseButtonClick() {
  if (ClearAirInfoShown) ClearAirInfoShown();
  close();
}

void TForm4::FormClose() {
  if (OnFormClose) OnFormClose();
}

void TForm4::closeEvent(QCloseEvent* event) {
  platform::guarded([this] { FormClose(); });
  // The close is accepted even when FormClose raised an error (guarded reports it), so the window
  // always closes.
  event->accept();
}

void HookUpFileContents(TForm1& form, TForm4& form4) {
  form.ShowAirContents = [&form4](bool shown) {
    if (shown) {
      form4.show();
      form4.raise();
    } else {
      form4.hide();
    }
  };
  form.AirContentsChanged = [&form4] { form4.setLines(AirContentsLines); };
  // The close box or Close: the menu item loses its check mark (it carries
  // one while the window is open) and the window hides.
  form4.OnFormClose = [&form] {
    // The menu handler runs only while its item is checked, so a close never checks an item that
    // is already clear.
    if (form.ShowairFileInfo->isChecked()) form.ShowairFileInfoClick();
  };
  form4.ClearAirInfoShown = [&form] { form.AirInfoShown = false; };
  form.PrintHook = [&form] { PrintParameterListing(&form); };
  // Print is enabled only after PrintHook has been set.
  form.Print1->setEnabled(true);
  // The window starts with the current listing rather than waiting for the next scan.
  form4.setLines(AirContentsLines);
}

}  // namespace quillet
