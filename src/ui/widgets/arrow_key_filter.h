#pragma once
// Swallows the four arrow keys (pressed and released) of the widget it watches, so
// that the keyboard does not move a list's selection.

#include <QObject>

namespace quodrel {

class ArrowKeyFilter : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  // Installs a filter owned by the widget on it.
  static void InstallOn(QObject* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace quodrel
