#pragma once
// A one-line edit whose change handler runs whenever its text really changes:
// typed by the user or set from code (a window showing an entry stores the
// shown value back this way); setting the text it already holds runs nothing.
//
// Texts are code-page bytes, as the document holds them. Bytes set from code
// come back unchanged while the user has not changed the text, even where the
// code page cannot show them, so showing an entry never alters it. What the
// user types, pastes or drops keeps only the characters the code page can
// hold, so the edit never shows a text other than the bytes it gives back.
// A text of any length is held whole; one set from code shows from its start.
#include <QLineEdit>
#include <string>

namespace platform {

class Edit : public QLineEdit {
  Q_OBJECT
 public:
  explicit Edit(QWidget* parent = nullptr);

  std::string codeText() const;
  void setCodeText(const std::string& bytes);

 signals:
  void changed();

 private:
  void textMayHaveChanged(const QString& text);

  QString last_;            // text the last changed() was for
  std::string setBytes_;    // bytes last set from code
  QString setShown_;        // how they were shown
};

}  // namespace platform
