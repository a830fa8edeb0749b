/*
 * Builds a frameless splash window showing the drawn sky picture with its title, centred on the
 * primary screen's free area. A single-shot timer starts in the constructor. When it fires,
 * Timer1Timer stops it, so FormCloseQuery returns true only after the interval has passed.
 */
#include "quillet/windows/SplashScreen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "quillet/windows/pictures.h"

namespace quillet {

TSplashScreen::TSplashScreen(int intervalMs, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setWindowTitle("Pellum Tarnwick");
  setFixedSize(602, 284);
  Image1 = new QLabel(this);
  Image1->setGeometry(0, 0, 602, 284);
  Image1->setPixmap(skyPicture(QSize(602, 284), true));
  // With no primary screen, the window keeps its default position.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(intervalMs);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  Timer1->start();
}

void TSplashScreen::Timer1Timer() { Timer1->stop(); }

bool TSplashScreen::FormCloseQuery() const { return !Timer1->isActive(); }

}  // namespace quillet
