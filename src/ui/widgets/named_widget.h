#pragma once
// Gives a new widget (or any object) its component name and hands it back, so that
// a form can be built in one expression per component.

#include <QObject>
#include <QString>

namespace quodrel {

template <class W>
W* Named(W* object, const QString& name) {
  object->setObjectName(name);
  return object;
}

template <class W>
W* Named(W* object, const char* name) {
  return Named(object, QString::fromLatin1(name));
}

}  // namespace quodrel
