#pragma once
// DocumentWindows without a screen: keeps the tab lists and selections in
// memory as the section windows would, and does nothing else. For the fuzz
// target, the benchmark, the sample generator and as the base of the tests'
// recording windows.
#include <array>
#include <string>
#include <vector>

#include "voxa/document/document.h"
#include "voxa/document/document_windows.h"
#include "voxa/document/number_text.h"

namespace voxa {

class HeadlessWindows : public DocumentWindows {
 public:
  static constexpr size_t kLists = static_cast<size_t>(TabList::PAYLOAD) + 1;

  void clearTabs(TabList list) override {
    tabs[at(list)].clear();
    index[at(list)] = -1;
  }
  void addTab(TabList list, const std::string& text) override {
    tabs[at(list)].push_back(text);
    // A tab control that had no tab selects its first tab when it gets one.
    if (index[at(list)] < 0) index[at(list)] = 0;
  }
  int tabIndex(TabList list) const override { return index[at(list)]; }
  void setTabIndex(TabList list, int i) override {
    index[at(list)] = i >= 0 && static_cast<size_t>(i) < tabs[at(list)].size() ? i : -1;
  }
  // What the show handlers do to the tab lists: showing a parent entry lists
  // its children with the first selected, and the box and box-number windows
  // show the same box. Fields, the parts window and the string list are not
  // followed.
  void runChange(TabList list) override {
    switch (list) {
      case TabList::BOX:
        showChildren(TabList::BOX, TabList::BOXMAP, DataBOXMAPS);
        // Without a current box the box-number window shows none; its tabs
        // go only with the last box.
        if (NamesEntry(index[at(TabList::BOX)], DataBOXES.size())) {
          HeadlessWindows::setTabIndex(TabList::BOXNO, index[at(TabList::BOX)]);
        } else {
          if (DataBOXES.empty()) HeadlessWindows::clearTabs(TabList::BOXNO);
          HeadlessWindows::setTabIndex(TabList::BOXNO, -1);
        }
        break;
      case TabList::BOXNO:
        if (index[at(TabList::BOXNO)] != index[at(TabList::BOX)]) {
          HeadlessWindows::setTabIndex(TabList::BOX, index[at(TabList::BOXNO)]);
          HeadlessWindows::runChange(TabList::BOX);
        }
        break;
      case TabList::STRING: showChildren(TabList::STRING, TabList::EFFECT, DataEFFECTS); break;
      case TabList::GUNSTATION: showChildren(TabList::GUNSTATION, TabList::GUN, DataGUNS); break;
      case TabList::PLPOINT: showChildren(TabList::PLPOINT, TabList::PAYLOAD, DataPAYLOADS); break;
      default: break;
    }
  }
  void fillComboBoxHP() override {}
  void showComments() override {}
  void showMisc() override {}
  void refreshStringList(StringListTab tab) override { stringListTab = tab; }
  // The edit's change handler: the text read as a real, 0 when it is none.
  void setEditText(PositionEdit edit, const std::string& text) override {
    const double value = IsRealText(text) ? TextToReal(text) : 0;
    const TabList list = edit == PositionEdit::HP_LR ? TabList::HP : TabList::BOX;
    const int i = index[at(list)];
    if (list == TabList::HP) {
      if (NamesEntry(i, DataHARDPOINTS.size())) DataHARDPOINTS[static_cast<size_t>(i)].LR = value;
    } else if (NamesEntry(i, DataBOXES.size())) {
      RECBOX& box = DataBOXES[static_cast<size_t>(i)];
      (edit == PositionEdit::BOX_LR1 ? box.LR1 : box.LR2) = value;
    }
  }
  void redrawBluePrint() override {}
  void setMainCaption(const std::string& caption) override { mainCaption = caption; }
  void setBluePrintCaption(const std::string& caption) override { bluePrintCaption = caption; }
  void setOpenFileName(const std::string& path) override { openFileName = path; }
  void setSaveFileName(const std::string& path) override { saveFileName = path; }
  void alignDialogFolders() override {}
  void clearScrapePoints() override {}
  void clearWireframe() override {}
  void readScrapePoints(const std::string&) override {}
  void readModel(const std::string&) override {}

  std::array<std::vector<std::string>, kLists> tabs;
  std::array<int, kLists> index{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  StringListTab stringListTab = StringListTab::BOX;
  std::string mainCaption, bluePrintCaption, openFileName, saveFileName;

 protected:
  static size_t at(TabList list) { return static_cast<size_t>(list); }

 private:
  template <class Lists>
  void showChildren(TabList parent, TabList child, const Lists& lists) {
    tabs[at(child)].clear();
    index[at(child)] = -1;
    const int p = index[at(parent)];
    if (!NamesEntry(p, lists.size())) return;
    const size_t m = lists[static_cast<size_t>(p)].size();
    for (size_t j = 0; j < m; ++j) tabs[at(child)].push_back(std::to_string(j));
    if (m > 0) index[at(child)] = 0;
  }
};

}  // namespace voxa
