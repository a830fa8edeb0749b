#include "voxa/windows/FormPolyNo.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QKeyEvent>

#include "platform/controls/spin_edit.h"
#include "platform/convert.h"
#include "platform/error_box.h"
#include "voxa/document/model_data.h"
#include "voxa/document/number_text.h"
#include "voxa/windows/FormBP.h"
#include "voxa/windows/FormMAIN.h"
#include "voxa/windows/forms.h"

namespace voxa {

QPointer<TFormPolyNo> FormPolyNo;

namespace {

int listCount() {
  return MDLVertexLists.size() > static_cast<size_t>(INT32_MAX) ? INT32_MAX
                                                                : static_cast<int>(MDLVertexLists.size());
}

void redraw() {
  if (FormBP) FormBP->FormResize();
}

}  // namespace

TFormPolyNo::TFormPolyNo(QWidget* owner) : QWidget(owner) {
  setObjectName("FormPolyNo");
  setWindowTitle("Polygon #");
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(180, 92);
  Label1 = new QLabel("No.", this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(12, 14, 30, 20);
  SpinEdit1 = new platform::SpinEdit(this);
  SpinEdit1->setObjectName("SpinEdit1");
  SpinEdit1->setGeometry(44, 12, 70, 24);
  // Never below 0, even without lists: OK's own check then clears the choice.
  SpinEdit1->setRange(0, std::max(listCount() - 1, 0));
  SpinEdit1->setValue(0);
  ButtonOK = new QPushButton("OK", this);
  ButtonOK->setObjectName("ButtonOK");
  ButtonOK->setDefault(true);
  ButtonOK->setGeometry(122, 12, 48, 24);
  connect(ButtonOK, &QPushButton::clicked, this, platform::guard([this](auto&&...) { ButtonOKClick(); }));
  // Enter in the number is the default button, with the text as typed.
  SpinEdit1->installEventFilter(this);
  LabelTXT = new QLabel(this);
  LabelTXT->setObjectName("LabelTXT");
  LabelTXT->setAlignment(Qt::AlignCenter);
  LabelTXT->setGeometry(8, 50, 164, 24);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TFormPolyNo::ButtonOKClick() {
  const std::string text = SpinEdit1->editText().toStdString();
  if (!FormBP) return;
  BPViewState& view = FormBP->View;
  if (IsRealText(text)) {
    // Checked: a number with a fraction or beyond 32 bits gets the
    // conversion message and changes nothing.
    const int32_t chosen = platform::StrToInt(text);
    if (chosen < 0 || chosen > listCount() - 1) {
      LabelTXT->clear();
      view.SelectedPolygon = -1;
    } else {
      view.SelectedPolygon = chosen;
      const MdlVertexList& list = MDLVertexLists[static_cast<size_t>(chosen)];
      LabelTXT->setText(list.count() > 0 ? QString::fromLatin1(list.Label.c_str()) : QString());
    }
  } else {
    view.SelectedPolygon = -1;
  }
  redraw();
}

bool TFormPolyNo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SpinEdit1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      platform::guarded([this] { ButtonOKClick(); });
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TFormPolyNo::ModelChanged() {
  const int highest = listCount() - 1;
  int32_t value = 0;
  const bool number = platform::TryStrToInt(SpinEdit1->editText().toStdString(), value);
  SpinEdit1->setRange(0, std::max(highest, 0));
  if (!number) {
    value = SpinEdit1->minimum();  // a text that is no number reads as the lowest value
  } else if (value > highest) {
    SpinEdit1->setValue(value = std::max(highest, 0));  // down to the last list
  }
  // Without lists nothing can be highlighted.
  if (FormBP) FormBP->View.SelectedPolygon = highest < 0 ? -1 : value;
}

void TFormPolyNo::closeEvent(QCloseEvent* event) {
  if (FormBP) FormBP->View.SelectedPolygon = -1;
  // The next double click makes a new dialog; this one goes once closed.
  if (FormPolyNo == this) FormPolyNo = nullptr;
  redraw();
  QWidget::closeEvent(event);
}

void OpenPolygonDialog() {
  if (!FormPolyNo) FormPolyNo = new TFormPolyNo(FormMAIN);
  FormPolyNo->showNormal();
  FormPolyNo->raise();
}

void ClosePolygonDialog() {
  if (FormPolyNo) FormPolyNo->close();
}

}  // namespace voxa
