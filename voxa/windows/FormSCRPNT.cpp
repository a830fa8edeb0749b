/*
 * Shows, in a fixed-size child window, the scrape-point values copied from ScrapeData when the
 * window is made, so later changes to ScrapeData are not followed. A grid gives each of the front,
 * rear and side points its right/left, above/below and fore/aft position and its crash factor,
 * plus the section number in hex. Button1 switches the positions between inches and metres,
 * computing them afresh each time from the kept inch values. The crash factors are written once.
 * Closing clears the main window's pointer at once.
 */
#include "voxa/windows/FormSCRPNT.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cstdio>

#include "platform/error_box.h"
#include "voxa/document/number_text.h"
#include "voxa/document/scrape_points.h"
#include "voxa/windows/FormMAIN.h"
#include "voxa/windows/forms.h"

namespace voxa {

namespace {

QLabel* valueLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, QColor(192, 192, 192));
  label->setPalette(palette);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumWidth(72);
  return label;
}

QString general(double x) { return QString::fromStdString(RealToText(x)); }

}  // namespace

TFormSCRPNT::TFormSCRPNT(QMdiArea* area) : values_(ScrapeData) {
  setObjectName("FormSCRPNT");
  setWindowTitle("Scrape Points (Retrieved from *.air)");
  setAttribute(Qt::WA_DeleteOnClose);
  // A dialog border: no resizing, no minimize or maximize.
  setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  auto* body = new QWidget;
  auto* grid = new QGridLayout(body);
  auto fixed = [&](const char* name, const char* text, int row, int column) {
    auto* label = new QLabel(text, body);
    label->setObjectName(name);
    grid->addWidget(label, row, column);
    return label;
  };
  fixed("Label1", "Section No.", 0, 0);
  LabelSECTION = valueLabel(body, "LabelSECTION");
  grid->addWidget(LabelSECTION, 0, 1);
  // Starts as "(m)" so that the first Button1Click, at the end of the constructor, shows inches
  // and sets it to "(inch)"; the label always names the unit on show.
  LabelSCALE = fixed("LabelSCALE", "(m)", 0, 3);
  fixed("Label5", "FRONT", 1, 1);
  fixed("Label6", "REAR", 1, 2);
  fixed("Label7", "SIDE", 1, 3);
  fixed("Label2", "Right(+)/Left(-)", 2, 0);
  fixed("Label3", "Above(+)/Below(-)", 3, 0);
  fixed("Label4", "Fore(+)/Aft(-)", 4, 0);
  fixed("Label8", "Crash Factor", 5, 0);
  // These are the addresses of the members, so the loop both creates each value label and stores
  // it in its field; row r goes to grid row r+2, column c to grid column c+1.
  QLabel** cells[4][3] = {{&LabelFLR, &LabelRLR, &LabelSLR},
                          {&LabelFUL, &LabelRUL, &LabelSUL},
                          {&LabelFFA, &LabelRFA, &LabelSFA},
                          {&LabelFCF, &LabelRCF, &LabelSCF}};
  static const char* const names[4][3] = {{"LabelFLR", "LabelRLR", "LabelSLR"},
                                          {"LabelFUL", "LabelRUL", "LabelSUL"},
                                          {"LabelFFA", "LabelRFA", "LabelSFA"},
                                          {"LabelFCF", "LabelRCF", "LabelSCF"}};
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 3; ++column) {
      *cells[row][column] = valueLabel(body, names[row][column]);
      grid->addWidget(*cells[row][column], row + 2, column + 1);
    }
  Button1 = new QPushButton("(in/m)", body);
  Button1->setObjectName("Button1");
  grid->addWidget(Button1, 6, 3);
  connect(Button1, &QPushButton::clicked, this, platform::guard([this](auto&&...) { Button1Click(); }));
  setWidget(body);
  area->addSubWindow(this);

  char section[16];
  // The low 16 bits as four upper-case hex digits, so 26 shows as "001A".
  std::snprintf(section, sizeof section, "%04X", static_cast<unsigned>(ScrapeSection) & 0xFFFFu);
  LabelSECTION->setText(section);
  LabelFCF->setText(general(values_[3]));
  LabelRCF->setText(general(values_[7]));
  LabelSCF->setText(general(values_[11]));
  Button1Click();
  // Fixed at the size the filled labels give.
  setFixedSize(sizeHint());
  // Centred on the screen, wherever the frame stands, yet wholly inside the
  // frame's client area, which has no scroll bars to reach a window beyond
  // it; where the area is too small, its top left corner, so that the title
  // bar can still be taken.
  if (const QScreen* screen = area->screen()) {
    QRect place = rect();
    place.moveCenter(area->viewport()->mapFromGlobal(screen->availableGeometry().center()));
    const QSize client = area->viewport()->size();
    // Clamped to the client area: with place.left 500, client width 600 and window width 200, x is
    // min(500, 400) = 400. A client narrower than the window gives a negative bound, and so 0.
    move(std::max(std::min(place.left(), client.width() - width()), 0),
         std::max(std::min(place.top(), client.height() - height()), 0));
  }
}

void TFormSCRPNT::Button1Click() {
  const bool toMetres = LabelSCALE->text() == "(inch)";
  QLabel* const positions[9] = {LabelFLR, LabelFUL, LabelFFA, LabelRLR, LabelRUL,
                                LabelRFA, LabelSLR, LabelSUL, LabelSFA};
  // Snapshot indexes of the nine positions: each point has three values followed by its crash
  // factor, at 3, 7 and 11, which are skipped here.
  static constexpr size_t kValue[9] = {0, 1, 2, 4, 5, 6, 8, 9, 10};
  for (size_t k = 0; k < 9; ++k) {
    const double inches = values_[kValue[k]];
    // Metres formed in extended precision, as the program always has.
    const double shown = toMetres ? static_cast<double>(inches * 0.0254L) : inches;
    positions[k]->setText(general(shown));
  }
  LabelSCALE->setText(toMetres ? "(m)" : "(inch)");
}

void TFormSCRPNT::closeEvent(QCloseEvent* event) {
  // Gone for the main window at once: the next click makes a new one even
  // before this one is destroyed.
  if (FormMAIN && FormMAIN->FormSCRPNT == this) FormMAIN->FormSCRPNT = nullptr;
  QMdiSubWindow::closeEvent(event);
}

}  // namespace voxa
