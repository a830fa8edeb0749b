#pragma once
// What each section command works on: the table, its child lists, its tab
// list and its clipboard, handed to one generic operation per command
// (section_commands.cpp, clipboard_commands.cpp).
#include <string>
#include <vector>

#include "voxa/document/document.h"
#include "voxa/document/number_text.h"
#include "voxa/document/section_commands.h"

namespace voxa::section_tables {

// The child type of hard points, which have no child lists.
struct NoChild {};

template <class Rec, class Child>
struct ParentTable {
  Section section;
  TabList tabs;
  std::vector<Rec>& rows;
  std::vector<std::vector<Child>>* lists;  // nullptr: hard points
  Rec& clip;
  std::vector<Child>* clipList;            // nullptr: hard points
  bool (*clipEmpty)();
  Rec (*make)(int n);
};

template <class Child>
struct ChildTable {
  Section section;
  TabList parentTabs;
  TabList tabs;
  std::vector<std::vector<Child>>& lists;
  std::vector<Child>& clipList;
  void (*markParentClipEmpty)();  // nullptr: a payload copy leaves ClipPLNAME
  Child (*make)();
};

// Runs f on the section's parent table; false for a child section.
template <class F>
bool visitParent(Section section, F&& f) {
  switch (section) {
    case Section::BOX:
      return f(ParentTable<RECBOX, TBoxMapRec>{section, TabList::BOX, DataBOXES, &DataBOXMAPS,
                                               ClipBOX, &ClipBOXMAPS, ClipBOXEmpty, NewBoxRecord});
    case Section::SYSTEM:
      return f(ParentTable<RECSYSTEM, RECEFFECT>{section, TabList::STRING, DataSYSTEMS,
                                                 &DataEFFECTS, ClipSYSTEM, &ClipEFFECTS,
                                                 ClipSYSTEMEmpty, NewSystemRecord});
    case Section::GUNSTATION:
      return f(ParentTable<RECGUNSTATION, TGunRec>{
          section, TabList::GUNSTATION, DataGUNSTATIONS, &DataGUNS, ClipGUNSTATION, &ClipGUNS,
          ClipGUNSTATIONEmpty, [](int) { return NewGunStationRecord(); }});
    case Section::HP:
      return f(ParentTable<THardPointRec, NoChild>{section, TabList::HP, DataHARDPOINTS, nullptr,
                                                   ClipHP, nullptr, ClipHPEmpty,
                                                   [](int) { return NewHardPointRecord(); }});
    case Section::PLPOINT:
      return f(ParentTable<RECPAYLOAD, RECPAYLD>{section, TabList::PLPOINT, DataPLNAMES,
                                                 &DataPAYLOADS, ClipPLNAME, &ClipPAYLOADS,
                                                 ClipPLNAMEEmpty, NewPayloadPointRecord});
    default:
      return false;
  }
}

// Runs f on the section's child lists; false for a parent section.
template <class F>
bool visitChild(Section section, F&& f) {
  switch (section) {
    case Section::BOXMAP:
      return f(ChildTable<TBoxMapRec>{section, TabList::BOX, TabList::BOXMAP, DataBOXMAPS,
                                      ClipBOXMAPS, [] { ClipBOX.Name = ClipNoData; },
                                      NewBoxMapRecord});
    case Section::EFFECT:
      return f(ChildTable<RECEFFECT>{section, TabList::STRING, TabList::EFFECT, DataEFFECTS,
                                     ClipEFFECTS, [] { ClipSYSTEM.Name = ClipNoData; },
                                     NewEffectRecord});
    case Section::GUN:
      return f(ChildTable<TGunRec>{section, TabList::GUNSTATION, TabList::GUN, DataGUNS, ClipGUNS,
                                   [] { ClipGUNSTATION.Trigger = -99; }, NewGunRecord});
    case Section::PAYLOAD:
      return f(ChildTable<RECPAYLD>{section, TabList::PLPOINT, TabList::PAYLOAD, DataPAYLOADS,
                                    ClipPAYLOADS, nullptr, NewPayloadRecord});
    default:
      return false;
  }
}

// Whether i names an entry of a parent table and of its child lists.
template <class Rec, class Child>
bool namesParent(const ParentTable<Rec, Child>& t, int i) {
  return NamesEntry(i, t.rows.size()) && (!t.lists || NamesEntry(i, t.lists->size()));
}

// The current entry of a parent table, or -1.
template <class Rec, class Child>
int currentEntry(const ParentTable<Rec, Child>& t, const DocumentWindows& windows) {
  const int i = windows.tabIndex(t.tabs);
  return namesParent(t, i) ? i : -1;
}

// The current parent of a child list, or -1.
template <class Child>
int currentParent(const ChildTable<Child>& t, const DocumentWindows& windows) {
  const int p = windows.tabIndex(t.parentTabs);
  return NamesEntry(p, t.lists.size()) ? p : -1;
}

// The current child of the current parent's list, or -1.
template <class Child>
int currentChild(const ChildTable<Child>& t, const DocumentWindows& windows, int p) {
  const int k = windows.tabIndex(t.tabs);
  return NamesEntry(k, t.lists[static_cast<size_t>(p)].size()) ? k : -1;
}

// The tabs "0" .. count-1 in place of the list's tabs.
inline void listTabs(DocumentWindows& windows, TabList list, size_t count) {
  windows.clearTabs(list);
  for (size_t i = 0; i < count; ++i) windows.addTab(list, std::to_string(i));
}

// Rewrites the box index of every box-number slot through remap (-1: the
// number becomes free). Slots are read with the file's whole-number rule;
// empty slots, and slots that are no number, stay as they are.
template <class Remap>
void remapBoxNumbers(Remap remap) {
  for (size_t k = 1; k <= BoxNumberCount && k < BOXNORefs.size(); ++k) {
    std::string& slot = BOXNORefs[k];
    int32_t box = 0;
    if (slot.empty() || !TryFileTextToInt(slot, box)) continue;
    const int32_t to = remap(box);
    if (to == box) continue;
    slot = to < 0 ? std::string() : std::to_string(to);
  }
}

// Sections the Blue Print draws.
inline bool drawnSection(Section section) {
  return section == Section::BOX || section == Section::GUNSTATION || section == Section::GUN ||
         section == Section::HP;
}

// A command that changed what the Blue Print draws ends with one redraw, so a
// removed entry never stays drawn with live markers.
inline bool finishCommand(Section section, bool changed, DocumentWindows& windows) {
  if (changed && drawnSection(section)) windows.redrawBluePrint();
  return changed;
}

}  // namespace voxa::section_tables
