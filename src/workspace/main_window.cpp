/*
 * Sets the window's object name and application title and opens it at 1200 by 800 pixels.
 */
#include "workspace/main_window.h"

#include "platform/app_identity.h"

namespace quodrel {

TfmMain::TfmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("fmMain"));
  setWindowTitle(QString::fromUtf8(kApplicationTitle));
  resize(1200, 800);
}

TfmMain::~TfmMain() = default;

}  // namespace quodrel
