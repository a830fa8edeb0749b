/*
 * Builds the fixed 392 by 264 frameless splash window: a sunken panel, the splash JPEG stretched
 * into a label inset 4 pixels, and a bold maroon "Starting" caption, centred on the primary
 * screen's available area. ProgramIcon decodes the same picture again for the program icon, and
 * FormDestroy passes the command-line arguments on to the main window to finish start-up.
 */
#include "voxa/windows/FormSplash.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "platform/jpeg_image.h"
#include "voxa/windows/FormMAIN.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/splash_picture.h"

namespace voxa {

TFormSplash::TFormSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("FormSplash");
  setFixedSize(392, 264);
  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setLineWidth(2);
  Panel1->setGeometry(0, 0, 392, 264);
  Image1 = new QLabel(Panel1);
  Image1->setObjectName("Image1");
  Image1->setGeometry(4, 4, 384, 256);
  Image1->setScaledContents(true);
  const QImage picture = platform::decodeJpeg(SplashPictureJpeg());
  // A picture that fails to decode leaves the label empty; the window still shows.
  if (!picture.isNull()) Image1->setPixmap(QPixmap::fromImage(picture));
  Label1 = new QLabel("Starting . . . . . [Voxa]", Panel1);
  Label1->setObjectName("Label1");
  Label1->setTextFormat(Qt::PlainText);
  QFont font = Label1->font();
  font.setPixelSize(23);
  font.setBold(true);
  Label1->setFont(font);
  QPalette palette = Label1->palette();
  palette.setColor(QPalette::WindowText, QColor(0x80, 0, 0));  // maroon
  Label1->setPalette(palette);
  Label1->move(14, 10);
  Label1->adjustSize();
  // With no primary screen the window keeps its default position.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

QIcon TFormSplash::ProgramIcon() {
  const QImage picture = platform::decodeJpeg(SplashPictureJpeg());
  if (picture.isNull()) return {};
  // The aircraft's middle, square.
  const QImage square = picture.copy(QRect(150, 100, 136, 136));
  // The cut is square, so scaling to 64 by 64 while ignoring the aspect ratio does not distort it;
  // a failed decode gives an empty icon.
  return QIcon(QPixmap::fromImage(square.scaled(64, 64, Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation)));
}

void TFormSplash::FormDestroy(const std::vector<std::string>& args) {
  // Nothing runs when the main window does not exist.
  if (FormMAIN) FormMAIN->FinishStartUp(args);
}

}  // namespace voxa
