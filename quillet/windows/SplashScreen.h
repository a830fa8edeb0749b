#pragma once
// The splash window: a borderless picture that stays until its timer fires.
#include <QWidget>

class QLabel;
class QTimer;

namespace quillet {

class TSplashScreen : public QWidget {
  Q_OBJECT

 public:
  // The program passes 3000 ms; tests pass 0 so that nothing waits.
  explicit TSplashScreen(int intervalMs = 3000, QWidget* parent = nullptr);

  void Timer1Timer();
  // The splash agrees to close once its timer has fired.
  bool FormCloseQuery() const;

  QLabel* Image1;
  QTimer* Timer1;
};

}  // namespace quillet
