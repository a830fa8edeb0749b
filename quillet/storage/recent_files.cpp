#include "quillet/storage/recent_files.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/errors.h"

namespace quillet {
namespace {

char foldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return foldCase(x) == foldCase(y); });
}

bool lessText(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(foldCase(x)) < static_cast<unsigned char>(foldCase(y));
  });
}

// The entry number a value is stored under: the name that Save gives it,
// decimal without sign or leading zeros; nullopt for any other name.
std::optional<int32_t> EntryIndex(std::string_view name) {
  if (name.empty() || name.size() > 10 || (name.size() > 1 && name.front() == '0')) return std::nullopt;
  int64_t index = 0;
  for (const char c : name) {
    if (c < '0' || c > '9') return std::nullopt;
    index = index * 10 + (c - '0');
  }
  if (index > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(index);
}

constexpr std::string_view kAccelerators = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

std::string MruCaption(std::string_view text, uint32_t position, bool numbered) {
  // Accelerators run 0 to 9, then A to Y; from position 35 on the text stands alone.
  if (!numbered || position >= 35) return std::string(text);
  // Appended piece by piece (a literal + string draws a false overlap
  // warning from GCC 12 in release builds).
  std::string caption{'&', kAccelerators[position], ' '};
  caption.append(text);
  return caption;
}

void AddAt(int index, MruMenuItem* item, bool inside, MruMenuItem* anchor) {
  if (!item || !anchor) throw platform::PlatformError("AddAt: src or dest is nil");
  MruMenuItem* menu = inside ? anchor : anchor->parent();
  if (!menu) return;  // an anchor in no menu: nowhere to place the item
  if (menu->indexOf(item) >= 0) {
    menu->move(item, index);
  } else if (index < menu->count() - 1) {
    menu->insert(index, item);
  } else {
    menu->insert(menu->count(), item);
  }
}

void AddAfter(MruMenuItem* item, MruMenuItem* anchor) {
  if (!item || !anchor) throw platform::PlatformError("AddAfter: src or dest is nil");
  MruMenuItem* menu = anchor->parent();
  if (!menu) return;
  const int position = menu->indexOf(anchor);
  if (menu->indexOf(item) < 0) {
    if (position < menu->count() - 1) menu->insert(position + 1, item);
    else menu->insert(menu->count(), item);
  } else {
    menu->move(item, position + 1);
  }
}

TKWMostRecentlyUsedList::TKWMostRecentlyUsedList(MruMenuFactory* menus) : menus_(menus) {}

TKWMostRecentlyUsedList::~TKWMostRecentlyUsedList() {
  destroying_ = true;
  entries_.clear();
  RemoveSeparator();
}

std::vector<std::string> TKWMostRecentlyUsedList::Items() const {
  std::vector<std::string> items;
  for (const Entry& entry : entries_) items.push_back(entry.text);
  return items;
}

int TKWMostRecentlyUsedList::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (sameText(entries_[i].text, name)) return static_cast<int>(i);
  return -1;
}

std::unique_ptr<MruMenuItem> TKWMostRecentlyUsedList::NewMenuItem() {
  if (!menus_) return nullptr;
  // The click names its item; the cell is filled once the item exists.
  auto cell = std::make_shared<MruMenuItem*>(nullptr);
  auto item = menus_->newItem([this, cell] { ItemClick(*cell); });
  *cell = item.get();
  return item;
}

void TKWMostRecentlyUsedList::Add(std::string_view name) {
  if (name.empty()) return;
  if (IndexOf(name) >= 0) {
    MoveToTop(name);
    return;
  }
  Entry entry{std::string(name), RootMenuItem() ? NewMenuItem() : nullptr};
  if (sortBy_ == skMostRecent) {
    entries_.insert(entries_.begin(), std::move(entry));
  } else {
    // The sorted list places the new name alphabetically.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.text,
                               [](const std::string& text, const Entry& e) { return lessText(text, e.text); });
    entries_.insert(at, std::move(entry));
  }
  if (entries_.size() > MaxItems) TrimToMaxItems();
  if (sortBy_ == skName) SortEntries();
  Changed();
}

void TKWMostRecentlyUsedList::TrimToMaxItems() {
  if (entries_.size() > MaxItems) entries_.erase(entries_.begin() + MaxItems, entries_.end());
}

void TKWMostRecentlyUsedList::SortEntries() {
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const Entry& a, const Entry& b) { return lessText(a.text, b.text); });
}

void TKWMostRecentlyUsedList::Remove(std::string_view name) {
  const int index = IndexOf(name);
  if (index < 0) return;
  entries_.erase(entries_.begin() + index);
  Changed();
}

void TKWMostRecentlyUsedList::Clear() {
  entries_.clear();
  Changed();
}

void TKWMostRecentlyUsedList::MoveToTop(std::string_view name) {
  if (sortBy_ != skMostRecent) return;
  const int index = IndexOf(name);
  if (index < 0)
    throw platform::PlatformError("Cannot move \"" + std::string(name) +
                                  "\" to top of MRU - it is not in the MRU");
  if (index == 0) return;
  std::rotate(entries_.begin(), entries_.begin() + index, entries_.begin() + index + 1);
  Changed();
}

bool TKWMostRecentlyUsedList::Touch(std::string_view name) {
  if (IndexOf(name) < 0) {
    Add(name);
    return false;
  }
  MoveToTop(name);
  return true;
}

void TKWMostRecentlyUsedList::ItemInUse(std::string_view name) {
  if (HideInUse) Remove(name);
}

void TKWMostRecentlyUsedList::Load() {
  Clear();
  TKWStorage& storage = activeStorage();
  const bool wasOpen = storage.IsOpen();
  try {
    storage.Open();
    const int32_t stored = storage.ReadInteger("Count", 0);
    // The values 0 to Count - 1 that exist, the last first: a damaged
    // "Count" of two thousand million costs no more than the values there
    // are. Adding from the last to the first keeps those stored first.
    std::vector<std::pair<int32_t, std::string>> values;
    for (auto& [name, text] : storage.ReadValues())
      if (const auto index = EntryIndex(name); index && *index < stored) values.emplace_back(*index, std::move(text));
    std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [index, text] : values)
      if (!text.empty()) Add(text);
  } catch (...) {
    if (!wasOpen) storage.Close();
    throw;
  }
  if (!wasOpen) storage.Close();
}

void TKWMostRecentlyUsedList::Save() {
  TKWStorage& storage = activeStorage();
  const bool wasOpen = storage.IsOpen();
  try {
    storage.Open();
    // One change: a disk that fills part-way leaves the old list whole.
    storage.Update([&] {
      storage.EraseSection();
      storage.WriteInteger("Count", Count());
      for (size_t i = 0; i < entries_.size(); ++i) storage.WriteString(std::to_string(i), entries_[i].text);
    });
  } catch (...) {
    if (!wasOpen) storage.Close();
    throw;
  }
  if (!wasOpen) storage.Close();
}

void TKWMostRecentlyUsedList::Loaded() {
  loadError_.clear();
  try {
    if (AutoSave) Load();
  } catch (const std::exception& error) {
    // The list starts with what was read so far; the owner may say why.
    loadError_ = error.what();
  } catch (...) {
    loadError_ = "Unknown error";
  }
  try {
    Changed();
  } catch (...) {
  }
}

void TKWMostRecentlyUsedList::RemoveSeparator() {
  // Freeing the separator takes it out of the menu; the configured item is
  // the root again.
  separator_.reset();
}

void TKWMostRecentlyUsedList::setRootMenuItem(MruMenuItem* item) {
  RemoveSeparator();
  rootMenuItem_ = item;
  disabledRoot_ = false;
}

void TKWMostRecentlyUsedList::setMenuKind(TKWMRUMenuKind kind) {
  menuKind_ = kind;
  if (kind != mkInsertWithSeparator && separator_) RemoveSeparator();
  RebuildMenu();
}

void TKWMostRecentlyUsedList::setSortBy(TKWMRUSortKind kind) {
  if (kind == sortBy_) return;
  sortBy_ = kind;
  if (kind == skName) SortEntries();
  Changed();
}

void TKWMostRecentlyUsedList::Changed() {
  if (destroying_) return;
  MruMenuItem* root = RootMenuItem();
  if (menuKind_ == mkSubMenu && root) {
    // Only a disabling of its own is undone: a root item that something else
    // disabled stays so.
    if (entries_.empty()) {
      root->setEnabled(false);
      disabledRoot_ = true;
    } else if (disabledRoot_) {
      root->setEnabled(true);
      disabledRoot_ = false;
    }
  } else if (entries_.empty()) {
    RemoveSeparator();
  } else if (menuKind_ == mkInsertWithSeparator && root && !separator_ && menus_) {
    separator_ = menus_->newItem(nullptr);
    separator_->setCaption("-");
    AddAfter(separator_.get(), rootMenuItem_);
  }
  RebuildMenu();
  if (OnChange) OnChange(*this);
}

void TKWMostRecentlyUsedList::RebuildMenu() {
  MruMenuItem* root = RootMenuItem();
  if (!root) return;
  for (size_t i = 0; i < entries_.size(); ++i) {
    MruMenuItem* item = entries_[i].item.get();
    if (!item) continue;
    item->setCaption(MruCaption(entries_[i].text, static_cast<uint32_t>(i) + NumberOffset, NumberAccelerators));
    if (menuKind_ == mkSubMenu) {
      AddAt(static_cast<int>(i), item, true, root);
      continue;
    }
    MruMenuItem* menu = root->parent();
    if (!menu) continue;
    const int rootPosition = menu->indexOf(root);
    if (menuKind_ == mkInsertBefore) AddAt(rootPosition, item, false, root);
    else AddAt(rootPosition + static_cast<int>(i) + 1, item, false, root);
  }
}

std::string TKWMostRecentlyUsedList::GetItemName(MruMenuItem* item) const {
  for (const Entry& entry : entries_)
    if (entry.item.get() == item) return entry.text;
  return {};
}

void TKWMostRecentlyUsedList::ItemClick(MruMenuItem* item) {
  bool opened = true;
  if (!OnSelect) return;
  // The handler may change the list and free `item`: only the name is used
  // after it.
  const std::string name = GetItemName(item);
  OnSelect(*this, name, opened);
  if (opened) ItemInUse(name);
}

}  // namespace quillet
