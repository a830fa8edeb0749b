/*
 * Gives each window test a Voxa started in its own temporary program folder, with its real
 * windows. SetUp points the program folder, WINEPREFIX and the registry's own file into that
 * folder. It also installs a file-dialog runner that records each dialog's kind and hands back
 * queued answers. A test writes its settings, queues answers with chooseFile, then calls start,
 * after which main and item reach the main window. TearDown destroys the windows and undoes every
 * setting except WINEPREFIX, which the next SetUp overwrites.
 */
#pragma once
// A started Voxa in a temporary program folder: the real windows, offscreen,
// with scripted message boxes and file dialogs that return chosen names.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>

#include "platform/messages.h"
#include "platform/program_folder.h"
#include "platform/registry.h"
#include "tests/support/test_support.h"
#include "voxa/windows/FormMAIN.h"
#include "voxa/windows/file_dialog.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/startup.h"

namespace voxa_test {

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setProgramFolder(folder.path());
    // The final 1 overwrites any WINEPREFIX already in the environment, so it always points into
    // this test's folder.
    setenv("WINEPREFIX", (folder / "prefix").c_str(), 1);
    platform::Registry::setOwnFileOverride(folder / "own.reg");
    // The reload comes after the override, so the registry's contents are read from the folder's
    // own file.
    platform::Registry::reload();
    voxa::SetFileDialogRunner([this](const voxa::FileDialog& dialog, QWidget*) {
      dialogsShown.push_back(dialog.kind);
      // With the queue empty the dialog gets no name, but its kind has already been recorded in
      // dialogsShown.
      if (dialogAnswers.empty()) return std::optional<std::string>();
      // Answers are used first in, first out, one per dialog, in the order chooseFile queued them.
      auto answer = dialogAnswers.front();
      dialogAnswers.pop_front();
      return answer;
    });
  }
  void TearDown() override {
    voxa::DestroyVoxaWindows();
    voxa::SetFileDialogRunner(nullptr);
    platform::setProgramFolder(std::nullopt);
    platform::Registry::setOwnFileOverride(std::nullopt);
  }

  void writeSettings(std::string_view text) { testing_support::writeFile(folder / "VOXA.INI", text); }
  // Start-up as main() runs it, without the splash.
  voxa::TFormMAIN& start(const std::vector<std::string>& args = {}) {
    voxa::CreateVoxaWindows();
    voxa::FormMAIN->FinishStartUp(args);
    voxa::FormMAIN->show();
    // Handles the events that showing queued before the test looks at the windows.
    QApplication::processEvents();
    return *voxa::FormMAIN;
  }
  // Dereferences FormMAIN, so it is valid only between start and TearDown.
  voxa::TFormMAIN& main() { return *voxa::FormMAIN; }
  QAction* item(const char* name) { return voxa::FormMAIN->item(name); }
  // Queuing std::nullopt makes that dialog return no name.
  void chooseFile(std::optional<std::string> path) { dialogAnswers.push_back(std::move(path)); }

  testing_support::TempFolder folder;
  platform::ScriptedMessages messages;
  std::deque<std::optional<std::string>> dialogAnswers;
  // Every dialog shown is recorded here, whether or not an answer was queued for it.
  std::vector<voxa::FileDialog::Kind> dialogsShown;
};

// A small damage profile of our own.
inline const char* const kSampleProfile =
    "; Test aircraft\r\n"
    "; made by the window tests\r\n"
    "\r\n"
    "[BOXES]\r\n"
    "box.0=%box_name.0%,-1,0,2,1,0.8,3.1,5\r\n"
    "box.1=%box_name.1%,0,0,-4,1,1,-3\r\n"
    "\r\n"
    "[SYSTEMS]\r\n"
    "system.0=%system_name.0%,100,5\r\n"
    "\r\n"
    "[BOXMAPS.0]\r\n"
    "; Box = Nose\r\n"
    "boxmap.0=100,5\r\n"
    "\r\n"
    "[BOXMAPS.1]\r\n"
    "; Box = Tail\r\n"
    "\r\n"
    "[EFFECTS.0]\r\n"
    "; System = Engine\r\n"
    "effect.0=50,Fire,1,2\r\n"
    "\r\n"
    "[HARDPOINTS]\r\n"
    "mount.0=1.5,-0.5,0\r\n"
    "\r\n"
    "[MISC_DATA]\r\n"
    "fuel = 5\r\n"
    "\r\n"
    "[STRINGS]\r\n"
    "\"box_name.0\"=Nose\r\n"
    "\"box_name.1\"=Tail\r\n"
    "\"system_name.0\"=Engine\r\n"
    "\r\n"
    "; Voxa Version 1.10\r\n";

}  // namespace voxa_test
