// The modal-dialog runner and its script.
#include <gtest/gtest.h>

#include <QDialog>

#include "platform/controls/modal_dialog.h"

namespace {

// Script steps find their dialog by object name, so each dialog here is named for the step that
// should answer it.
std::unique_ptr<platform::ModalDialog> dialog(const char* name) {
  auto made = std::make_unique<platform::ModalDialog>();
  made->setObjectName(name);
  return made;
}

// A step runs while its dialog is visible; a dialog opened inside a step is answered by the next
// step, and the outer one stays visible until the inner one returns.
TEST(ScriptedDialogs, StepsRunInOrderAndNest) {
  platform::ScriptedDialogs script;
  int outerAfterInner = -1;
  script.then("Outer", [&](QDialog& outer) {
    EXPECT_TRUE(outer.isVisible());
    // A dialog opened from a step is answered by the next step.
    auto inner = dialog("Inner");
    EXPECT_TRUE(inner->ShowModal());
    outerAfterInner = outer.isVisible();
    outer.accept();
  });
  script.then("Inner", [](QDialog& inner) { inner.accept(); });
  auto outer = dialog("Outer");
  EXPECT_TRUE(outer->ShowModal());
  EXPECT_EQ(outerAfterInner, 1);
  EXPECT_FALSE(outer->isVisible());
  EXPECT_EQ(script.shown(), (std::vector<std::string>{"Outer", "Inner"}));
}

// A step that leaves its dialog open ends as a rejection. A dialog that no step names is rejected
// and recorded as "unexpected", and the waiting step stays pending.
TEST(ScriptedDialogs, LeftOpenOrUnexpectedIsClosed) {
  platform::ScriptedDialogs script;
  script.then("Left", [](QDialog&) {});
  auto left = dialog("Left");
  EXPECT_FALSE(left->ShowModal()) << "closed as by the close box";
  EXPECT_FALSE(left->isVisible());

  script.then("Expected", [](QDialog& d) { d.accept(); });
  auto other = dialog("Other");
  EXPECT_EQ(platform::runModal(*other), QDialog::Rejected);
  EXPECT_FALSE(other->isVisible());
  EXPECT_EQ(script.pending(), 1u) << "the step waits for its own dialog";
  EXPECT_EQ(script.shown(), (std::vector<std::string>{"Left", "unexpected Other"}));
}

// While the inner script exists it answers the dialogs; once it is destroyed, the outer script
// takes over again.
TEST(ScriptedDialogs, ScriptsStack) {
  platform::ScriptedDialogs outer;
  {
    platform::ScriptedDialogs inner;
    inner.then("D", [](QDialog& d) { d.accept(); });
    EXPECT_TRUE(dialog("D")->ShowModal());
  }
  outer.then("D", [](QDialog& d) { d.accept(); });
  EXPECT_TRUE(dialog("D")->ShowModal()) << "the outer script is back";
  EXPECT_EQ(outer.shown(), std::vector<std::string>{"D"});
}

}  // namespace
