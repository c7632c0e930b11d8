// Program entry: the application object, the main window, the message loop.
#include <QApplication>
#include <QDBusConnection>
#include <QMessageBox>
#include <dlfcn.h>
#include <exception>
#include <future>
#include <memory>

#include "platform/app_identity.h"
#include "settings/factura_database.h"
#include "ui/shell/main_window.h"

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

// fontconfig reads its configuration and font caches, a good part of the start-up,
// on another thread while the application object connects to the display; Qt's
// font database, which would do it at the window's first text, then finds it done.
// (fontconfig comes with Qt's font database; without it nothing is done.)
void ReadFontConfiguration() {
  if (auto init = reinterpret_cast<int (*)()>(::dlsym(RTLD_DEFAULT, "FcInit"))) init();
}

// The window's first text starts the accessibility bridge, which opens the session
// bus and waits for it: connecting, or finding that there is none, takes longer than
// the rest of that text. Asked for here on another thread, the bus is ready (or
// known to be missing) when the bridge asks for it; the bridge gets the same
// connection.
void OpenSessionBus() { QDBusConnection::sessionBus(); }

}  // namespace

int main(int argc, char** argv) {
  // Without a thread to spare, it runs here once the application object is made.
  std::future<void> fonts = std::async(std::launch::async | std::launch::deferred, ReadFontConfiguration);
  Application app(argc, argv);
  fonts.wait();
  std::future<void> sessionBus = std::async(std::launch::async | std::launch::deferred, OpenSessionBus);
  quodrel::InitApplicationIdentity();
  quodrel::TfmMainOptions options;
  options.Arguments = QCoreApplication::arguments().mid(1);
  std::unique_ptr<quodrel::TfmMain> fmMain;
  try {
    fmMain = std::make_unique<quodrel::TfmMain>(options);
  } catch (const quodrel::EFacturaDatabase& e) {
    // The textures catalogue could not be opened: the start-up ends with its error.
    QMessageBox::critical(nullptr, QString::fromUtf8(quodrel::kApplicationTitle), e.Text());
    return 1;
  }
  sessionBus.wait();
  fmMain->show();
  return app.exec();
}
