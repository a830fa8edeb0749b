/*
 * Runs the Armaments dialog over DataARMS. The list shows each entry's title in DataARMS order,
 * and its rows must stay parallel to DataARMS, since every handler uses the selected row as the
 * entry index. Selecting a row shows its remark; a right press on the list edits the selected
 * entry's title and remark, and a left double-click applies it. Up, Down and Del first change
 * DataARMS through the document commands and only then mirror the change in the list, with
 * settingFromCode_ keeping the selection handler quiet meanwhile. Apply and AddArmament need the
 * gun window's current station, and AddArmament also works while no dialog is open.
 */
#include "voxa/windows/FormARM.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/codepage.h"
#include "platform/controls/tab_control.h"
#include "platform/error_box.h"
#include "voxa/document/arms_commands.h"
#include "voxa/document/arms_file.h"
#include "voxa/document/document.h"
#include "voxa/windows/FormGUN.h"
#include "voxa/windows/FormMAIN.h"
#include "voxa/windows/FormNewARM.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/section_window.h"

namespace voxa {

// Set by the constructor and cleared by the destructor, so AddArmament can tell whether a dialog
// is open to parent its title dialog on and to append to.
TFormARM* FormARM = nullptr;

namespace {

// Titles and remarks are code-page bytes; they are decoded to UTF-8 only for display.
QString shown(const std::string& bytes) { return QString::fromStdString(platform::decodeToUtf8(bytes)); }

// The gun window's current station, -1 when there is none.
int currentStation() {
  const int station = FormGUN ? FormGUN->TabControlGUNSTATION->tabIndex() : -1;
  // Any tab index not inside DataGUNSTATIONS also gives -1, so callers can index the stations
  // after a single check for -1.
  return NamesEntry(station, DataGUNSTATIONS.size()) ? station : -1;
}

}  // namespace

TFormARM::TFormARM(QWidget* parent) : ModalDialog(parent) {
  setObjectName("FormARM");
  setWindowTitle("Armaments");
  // Set here, before any button exists, so an Add started from this dialog finds it through
  // FormARM.
  FormARM = this;

  auto* layout = new QVBoxLayout(this);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setMinimumSize(360, 220);
  layout->addWidget(ListBox1);
  LabelREM = new QLabel(this);
  LabelREM->setObjectName("LabelREM");
  LabelREM->setTextFormat(Qt::PlainText);
  LabelREM->setMinimumHeight(LabelREM->fontMetrics().height());
  layout->addWidget(LabelREM);
  auto* buttons = new QHBoxLayout;
  auto button = [&](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  // Add runs the main window's action rather than AddArmament directly; without a main window or
  // that action the button gets the caption Add and no handler at all.
  QAction* add = FormMAIN ? FormMAIN->action("ActionAddARM") : nullptr;
  ButtonUp = button("ButtonUp", "Up");
  ButtonDown = button("ButtonDown", "Down");
  ButtonDel = button("ButtonDel", "Del");
  ButtonAdd = button("ButtonAdd", add ? add->text() : QString("Add"));
  ButtonApply = button("ButtonApply", "Apply");
  layout->addLayout(buttons);

  // Rows are added in DataARMS order, which sets up the row-to-entry parallel that every handler
  // relies on.
  for (const RECARM& arm : DataARMS) ListBox1->addItem(shown(arm.Title));

  // Selections made from code by SetItemIndex, AppendTitle and ButtonDelClick raise this signal as
  // well; the flag keeps them from running ListBox1Click.
  connect(ListBox1, &QListWidget::itemSelectionChanged, this, platform::guard([this] {
            if (!settingFromCode_) ListBox1Click();
          }));
  ListBox1->viewport()->installEventFilter(this);
  connect(ButtonUp, &QPushButton::clicked, this, platform::guard([this](bool) { ButtonUpClick(); }));
  connect(ButtonDown, &QPushButton::clicked, this, platform::guard([this](bool) { ButtonDownClick(); }));
  connect(ButtonDel, &QPushButton::clicked, this, platform::guard([this](bool) { ButtonDelClick(); }));
  connect(ButtonApply, &QPushButton::clicked, this,
          platform::guard([this](bool) { ButtonApplyClick(); }));
  if (add) connect(ButtonAdd, &QPushButton::clicked, add, [add] { add->trigger(); });
}

TFormARM::~TFormARM() {
  if (FormARM == this) FormARM = nullptr;
}

// Right presses and left double-clicks on the list's viewport are handled here and swallowed;
// every other event goes on to the base filter.
bool TFormARM::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListBox1->viewport()) {
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::RightButton) {
        // Modify works on the selected entry, whatever lies under the mouse:
        // the press must not select another one.
        platform::guarded([&] { ListBox1MouseDown(mouse->button()); });
        return true;
      }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        platform::guarded([this] { ListBox1DblClick(); });
        return true;
      }
    }
  }
  return ModalDialog::eventFilter(watched, event);
}

int TFormARM::ItemIndex() const {
  const auto selected = ListBox1->selectedItems();
  return selected.isEmpty() ? -1 : ListBox1->row(selected.front());
}

// An index outside the list, -1 included, clears the selection; the flag is reset only after the
// change, so the remark label is not refreshed by it.
void TFormARM::SetItemIndex(int index) {
  settingFromCode_ = true;
  if (index >= 0 && index < ListBox1->count()) {
    ListBox1->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  } else {
    ListBox1->clearSelection();
  }
  settingFromCode_ = false;
}

void TFormARM::AppendTitle(const std::string& title) {
  settingFromCode_ = true;
  ListBox1->addItem(shown(title));
  settingFromCode_ = false;
}

// QListWidget::item returns null for a row outside the list, so an out-of-range index changes
// nothing and DataARMS is not indexed.
void TFormARM::showLine(int index) {
  if (QListWidgetItem* line = ListBox1->item(index))
    line->setText(shown(DataARMS[static_cast<size_t>(index)].Title));
}

void TFormARM::ListBox1Click() {
  const int arm = ItemIndex();
  LabelREM->setText(NamesEntry(arm, DataARMS.size()) ? shown(DataARMS[static_cast<size_t>(arm)].Remark)
                                                     : QString());
}

void TFormARM::ListBox1DblClick() { ButtonApplyClick(); }

// The title dialog edits copies, so Cancel or a refused ModifyArm leaves the entry as it was; only
// after a change are the row and the remark label refreshed.
void TFormARM::ListBox1MouseDown(Qt::MouseButton button) {
  const int arm = ItemIndex();
  if (button != Qt::RightButton || !NamesEntry(arm, DataARMS.size())) return;
  std::string title = DataARMS[static_cast<size_t>(arm)].Title;
  std::string remark = DataARMS[static_cast<size_t>(arm)].Remark;
  if (!RunArmTitleDialog(this, "Modify Armament", title, remark)) return;
  if (!ModifyArm(arm, std::move(title), std::move(remark))) return;
  showLine(arm);
  ListBox1Click();
}

void TFormARM::ButtonApplyClick() {
  const int arm = ItemIndex();
  const int station = currentStation();
  // Without both a selected entry and a current station nothing happens and the dialog stays open.
  if (!NamesEntry(arm, DataARMS.size()) || station < 0) return;
  // DPChanged is set only when ApplyArm reports a change, but the station tab is redrawn and the
  // dialog closed either way; FormGUN is not null here, because currentStation found a station.
  if (ApplyArm(arm, station)) DPChanged = true;
  FormGUN->TabControlGUNSTATIONChange();
  accept();
}

void TFormARM::ButtonDelClick() {
  const int arm = ItemIndex();
  // DeleteArm refuses an invalid index, -1 included, before any row is taken, which keeps the list
  // and DataARMS parallel.
  if (!DeleteArm(arm)) return;
  settingFromCode_ = true;
  delete ListBox1->takeItem(arm);
  ListBox1->clearSelection();
  settingFromCode_ = false;
  LabelREM->clear();
}

void TFormARM::ButtonUpClick() {
  const int arm = ItemIndex();
  if (!MoveArmUp(arm)) return;
  // Example: with entry 3 selected, MoveArmUp swaps entries 2 and 3, so rows 2 and 3 are retitled
  // and row 2 is selected, keeping the moved entry selected.
  showLine(arm - 1);
  showLine(arm);
  SetItemIndex(arm - 1);
}

void TFormARM::ButtonDownClick() {
  const int arm = ItemIndex();
  if (!MoveArmDown(arm)) return;
  showLine(arm);
  showLine(arm + 1);
  SetItemIndex(arm + 1);
}

void RunArmamentsDialog(QWidget* parent) {
  TFormARM dialog(parent);
  dialog.ShowModal();
}

void AddArmament(QWidget* parent) {
  const int station = currentStation();
  if (station < 0) return;
  std::string title = "* New Weapon *";
  std::string remark;
  // The title dialog starts with the placeholder title and an empty remark, and is parented on the
  // open Armaments dialog when there is one.
  if (!RunArmTitleDialog(FormARM ? FormARM : parent, "New Armament", title, remark)) return;
  if (!AddArm(station, std::move(title), std::move(remark))) return;
  // AddArm appends, so the new entry is DataARMS.back(); adding its row at the end keeps the list
  // parallel.
  if (FormARM) FormARM->AppendTitle(DataARMS.back().Title);
}

}  // namespace voxa
