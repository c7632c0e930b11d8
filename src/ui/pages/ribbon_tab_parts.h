#pragma once
// The small editors the ribbon tabs' builders put on their bars.

#include <QLineEdit>
#include <QSpinBox>
#include <QString>

namespace quodrel {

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
