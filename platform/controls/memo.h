#pragma once
// A multi-line text whose lines are its text split at its line breaks. Word
// wrap only folds long lines on the screen and never splits a stored line.
//
// Lines are code-page bytes, as the document holds them; a line that the user
// has not changed comes back with the bytes it was set with, even where the
// code page cannot show them. Every character shown is given back as it is (a
// no-break space stays one), and typing, pasting or dropping a character the
// code page cannot hold inserts nothing for it.
#include <QPlainTextEdit>
#include <map>
#include <string>
#include <vector>

namespace platform {

class Memo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit Memo(QWidget* parent = nullptr);

  // The lines; a final line break adds no empty line.
  std::vector<std::string> lines() const;
  // Replaces the text by the lines, each ended by a line break. Emits
  // changed() only when the text really changes.
  void setLines(const std::vector<std::string>& lines);
  void addLine(const std::string& line);
  void clearLines();

  void setWordWrap(bool wrap);

 signals:
  // The text changed, by typing or from code.
  void changed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void textMayHaveChanged();
  // The document's text with "\n" for every line break and nothing else
  // replaced (the document's plain text turns no-break spaces into blanks).
  QString heldText() const;

  QString last_;
  // The lines as set from code, shown and as bytes; a line still shown at
  // its place keeps its bytes, one moved by typing is found by its text.
  std::vector<QString> setShown_;
  std::vector<std::string> setBytes_;
  std::map<QString, std::string> bytesOf_;
};

}  // namespace platform
