#pragma once
// Small helpers of the side panels of the pages: named widgets, tool buttons with
// a hint, and the order page that keeps the catalogue's textures and selectors.

#include <QToolButton>
#include <QWidget>
#include <stdexcept>

#include "ui/pages/keyed_widgets.h"
#include "ui/pages/order_page.h"

namespace quodrel {

template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

inline QToolButton* PanelButton(const char* name, const QString& text, QWidget* parent) {
  auto* button = Named(new QToolButton(parent), name);
  button->setText(text);
  return button;
}
inline QToolButton* PanelButton(const char* name, const QString& text, const KeyedText& hint, QWidget* parent) {
  QToolButton* button = PanelButton(name, text, parent);
  SetKeyedHint(button, hint);
  return button;
}

// The catalogue's textures and the panels' selectors live with the order page.
inline OrderPage& OrderPageOf(QWidget& window) {
  auto* page = window.findChild<OrderPage*>();
  if (!page) throw std::logic_error("the order page is missing");
  return *page;
}

}  // namespace quodrel
