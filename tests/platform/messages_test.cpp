/*
 * Tests ScriptedMessages, which replaces the message service while it is alive. MessageBox and
 * ShowMessage take the queued answers in order, fall back to each call's default once the queue is
 * empty, and record caption, text, icon and buttons. Nested scripts stack, and the previous one
 * returns when the inner one is destroyed. guarded and guard turn an exception thrown by a command
 * into an error box that shows the exception's text.
 */
#include "platform/messages.h"

#include <gtest/gtest.h>

#include "platform/error_box.h"
#include "platform/errors.h"

using namespace platform;

namespace {

TEST(ScriptedMessagesTest, AnswersInScriptOrderThenTheDefaultAndRecordsEverything) {
  ScriptedMessages messages;
  messages.answer(MsgNo);
  messages.answer(MsgCancel);
  EXPECT_EQ(MessageBox("Tarnwick", "Save changes to file?", MsgIcon::Warning,
                       MsgYes | MsgNo | MsgCancel, MsgYes),
            MsgNo);
  EXPECT_EQ(MessageBox("", "again?", MsgIcon::Question, MsgYes | MsgNo | MsgCancel, MsgYes), MsgCancel);
  // The queue is empty now, so the call's default MsgNo is returned.
  EXPECT_EQ(MessageBox("", "third", MsgIcon::Question, MsgYes | MsgNo, MsgNo), MsgNo);
  // ShowMessage offers only Ok and returns MsgOk.
  EXPECT_EQ(ShowMessage("Error"), MsgOk);
  ASSERT_EQ(messages.shown().size(), 4u);
  EXPECT_EQ(messages.shown()[0].caption, "Tarnwick");
  EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Warning);
  EXPECT_EQ(messages.shown()[0].buttons, MsgYes | MsgNo | MsgCancel);
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Save changes to file?", "again?", "third", "Error"}));
  EXPECT_EQ(messages.shown()[3].buttons, MsgOk);
}

TEST(ScriptedMessagesTest, NestedScriptsRestoreThePreviousService) {
  ScriptedMessages outer;
  {
    ScriptedMessages inner;
    ShowMessage("inner");
    EXPECT_EQ(inner.texts(), std::vector<std::string>{"inner"});
  }
  ShowMessage("outer");
  EXPECT_EQ(outer.texts(), std::vector<std::string>{"outer"});
}

TEST(ErrorBoxTest, GuardedEndsTheCommandAndShowsTheErrorText) {
  ScriptedMessages messages;
  setApplicationTitle("Voxa");
  bool after = false;
  guarded([&] {
    throw ConvertError("'x' is not a valid integer value");
    // Never reached; this shows that the throw ends the command.
    after = true;
  });
  EXPECT_FALSE(after);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, "'x' is not a valid integer value");
  EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Error);
  EXPECT_EQ(messages.shown()[0].buttons, MsgOk);
  EXPECT_FALSE(messages.shown()[0].hostText);  // a text from a file, in the code page

  // The connect-style wrapper passes the signal's arguments through.
  int seen = 0;
  // guard returns a callable taking the same arguments as the lambda and catches errors on each
  // call.
  auto handler = guard([&](int value) {
    seen = value;
    if (value < 0) throw FileError("Cannot open file \"a.dp\".");
  });
  // 5 throws nothing and shows no box; only -1 adds one, giving two boxes in total.
  handler(5);
  handler(-1);
  EXPECT_EQ(seen, -1);
  EXPECT_EQ(messages.texts().back(), "Cannot open file \"a.dp\".");
  EXPECT_TRUE(messages.shown().back().hostText);  // names its file by the host path
  EXPECT_EQ(messages.shown().size(), 2u);
}

}  // namespace
