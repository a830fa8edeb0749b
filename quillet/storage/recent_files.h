#pragma once
// The recently-used-files list: a short list of file names shown as numbered
// items of a menu, kept in a TKWStorage, reporting a click on one of them.
//
// The list reaches the menu only through MruMenuItem / MruMenuFactory, so it
// runs (and is tested) without a window system; quillet/windows/mru_menu.h
// carries them onto Qt menus.
//
// Persistent form in the storage's section or key: "Count" and the entries as
// the values "0", "1", ... ("0" the top entry).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "quillet/storage/settings_storage.h"

namespace quillet {

// A menu item as the list sees it: it may sit in the submenu of another item
// (its parent) and may hold a submenu of its own.
class MruMenuItem {
 public:
  virtual ~MruMenuItem() = default;  // an item the factory made leaves its menu
  virtual MruMenuItem* parent() = 0;  // nullptr when in no menu
  virtual int count() = 0;            // items of its own submenu
  virtual int indexOf(MruMenuItem* child) = 0;  // -1 when not in its submenu
  // Puts `child` at `index` of its submenu (taking it out of any other menu);
  // an index at or past the end appends.
  virtual void insert(int index, MruMenuItem* child) = 0;
  // Moves `child`, already in its submenu, so that it ends at `index`
  // (clamped to the last position).
  virtual void move(MruMenuItem* child, int index) = 0;
  // The caption "-" makes the item a separator.
  virtual void setCaption(const std::string& caption) = 0;
  virtual bool enabled() = 0;
  virtual void setEnabled(bool enabled) = 0;
};

class MruMenuFactory {
 public:
  virtual ~MruMenuFactory() = default;
  // A new item in no menu, with an empty caption; a click runs onClick (none
  // for the separator). The item must stay safe to destroy from inside its
  // own click.
  virtual std::unique_ptr<MruMenuItem> newItem(std::function<void()> onClick) = 0;
};

enum TKWMRUSortKind { skName = 0, skMostRecent = 1 };
enum TKWMRUMenuKind { mkInsertBefore = 0, mkInsertAfter = 1, mkInsertWithSeparator = 2, mkSubMenu = 3 };

class TKWMostRecentlyUsedList {
 public:
  using SelectEvent = std::function<void(TKWMostRecentlyUsedList& sender,
                                         const std::string& item, bool& opened)>;
  using ChangeEvent = std::function<void(TKWMostRecentlyUsedList& sender)>;

  // Without a factory the entries get no menu items.
  explicit TKWMostRecentlyUsedList(MruMenuFactory* menus = nullptr);
  // Frees the menu items and the separator. Does not save: the owner calls
  // Save in an explicit step (a failure there is the owner's to report).
  ~TKWMostRecentlyUsedList();
  TKWMostRecentlyUsedList(const TKWMostRecentlyUsedList&) = delete;
  TKWMostRecentlyUsedList& operator=(const TKWMostRecentlyUsedList&) = delete;

  // ---- properties
  TKWSettings* Settings = nullptr;  // when set, its storage is used
  TKWStorage& Storage() { return storage_; }
  void setStorage(const TKWStorage& storage) { storage_.Assign(storage); }
  bool AutoSave = true;      // Loaded() reads the list
  bool HideInUse = true;     // ItemInUse removes the entry
  bool NumberAccelerators = true;
  uint32_t NumberOffset = 0;
  uint32_t MaxItems = 5;     // changing it trims nothing by itself
  TKWMRUSortKind SortBy() const { return sortBy_; }
  void setSortBy(TKWMRUSortKind kind);
  TKWMRUMenuKind MenuKind() const { return menuKind_; }
  void setMenuKind(TKWMRUMenuKind kind);
  // While the list's separator stands in for the configured item, reading
  // gives the separator.
  MruMenuItem* RootMenuItem() const { return separator_ ? separator_.get() : rootMenuItem_; }
  void setRootMenuItem(MruMenuItem* item);
  ChangeEvent OnChange;
  SelectEvent OnSelect;

  // ---- operations
  void Add(std::string_view name);
  void Remove(std::string_view name);
  void Clear();
  // Add when not listed, MoveToTop when listed; true when it was listed.
  bool Touch(std::string_view name);
  void ItemInUse(std::string_view name);
  // Raises platform::PlatformError ("Cannot move "...) when not listed.
  void MoveToTop(std::string_view name);
  // Position without regard to the case of A to Z; -1 when not listed.
  int IndexOf(std::string_view name) const;
  int Count() const { return static_cast<int>(entries_.size()); }
  const std::string& Item(int index) const { return entries_.at(static_cast<size_t>(index)).text; }
  std::vector<std::string> Items() const;

  // Storage errors are raised; the storage is closed again if it was closed.
  void Load();
  void Save();
  // After the owner has set the properties: Load (with AutoSave) and build
  // the menu; storage errors are swallowed, keeping what was read so far.
  void Loaded();
  // The text of the storage error that Loaded swallowed; empty when none.
  const std::string& LoadError() const { return loadError_; }

  // The click of an entry's menu item (the factory's onClick).
  void ItemClick(MruMenuItem* item);
  std::string GetItemName(MruMenuItem* item) const;

 private:
  struct Entry {
    std::string text;
    std::unique_ptr<MruMenuItem> item;
  };
  void Changed();
  void RebuildMenu();
  void TrimToMaxItems();
  void SortEntries();
  void RemoveSeparator();
  std::unique_ptr<MruMenuItem> NewMenuItem();
  TKWStorage& activeStorage() { return Settings ? Settings->Storage() : storage_; }

  MruMenuFactory* menus_;
  TKWStorage storage_;
  TKWMRUSortKind sortBy_ = skMostRecent;
  TKWMRUMenuKind menuKind_ = mkSubMenu;
  std::string loadError_;
  MruMenuItem* rootMenuItem_ = nullptr;  // the configured item
  std::unique_ptr<MruMenuItem> separator_;
  bool disabledRoot_ = false;  // the list itself disabled the root item
  bool destroying_ = false;    // Changed does nothing
  std::vector<Entry> entries_;
};

// "&%s %s" caption of entry `index` (without accelerator from position 35 on).
std::string MruCaption(std::string_view text, uint32_t position, bool numbered);

// Raised by AddAt / AddAfter without an item or anchor.
void AddAt(int index, MruMenuItem* item, bool inside, MruMenuItem* anchor);
void AddAfter(MruMenuItem* item, MruMenuItem* anchor);

}  // namespace quillet
