// Copy, Cut and Paste through the section clipboards of the document (never
// the system clipboard). A parent clipboard holds one entry and the list
// clipboard its whole child list; a child Copy puts one child into the list
// clipboard, which the parent and child Paste share.
#include "voxa/document/section_commands.h"
#include "voxa/document/section_tables.h"

namespace voxa {

namespace {

using namespace section_tables;

template <class Rec, class Child>
bool copyParent(const ParentTable<Rec, Child>& t, const DocumentWindows& windows) {
  const int c = currentEntry(t, windows);
  if (c < 0) return true;
  t.clip = t.rows[static_cast<size_t>(c)];
  if (t.clipList) *t.clipList = (*t.lists)[static_cast<size_t>(c)];
  return true;
}

template <class Child>
bool copyChild(const ChildTable<Child>& t, const DocumentWindows& windows) {
  const int p = currentParent(t, windows);
  if (p < 0) return true;
  const int k = currentChild(t, windows, p);
  if (k < 0) return true;
  if (t.markParentClipEmpty) t.markParentClipEmpty();
  t.clipList = {t.lists[static_cast<size_t>(p)][static_cast<size_t>(k)]};
  return true;
}

template <class Rec, class Child>
bool pasteParent(const ParentTable<Rec, Child>& t, DocumentWindows& windows) {
  if (t.clipEmpty()) return false;
  const int n = static_cast<int>(t.rows.size());
  int i = 0;
  if (n > 0) {
    const int c = currentEntry(t, windows);
    if (c < 0) return false;
    i = c + 1;
  }
  t.rows.insert(t.rows.begin() + i, t.clip);
  if (t.lists) t.lists->insert(t.lists->begin() + i, *t.clipList);
  const std::string tab = std::to_string(n);
  windows.addTab(t.tabs, tab);
  if (t.section == Section::BOX) {
    windows.addTab(TabList::BOXNO, tab);
    // Later boxes keep their numbers; the pasted box owns none.
    remapBoxNumbers([i](int32_t box) { return box >= i ? box + 1 : box; });
  }
  // The selection stays on the entry the paste went after.
  windows.runChange(t.tabs);
  if (t.section == Section::HP) windows.fillComboBoxHP();
  return true;
}

template <class Child>
bool pasteChild(const ChildTable<Child>& t, DocumentWindows& windows) {
  if (t.clipList.empty()) return false;
  const int p = currentParent(t, windows);
  if (p < 0) return false;
  auto& list = t.lists[static_cast<size_t>(p)];
  const int m = static_cast<int>(list.size());
  int i = 0;
  if (m > 0) {
    const int k = currentChild(t, windows, p);
    if (k < 0) return false;
    i = k + 1;
  }
  // After a parent Copy the list clipboard holds the parent's whole list; a
  // child Paste takes its first entry.
  list.insert(list.begin() + i, t.clipList.front());
  windows.addTab(t.tabs, std::to_string(m));
  windows.runChange(t.tabs);
  return true;
}

}  // namespace

void CopyEntry(Section section, DocumentWindows& windows) {
  if (!visitParent(section, [&](const auto& t) { return copyParent(t, windows); }))
    visitChild(section, [&](const auto& t) { return copyChild(t, windows); });
}

bool CutEntry(Section section, DocumentWindows& windows) {
  CopyEntry(section, windows);
  return DeleteEntry(section, windows);
}

bool PasteEntry(Section section, DocumentWindows& windows) {
  const bool changed =
      visitParent(section, [&](const auto& t) { return pasteParent(t, windows); }) ||
      visitChild(section, [&](const auto& t) { return pasteChild(t, windows); });
  return finishCommand(section, changed, windows);
}

bool PasteEnabled(Section section) {
  switch (section) {
    case Section::BOX: return !ClipBOXEmpty();
    case Section::BOXMAP: return !ClipBOXMAPS.empty();
    case Section::SYSTEM: return !ClipSYSTEMEmpty();
    case Section::EFFECT: return !ClipEFFECTS.empty();
    case Section::GUNSTATION: return !ClipGUNSTATIONEmpty();
    case Section::GUN: return !ClipGUNS.empty();
    // Disabled while the command would refuse the clipboard.
    case Section::HP: return !ClipHPEmpty();
    // Their menus have no open handler.
    case Section::PLPOINT:
    case Section::PAYLOAD: return true;
  }
  return false;
}

}  // namespace voxa
