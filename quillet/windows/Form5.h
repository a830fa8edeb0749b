#pragma once
// The help window: two pages in one place, always opened on the first.
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quillet {

class TForm5 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm5(QWidget* parent = nullptr);

  void FormShow();
  void Button1Click();  // Close
  void Button2Click();  // More

  QLabel* Label2;
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;
  QPushButton* Button1;
  QPushButton* Button2;
  QLabel* Image1;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool centred_ = false;
};

}  // namespace quillet
