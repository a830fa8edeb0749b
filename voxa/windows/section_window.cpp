/*
 * Builds the shared parts of the section windows and the helpers their handlers call. Each tab
 * control gets an EntryArea whose stacked layout swaps between an entry's fields and a bold
 * centred label, and FieldGrid lays labelled controls on a grid inside that panel. Buttons and
 * popup items forward to actions looked up through FormMAIN, so the main window has to exist
 * before they are built. A module-level depth counter, raised by ShowingScope, tells MarkChanged
 * whether a store comes from a show routine. A second counter records each Blue Print redraw
 * request.
 */
#include "voxa/windows/section_window.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "platform/codepage.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/hints.h"
#include "platform/controls/mdi_child.h"
#include "platform/controls/tab_control.h"
#include "voxa/document/document.h"
#include "voxa/document/number_text.h"
#include "voxa/document/text_helpers.h"
#include "voxa/windows/FormBP.h"
#include "voxa/windows/FormMAIN.h"
#include "voxa/windows/forms.h"

namespace voxa {

EntryArea EntryArea::create(QWidget* parent, const QString& noneText, const char* noneName) {
  EntryArea area;
  area.fields = new QWidget(parent);
  // The names derive from noneName, so noneName "NoBoxes" gives the label "NoBoxes" and the panel
  // "NoBoxesFields".
  area.fields->setObjectName(QString::fromLatin1(noneName) + "Fields");
  area.none = new QLabel(noneText, parent);
  area.none->setObjectName(QString::fromLatin1(noneName));
  area.none->setTextFormat(Qt::PlainText);
  area.none->setAlignment(Qt::AlignCenter);
  QFont font = area.none->font();
  font.setBold(true);
  area.none->setFont(font);
  auto* layout = new QVBoxLayout(parent);
  layout->setContentsMargins(6, 6, 6, 6);
  area.stack = new QStackedLayout;
  area.stack->addWidget(area.fields);
  area.stack->addWidget(area.none);
  // Stretch 1 gives the stack the page's free height, 6 pixels in from each edge.
  layout->addLayout(area.stack, 1);
  // A fresh area starts on the label and shows no entry until a show routine calls
  // showEntry(true).
  area.showEntry(false);
  return area;
}

TabbedEntries TabbedEntries::create(QWidget* parent, Place place, const char* tabName,
                                    const QString& noneText, const char* noneName, QObject* owner,
                                    std::function<void()> onChange) {
  TabbedEntries out;
  out.tabs = new platform::TabControl(parent);
  out.tabs->setObjectName(QString::fromLatin1(tabName));
  if (place == Place::FillsBody) {
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(out.tabs);
  } else {
    // Below the parent entry's fields, when they were laid out first.
    auto* layout = qobject_cast<QVBoxLayout*>(parent->layout());
    if (!layout) {
      layout = new QVBoxLayout(parent);
      layout->setContentsMargins(0, 0, 0, 0);
      // The stretch ahead of the tabs pushes them to the bottom when no fields were laid out
      // above.
      layout->addStretch(1);
    }
    layout->addWidget(out.tabs, 1);
    // Hidden only while the parent shows no entry: its room stays counted.
    QSizePolicy policy = out.tabs->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    out.tabs->setSizePolicy(policy);
  }
  out.area = EntryArea::create(out.tabs->page(), noneText, noneName);
  // With owner as the context object, Qt drops this connection once owner is destroyed.
  QObject::connect(out.tabs, &platform::TabControl::changed, owner,
                   platform::guard([onChange = std::move(onChange)] { onChange(); }));
  return out;
}

// Clearing first means a shorter list leaves no stale tabs: count 3 gives tabs "0", "1", "2" with
// index 0 selected, and count 0 selects nothing.
void FillSubTabs(platform::TabControl* tabs, size_t count) {
  tabs->clearTabs();
  for (size_t j = 0; j < count; ++j) tabs->addTab(QString::number(j));
  if (count > 0) tabs->setTabIndex(0);
}

void EntryArea::showEntry(bool present) const {
  stack->setCurrentWidget(present ? fields : none);
}

// A null control gives -1, so callers may pass a sub tab control that was never built.
int TabIndexOf(const platform::TabControl* tabs) { return tabs ? tabs->tabIndex() : -1; }

// ---------------------------------------------------------------- showing

namespace {
// This is a depth rather than a flag, so nested ShowingScopes keep Showing() true until the
// outermost one ends.
int showingDepth = 0;
}

ShowingScope::ShowingScope() { ++showingDepth; }
ShowingScope::~ShowingScope() { --showingDepth; }
bool Showing() { return showingDepth > 0; }

// Stores made during a show leave DPChanged as it was. Any other store sets it.
void MarkChanged() {
  if (!Showing()) DPChanged = true;
}

// ---------------------------------------------------------------- fields

bool ConvertText(const std::string& text, std::string& value) {
  value = text;
  return true;
}

// A rejected text leaves 0 in value, and BindEdit stores that 0 when no show is running.
bool ConvertText(const std::string& text, int32_t& value) {
  if (TryFileTextToInt(text, value)) return true;
  value = 0;
  return false;
}

bool ConvertText(const std::string& text, double& value) {
  // The text is checked before TextToReal is called, so a rejected text yields 0 without reaching
  // TextToReal.
  if (IsRealText(text)) {
    value = TextToReal(text);
    return true;
  }
  value = 0;
  return false;
}

void ShowValue(platform::Edit* edit, const std::string& value) { edit->setCodeText(value); }
void ShowValue(platform::Edit* edit, int32_t value) { edit->setCodeText(std::to_string(value)); }
void ShowValue(platform::Edit* edit, double value) { edit->setCodeText(RealToText(value)); }

// ---------------------------------------------------------------- choices

int CodeItemIndex(const std::vector<std::string>& codes, int32_t code) {
  const std::string text = std::to_string(code);
  for (size_t k = 0; k < codes.size(); ++k)
    if (platform::sameTextIgnoreCase(Trimmed(codes[k]), text)) return static_cast<int>(k);
  return -1;
}

// Unlike CodeItemIndex, this compares names untrimmed.
int NameIndex(const std::vector<std::string>& names, const std::string& chosen) {
  for (size_t k = 0; k < names.size(); ++k)
    if (platform::sameTextIgnoreCase(names[k], chosen)) return static_cast<int>(k);
  return -1;
}

std::vector<std::string> PartNameItems() {
  std::vector<std::string> names;
  names.reserve(DataSYSTEMS.size() + 1);
  // Item k of the result is DataSYSTEMS entry k, so a combo index can index the table directly.
  for (const RECSYSTEM& part : DataSYSTEMS) names.push_back(part.Name);
  return names;
}

// ---------------------------------------------------------------- building

FieldGrid::FieldGrid(QWidget* panel, bool tooltips) : panel_(panel), tooltips_(tooltips) {
  auto* holder = new QWidget(panel);
  grid_ = new QGridLayout(holder);
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setHorizontalSpacing(6);
  grid_->setVerticalSpacing(4);
  auto* column = qobject_cast<QVBoxLayout*>(panel->layout());
  if (!column) {
    column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
  }
  column->addWidget(holder);
  // From here on, panel_ is the holder, and it parents every control the grid makes.
  panel_ = holder;
}

QLabel* FieldGrid::label(int row, int column, const char* name, const QString& text, int span) {
  auto* label = new QLabel(text, panel_);
  label->setTextFormat(Qt::PlainText);
  place(label, row, column, name, {}, span);
  return label;
}

platform::Edit* FieldGrid::edit(int row, int column, const char* name, const QString& hint,
                                int span) {
  auto* edit = new platform::Edit(panel_);
  place(edit, row, column, name, hint, span);
  return edit;
}

platform::ComboBox* FieldGrid::combo(int row, int column, const char* name, const QString& hint,
                                     int span) {
  auto* box = new platform::ComboBox(panel_);
  // The box is sized for 6 characters instead of its longest item, so long names do not widen the
  // grid column.
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setMinimumContentsLength(6);
  place(box, row, column, name, hint, span);
  return box;
}

platform::CheckBox* FieldGrid::check(int row, int column, const char* name, const QString& text,
                                     const QString& hint, int span) {
  auto* box = new platform::CheckBox(text, panel_);
  place(box, row, column, name, hint, span);
  return box;
}

void FieldGrid::place(QWidget* widget, int row, int column, const char* name, const QString& hint,
                      int span) {
  // Reparenting lets controls built elsewhere be placed like the ones made by the factory methods.
  widget->setParent(panel_);
  widget->setObjectName(QString::fromLatin1(name));
  if (!hint.isEmpty()) platform::setHint(widget, hint, tooltips_);
  // The span counts columns only; each control takes one row.
  grid_->addWidget(widget, row, column, 1, span);
}

void FieldGrid::positionHeads(int row, int column, int step,
                              const std::array<const char*, 3>& names) {
  const char* const texts[] = {"Left(-)/Right", "Hi/Lo(-)", "Fore/Aft(-)"};
  // With column 1 and step 2, the heads go in columns 1, 3 and 5.
  for (int k = 0; k < 3; ++k) label(row, column + k * step, names[static_cast<size_t>(k)], texts[k]);
}

namespace {

QAction* MainItem(const char* name) {
  // This is null before the main window exists, and callers then build controls with no action.
  return FormMAIN ? FormMAIN->item(QString::fromLatin1(name)) : nullptr;
}

}  // namespace

QPushButton* ActionButton(QWidget* parent, const char* name, const char* actionName) {
  QAction* action = MainItem(actionName);
  // Without an action, the button has an empty caption and no handler.
  auto* button = new QPushButton(action ? action->text() : QString(), parent);
  button->setObjectName(QString::fromLatin1(name));
  if (action) {
    // The button both runs the action and follows its enabled state, so disabling the action
    // disables every button tied to it.
    QObject::connect(button, &QPushButton::clicked, action, [action](bool) { action->trigger(); });
    button->setEnabled(action->isEnabled());
    QObject::connect(action, &QAction::changed, button,
                     [button, action] { button->setEnabled(action->isEnabled()); });
  }
  return button;
}

PageButtons PageButtons::create(QWidget* page, const char* delName, const char* delAction,
                                const char* addName, const char* addAction) {
  PageButtons out;
  out.del = ActionButton(page, delName, delAction);
  out.add = ActionButton(page, addName, addAction);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(out.del);
  row->addWidget(out.add);
  // insertLayout(0, …) puts the row above the entry area that EntryArea::create laid out. A page
  // without a vertical layout gets its buttons but no row.
  if (auto* column = qobject_cast<QVBoxLayout*>(page->layout())) column->insertLayout(0, row);
  return out;
}

QMenu* CreatePopup(QWidget* owner, const char* menuName, const std::vector<PopupItem>& items,
                   const std::vector<QWidget*>& attachedTo, const char* pasteItem,
                   std::function<bool()> canPaste) {
  auto* menu = new QMenu(owner);
  menu->setObjectName(QString::fromLatin1(menuName));
  for (const PopupItem& item : items) {
    // A null itemName makes a separator, and its actionName is not read.
    if (!item.itemName) {
      menu->addSeparator();
      continue;
    }
    QAction* target = MainItem(item.actionName);
    auto* entry = menu->addAction(target ? target->text() : QString());
    entry->setObjectName(QString::fromLatin1(item.itemName));
    // An item without a target keeps its name and an empty caption, so PopupItemNamed still finds
    // it.
    if (!target) continue;
    if (!target->statusTip().isEmpty()) platform::setHint(entry, target->statusTip());
    QObject::connect(entry, &QAction::triggered, target, [target](bool) { target->trigger(); });
  }
  if (pasteItem && canPaste) {
    QAction* paste = PopupItemNamed(menu, pasteItem);
    // canPaste is asked again each time the menu is about to show. A pasteItem that names no item
    // gives a null paste, and the handler then does nothing.
    QObject::connect(menu, &QMenu::aboutToShow, menu, platform::guard([paste, canPaste] {
                       if (paste) paste->setEnabled(canPaste());
                     }));
  }
  for (QWidget* widget : attachedTo) {
    // With CustomContextMenu, a right click emits the local point, which mapToGlobal converts for
    // popup.
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, menu,
                     [menu, widget](const QPoint& at) { menu->popup(widget->mapToGlobal(at)); });
  }
  return menu;
}

QAction* PopupItemNamed(const QMenu* menu, const char* itemName) {
  for (QAction* action : menu->actions())
    if (action->objectName() == QLatin1String(itemName)) return action;
  return nullptr;
}

void KeepFieldsWhole(platform::MdiChildWindow* window) {
  QWidget* body = window->widget();
  // A 420x300 window around a 410x270 body has a 10x30 frame, which is added to the body's
  // minimumSizeHint.
  const QSize frame = window->size() - body->size();
  window->setMinimumSize(body->minimumSizeHint() + frame);
}

namespace {
unsigned redraws = 0;
}

void RedrawBluePrint() {
  // The count rises even when FormBP is null, so a test sees the request without the Blue Print
  // window.
  ++redraws;
  if (FormBP) FormBP->FormResize();
}

unsigned BluePrintRedraws() { return redraws; }

}  // namespace voxa
