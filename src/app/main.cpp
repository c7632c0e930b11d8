// Program entry: the application object, the main window, the message loop.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "platform/app_identity.h"
#include "workspace/main_window.h"

namespace {

// Shows an exception that reaches the event loop instead of ending the program.
class Application : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
      QMessageBox::critical(activeWindow(), QString::fromUtf8(quodrel::kApplicationTitle), QString::fromUtf8(e.what()));
    } catch (...) {
      QMessageBox::critical(activeWindow(), QString::fromUtf8(quodrel::kApplicationTitle), QString());
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  Application app(argc, argv);
  quodrel::InitApplicationIdentity();
  quodrel::TfmMainOptions options;
  options.Arguments = QCoreApplication::arguments().mid(1);
  quodrel::TfmMain fmMain(options);
  fmMain.show();
  return app.exec();
}
