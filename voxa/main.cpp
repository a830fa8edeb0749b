// Start-up only: the frame and its windows live in voxa/windows.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Voxa");
  QMainWindow frame;
  frame.setWindowTitle("Voxa");
  frame.setCentralWidget(new QMdiArea(&frame));
  frame.resize(640, 480);
  frame.show();
  return app.exec();
}
