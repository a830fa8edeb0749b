// Event rules of the edit and the memo.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include "platform/controls/edit.h"
#include "platform/controls/memo.h"
#include "platform/codepage.h"

namespace {

// Counts the changed signal: a code-set text that differs from the current one emits once and an
// equal one emits nothing, so the count is 1 after "1.5", still 1 after repeating it and 2 after
// clearing; each typed letter then adds one, giving 4.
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
  // Each press carries its letter only as event text, with key code 0, and the test expects the
  // edit to insert it as typed input.
  for (const char* letter : {"a", "b"}) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(letter));
    QApplication::sendEvent(&edit, &press);
  }
  EXPECT_EQ(changes, 4) << "typing runs it per change";
  EXPECT_EQ(edit.codeText(), "ab");
}

// Bytes that were set from code come back unchanged while the shown text stays the same, even
// 0x81, which decodes to no character.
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
  // Once the shown text changes, codeText encodes it anew, so the e-acute typed here comes back as
  // the single byte 0xE9.
  edit.setText(QString::fromUtf8("K\xc3\xa9pis"));  // as typed
  EXPECT_EQ(edit.codeText(), "K\xe9pis");
}

TEST(Edit, HoldsATextOfAnyLengthAndShowsItFromItsStart) {
  // The subclass only makes cursorRect reachable, so the test can see where the view begins.
  struct ShownEdit : platform::Edit {
    using platform::Edit::cursorRect;  // where the text cursor stands in view
  } edit;
  // At 80 pixels wide the edit shows a tiny part of the text, so a view scrolled to the end would
  // put the cursor far from the left edge.
  edit.resize(80, edit.sizeHint().height());
  edit.show();
  int changes = 0;
  QObject::connect(&edit, &platform::Edit::changed, [&] { ++changes; });
  // Holds 5 + 100000 + 3 = 100008 ASCII characters, so the QString length must equal the byte
  // count when nothing is cut.
  const std::string longText = "Start" + std::string(100000, 'x') + "End";
  edit.setCodeText(longText);
  EXPECT_EQ(edit.codeText(), longText);
  EXPECT_EQ(edit.text().size(), static_cast<qsizetype>(longText.size())) << "nothing cut";
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(edit.cursorPosition(), 0);
  EXPECT_LT(edit.cursorRect().left(), 10) << "the start in view, not the end";
  // Setting a short text and then the long one again checks that the cursor returns to 0 on every
  // replacement, not only on the first text.
  edit.setCodeText("short");
  edit.setCodeText(longText);
  EXPECT_EQ(edit.cursorPosition(), 0) << "also when it replaces another text";
}

// Every added line ends with a break, and lines() drops the empty piece after the final break;
// "a\nb" has no final break yet still gives two lines, and "c" added after it becomes a line of
// its own.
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

// However many screen lines wrapping makes, lines() still returns the two stored lines unsplit.
TEST(Memo, WordWrapNeverSplitsALine) {
  platform::Memo memo;
  memo.setWordWrap(true);
  memo.resize(80, 200);
  memo.show();
  const std::string longLine(400, 'x');
  const std::string words = "gun.0 = a long line of words that wraps on the screen many times over";
  memo.setLines({longLine, words});
  // Lets the layout run before its size is measured.
  QApplication::processEvents();
  EXPECT_GT(memo.document()->documentLayout()->documentSize().height(), 2.0)
      << "shown over more screen lines";
  EXPECT_EQ(memo.lines(), (std::vector<std::string>{longLine, words}));
}

// 0x81 and 0x8D both lack a character in the page; after text is typed elsewhere, each line must
// still return its own byte.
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

// Typing, pasting and input methods into either control: the window shows
// exactly the characters whose bytes it gives back; what the code page cannot
// hold is not taken, and a no-break space stays one.
TEST(CodePageInput, ShownTextAndBytesAgree) {
  const QString nbsp = QString(QChar(0xA0));
  struct Step {
    const char* how;
    QString input;
    QString kept;
  };
  // Each step names how the input arrives, what is sent and what the control should keep;
  // characters outside the code page are dropped, so the pasted "a", o-double-acute, "b", euro
  // keeps only "ab" and the euro.
  const std::vector<Step> steps = {
      {"key", QString::fromUtf8("\xc3\xa9"), QString::fromUtf8("\xc3\xa9")},  // e-acute: in the page
      {"key", QString::fromUtf8("\xc5\x91"), QString()},                        // o-double-acute: not
      {"key", QString::fromUtf8("\xe6\x97\xa5"), QString()},                    // a CJK character
      {"key", QString::fromUtf8("\xf0\x9f\x98\x80"), QString()},               // outside the BMP
      {"key", nbsp, nbsp},
      {"paste", QString::fromUtf8("a\xc5\x91" "b\xe2\x82\xac"), QString::fromUtf8("ab\xe2\x82\xac")},
      {"input method", QString::fromUtf8("\xe6\x97\xa5x"), QStringLiteral("x")},
  };
  // The kept characters in page bytes: e-acute 0xE9, no-break space 0xA0, "ab", euro 0x80, "x".
  const std::string expectedBytes = std::string("\xe9\xa0") + "ab\x80" + "x";

  // Sends the same steps to either widget, so the edit and the memo are held to one set of
  // expectations.
  auto drive = [&](QWidget& widget) {
    widget.show();
    widget.setFocus();
    for (const Step& step : steps) {
      SCOPED_TRACE(step.how);
      if (QString(step.how) == "key") {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, step.input);
        QApplication::sendEvent(&widget, &press);
      } else if (QString(step.how) == "paste") {
        QApplication::clipboard()->setText(step.input);
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(&widget, &paste);
      } else {
        // A commit string with no preedit text, as when an input method finishes composing.
        QInputMethodEvent commit;
        commit.setCommitString(step.input);
        QApplication::sendEvent(&widget, &commit);
      }
    }
  };

  platform::Edit edit;
  drive(edit);
  EXPECT_EQ(edit.text(), QString::fromUtf8("\xc3\xa9") + nbsp + QString::fromUtf8("ab\xe2\x82\xac") + "x");
  EXPECT_EQ(edit.codeText(), expectedBytes);
  // Decoding the stored bytes must give exactly the shown text, so what is seen and what is saved
  // cannot drift apart.
  EXPECT_EQ(QString::fromStdString(platform::decodeToUtf8(edit.codeText())), edit.text());

  platform::Memo memo;
  drive(memo);
  // No break is ever typed, so every step lands on one line.
  EXPECT_EQ(memo.lines(), std::vector<std::string>{expectedBytes});
  // toRawText keeps the no-break space, which toPlainText would turn into an ordinary space;
  // paragraph separators are removed so only the characters are compared.
  EXPECT_EQ(QString::fromStdString(platform::decodeToUtf8(memo.lines()[0])),
            memo.document()->toRawText().remove(QChar(QChar::ParagraphSeparator)));
}

// Typing at the end of the first line must leave the 0xA0 bytes in both lines as they were.
TEST(Memo, TypingKeepsTheNoBreakSpacesItHolds) {
  platform::Memo memo;
  const std::string comment = "; Spitfire\xa0Mk\xa0IX";
  memo.setLines({comment, "; second\xa0line"});
  memo.show();
  memo.moveCursor(QTextCursor::Start);
  memo.moveCursor(QTextCursor::EndOfLine);
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("e"));
  QApplication::sendEvent(&memo, &press);
  EXPECT_EQ(memo.lines(), (std::vector<std::string>{comment + "e", "; second\xa0line"}));
  // A typed no-break space is a change of its own, not a blank.
  int changes = 0;
  QObject::connect(&memo, &platform::Memo::changed, [&] { ++changes; });
  memo.moveCursor(QTextCursor::End);
  // Three changes: the space, its deletion and the no-break space. Because setLines ends every
  // line with a break, End stands on an empty last paragraph, so the last line becomes the single
  // byte 0xA0.
  memo.insertPlainText(QStringLiteral(" "));
  memo.textCursor().deletePreviousChar();
  memo.insertPlainText(QString(QChar(0xA0)));
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(memo.lines().back(), "\xa0");
}

}  // namespace
