// The reference of the start-up benchmark: the least a Qt widgets program does to
// show a window (an application object, one main window with a label, the event
// loop). It is timed the same way as the program, with the same quit-on-shown hook.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Minimal window"));
  window.setCentralWidget(new QLabel(QStringLiteral("Minimal window"), &window));
  window.resize(1200, 800);
  window.show();
  return app.exec();
}
