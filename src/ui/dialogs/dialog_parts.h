#pragma once
// Small parts the dialogs are built from: named widgets that carry a text which
// the language tables may replace.

#include <QLabel>
#include <QPushButton>

#include "ui/widgets/named_widget.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

inline QPushButton* TextedButton(QWidget* parent, const char* name, const char* text) {
  auto* button = Named(new QPushButton(parent), name);
  SetBaseText(button, QString::fromUtf8(text));
  return button;
}

inline QLabel* TextedLabel(QWidget* parent, const char* name, const char* text) {
  auto* label = Named(new QLabel(parent), name);
  SetBaseText(label, QString::fromUtf8(text));
  return label;
}

}  // namespace quodrel
