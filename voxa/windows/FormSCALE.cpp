#include "voxa/windows/FormSCALE.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/controls/hints.h"
#include "platform/error_box.h"
#include "platform/messages.h"
#include "voxa/document/document.h"
#include "voxa/document/number_text.h"
#include "voxa/document/scale_commands.h"
#include "voxa/windows/FormBOX.h"
#include "voxa/windows/FormBP.h"
#include "voxa/windows/FormGUN.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/section_window.h"

namespace voxa {

double ScaleFactor = 1.0;

namespace {

QLabel* boldLabel(const QString& text, QWidget* parent, int sizeStep = 0) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  if (sizeStep) font.setPointSize(font.pointSize() + sizeStep);
  label->setFont(font);
  return label;
}

// One position into its three edits.
void showPosition(std::initializer_list<platform::Edit*> edits, std::initializer_list<double> values) {
  auto value = values.begin();
  for (platform::Edit* edit : edits) ShowValue(edit, *value++);
}

// The scaled values of the entries on show go into their edits, whose change
// handlers store them again; then the Blue Print draws its view again.
void ShowScaledEntries() {
  if (FormBOX) {
    const int i = FormBOX->TabControlBOX->tabIndex();
    if (NamesEntry(i, DataBOXES.size())) {
      const RECBOX& b = DataBOXES[static_cast<size_t>(i)];
      showPosition({FormBOX->EditLR1, FormBOX->EditUL1, FormBOX->EditFA1}, {b.LR1, b.UL1, b.FA1});
      showPosition({FormBOX->EditLR2, FormBOX->EditUL2, FormBOX->EditFA2}, {b.LR2, b.UL2, b.FA2});
    }
  }
  if (FormGUN) {
    const int i = FormGUN->TabControlGUNSTATION->tabIndex();
    if (NamesEntry(i, DataGUNSTATIONS.size())) {
      const RECGUNSTATION& s = DataGUNSTATIONS[static_cast<size_t>(i)];
      showPosition({FormGUN->EditLR, FormGUN->EditUL, FormGUN->EditFA}, {s.LR, s.UL, s.FA});
      const int j = FormGUN->TabControlGUN->tabIndex();
      if (NamesEntry(i, DataGUNS.size()) && NamesEntry(j, DataGUNS[static_cast<size_t>(i)].size())) {
        const TGunRec& g = DataGUNS[static_cast<size_t>(i)][static_cast<size_t>(j)];
        showPosition({FormGUN->EditLR1, FormGUN->EditUL1, FormGUN->EditFA1}, {g.LR, g.UL, g.FA});
      }
    }
  }
  // The view on show rendered again; its geometry stays.
  if (FormBP) FormBP->RenderCurrentView();
}

QToolButton* arrow(Qt::ArrowType type, const char* name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setArrowType(type);
  button->setAutoRepeat(true);
  button->setFixedSize(18, 12);
  return button;
}

}  // namespace

TFormSCALE::TFormSCALE(QWidget* parent) : ModalDialog(parent) {
  setObjectName("FormSCALE");
  setWindowTitle("Change Scale");
  auto* layout = new QVBoxLayout(this);
  Label2 = boldLabel("Be careful !!", this, 4);
  Label2->setStyleSheet("color: red");
  Label3 = boldLabel("You cannot UNDO", this);
  Label4 = boldLabel("this operation.", this);
  for (QLabel* label : {Label2, Label3, Label4}) layout->addWidget(label, 0, Qt::AlignHCenter);

  auto* row = new QHBoxLayout;
  Label1 = boldLabel("X", this);
  MaskEditSCALE = new QLineEdit(this);
  MaskEditSCALE->setObjectName("MaskEditSCALE");
  MaskEditSCALE->setFixedWidth(MaskEditSCALE->fontMetrics().horizontalAdvance("0.00") + 16);
  platform::setHint(MaskEditSCALE,
                    "Change Size|Change BOX size and GUNS offset according to this scale.");
  SpinButton1 = new QWidget(this);
  SpinButton1->setObjectName("SpinButton1");
  auto* arrows = new QVBoxLayout(SpinButton1);
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  SpinButton1Up = arrow(Qt::UpArrow, "SpinButton1Up", SpinButton1);
  SpinButton1Down = arrow(Qt::DownArrow, "SpinButton1Down", SpinButton1);
  arrows->addWidget(SpinButton1Up);
  arrows->addWidget(SpinButton1Down);
  Label5 = new QLabel("(Range 0.5 - 5.0)", this);
  row->addStretch();
  row->addWidget(Label1);
  row->addWidget(MaskEditSCALE);
  row->addWidget(SpinButton1);
  row->addWidget(Label5);
  row->addStretch();
  layout->addLayout(row);

  auto* buttons = new QHBoxLayout;
  ButtonCAN = new QPushButton("Cancel", this);
  ButtonCAN->setObjectName("ButtonCAN");
  ButtonCAN->setAutoDefault(false);
  ButtonOK = new QPushButton("OK", this);
  ButtonOK->setObjectName("ButtonOK");
  ButtonOK->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(ButtonCAN);
  buttons->addWidget(ButtonOK);
  layout->addLayout(buttons);

  connect(SpinButton1Up, &QToolButton::clicked, this,
          platform::guard([this](bool) { SpinButton1UpClick(); }));
  connect(SpinButton1Down, &QToolButton::clicked, this,
          platform::guard([this](bool) { SpinButton1DownClick(); }));
  connect(ButtonOK, &QPushButton::clicked, this, platform::guard([this](bool) { ButtonOKClick(); }));
  connect(ButtonCAN, &QPushButton::clicked, this, platform::guard([this](bool) { ButtonCANClick(); }));
}

double TFormSCALE::factorFromEdit() const {
  // The text as shown: an empty digit place is drawn and read as "0" (the
  // edit's own text leaves such places out).
  return TextToReal(MaskEditSCALE->displayText().toStdString());
}

void TFormSCALE::showFactor(double factor) { ShowFactorText(MaskEditSCALE, RealToText(factor)); }

void ShowFactorText(QLineEdit* edit, const std::string& text) {
  // A digit place the text leaves empty shows "0" ("1" as "1.0"), as the
  // value reads the same. Built by appending (GCC 12 raises a false
  // -Wrestrict alarm on insert and operator+ here).
  const std::string sep = GetDecimalSep();
  const size_t at = text.find(sep);
  std::string shown;
  if (at == 0) shown.push_back('0');
  shown.append(text);
  if (at == std::string::npos) shown.append(sep);
  if (at == std::string::npos || at + sep.size() == text.size()) shown.push_back('0');
  edit->setText(QString::fromStdString(shown));
}

void TFormSCALE::SpinButton1UpClick() {
  const double value = factorFromEdit();
  if (value >= 5) return;
  ScaleFactor = value + 0.1;
  showFactor(ScaleFactor);
}

void TFormSCALE::SpinButton1DownClick() {
  const double value = factorFromEdit();
  if (value <= 0.5) return;
  ScaleFactor = value - 0.1;
  showFactor(ScaleFactor);
}

void TFormSCALE::ButtonOKClick() {
  const double factor = factorFromEdit();
  if (factor == 1) return;
  const auto refuse = [this] {
    platform::ShowMessage("Invalid Scale.");
    ShowFactorText(MaskEditSCALE, "1");
  };
  if (factor < 0.5 || factor > 5.0) return refuse();
  const ScaleOutcome outcome = ScaleGeometry(factor);
  // A profile value near the double limit would overflow: nothing scaled.
  if (outcome == ScaleOutcome::NotFinite) return refuse();
  ScaleFactor = factor;
  if (outcome == ScaleOutcome::Changed) DPChanged = true;
  ShowScaledEntries();
  accept();
}

void TFormSCALE::ButtonCANClick() { reject(); }

void RunScaleDialog(QWidget* parent) {
  ScaleFactor = 1.0;
  TFormSCALE dialog(parent);
  // An optional digit, the separator as a literal kept in the text, an
  // optional digit; "0" stands in an empty place, so an emptied edit reads
  // "0.0" and one Backspace on "1.5" leaves "1.0".
  dialog.MaskEditSCALE->setInputMask(QString::fromStdString("0\\" + GetDecimalSep() + "0;0"));
  ShowFactorText(dialog.MaskEditSCALE, RealToText(ScaleFactor));
  dialog.ShowModal();
}

}  // namespace voxa
