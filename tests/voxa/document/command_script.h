#pragma once
// The section commands as a little script language, for tests that run
// sequences of commands and report them readably.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/voxa/document/recording_windows.h"
#include "voxa/document/document.h"
#include "voxa/document/section_commands.h"

namespace voxa_test {

using voxa::MoveWay;
using voxa::Section;
using voxa::TabList;

inline constexpr Section kSections[] = {Section::BOX,    Section::BOXMAP,     Section::SYSTEM,
                                        Section::EFFECT, Section::GUNSTATION, Section::GUN,
                                        Section::HP,     Section::PLPOINT,    Section::PAYLOAD};
inline const char* const kSectionNames[] = {"BOX", "BOXMAP", "SYSTEM",  "EFFECT", "GUNSTATION",
                                            "GUN", "HP",     "PLPOINT", "PAYLOAD"};

inline Section sectionNamed(const std::string& name) {
  for (size_t i = 0; i < std::size(kSections); ++i)
    if (name == kSectionNames[i]) return kSections[i];
  ADD_FAILURE() << "no section " << name;
  return Section::BOX;
}

inline TabList tabListNamed(const std::string& name) {
  for (size_t i = 0; i < voxa::HeadlessWindows::kLists; ++i)
    if (name == listName(static_cast<TabList>(i))) return static_cast<TabList>(i);
  ADD_FAILURE() << "no tab list " << name;
  return TabList::BOX;
}

// Runs one command of the little language of the cases:
//   "Select BOX 2"  a user's click on a tab (selection, then its show handler)
//   "NewDocument"   the File menu's New
//   "New BOX", "Del BOX", "Copy BOX", "Cut BOX", "Paste BOX",
//   "Move< BOX", "Move> BOX", "Mirror BOX"
// and returns "1"/"0" for whether a table changed ("-" for Copy and the rest).
inline std::string run(const std::string& command, voxa::DocumentWindows& windows) {
  std::istringstream in(command);
  std::string verb, what;
  in >> verb >> what;
  if (verb == "Select") {
    int i = -1;
    in >> i;
    windows.setTabIndex(tabListNamed(what), i);
    windows.runChange(tabListNamed(what));
    return "-";
  }
  if (verb == "NewDocument") {
    NewDocument(windows);
    return "-";
  }
  const Section s = sectionNamed(what);
  bool changed = false;
  using namespace voxa;
  if (verb == "New")
    changed = NewEntry(s, windows);
  else if (verb == "Del")
    changed = DeleteEntry(s, windows);
  else if (verb == "Copy") {
    CopyEntry(s, windows);
    return "-";
  } else if (verb == "Cut")
    changed = CutEntry(s, windows);
  else if (verb == "Paste")
    changed = PasteEntry(s, windows);
  else if (verb == "Move<")
    changed = MoveEntry(s, MoveWay::Forward, windows);
  else if (verb == "Move>")
    changed = MoveEntry(s, MoveWay::Backward, windows);
  else if (verb == "Mirror")
    changed = MirrorEntry(s, windows);
  else
    ADD_FAILURE() << "no command " << command;
  return changed ? "1" : "0";
}

// The windows as a load leaves them: every parent list with its first entry
// shown.
inline void showLoaded(voxa::HeadlessWindows& windows) {
  using voxa::TabList;
  for (size_t list = 0; list < voxa::HeadlessWindows::kLists; ++list)
    windows.clearTabs(static_cast<TabList>(list));
  auto fill = [&](TabList list, size_t count) {
    for (size_t i = 0; i < count; ++i) windows.addTab(list, std::to_string(i));
  };
  fill(TabList::BOX, voxa::DataBOXES.size());
  fill(TabList::BOXNO, voxa::DataBOXES.size());
  fill(TabList::STRING, voxa::DataSYSTEMS.size());
  fill(TabList::GUNSTATION, voxa::DataGUNSTATIONS.size());
  fill(TabList::HP, voxa::DataHARDPOINTS.size());
  fill(TabList::PLPOINT, voxa::DataPLNAMES.size());
  voxa::RunShowHandlers(windows);
}

}  // namespace voxa_test
