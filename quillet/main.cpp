// Start-up only: the frame and its windows live in quillet/windows.
#include <QApplication>
#include <QMainWindow>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tarnwick");
  QMainWindow frame;
  frame.setWindowTitle("Tarnwick");
  frame.setCentralWidget(new QWidget(&frame));
  frame.resize(640, 480);
  frame.show();
  return app.exec();
}
