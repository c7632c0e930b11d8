#pragma once
// The widgets and texts made from keyed texts: their shown texts are re-texted by the
// window's translations when the language changes.

#include <QLabel>
#include <QString>
#include <QStringList>
#include <initializer_list>

#include "ui/pages/keyed_text.h"
#include "ui/widgets/widget_texts.h"

namespace quodrel {

inline QLabel* KeyedLabel(const KeyedText& text, QWidget* parent) {
  auto* label = new QLabel(parent);
  SetBaseText(label, QString::fromUtf8(text.Text), QString::fromLatin1(text.Key));
  return label;
}

inline void SetKeyedText(QObject* object, const KeyedText& text) {
  SetBaseText(object, QString::fromUtf8(text.Text), QString::fromLatin1(text.Key));
}

inline void SetKeyedHint(QObject* object, const KeyedText& hint) {
  SetBaseHint(object, QString::fromUtf8(hint.Text), QString::fromLatin1(hint.Key));
}

// The parts of a list-like widget (items, tabs, columns) from their keyed texts.
inline void SetKeyedParts(QObject* object, std::initializer_list<KeyedText> parts) {
  QStringList texts, keys;
  for (const KeyedText& part : parts) {
    texts << QString::fromUtf8(part.Text);
    keys << QString::fromLatin1(part.Key);
  }
  SetBaseParts(object, texts, keys);
}

}  // namespace quodrel
