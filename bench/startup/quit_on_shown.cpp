// A Qt generic plugin for the start-up benchmark: loaded into any Qt program by
//   QT_PLUGIN_PATH=<folder holding generic/> QT_QPA_GENERIC_PLUGINS=quit_on_shown
// it ends the process as soon as the first top-level window has been exposed and
// painted, so the time from the program's start to its exit is the time to the
// first shown window. Both programs of the benchmark get the same hook, and the
// programs themselves are not changed.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

namespace {

// One round trip to the X server on the program's own connection: when it
// returns, the server has handled every request before it (the window's picture
// among them). libxcb is looked up at run time, so the hook needs no X headers and
// does nothing on other platforms.
void WaitForDisplay() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return;
  struct Cookie {
    unsigned int sequence;
  };
  using Request = Cookie (*)(xcb_connection_t*);
  using Reply = void* (*)(xcb_connection_t*, Cookie, void**);
  auto request = reinterpret_cast<Request>(::dlsym(RTLD_DEFAULT, "xcb_get_input_focus"));
  auto reply = reinterpret_cast<Reply>(::dlsym(RTLD_DEFAULT, "xcb_get_input_focus_reply"));
  if (!request || !reply) return;
  std::free(reply(x11->connection(), request(x11->connection()), nullptr));
}

class QuitOnShown : public QObject {
 public:
  QuitOnShown() = default;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (done_ || event->type() != QEvent::Expose) return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window || window->parent() || window->type() != Qt::Window) return false;
    done_ = true;
    // Queued: the expose event paints the window first; then the display has
    // the picture, and the process ends without running the program's shutdown.
    QMetaObject::invokeMethod(
        this,
        [] {
          WaitForDisplay();
          std::fflush(nullptr);
          ::_exit(0);
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  bool done_ = false;
};

class QuitOnShownPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "quit_on_shown.json")
 public:
  QObject* create(const QString& key, const QString& /*parameters*/) override {
    if (key.compare(QLatin1String("quit_on_shown"), Qt::CaseInsensitive) != 0) return nullptr;
    auto* filter = new QuitOnShown;  // deleted with the application's plugins
    QCoreApplication::instance()->installEventFilter(filter);
    return filter;
  }
};

}  // namespace

#include "quit_on_shown.moc"
