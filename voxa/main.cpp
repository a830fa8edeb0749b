// Start-up only: the splash window, the long-lived windows in their order,
// the file named on the command line, then the message loop.
#include <QApplication>
#include <string>
#include <vector>

#include "platform/message_box_qt.h"
#include "platform/messages.h"
#include "voxa/windows/FormMAIN.h"
#include "voxa/windows/FormSplash.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/startup.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::QtMessages messages;
  platform::setMessageService(&messages);

  QApplication::setWindowIcon(voxa::TFormSplash::ProgramIcon());
  auto* splash = new voxa::TFormSplash;
  splash->show();
  splash->repaint();
  QApplication::processEvents();

  QApplication::setApplicationName("Voxa");
  platform::setApplicationTitle("Voxa");
  voxa::CreateVoxaWindows();
  messages.setParent(voxa::FormMAIN);

  // Arguments as the bytes they are (file names need no decoding).
  std::vector<std::string> args(argv + 1, argv + argc);
  splash->FormDestroy(args);
  delete splash;

  if (voxa::FormMAIN->windowState() & Qt::WindowMaximized)
    voxa::FormMAIN->showMaximized();
  else
    voxa::FormMAIN->show();
  const int result = app.exec();
  voxa::DestroyVoxaWindows();
  platform::setMessageService(nullptr);
  return result;
}
