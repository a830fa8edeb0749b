#include "quillet/windows/Form1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>

#include "platform/codepage.h"
#include "platform/controls/memo.h"
#include "platform/error_box.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/instance_lock.h"
#include "platform/messages.h"
#include "quillet/model/air_file.h"
#include "quillet/model/control_file.h"
#include "quillet/model/document_commands.h"
#include "quillet/model/value_codec.h"
#include "quillet/windows/DBaseMaskEdit.h"
#include "quillet/windows/Form3.h"
#include "quillet/windows/Form5.h"
#include "quillet/windows/pictures.h"
#include "quillet/windows/simulators.h"

namespace fs = std::filesystem;

namespace quillet {
namespace {

// A command handler for connect(): errors end it in the error box.
template <typename F>
auto slot(F handler) {
  return [handler] { platform::guarded(handler); };
}

constexpr int kClientWidth = 801;
constexpr int kClientHeight = 447;
// A text record holds at most 511 characters before its closing zero.
constexpr int kMaxTextLength = static_cast<int>(TextCapacity);
// Height of the strip above the grid's columns that sizes and moves them.
constexpr int kColumnStripHeight = 8;

QString shown(std::string_view bytes) {
  return QString::fromStdString(platform::decodeToUtf8(bytes));
}

platform::MsgButton askYesNoCancel(const std::string& text) {
  return platform::MessageBox("", text, platform::MsgIcon::Warning,
                              platform::MsgYes | platform::MsgNo | platform::MsgCancel,
                              platform::MsgYes);
}

std::optional<fs::path> askSaveAsPath(QWidget* parent, const fs::path& current) {
  QFileDialog dialog(parent, "Save As", QString::fromStdString(current.string()),
                     "Air Files (*.air)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("air");
  // The window asks about replacing an existing file itself.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!current.empty()) dialog.selectFile(QString::fromStdString(current.string()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return fs::path(dialog.selectedFiles().front().toStdString());
}

QToolButton* speedButton(QWidget* parent, QAction* action, QStyle::StandardPixmap icon,
                         const QString& hint, int x) {
  auto* button = new QToolButton(parent);
  button->setGeometry(x, 6, 25, 25);
  button->setIcon(parent->style()->standardIcon(icon));
  button->setAutoRaise(true);
  button->setToolTip(hint);
  // Speed buttons run their command without taking the focus: an editor
  // stays where it is, and Tab never stops on them.
  button->setFocusPolicy(Qt::NoFocus);
  QObject::connect(button, &QToolButton::clicked, action, &QAction::trigger);
  return button;
}

QLabel* label(QWidget* parent, const QString& text, QRect geometry, bool bold = false,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* l = new QLabel(text, parent);
  l->setTextFormat(Qt::PlainText);  // names and titles come from files
  l->setGeometry(geometry);
  l->setAlignment(alignment);
  if (bold) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), sims_(simulators()) {
  setWindowTitle("Pellum Tarnwick");
  setFont(QFont("Arial", 8));
  buildControls();
  buildMenus();
  // The window keeps its creation size: no border drags, no Size command.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  form3_ = new TForm3(sims_, this);
  form5_ = new TForm5(this);
  runChooser = [](TForm3& chooser) { chooser.run(); };
  saveDialog = [this](const fs::path& current) { return askSaveAsPath(this, current); };
  focusConnection_ = connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget* old, QWidget* now) { platform::guarded([&] { focusChanged(old, now); }); });
  platform::guarded([this] { FormCreate(); });
}

TForm1::~TForm1() {
  // Destroying the controls moves the focus; this window must not hear it.
  disconnect(focusConnection_);
  // FormDestroy: the instance lock goes with the window.
}

void TForm1::buildControls() {
  Panel2 = new QWidget(this);
  Panel2->setObjectName("Panel2");
  Panel2->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(Panel2);

  Label2 = label(Panel2, "Pellum  Tarnwick", QRect(120, 2, 561, 34), true, Qt::AlignCenter);
  QFont title = Label2->font();
  title.setPointSize(18);
  Label2->setFont(title);
  Label2->setStyleSheet("color: red;");

  AircraftNameLabel = label(Panel2, "Aircraft Name Here", QRect(120, 36, 561, 18), true, Qt::AlignCenter);
  AirFileLabel = label(Panel2, "*.air Name Here", QRect(120, 54, 561, 16), false, Qt::AlignCenter);
  Label7 = label(Panel2, "Flight Dynamics Parameter", QRect(10, 74, 225, 16), true);
  Label1 = label(Panel2, "Click on a value to edit.", QRect(240, 74, 225, 16));

  StringGrid1 = new QTableWidget(0, 2, Panel2);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->setGeometry(8, 92, 472, 330);
  // The grid has no row of titles; a thin strip above the columns is where
  // the user drags a column's border to size it. The names stay the fixed
  // first column, so the columns keep their order.
  QHeaderView* columns = StringGrid1->horizontalHeader();
  columns->setFixedHeight(kColumnStripHeight);
  columns->setSectionResizeMode(QHeaderView::Interactive);
  columns->setSectionsMovable(false);
  columns->setStretchLastSection(false);
  columns->setMinimumSectionSize(8);
  StringGrid1->setHorizontalHeaderLabels({QString(), QString()});
  StringGrid1->verticalHeader()->hide();
  StringGrid1->verticalHeader()->setMinimumSectionSize(16);
  StringGrid1->verticalHeader()->setDefaultSectionSize(16);
  StringGrid1->setColumnWidth(0, 225);
  StringGrid1->setColumnWidth(1, 225);
  StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->setWordWrap(false);
  StringGrid1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  QFont small("Arial", 8);
  StringGrid1->setFont(small);
  StringGrid1->hide();

  Image2 = new QLabel(Panel2);
  Image2->setGeometry(8, 92, 472, 330);
  Image2->setPixmap(skyPicture(QSize(472, 330), true));

  const int right = 496;
  SectionLabel = label(Panel2, "", QRect(right, 92, 296, 16), false);
  WarningLabel = label(Panel2, "", QRect(right, 112, 296, 34), true, Qt::AlignLeft | Qt::AlignTop);
  WarningLabel->setWordWrap(true);
  WarningLabel->setStyleSheet("color: red;");

  TextLabel = label(Panel2, "", QRect(right, 150, 296, 18), true);
  Memo1 = new platform::Memo(Panel2);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(right, 170, 296, 110);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setWordWrap(true);
  // Tab leaves the text (a text record holds none), as it leaves every editor.
  Memo1->setTabChangesFocus(true);
  Memo1->installEventFilter(this);

  NumericLabel = label(Panel2, "", QRect(right, 150, 296, 18), true);
  TzMaskEdit1 = new DBaseMaskEdit(Panel2);
  TzMaskEdit1->setObjectName("TzMaskEdit1");
  TzMaskEdit1->setGeometry(right, 170, 180, 24);

  RadioGroup1 = new QGroupBox(Panel2);
  RadioGroup1->setObjectName("RadioGroup1");
  RadioGroup1->setGeometry(right, 150, 296, 84);
  QFont bold = RadioGroup1->font();
  bold.setBold(true);
  RadioGroup1->setFont(bold);
  RadioYes = new QRadioButton("Yes", RadioGroup1);
  RadioNo = new QRadioButton("No", RadioGroup1);
  RadioYes->setGeometry(16, 24, 120, 22);
  RadioNo->setGeometry(16, 50, 120, 22);

  Image1 = new QLabel(Panel2);
  Image1->setGeometry(kClientWidth - 118, kClientHeight - 82, 110, 58);
  Image1->setPixmap(skyPicture(QSize(110, 58), false));

  DebugLabel = label(Panel2, "", QRect(8, kClientHeight - 22, 660, 18));

  // A click on a value runs the click also on the row already current; a
  // click on a name (the fixed column) selects nothing.
  connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int, int column) {
    if (column > 0) platform::guarded([this] { StringGrid1Click(); });
  });
  connect(StringGrid1, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int previous, int) {
            // Keyboard moves select a variable as a click does; code that
            // sets the row blocks the grid's signals.
            if (row != previous) platform::guarded([this] { StringGrid1Click(); });
          });
  connect(TzMaskEdit1, &QLineEdit::returnPressed, this,
          slot([this] { TzMaskEdit1KeyPress(13); }));
  for (QRadioButton* button : {RadioYes, RadioNo})
    connect(button, &QRadioButton::clicked, this, slot([this] { RadioGroup1Click(); }));
}

void TForm1::buildMenus() {
  auto action = [this](const QString& caption, void (TForm1::*handler)()) {
    auto* a = new QAction(caption, this);
    connect(a, &QAction::triggered, this, slot([this, handler] { (this->*handler)(); }));
    return a;
  };
  // Items whose handlers set their check marks themselves: the toggle Qt
  // makes on a click is undone before the handler runs.
  auto checkItem = [this](const QString& caption, void (TForm1::*handler)()) {
    auto* a = new QAction(caption, this);
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, a, handler](bool checked) {
      {
        const QSignalBlocker block(a);
        a->setChecked(!checked);
      }
      platform::guarded([this, handler] { (this->*handler)(); });
    });
    return a;
  };

  File1 = menuBar()->addMenu("&File");
  Open = action("&Open", &TForm1::OpenClick);
  Save = action("&Save", &TForm1::SaveClick);
  SaveAs = action("Save &As", &TForm1::SaveAsClick);
  Print1 = action("&Print", &TForm1::Print1Click);
  Exit = action("E&xit", &TForm1::ExitClick);
  File1->addAction(Open);
  File1->addAction(Save);
  File1->addAction(SaveAs);
  // The recently-used list inserts its entries after SaveAs, behind a
  // separator of its own.
  N2 = File1->addSeparator();
  File1->addAction(Print1);
  File1->addSeparator();  // N4
  File1->addAction(Exit);
  Print1->setEnabled(false);  // until the printouts are hooked up

  Options1 = menuBar()->addMenu("&Options");
  FlightSim2000 = checkItem("Flight Sim 2000", &TForm1::FlightSim2000Click);
  FlightSim98 = checkItem("Flight Sim 98", &TForm1::FlightSim98Click);
  CombatFlightSim = checkItem("Combat Flight Sim", &TForm1::CombatFlightSimClick);
  ShowControlFileInfo = checkItem("Show Control File Info", &TForm1::ShowControlFileInfoClick);
  ShowairFileInfo = checkItem("Show *.air File Info", &TForm1::ShowairFileInfoClick);
  Options1->addAction(FlightSim2000);
  Options1->addAction(FlightSim98);
  Options1->addAction(CombatFlightSim);
  Options1->addSeparator();  // N3
  Options1->addAction(ShowControlFileInfo);
  Options1->addAction(ShowairFileInfo);

  Help1 = menuBar()->addMenu("&Help");
  Help2 = action("&Help", &TForm1::Help2Click);
  About1 = action("&About", &TForm1::About1Click);
  Help1->addAction(Help2);
  Help1->addAction(About1);

  OpenSpeedButton = speedButton(Panel2, Open, QStyle::SP_DialogOpenButton, "Open *.air file", 8);
  SaveSpeedButton = speedButton(Panel2, Save, QStyle::SP_DialogSaveButton, "Save ", 35);
  SaveAsSpeedButton = speedButton(Panel2, SaveAs, QStyle::SP_DriveFDIcon, "Save As", 62);
  ExitSpeedButton = speedButton(Panel2, Exit, QStyle::SP_DialogCloseButton, "Exit", 89);
}

void TForm1::FormCreate() {
  instanceLock_ = std::make_unique<platform::InstanceLock>("Carrow Tarnwick");
  if (!instanceLock_->acquire()) {
    instanceLock_.reset();
    platform::MessageBox("", "Tarnwick Already Running", platform::MsgIcon::Warning, platform::MsgOk);
    return;
  }
  // A new run starts with no document and no chooser entries.
  sims_ = Simulators{};
  AirFileName.clear();
  FieldCount = 0;
  Modified = false;

  sims_.readFolders();
  if (!isValidFolder(sims_.FS98Folder) && !isValidFolder(sims_.CFSFolder)) {
    platform::ShowMessage("Cannot Locate FS98 nor CFS");
    return;
  }
  FlightSim98->setEnabled(isValidFolder(sims_.FS98Folder));
  FlightSim2000->setEnabled(isValidFolder(sims_.FS2000Folder));
  CombatFlightSim->setEnabled(isValidFolder(sims_.CFSFolder));
  // Flight Simulator 2000 before 98 before Combat Flight Simulator.
  const char* defaultSim = isValidFolder(sims_.FS2000Folder) ? "FS2000"
                           : isValidFolder(sims_.FS98Folder) ? "FS98"
                                                             : "CFS";
  sims_.SimName = defaultSim;
  FlightSim2000->setChecked(sims_.SimName == "FS2000");
  FlightSim98->setChecked(sims_.SimName == "FS98");
  CombatFlightSim->setChecked(sims_.SimName == "CFS");
  AirInfoShown = false;
  started_ = true;
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  if (const QScreen* screen = this->screen())
    move(screen->availableGeometry().center() - rect().center());
  platform::guarded([this] { FormShow(); });
}

void TForm1::FormShow() {
  AircraftNameLabel->clear();
  AirFileLabel->clear();
  Label1->hide();
  Label7->hide();
  clearEditorsAndLabels();
  Modified = false;
  if (!OpenFileName.empty()) MRU1Click();
}

// ---- the grid and the editors --------------------------------------------

void TForm1::setLabelText(QLabel* l, const std::string& bytes) { l->setText(shown(bytes)); }

int TForm1::radioItemIndex() const {
  if (RadioYes->isChecked()) return 0;
  if (RadioNo->isChecked()) return 1;
  return -1;
}

void TForm1::setRadioItemIndex(int index) {
  // Exclusive buttons cannot all be unchecked without lifting exclusivity.
  const QSignalBlocker blockYes(RadioYes), blockNo(RadioNo);
  RadioYes->setAutoExclusive(false);
  RadioNo->setAutoExclusive(false);
  RadioYes->setChecked(index == 0);
  RadioNo->setChecked(index == 1);
  RadioYes->setAutoExclusive(true);
  RadioNo->setAutoExclusive(true);
}

void TForm1::ShowEditor(const std::string& kind) {
  const bool text = kind == "text", numeric = kind == "numeric", boolean = kind == "boolean";
  const bool hide = !text && !numeric && !boolean;
  // An editor the program hides edits nothing more: its row is forgotten
  // before the focus leaves it, so that the leaving stores nothing. What the
  // user typed was committed before (by the commands and the row click), and
  // a file just read must not take the text of the file before it.
  if (hide) {
    editorKind_ = "hide";
    editLine_ = -1;
  }
  TextLabel->setVisible(text);
  Memo1->setVisible(text);
  NumericLabel->setVisible(numeric);
  TzMaskEdit1->setVisible(numeric);
  RadioGroup1->setVisible(boolean);
  if (!hide) setRadioItemIndex(-1);
  editorKind_ = hide ? "hide" : kind;
}

std::string TForm1::ShowVariable(int line) {
  const VariableView view = DecodeVariable(line);
  switch (view.editor) {
    case EditorKind::Unchanged:
      break;
    case EditorKind::Hide:
      ShowEditor("hide");
      if (!view.warning.empty()) setLabelText(WarningLabel, view.warning);
      return view.value;
    case EditorKind::Text: {
      ShowEditor("text");
      const int limit = view.textMaxLength > 0 ? std::min(view.textMaxLength, kMaxTextLength) : kMaxTextLength;
      Memo1->setProperty("maxLength", limit);
      setLabelText(TextLabel, CtrlVariableName[line]);
      const QSignalBlocker block(Memo1);
      Memo1->clearLines();
      Memo1->addLine(view.text);
      // A text record is one line: no empty line after it to type into.
      Memo1->setPlainText(Memo1->toPlainText().chopped(1));
      // Compared with what the editor gives back, not with the record: a
      // text holding line breaks shows on several lines and reads back
      // joined, and must not be stored so unless the user edits it.
      MemoTextOnEnter = memoText();
      // A stored text already longer than the control file's length keeps
      // its characters: the length stops additions, it cuts nothing.
      memoKeepLength_ = std::max(static_cast<size_t>(limit), MemoTextOnEnter.size());
      editLine_ = line;
      break;
    }
    case EditorKind::Boolean:
      ShowEditor("boolean");
      // A group box title takes "&" as a shortcut mark: double it to show it.
      RadioGroup1->setTitle(shown(CtrlVariableName[line]).replace('&', "&&"));
      setRadioItemIndex(view.yes ? 0 : 1);
      RadioIndex = view.yes ? 0 : 1;
      editLine_ = line;
      break;
    case EditorKind::Numeric:
      TzMaskEdit1->setEditMask(view.mask);
      TzMaskEdit1->setShownText(shown(view.value));
      EditShownText = numericText();
      // The value the user entered the field with stays the one Enter and
      // leaving compare with, also after a commit refreshed the field: every
      // further Enter commits again. Only another variable starts anew.
      if (editorKind_ != "numeric" || editLine_ != line) EditTextOnEnter = EditShownText;
      ShowEditor("numeric");
      setLabelText(NumericLabel, CtrlVariableName[line]);
      editLine_ = line;
      break;
  }
  if (view.updatesLabels) {
    setLabelText(SectionLabel, "SECTION:  " + CtrlSection[line]);
    WarningLabel->clear();
    if (ShowCtrlInfo) setLabelText(DebugLabel, ControlInfoText(line, view.record, TzMaskEdit1->editMask()));
  }
  return view.value;
}

void TForm1::clearEditorsAndLabels() {
  for (QLabel* l : {SectionLabel, WarningLabel, DebugLabel, TextLabel, NumericLabel}) l->clear();
  Memo1->clearLines();
  TzMaskEdit1->clear();
  RadioGroup1->setTitle("");
  ShowEditor("hide");
}

void TForm1::StringGrid1Click() {
  CommitOpenEditor();
  if (CtrlLastLine <= 0) return;
  const int row = StringGrid1->currentRow();
  if (row < 0 || row > CtrlLastLine) return;
  ShowEditor("hide");
  TextLabel->clear();
  Memo1->clearLines();
  NumericLabel->clear();
  TzMaskEdit1->clear();
  RadioGroup1->setTitle("");
  ShowVariable(row);
}

void TForm1::ChangeButtonClick() {
  const int line = editLine_;
  if (line < 0 || line > CtrlLastLine) return;
  std::string edited;
  if (editorKind_ == "text") {
    edited = memoText();
    // Typing stops at the length the control file gives; a paste may not,
    // and is cut there as the memo's length cuts it. A text longer than a
    // record holds goes to the commit whole, which refuses it with a message.
    if (edited.size() > memoKeepLength_ && edited.size() <= TextCapacity) edited.resize(memoKeepLength_);
  } else if (editorKind_ == "boolean") {
    edited = radioItemIndex() == 0 ? "Yes" : "No";
  } else if (editorKind_ == "numeric") {
    edited = platform::encodeFromUtf8(TzMaskEdit1->text().toStdString());
  } else {
    return;
  }
  ++committing_;
  struct Done { int& n; ~Done() { --n; } } done{committing_};
  try {
    CommitVariable(line, edited);
  } catch (const platform::ConvertError&) {
    // A typed text that is no number is refused once: the editor shows the
    // stored value again, so neither the next click nor Exit meets it anew.
    ShowVariable(line);
    throw;
  }
  const std::string value = ShowVariable(line);
  if (QTableWidgetItem* item = StringGrid1->item(line, 1)) item->setText(shown(value));
}

void TForm1::CommitOpenEditor() {
  if (committing_ || editLine_ < 0) return;
  if (editorKind_ == "text") Memo1Exit();
  else if (editorKind_ == "numeric") {
    // Only a number typed since the field last showed its value: a command
    // must not mark the file changed again after a save.
    if (numericText() != EditShownText) ChangeButtonClick();
  } else if (editorKind_ == "boolean") RadioGroup1Exit();
}

std::string TForm1::numericText() const {
  return platform::encodeFromUtf8(TzMaskEdit1->text().toStdString());
}

std::string TForm1::memoText() const {
  // A text record is one line: lines pasted in are joined by blanks.
  std::string text;
  const auto lines = Memo1->lines();
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? " " : "") + lines[i];
  return text;
}

void TForm1::Memo1Enter() {
  if (editorKind_ == "text") MemoTextOnEnter = memoText();
}

void TForm1::Memo1Exit() {
  if (committing_ || editorKind_ != "text") return;
  if (memoText() != MemoTextOnEnter) ChangeButtonClick();
}

void TForm1::TzMaskEdit1Enter() {
  if (editorKind_ == "numeric") EditTextOnEnter = numericText();
}

void TForm1::TzMaskEdit1Exit() {
  if (committing_ || editorKind_ != "numeric") return;
  if (numericText() != EditTextOnEnter) ChangeButtonClick();
}

void TForm1::TzMaskEdit1KeyPress(int key) {
  if (key == 13) TzMaskEdit1Exit();
}

void TForm1::RadioGroup1Click() {
  // A pick marks the file at once; it is stored when the group is left (or a
  // command commits it).
  if (editorKind_ == "boolean" && radioItemIndex() != RadioIndex) Modified = true;
}

void TForm1::RadioGroup1Exit() {
  if (committing_ || editorKind_ != "boolean") return;
  if (radioItemIndex() != RadioIndex) ChangeButtonClick();
}

void TForm1::focusChanged(QWidget* old, QWidget* now) {
  // Only focus moves inside this window count: a message box or another
  // window taking the focus is no leaving of the editor, and the focus
  // coming back with this window is no entering (what was typed before
  // stays a change).
  auto here = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
  if (!here(now) || !here(old)) return;
  auto within = [](QWidget* w, QWidget* editor) { return w && (w == editor || editor->isAncestorOf(w)); };
  if (within(now, Memo1) && !within(old, Memo1)) Memo1Enter();
  if (within(now, TzMaskEdit1) && !within(old, TzMaskEdit1)) TzMaskEdit1Enter();
  if (within(old, Memo1) && !within(now, Memo1)) Memo1Exit();
  if (within(old, TzMaskEdit1) && !within(now, TzMaskEdit1)) TzMaskEdit1Exit();
  if (within(old, RadioGroup1) && !within(now, RadioGroup1)) RadioGroup1Exit();
}

void TForm1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TForm1::FormActivate() {
  // The contents window may have been closed by its own close box.
  if (!AirInfoShown) ShowairFileInfo->setChecked(false);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Memo1 && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter inserts no line: a text record is one line.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return true;
    const int limit = Memo1->property("maxLength").toInt();
    if (limit > 0 && !key->text().isEmpty() && key->text()[0].isPrint() &&
        Memo1->toPlainText().size() >= limit && !Memo1->textCursor().hasSelection())
      return true;
  }
  if (watched == Memo1 && event->type() == QEvent::InputMethod) return false;
  return QMainWindow::eventFilter(watched, event);
}

// ---- filling the grid -----------------------------------------------------

void TForm1::showGrid() {
  StringGrid1->show();
  Image2->hide();
}

bool TForm1::LoadControlFile() {
  if (!quillet::LoadControlFile()) return false;
  fillGrid();
  return true;
}

void TForm1::fillGrid() {
  const QSignalBlocker block(StringGrid1);
  const int rows = std::max(0, CtrlLastLine + 1);
  StringGrid1->setRowCount(rows);
  const QColor aqua(0, 255, 255);
  for (int i = 0; i < rows; ++i) {
    auto* name = new QTableWidgetItem(shown(GridNameText(i)));
    // The fixed column: neither the mouse nor the arrow keys make it current.
    name->setFlags(Qt::NoItemFlags);
    name->setBackground(aqua);
    name->setForeground(QColor(0, 0, 0));
    StringGrid1->setItem(i, 0, name);
    StringGrid1->setItem(i, 1, new QTableWidgetItem());
  }
  // The editors belong to a row the user chose, never to the fill.
  ShowEditor("hide");
}

void TForm1::fillValues() {
  const QSignalBlocker block(StringGrid1);
  const int rows = StringGrid1->rowCount();
  // No value or label of another file may stay in view.
  for (int i = 0; i < rows; ++i)
    if (QTableWidgetItem* item = StringGrid1->item(i, 1)) item->setText(QString());
  clearEditorsAndLabels();
  if (!DocumentOpen) return;
  // Each row's value as ShowVariable decodes it; the right-hand side then
  // shows what the last line decoded set.
  for (int i = 0; i < rows && i <= CtrlLastLine; ++i)
    if (QTableWidgetItem* item = StringGrid1->item(i, 1)) item->setText(shown(ShowVariable(i)));
}

bool TForm1::adoptAirFile(const fs::path& file) {
  if (!OpenAirFile(file)) return false;
  if (AirContentsChanged) AirContentsChanged();
  return true;
}

void TForm1::touchOpenFile() {
  if (!AirFileName.empty() && RecentTouch) RecentTouch(AirFileName);
}

// ---- commands -------------------------------------------------------------

bool TForm1::askSaveChanges() {
  if (!Modified) return true;
  switch (askYesNoCancel("Save changes to file?")) {
    case platform::MsgYes:
      SaveClick();
      return !Modified;  // a failed save keeps the changes and the program where it was
    case platform::MsgNo:
      return true;
    default:
      return false;
  }
}

void TForm1::OpenClick() {
  CommitOpenEditor();
  showGrid();
  Label1->show();
  Label7->show();
  if (Modified) {
    if (!askSaveChanges()) return;
  } else {
    touchOpenFile();
    // Nothing unsaved: the file leaves the screen, its values and contents
    // listing with it.
    closeDocument();
  }
  if (!LoadControlFile()) return;
  runChooser(*form3_);
  const auto& choice = form3_->choice();
  const bool opened = choice && adoptAirFile(choice->AirFileName);
  if (opened) {
    if (choice->entry >= 0) sims_.CurrentAircraft = choice->entry;
    sims_.AircraftCaption = choice->AircraftCaption;
    sims_.AirBaseName = choice->AirBaseName;
    sims_.NamesFromFile = choice->entry < 0;  // Browse
  }
  // A file that could not be read leaves the labels as they were; a
  // cancelled chooser too, with no values under them: nothing of the file
  // (nor changes the user chose not to save) stays to be edited or saved.
  showAircraftLabels("Filename: " + sims_.AirBaseName + ".air");
  if (!choice) closeDocument();
  if (opened && RecentItemInUse) RecentItemInUse(AirFileName);
  // The values of the document now open, read with the control file just
  // read (the new file, or the previous one when its read failed).
  fillValues();
}

void TForm1::closeDocument() {
  CloseDocument();
  if (AirContentsChanged) AirContentsChanged();
  fillValues();
}

void TForm1::showAircraftLabels(const std::string& fileLabel) {
  // Titles and sim names are aircraft.cfg's code-page text; a name taken
  // from the file itself is the host's.
  auto text = [this](const std::string& s) {
    return sims_.NamesFromFile ? QString::fromStdString(s) : shown(s);
  };
  AircraftNameLabel->setText(text(sims_.AircraftCaption));
  AirFileLabel->setText(text(fileLabel));
}

void TForm1::MRU1Click() {
  CommitOpenEditor();
  // Unsaved changes are offered for saving here as at Open.
  if (!askSaveChanges()) return;
  openByName();
}

void TForm1::openByName() {
  sims_.SimName = "FS98";
  sims_.SimFolder = sims_.FS98Folder;
  sims_.ScanAircraft();
  const fs::path file(OpenFileName);
  if (platform::fileExists(file)) showGrid();
  if (!OpenByName(OpenFileName)) return;
  fillGrid();
  if (AirContentsChanged) AirContentsChanged();

  const int hit = sims_.findByAirFile(file);
  sims_.NamesFromFile = hit < 0;
  if (hit >= 0) {
    sims_.CurrentAircraft = hit;
    sims_.AircraftCaption = sims_.Aircraft[hit].title;
    sims_.AirBaseName = sims_.Aircraft[hit].airName;
  } else {
    const std::string name = file.filename().string();
    sims_.AircraftCaption = name;
    sims_.AirBaseName = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
  }
  sims_.AircraftChosen = true;
  showAircraftLabels(hit >= 0 ? "Filename: " + sims_.AirBaseName + ".air" : sims_.AirBaseName);
  if (RecentItemInUse) RecentItemInUse(OpenFileName);
  fillValues();
}

bool TForm1::KWMRUListSelect(const std::string& path) {
  CommitOpenEditor();
  // Asked before the open file goes on the list: after Cancel the list, its
  // picked entry and the open document stay as they were.
  if (!askSaveChanges()) return false;
  touchOpenFile();
  OpenFileName = path;
  openByName();
  return true;
}

void TForm1::SaveClick() {
  CommitOpenEditor();
  if (SaveDocument(RecentTouch)) editorSaved();
}

void TForm1::SaveAsClick() {
  CommitOpenEditor();
  if (!Modified) return;
  const auto chosen = saveDialog ? saveDialog(fs::path(AirFileName)) : std::nullopt;
  if (!chosen || chosen->empty()) return;
  if (platform::fileExists(*chosen) &&
      askYesNoCancel(std::string("This file already exisits.") + "\n\r\n\r" + "Replace existing file?") !=
          platform::MsgYes)
    return;  // the document keeps its name
  if (SaveDocumentAs(*chosen, RecentTouch)) editorSaved();
}

void TForm1::editorSaved() {
  // A save leaves nothing to save: the editor on the screen now compares
  // with the value it shows, so leaving it (or Return) without typing stores
  // nothing. Between saves each further Return still commits again.
  if (editorKind_ == "numeric") EditTextOnEnter = numericText();
  else if (editorKind_ == "text") MemoTextOnEnter = memoText();
  else if (editorKind_ == "boolean") RadioIndex = radioItemIndex();
}

void TForm1::ExitClick() { close(); }

bool TForm1::FormClose() {
  CommitOpenEditor();
  touchOpenFile();
  return askSaveChanges();
}

void TForm1::closeEvent(QCloseEvent* event) {
  bool ends = false;
  platform::guarded([&] { ends = FormClose(); });
  if (!ends) {
    event->ignore();
    return;
  }
  event->accept();
  form5_->close();
  if (ShowAirContents) platform::guarded([this] { ShowAirContents(false); });
  if (RecentSave) platform::guarded([this] { RecentSave(); });
  QCoreApplication::quit();
}

void TForm1::optionClick(const char* simName) {
  if (!isValidFolder(sims_.folderOf(simName))) return;
  sims_.select(simName);
  FlightSim2000->setChecked(sims_.SimName == "FS2000");
  FlightSim98->setChecked(sims_.SimName == "FS98");
  CombatFlightSim->setChecked(sims_.SimName == "CFS");
}

void TForm1::FlightSim98Click() { optionClick("FS98"); }
void TForm1::FlightSim2000Click() { optionClick("FS2000"); }
void TForm1::CombatFlightSimClick() { optionClick("CFS"); }

void TForm1::ShowControlFileInfoClick() {
  if (ShowControlFileInfo->isChecked()) {
    ShowControlFileInfo->setChecked(false);
    ShowCtrlInfo = false;
    DebugLabel->clear();
  } else {
    ShowControlFileInfo->setChecked(true);
    ShowCtrlInfo = true;
  }
}

void TForm1::ShowairFileInfoClick() {
  AirInfoShown = !ShowairFileInfo->isChecked();
  ShowairFileInfo->setChecked(AirInfoShown);
  if (ShowAirContents) ShowAirContents(AirInfoShown);
}

void TForm1::About1Click() { platform::ShowMessage("Tarnwick V1.2.0.14"); }

void TForm1::Help2Click() {
  // An open help window comes to the front on the page it shows; its own
  // FormShow turns to the first page when it is shown anew.
  form5_->showNormal();
  form5_->raise();
  form5_->activateWindow();
}

void TForm1::Print1Click() {
  CommitOpenEditor();
  if (PrintHook) PrintHook();
}

}  // namespace quillet
