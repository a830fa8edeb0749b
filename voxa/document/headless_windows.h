#pragma once
// DocumentWindows without a screen: keeps the tab lists and selections in
// memory and does nothing else. For the fuzz target, the benchmark, the
// sample generator and as the base of the tests' recording windows.
#include <array>
#include <string>
#include <vector>

#include "voxa/document/document_windows.h"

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
  void runChange(TabList) override {}
  void fillComboBoxHP() override {}
  void showComments() override {}
  void showMisc() override {}
  void refreshStringList() override {}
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
  std::string mainCaption, bluePrintCaption, openFileName, saveFileName;

 protected:
  static size_t at(TabList list) { return static_cast<size_t>(list); }
};

}  // namespace voxa
