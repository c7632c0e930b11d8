#pragma once
// What the ribbon tabs' builders share: the texts and names they pass on, and the
// small editors they put on their bars.

#include <QLineEdit>
#include <QSpinBox>
#include <QString>

namespace quodrel {

// A caption (UTF-8) and an object name (Latin-1) as the ribbon takes them.
inline QString RibbonText(const char* text) { return QString::fromUtf8(text); }
inline QString RibbonName(const char* name) { return QString::fromLatin1(name); }

// A whole-number editor 70 pixels wide.
inline QSpinBox* RibbonIntSpin(int minimum, int maximum, int value) {
  auto* spin = new QSpinBox;
  spin->setRange(minimum, maximum);
  spin->setValue(value);
  spin->setFixedWidth(70);
  return spin;
}

// A text editor of the given width holding text (UTF-8).
inline QLineEdit* RibbonLineEdit(const char* text, int width) {
  auto* edit = new QLineEdit(QString::fromUtf8(text));
  edit->setFixedWidth(width);
  return edit;
}

}  // namespace quodrel
