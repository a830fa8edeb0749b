// Start-up only: the splash, the windows, then the message loop.
#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QToolTip>

#include "platform/message_box_qt.h"
#include "platform/messages.h"
#include "quillet/windows/Form1.h"
#include "quillet/windows/Form4.h"
#include "quillet/windows/mru_menu.h"
#include "quillet/windows/SplashScreen.h"

namespace {

// Hints show at once.
class NoHintPauseStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);

  quillet::TSplashScreen splash(3000);
  splash.show();
  splash.repaint();
  QApplication::processEvents();

  QApplication::setApplicationName("Tarnwick");
  // Hints on aqua, at once.
  app.setStyle(new NoHintPauseStyle);
  QPalette hints = QToolTip::palette();
  hints.setColor(QPalette::ToolTipBase, QColor(0, 255, 255));
  hints.setColor(QPalette::ToolTipText, QColor(0, 0, 0));
  QToolTip::setPalette(hints);
  platform::setApplicationTitle("Tarnwick");
  platform::QtMessages messages;
  platform::setMessageService(&messages);

  quillet::TForm1 form1;
  if (!form1.started()) {
    platform::setMessageService(nullptr);
    return 0;
  }
  messages.setParent(&form1);
  // The file-contents window and the recently-used list (quillet.ini).
  quillet::TForm4 form4(&form1);
  quillet::HookUpFileContents(form1, form4);
  quillet::RecentFilesMenu recentFiles(form1);
  // The file named on the command line, its bytes as given (QApplication
  // has already taken its own options out of argv).
  if (argc > 1) form1.OpenFileName = argv[1];

  while (!splash.FormCloseQuery()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  splash.close();

  form1.show();
  const int result = app.exec();
  platform::setMessageService(nullptr);
  return result;
}
