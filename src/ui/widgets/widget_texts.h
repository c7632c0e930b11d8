#pragma once
// The texts a window shows in the language in force. A widget or action that
// carries a base text (the text it shows before any translation) is re-texted by
// ApplyTexts whenever the language changes: its caption, its hint, and the parts of
// a list-like widget (the items of a combo or list, the captions of a tab widget's
// tabs, the column headers of a table or tree). A caption is looked up by the
// object's key (default: its object name), a hint and the parts by keys of their own.

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace quodrel {

// The caption: its key and the text the object shows before any translation.
void SetBaseText(QObject* object, const QString& text, const QString& key = QString());
QString BaseText(const QObject* object);
QString TextKey(const QObject* object);
// The hint (tool tip) of a widget or action, under its own key.
void SetBaseHint(QObject* object, const QString& hint, const QString& key);
// The parts of a list-like widget, one key for each, in order: the combo's or
// list's items, the tab widget's tab captions, the table's or tree's column
// headers. A widget with more parts than texts keeps the texts of the others.
void SetBaseParts(QObject* object, const QStringList& texts, const QStringList& keys);
// A widget given its object name and a caption the translations replace (keyed by
// that name).
template <class W>
W* Texted(W* widget, const char* name, const char* text) {
  widget->setObjectName(QString::fromLatin1(name));
  SetBaseText(widget, QString::fromUtf8(text));
  return widget;
}
// Sets the shown text of a label, button, action, group box, tool bar (its title),
// tab page (the tab's caption) or window.
void SetShownText(QObject* object, const QString& text);
QString ShownText(const QObject* object);
// The objects of root's window: root and everything under it except other
// windows (owned dialogs) and their contents; menus count as part of the window.
QList<QObject*> ObjectsOfWindow(QObject* root);
// For every object of root's window that carries a base text, hint or parts: the
// text byKey holds for its key, else the text textOf(key) gives, or the base text
// when that is empty. One walk over the window, however many texts byKey holds.
void ApplyTexts(QObject* root, const std::function<QString(const QString& key)>& textOf,
                const QHash<QString, QString>& byKey = {});
// Sets the shown text of every object of root's window whose key is key; false when
// there is none.
bool SetTextByKey(QObject* root, const QString& key, const QString& text);

}  // namespace quodrel
