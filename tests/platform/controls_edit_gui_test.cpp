// Event rules of the edit and the memo.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>

#include "platform/controls/edit.h"
#include "platform/controls/memo.h"

namespace {

TEST(Edit, HandlerRunsOnRealChangesOnly) {
  platform::Edit edit;
  int changes = 0;
  QObject::connect(&edit, &platform::Edit::changed, [&] { ++changes; });
  edit.setCodeText("1.5");
  EXPECT_EQ(changes, 1) << "set from code runs the handler";
  edit.setCodeText("1.5");
  EXPECT_EQ(changes, 1) << "the same text runs nothing";
  edit.setCodeText("");
  EXPECT_EQ(changes, 2);
  edit.show();
  edit.setFocus();
  for (const char* letter : {"a", "b"}) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(letter));
    QApplication::sendEvent(&edit, &press);
  }
  EXPECT_EQ(changes, 4) << "typing runs it per change";
  EXPECT_EQ(edit.codeText(), "ab");
}

TEST(Edit, UnchangedTextKeepsItsBytes) {
  platform::Edit edit;
  // 0x81 has no character in the default code page.
  const std::string odd = std::string("Box") + '\x81';
  edit.setCodeText(odd);
  EXPECT_EQ(edit.codeText(), odd);
  const std::string accented = "K\xe9pi";  // Windows-1252 e-acute
  edit.setCodeText(accented);
  EXPECT_EQ(edit.text(), QString::fromUtf8("K\xc3\xa9pi"));
  EXPECT_EQ(edit.codeText(), accented);
  edit.setText(QString::fromUtf8("K\xc3\xa9pis"));  // as typed
  EXPECT_EQ(edit.codeText(), "K\xe9pis");
}

TEST(Memo, LinesAreTextSplitAtBreaks) {
  platform::Memo memo;
  EXPECT_TRUE(memo.lines().empty());
  memo.addLine("; one");
  memo.addLine("");
  memo.addLine("; three");
  EXPECT_EQ(memo.lines(), (std::vector<std::string>{"; one", "", "; three"}));
  EXPECT_EQ(memo.toPlainText(), "; one\n\n; three\n") << "each line ends with a break";
  memo.setPlainText("a\nb");  // typed without a final break
  EXPECT_EQ(memo.lines(), (std::vector<std::string>{"a", "b"}));
  memo.addLine("c");
  EXPECT_EQ(memo.lines(), (std::vector<std::string>{"a", "b", "c"}));
  memo.clearLines();
  EXPECT_TRUE(memo.lines().empty());
}

TEST(Memo, WordWrapNeverSplitsALine) {
  platform::Memo memo;
  memo.setWordWrap(true);
  memo.resize(80, 200);
  memo.show();
  const std::string longLine(400, 'x');
  const std::string words = "gun.0 = a long line of words that wraps on the screen many times over";
  memo.setLines({longLine, words});
  QApplication::processEvents();
  EXPECT_GT(memo.document()->documentLayout()->documentSize().height(), 2.0)
      << "shown over more screen lines";
  EXPECT_EQ(memo.lines(), (std::vector<std::string>{longLine, words}));
}

TEST(Memo, ChangedOnRealChangesAndBytesKept) {
  platform::Memo memo;
  int changes = 0;
  QObject::connect(&memo, &platform::Memo::changed, [&] { ++changes; });
  const std::string odd = std::string("; \x81 mark");
  memo.setLines({odd, "two"});
  EXPECT_EQ(changes, 1);
  memo.setLines({odd, "two"});
  EXPECT_EQ(changes, 1) << "the same lines run nothing";
  EXPECT_EQ(memo.lines(), (std::vector<std::string>{odd, "two"}));
  // Two lines that look alike on screen keep their own bytes.
  const std::string other = std::string("; \x8d mark");
  memo.setLines({odd, other});
  memo.moveCursor(QTextCursor::End);
  memo.insertPlainText("typed");
  EXPECT_EQ(memo.lines(), (std::vector<std::string>{odd, other, "typed"}));
}

}  // namespace
