#include "voxa/document/section_commands.h"

#include <utility>

#include "voxa/document/section_tables.h"

namespace voxa {

namespace {

using namespace section_tables;

// ---- New ----

template <class Rec, class Child>
bool appendParent(const ParentTable<Rec, Child>& t, DocumentWindows& windows) {
  const int n = static_cast<int>(t.rows.size());
  t.rows.push_back(t.make(n));
  if (t.lists) t.lists->emplace_back();
  const std::string tab = std::to_string(n);
  windows.addTab(t.tabs, tab);
  // The box-number window's selection follows through the box window.
  if (t.section == Section::BOX) windows.addTab(TabList::BOXNO, tab);
  // A new hard point leaves the current one on show.
  if (t.section != Section::HP) windows.setTabIndex(t.tabs, n);
  windows.runChange(t.tabs);
  if (t.section == Section::HP) windows.fillComboBoxHP();
  return true;
}

template <class Child>
bool appendChild(const ChildTable<Child>& t, DocumentWindows& windows) {
  const int p = currentParent(t, windows);
  if (p < 0) return false;
  auto& list = t.lists[static_cast<size_t>(p)];
  list.push_back(t.make());
  listTabs(windows, t.tabs, list.size());
  windows.setTabIndex(t.tabs, static_cast<int>(list.size()) - 1);
  windows.runChange(t.tabs);
  return true;
}

// ---- Delete ----

template <class Rec, class Child>
bool deleteParent(const ParentTable<Rec, Child>& t, DocumentWindows& windows) {
  const int d = currentEntry(t, windows);
  if (d >= 0) {
    t.rows.erase(t.rows.begin() + d);
    if (t.lists) t.lists->erase(t.lists->begin() + d);
    if (t.section == Section::BOX)
      remapBoxNumbers([d](int32_t box) { return box == d ? -1 : box > d ? box - 1 : box; });
    const size_t n = t.rows.size();
    auto relist = [&](TabList list) {
      listTabs(windows, list, n);
      if (n > 0) windows.setTabIndex(list, d > 0 ? d - 1 : 0);
    };
    relist(t.tabs);
    // The box window's show handler re-shows the box-number window on the
    // same box, so its tabs are rebuilt before and it is shown only once.
    if (t.section == Section::BOX) relist(TabList::BOXNO);
    windows.runChange(t.tabs);
  }
  if (t.section == Section::HP) windows.fillComboBoxHP();
  return d >= 0;
}

template <class Child>
bool deleteChild(const ChildTable<Child>& t, DocumentWindows& windows) {
  const int p = currentParent(t, windows);
  if (p < 0) return false;
  const int d = currentChild(t, windows, p);
  if (d < 0) return false;
  auto& list = t.lists[static_cast<size_t>(p)];
  list.erase(list.begin() + d);
  listTabs(windows, t.tabs, list.size());
  if (!list.empty()) windows.setTabIndex(t.tabs, d > 0 ? d - 1 : 0);
  windows.runChange(t.tabs);
  return true;
}

// ---- Move ----

int neighbour(int c, MoveWay way) { return way == MoveWay::Forward ? c - 1 : c + 1; }

// The string-list tab that lists a section, for the sections it lists.
bool stringListTabOf(Section section, StringListTab& tab) {
  switch (section) {
    case Section::BOX: tab = StringListTab::BOX; return true;
    case Section::SYSTEM: tab = StringListTab::SYSTEM; return true;
    case Section::PLPOINT: tab = StringListTab::PAYLOAD; return true;
    default: return false;
  }
}

template <class Rec, class Child>
bool moveParent(const ParentTable<Rec, Child>& t, MoveWay way, DocumentWindows& windows) {
  const int c = currentEntry(t, windows);
  if (c < 0) return false;
  const int to = neighbour(c, way);
  // Both places are checked alike: the entry and its child list change places.
  if (!namesParent(t, to)) return false;
  // Copy runs on the neighbour, so the clipboards then hold the entry that
  // changed places with the current one, as users know Move to do.
  windows.setTabIndex(t.tabs, to);
  CopyEntry(t.section, windows);
  std::swap(t.rows[static_cast<size_t>(c)], t.rows[static_cast<size_t>(to)]);
  if (t.lists) std::swap((*t.lists)[static_cast<size_t>(c)], (*t.lists)[static_cast<size_t>(to)]);
  // One pass, so that each slot is exchanged once.
  if (t.section == Section::BOX)
    remapBoxNumbers([c, to](int32_t box) { return box == to ? c : box == c ? to : box; });
  StringListTab tab;
  if (stringListTabOf(t.section, tab)) windows.refreshStringList(tab);
  if (t.section == Section::BOX) {
    windows.setTabIndex(TabList::BOXNO, to);
    windows.runChange(TabList::BOXNO);
  }
  return true;
}

template <class Child>
bool moveChild(const ChildTable<Child>& t, MoveWay way, DocumentWindows& windows) {
  if (t.section != Section::BOXMAP) return false;  // effects, guns and payloads stay in order
  const int p = currentParent(t, windows);
  if (p < 0) return false;
  const int c = currentChild(t, windows, p);
  if (c < 0) return false;
  auto& list = t.lists[static_cast<size_t>(p)];
  const int to = neighbour(c, way);
  if (!NamesEntry(to, list.size())) return false;
  windows.setTabIndex(t.tabs, to);
  CopyEntry(t.section, windows);
  std::swap(list[static_cast<size_t>(c)], list[static_cast<size_t>(to)]);
  return true;
}

}  // namespace

// The reader's New commands: no redraw, the reader ends with its own.
void NewBOX(DocumentWindows& windows) {
  visitParent(Section::BOX, [&](const auto& t) { return appendParent(t, windows); });
}

void NewBOXMAP(DocumentWindows& windows) {
  visitChild(Section::BOXMAP, [&](const auto& t) { return appendChild(t, windows); });
}

void NewPLNAME(DocumentWindows& windows) {
  visitParent(Section::PLPOINT, [&](const auto& t) { return appendParent(t, windows); });
}

bool NewEntry(Section section, DocumentWindows& windows) {
  const bool changed =
      visitParent(section, [&](const auto& t) { return appendParent(t, windows); }) ||
      visitChild(section, [&](const auto& t) { return appendChild(t, windows); });
  return finishCommand(section, changed, windows);
}

bool DeleteEntry(Section section, DocumentWindows& windows) {
  const bool changed =
      visitParent(section, [&](const auto& t) { return deleteParent(t, windows); }) ||
      visitChild(section, [&](const auto& t) { return deleteChild(t, windows); });
  return finishCommand(section, changed, windows);
}

bool MoveEntry(Section section, MoveWay way, DocumentWindows& windows) {
  const bool changed =
      visitParent(section, [&](const auto& t) { return moveParent(t, way, windows); }) ||
      visitChild(section, [&](const auto& t) { return moveChild(t, way, windows); });
  return finishCommand(section, changed, windows);
}

bool MirrorEntry(Section section, DocumentWindows& windows) {
  bool changed = false;
  if (section == Section::BOX) {
    const int c = windows.tabIndex(TabList::BOX);
    if (!NamesEntry(c, DataBOXES.size())) return false;
    // Both values are read before the first edit stores its own.
    const RECBOX before = DataBOXES[static_cast<size_t>(c)];
    windows.setEditText(PositionEdit::BOX_LR1, RealToText(-before.LR2));
    windows.setEditText(PositionEdit::BOX_LR2, RealToText(-before.LR1));
    changed = NamesEntry(c, DataBOXES.size()) && !(DataBOXES[static_cast<size_t>(c)] == before);
  } else if (section == Section::HP) {
    const int c = windows.tabIndex(TabList::HP);
    if (!NamesEntry(c, DataHARDPOINTS.size())) return false;
    const THardPointRec before = DataHARDPOINTS[static_cast<size_t>(c)];
    windows.setEditText(PositionEdit::HP_LR, RealToText(-before.LR));
    changed = NamesEntry(c, DataHARDPOINTS.size()) &&
              !(DataHARDPOINTS[static_cast<size_t>(c)] == before);
  }
  return finishCommand(section, changed, windows);
}

}  // namespace voxa
