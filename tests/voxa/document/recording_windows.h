/*
 * Wraps HeadlessWindows so a test can check both the tab state a document command leaves and the
 * exact order of the window calls it made. Each override that changes tab lists, captions, edits
 * or file names first lets HeadlessWindows apply the change, then appends a text such as "addTab
 * BOX 3" to calls. The other overrides only record their text. runChange reaches the base only
 * when showHandlers is set. callsStartingWith filters the record, so a test can count one kind of
 * call.
 */
#pragma once
// DocumentWindows for tests: keeps the tab lists like a window would and
// records every call as a short text, in order.
#include <string>
#include <vector>

#include "voxa/document/headless_windows.h"

namespace voxa_test {

// Maps a TabList to the name used in recorded texts and in command scripts. The array is indexed
// by the enum's value, so its order must follow the enum, and the value must be below its ten
// entries.
inline const char* listName(voxa::TabList list) {
  static const char* const names[] = {"BOX", "BOXMAP", "BOXNO", "STRING", "EFFECT",
                                      "GUNSTATION", "GUN", "HP", "PLPOINT", "PAYLOAD"};
  return names[static_cast<size_t>(list)];
}

class RecordingWindows : public voxa::HeadlessWindows {
 public:
  void clearTabs(voxa::TabList list) override {
    HeadlessWindows::clearTabs(list);
    // Recorded after the base call, so a base call that throws leaves no text behind.
    calls.push_back(std::string("clearTabs ") + listName(list));
  }
  void addTab(voxa::TabList list, const std::string& text) override {
    HeadlessWindows::addTab(list, text);
    calls.push_back(std::string("addTab ") + listName(list) + " " + text);
  }
  void setTabIndex(voxa::TabList list, int i) override {
    HeadlessWindows::setTabIndex(list, i);
    calls.push_back(std::string("setTabIndex ") + listName(list) + " " + std::to_string(i));
  }
  // With showHandlers the tab lists follow as the windows' show handlers
  // would have them (HeadlessWindows); the call is recorded either way.
  void runChange(voxa::TabList list) override {
    if (showHandlers) HeadlessWindows::runChange(list);
    calls.push_back(std::string("runChange ") + listName(list));
  }
  void fillComboBoxHP() override { calls.push_back("fillComboBoxHP"); }
  void showComments() override { calls.push_back("showComments"); }
  void showMisc() override { calls.push_back("showMisc"); }
  void refreshStringList(voxa::StringListTab tab) override {
    HeadlessWindows::refreshStringList(tab);
    // Indexed by StringListTab's value, in the enum's order.
    static const char* const tabs[] = {"BOX", "SYSTEM", "PAYLOAD"};
    calls.push_back(std::string("refreshStringList ") + tabs[static_cast<size_t>(tab)]);
  }
  void setEditText(voxa::PositionEdit edit, const std::string& text) override {
    HeadlessWindows::setEditText(edit, text);
    // Indexed by PositionEdit's value, in the enum's order.
    static const char* const edits[] = {"EditLR1", "EditLR2", "EditLR"};
    calls.push_back(std::string("setEditText ") + edits[static_cast<size_t>(edit)] + " " + text);
  }
  void redrawBluePrint() override { calls.push_back("redrawBluePrint"); }
  void setMainCaption(const std::string& caption) override {
    HeadlessWindows::setMainCaption(caption);
    calls.push_back("setMainCaption " + caption);
  }
  void setBluePrintCaption(const std::string& caption) override {
    HeadlessWindows::setBluePrintCaption(caption);
    calls.push_back("setBluePrintCaption " + caption);
  }
  void setOpenFileName(const std::string& path) override {
    HeadlessWindows::setOpenFileName(path);
    calls.push_back("setOpenFileName " + path);
  }
  void setSaveFileName(const std::string& path) override {
    HeadlessWindows::setSaveFileName(path);
    calls.push_back("setSaveFileName " + path);
  }
  void alignDialogFolders() override { calls.push_back("alignDialogFolders"); }
  void clearScrapePoints() override { calls.push_back("clearScrapePoints"); }
  void clearWireframe() override { calls.push_back("clearWireframe"); }
  void readScrapePoints(const std::string& path) override {
    calls.push_back("readScrapePoints " + path);
  }
  void readModel(const std::string& path) override { calls.push_back("readModel " + path); }

  // The calls whose text starts with prefix.
  std::vector<std::string> callsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }

  // Every recorded text, oldest first. Tests clear it after setup, so only the commands under test
  // remain.
  std::vector<std::string> calls;
  // False by default: runChange is then recorded but leaves the tab lists alone, so a test sees
  // only the tabs the command itself set.
  bool showHandlers = false;
};

}  // namespace voxa_test
