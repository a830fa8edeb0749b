#pragma once
// Pieces every section window shares: a tab control over a table with a
// panel for the current entry's fields and the label shown in its place when
// there is none; edits bound to fields of the current entry; choice boxes;
// buttons and popup menus that run the main window's actions.
#include <QLabel>
#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/edit.h"
#include "platform/error_box.h"
#include "voxa/document/document.h"  // NamesEntry

class QGridLayout;
class QMenu;
class QPushButton;
class QStackedLayout;

namespace platform {
class MdiChildWindow;
class CheckBox;
class ComboBox;
class TabControl;
}

namespace voxa {

struct EntryArea {
  QWidget* fields = nullptr;  // the current entry's controls
  QLabel* none = nullptr;     // "No Boxes Defined" ...
  // One of the two at a time, in one place sized for the larger.
  QStackedLayout* stack = nullptr;

  // Builds both inside `parent` (a tab control's page), the label centred.
  static EntryArea create(QWidget* parent, const QString& noneText, const char* noneName);
  void showEntry(bool present) const;
};

// A tab control over a table, with the area for its current entry on its
// page and its change handler connected (guarded, as every handler).
struct TabbedEntries {
  enum class Place {
    FillsBody,    // fills a window's body
    BelowFields,  // the lower part of the parent entry's fields
  };
  platform::TabControl* tabs = nullptr;
  EntryArea area;

  static TabbedEntries create(QWidget* parent, Place place, const char* tabName,
                              const QString& noneText, const char* noneName, QObject* owner,
                              std::function<void()> onChange);
};

// One tab per entry of a sub-list, captioned with its index, the first
// selected (silently, as every tab set from code).
void FillSubTabs(platform::TabControl* tabs, size_t count);
// The same for the list of entry i of a child table (none when i names no list).
template <typename Rec>
void FillSubTabs(platform::TabControl* tabs, const std::vector<std::vector<Rec>>& table, int i) {
  FillSubTabs(tabs, i >= 0 && static_cast<size_t>(i) < table.size() ? table[static_cast<size_t>(i)].size() : 0);
}

// The tab index of a tab control; -1 for none.
int TabIndexOf(const platform::TabControl* tabs);

// ---------------------------------------------------------------- showing

// Held by every show routine while it runs: what the edits store back while
// an entry is being shown is no change of the user's.
class ShowingScope {
 public:
  ShowingScope();
  ~ShowingScope();
  ShowingScope(const ShowingScope&) = delete;
  ShowingScope& operator=(const ShowingScope&) = delete;
};
bool Showing();
// DPChanged := true, unless a show routine is storing back what it shows.
void MarkChanged();

// ---------------------------------------------------------------- fields

// The current entry of a table (nullptr when the tab index names none).
template <typename Rec>
using EntryRef = std::function<Rec*()>;

template <typename Rec>
EntryRef<Rec> EntryOf(std::vector<Rec>& table, const platform::TabControl* tabs);
// Entry j (sub tab) of entry i's list (parent tab).
template <typename Rec>
EntryRef<Rec> SubEntryOf(std::vector<std::vector<Rec>>& table, const platform::TabControl* parent,
                         const platform::TabControl* sub);

// The conversions of the section windows' edits: text unchanged; a whole
// decimal number within 32 bits (blanks, sign, digits); a real in the
// locale's form. False when the text does not convert.
bool ConvertText(const std::string& text, std::string& value);
bool ConvertText(const std::string& text, int32_t& value);
bool ConvertText(const std::string& text, double& value);
// The texts the edits show: the text, the decimal number, RealToText.
void ShowValue(platform::Edit* edit, const std::string& value);
void ShowValue(platform::Edit* edit, int32_t value);
void ShowValue(platform::Edit* edit, double value);

// The edit's change handler: converts its text and stores it into the field
// of the current entry (nothing when there is none). A text that does not
// convert stores 0 and skips `afterStore` (the redraw); while an entry is
// being shown it stores nothing, so showing never loses a value.
template <typename T>
void BindEdit(platform::Edit* edit, std::function<T*()> field,
              std::function<void()> afterStore = {}) {
  QObject::connect(edit, &platform::Edit::changed, edit, platform::guard([edit, field, afterStore] {
                     T* target = field();
                     if (!target) return;
                     T value{};
                     const bool converted = ConvertText(edit->codeText(), value);
                     if (!converted && Showing()) return;
                     *target = value;
                     MarkChanged();
                     if (converted && afterStore) afterStore();
                   }));
}

// The edits bound to the fields of one kind of entry, shown together.
template <typename Rec>
class FieldSet {
 public:
  explicit FieldSet(EntryRef<Rec> entry) : entry_(std::move(entry)) {}

  template <typename T>
  FieldSet& add(platform::Edit* edit, T Rec::*member, std::function<void()> afterStore = {}) {
    EntryRef<Rec> entry = entry_;
    BindEdit<T>(edit, std::function<T*()>([entry, member]() -> T* {
                  Rec* rec = entry();
                  return rec ? &(rec->*member) : nullptr;
                }),
                std::move(afterStore));
    shows_.push_back([edit, member](const Rec& rec) { ShowValue(edit, rec.*member); });
    return *this;
  }
  // Sets every edit, in the order added, to its field of the current entry;
  // an edit whose text really changes stores it back.
  void show() const {
    const Rec* rec = entry_();
    if (!rec) return;
    for (const auto& showOne : shows_) showOne(*rec);
  }
  Rec* entry() const { return entry_(); }

 private:
  EntryRef<Rec> entry_;
  std::vector<std::function<void(const Rec&)>> shows_;
};

// ---------------------------------------------------------------- choices

// The item of a settings code list that holds `code` (decimal text, the
// list's codes trimmed, without regard to case, first match); -1 when none.
int CodeItemIndex(const std::vector<std::string>& codes, int32_t code);
// The index of the first name equal to `chosen` without regard to case; -1
// when none.
int NameIndex(const std::vector<std::string>& names, const std::string& chosen);
// The part names of DataSYSTEMS in table order.
std::vector<std::string> PartNameItems();

// ---------------------------------------------------------------- building

// Labelled controls laid out in a grid on a panel. Every control gets its
// name and, where given, its two-part hint (the short part as a tooltip only
// in windows that show tooltips).
class FieldGrid {
 public:
  FieldGrid(QWidget* panel, bool tooltips);

  QLabel* label(int row, int column, const char* name, const QString& text, int span = 1);
  platform::Edit* edit(int row, int column, const char* name, const QString& hint = {},
                       int span = 1);
  platform::ComboBox* combo(int row, int column, const char* name, const QString& hint = {},
                            int span = 1);
  platform::CheckBox* check(int row, int column, const char* name, const QString& text,
                            const QString& hint = {}, int span = 1);
  void place(QWidget* widget, int row, int column, const char* name, const QString& hint = {},
             int span = 1);
  // The column labels of a position, "Left(-)/Right", "Hi/Lo(-)" and
  // "Fore/Aft(-)", `step` columns apart.
  void positionHeads(int row, int column, int step, const std::array<const char*, 3>& names);
  QGridLayout* grid() const { return grid_; }

 private:
  QWidget* panel_;
  QGridLayout* grid_;
  bool tooltips_;
};

// A button that runs an action of the main window's ActionList1 and shows
// its caption ("Add", "Del").
QPushButton* ActionButton(QWidget* parent, const char* name, const char* actionName);

// The "Del" and "Add" buttons of a tab control's page, in a row above its
// entry's fields: they stay while the page shows its "No ... Defined" label.
struct PageButtons {
  QPushButton* del = nullptr;
  QPushButton* add = nullptr;
  static PageButtons create(QWidget* page, const char* delName, const char* delAction,
                            const char* addName, const char* addAction);
};

// A popup menu of items that run the main window's actions (or menu items,
// "EditArm") and show their captions and hints; nullptr actions make
// separators. Opened by a right click on each widget of `attachedTo`. When
// `pasteItem` is given, that item is enabled on opening exactly when
// `canPaste` says so.
struct PopupItem {
  const char* itemName;    // "PMenu_CopyBOX"; nullptr: separator
  const char* actionName;  // "ActionCopyBOX"
};
QMenu* CreatePopup(QWidget* owner, const char* menuName, const std::vector<PopupItem>& items,
                   const std::vector<QWidget*>& attachedTo, const char* pasteItem = nullptr,
                   std::function<bool()> canPaste = {});
// An item of a popup menu by its name.
QAction* PopupItemNamed(const QMenu* menu, const char* itemName);

// A saved layout may be smaller than the window's fields need: the window
// never becomes so small that its controls overlap. Run once the controls
// are built.
void KeepFieldsWhole(platform::MdiChildWindow* window);

// The main window's "Blue Print" redraw (TFormBP.FormResize).
void RedrawBluePrint();
// How many redraws the section windows asked for so far (what a test can see
// of a redraw without looking at the drawing).
unsigned BluePrintRedraws();

// ---------------------------------------------------------------- templates

template <typename Rec>
EntryRef<Rec> EntryOf(std::vector<Rec>& table, const platform::TabControl* tabs) {
  return [&table, tabs]() -> Rec* {
    const int i = TabIndexOf(tabs);
    return NamesEntry(i, table.size()) ? &table[static_cast<size_t>(i)] : nullptr;
  };
}

template <typename Rec>
EntryRef<Rec> SubEntryOf(std::vector<std::vector<Rec>>& table, const platform::TabControl* parent,
                         const platform::TabControl* sub) {
  return [&table, parent, sub]() -> Rec* {
    const int i = TabIndexOf(parent);
    const int j = TabIndexOf(sub);
    if (!NamesEntry(i, table.size())) return nullptr;
    auto& list = table[static_cast<size_t>(i)];
    return NamesEntry(j, list.size()) ? &list[static_cast<size_t>(j)] : nullptr;
  };
}

}  // namespace voxa
