/*
 * Builds the help window: a title, two read-only text pages at the same place, More and Close
 * buttons, and a picture. Only visibility decides which page is seen. FormShow shows the first
 * page and Button2Click switches to the second. showEvent centres the window on its first show and
 * runs FormShow on every show made by the program. A show that comes from the window system, such
 * as restoring from minimised, keeps the page that was open.
 */
#include "quillet/windows/Form5.h"

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "quillet/windows/pictures.h"

namespace quillet {
namespace {

// This is the first page, shown whenever the window is opened.
const char* const kWelcome =
    "Welcome to Tarnwick.\n"
    "\n"
    "Tarnwick edits the flight dynamics of aircraft: the values kept in an aircraft's "
    "flight-model file (*.air).\n"
    "\n"
    "The variables of these files are poorly documented. Much of what is known about them "
    "has been found out by add-on makers, one value at a time. So Tarnwick has no fixed "
    "knowledge of its own: everything it knows about the variables lives in the control "
    "file TWKctrl.txt beside the program. Each line of the control file names a variable, "
    "the record and byte offset that hold it, its data format and its scale factor.\n"
    "\n"
    "When a variable is found out, or a description turns out to be wrong, a corrected or "
    "extended control file is all that is needed to edit it: no new program. The control "
    "file is read again at every open, so changes to it take effect at the next open.\n"
    "\n"
    "Click More to read a brief intro to using TWK.";

// This is the second page, reached only through More.
const char* const kQuickInstructions =
    "Quick Instructions\n"
    "\n"
    "TWK edits the aircraft of Flight Simulator 2000, Flight Simulator 98 and Combat Flight "
    "Simulator. The simulators are found through the registry; the Options menu chooses "
    "the current one.\n"
    "\n"
    "File | Open shows the aircraft chooser: a radio button for each installed simulator "
    "and the list of its aircraft by title. Select an aircraft and click Open (or double "
    "click it). Browse opens any *.air file.\n"
    "\n"
    "The variables and their values are listed on the left. Click a value to edit it; it "
    "is shown on the right in an editor that suits its format: a text, a number or a Yes/No "
    "choice. A changed value is taken when you leave the editor, or press Enter in a number.\n"
    "\n"
    "Changes reach the flight-model file only when you save (File | Save or Save As).\n"
    "\n"
    "Every save keeps three generations of backups of the flight-model file: the previous "
    "file as *.bak, the one before it as *.bk2 and the oldest as *.bk3.";

// Both pages get the same geometry, so one lies over the other and hiding one reveals the other.
QPlainTextEdit* makeMemo(QWidget* parent, const char* text) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setPlainText(text);
  memo->setReadOnly(true);
  memo->setGeometry(16, 64, 692, 352);
  return memo;
}

}  // namespace

// Unlike the other windows here, the button handlers are connected without the error-box guard.
TForm5::TForm5(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle("Pellum Tarnwick");
  setFixedSize(724, 480);
  setFont(QFont("Arial", 9));

  Label2 = new QLabel("Pellum  Tarnwick", this);
  QFont big = Label2->font();
  big.setPointSize(20);
  big.setBold(true);
  Label2->setFont(big);
  Label2->setStyleSheet("color: red;");
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setGeometry(0, 10, 724, 44);

  Memo1 = makeMemo(this, kWelcome);
  Memo2 = makeMemo(this, kQuickInstructions);

  Button2 = new QPushButton("More", this);
  Button1 = new QPushButton("Close", this);
  Button2->setGeometry(500, 432, 96, 30);
  Button1->setGeometry(612, 432, 96, 30);

  Image1 = new QLabel(this);
  Image1->setGeometry(16, 426, 96, 44);
  Image1->setPixmap(skyPicture(QSize(96, 44), false));

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TForm5::showEvent(QShowEvent* event) {
  // The window is centred only on its first show, so later shows keep any position the user moved
  // it to.
  if (!centred_) {
    centred_ = true;
    // The window's own screen is used; if it has none, the window is not moved.
    if (const QScreen* screen = this->screen())
      move(screen->availableGeometry().center() - rect().center());
  }
  // Shown anew, not restored from minimised: the first page.
  if (!event->spontaneous()) FormShow();
  QWidget::showEvent(event);
}

void TForm5::FormShow() {
  // The second page is hidden before the first is shown, so the two are never both visible.
  Memo2->hide();
  Memo1->show();
}

// close() hides the window. A later show runs showEvent again and starts on the first page.
void TForm5::Button1Click() { close(); }

void TForm5::Button2Click() {
  Memo1->hide();
  Memo2->show();
}

}  // namespace quillet
