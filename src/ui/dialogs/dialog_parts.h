#pragma once
// Small parts the dialogs are built from: named widgets that carry a text which
// the language tables may replace.

#include <QLabel>
#include <QPushButton>

#include "ui/widgets/named_widget.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

inline QPushButton* TextedButton(QWidget* parent, const char* name, const char* text) {
  return Texted(new QPushButton(parent), name, text);
}

inline QLabel* TextedLabel(QWidget* parent, const char* name, const char* text) {
  return Texted(new QLabel(parent), name, text);
}

}  // namespace quodrel
