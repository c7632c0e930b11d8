/*
 * Keeps on any QObject, as dynamic properties, a base text, a hint and a list of part texts, each
 * with the key it is translated by, and shows them through the setter that fits the object's type.
 * ApplyTexts then walks one window's objects and replaces each shown text with the translation for
 * its key, falling back to the base text. SetTextByKey overrides the shown text of one key. An
 * object is found by these walks only after one of the SetBase functions has given it its
 * properties.
 */
#include "ui/widgets/widget_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <optional>

namespace quodrel {

namespace {

// ApplyTexts and SetTextByKey recognise objects by these names, so they must stay the same between
// setting and applying.
constexpr char kBaseTextProperty[] = "quodrelBaseText";
constexpr char kTextKeyProperty[] = "quodrelTextKey";
constexpr char kBaseHintProperty[] = "quodrelBaseHint";
constexpr char kHintKeyProperty[] = "quodrelHintKey";
constexpr char kBasePartsProperty[] = "quodrelBaseParts";
constexpr char kPartKeysProperty[] = "quodrelPartKeys";

// The key of an object that carries a base text; nothing for the others. Most
// objects of a window carry no property of their own at all: asking for their
// names first spares the search through the class's properties that property()
// makes before it looks at the object's own.
std::optional<QString> KeyOfTexted(const QObject* object, const QList<QByteArray>& names) {
  // A key alone does not make an object texted; with a base text but no key, the object name
  // serves as key.
  if (!names.contains(kBaseTextProperty)) return std::nullopt;
  return names.contains(kTextKeyProperty) ? object->property(kTextKeyProperty).toString() : object->objectName();
}

// The tab widget that shows the page under a tab, and the tab's index; null when
// the widget is no tab page.
QTabWidget* TabsOfPage(const QWidget* page, int& index) {
  // A tab page's parent is the stacked widget inside its QTabWidget; indexOf gives -1 for any
  // other child, and null is returned then.
  auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
  auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
  index = tabs ? tabs->indexOf(page) : -1;
  return index >= 0 ? tabs : nullptr;
}

void SetShownHint(QObject* object, const QString& hint) {
  if (auto* action = qobject_cast<QAction*>(object))
    action->setToolTip(hint);
  else if (auto* widget = qobject_cast<QWidget*>(object))
    widget->setToolTip(hint);
}

void SetShownParts(QObject* object, const QStringList& texts) {
  if (auto* combo = qobject_cast<QComboBox*>(object)) {
    // Only as many entries as both sides have are renamed: a combo of 3 items given 2 texts keeps
    // its third text.
    for (int i = 0; i < combo->count() && i < texts.size(); ++i) combo->setItemText(i, texts[i]);
  } else if (auto* list = qobject_cast<QListWidget*>(object)) {
    for (int i = 0; i < list->count() && i < texts.size(); ++i) list->item(i)->setText(texts[i]);
  } else if (auto* tabs = qobject_cast<QTabWidget*>(object)) {
    for (int i = 0; i < tabs->count() && i < texts.size(); ++i) tabs->setTabText(i, texts[i]);
  } else if (auto* table = qobject_cast<QTableWidget*>(object)) {
    table->setHorizontalHeaderLabels(texts);
  } else if (auto* tree = qobject_cast<QTreeWidget*>(object)) {
    tree->setHeaderLabels(texts);
  }
}

// A text in the language in force: the one byKey gives, else textOf's, else base.
QString TextOf(const QString& key, const QString& base, const std::function<QString(const QString& key)>& textOf,
               const QHash<QString, QString>& byKey) {
  // An entry in byKey wins even when it is empty, whereas an empty answer from textOf falls back
  // to base.
  if (const auto given = byKey.constFind(key); given != byKey.cend()) return *given;
  const QString text = textOf(key);
  return text.isEmpty() ? base : text;
}

}  // namespace

void SetBaseText(QObject* object, const QString& text, const QString& key) {
  object->setProperty(kBaseTextProperty, text);
  // An empty key leaves any key set earlier in place; with none, TextKey and KeyOfTexted use the
  // object name.
  if (!key.isEmpty()) object->setProperty(kTextKeyProperty, key);
  SetShownText(object, text);
}

// Empty for an object that never had a base text.
QString BaseText(const QObject* object) { return object->property(kBaseTextProperty).toString(); }

QString TextKey(const QObject* object) {
  const QVariant key = object->property(kTextKeyProperty);
  return key.isValid() ? key.toString() : object->objectName();
}

void SetBaseHint(QObject* object, const QString& hint, const QString& key) {
  object->setProperty(kBaseHintProperty, hint);
  // Unlike the text key, the hint key is stored even when empty, and ApplyTexts then looks up the
  // empty key.
  object->setProperty(kHintKeyProperty, key);
  SetShownHint(object, hint);
}

void SetBaseParts(QObject* object, const QStringList& texts, const QStringList& keys) {
  object->setProperty(kBasePartsProperty, texts);
  object->setProperty(kPartKeysProperty, keys);
  SetShownParts(object, texts);
}

void SetShownText(QObject* object, const QString& text) {
  int tab = -1;
  if (auto* action = qobject_cast<QAction*>(object)) {
    action->setText(text);
  } else if (auto* menu = qobject_cast<QMenu*>(object)) {
    menu->setTitle(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(object)) {
    label->setText(text);
  } else if (auto* box = qobject_cast<QGroupBox*>(object)) {
    box->setTitle(text);
  } else if (auto* bar = qobject_cast<QToolBar*>(object)) {
    bar->setWindowTitle(text);
  } else if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->isWindow()) {
    widget->setWindowTitle(text);
  } else if (QTabWidget* tabs = widget ? TabsOfPage(widget, tab) : nullptr) {
    tabs->setTabText(tab, text);
  }
}

QString ShownText(const QObject* object) {
  int tab = -1;
  if (auto* action = qobject_cast<const QAction*>(object)) return action->text();
  if (auto* menu = qobject_cast<const QMenu*>(object)) return menu->title();
  if (auto* button = qobject_cast<const QAbstractButton*>(object)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(object)) return label->text();
  if (auto* box = qobject_cast<const QGroupBox*>(object)) return box->title();
  if (auto* bar = qobject_cast<const QToolBar*>(object)) return bar->windowTitle();
  const auto* widget = qobject_cast<const QWidget*>(object);
  if (widget && widget->isWindow()) return widget->windowTitle();
  if (const QTabWidget* tabs = widget ? TabsOfPage(widget, tab) : nullptr) return tabs->tabText(tab);
  return {};
}

// The objects of root's window: root and its descendants, without other windows
// (dialogs owned by root) and what they hold. Menus belong to their window.
QList<QObject*> ObjectsOfWindow(QObject* root) {
  QList<QObject*> objects{root};
  // Walks by index because the list grows during the loop, making the walk breadth-first with root
  // first.
  for (qsizetype i = 0; i < objects.size(); ++i) {
    for (QObject* child : objects[i]->children()) {
      auto* widget = qobject_cast<QWidget*>(child);
      // Menus count as windows in Qt but are kept, so their actions are translated with the
      // window.
      if (widget && widget->isWindow() && !qobject_cast<QMenu*>(widget)) continue;
      objects.append(child);
    }
  }
  return objects;
}

void ApplyTexts(QObject* root, const std::function<QString(const QString& key)>& textOf,
                const QHash<QString, QString>& byKey) {
  for (QObject* object : ObjectsOfWindow(root)) {
    const QList<QByteArray> names = object->dynamicPropertyNames();
    // Objects without dynamic properties can carry no base text, hint or parts, so they are
    // skipped before any lookup.
    if (names.isEmpty()) continue;
    if (const std::optional<QString> key = KeyOfTexted(object, names))
      SetShownText(object, TextOf(*key, BaseText(object), textOf, byKey));
    if (names.contains(kBaseHintProperty))
      SetShownHint(object, TextOf(object->property(kHintKeyProperty).toString(),
                                  object->property(kBaseHintProperty).toString(), textOf, byKey));
    if (names.contains(kBasePartsProperty)) {
      QStringList texts = object->property(kBasePartsProperty).toStringList();
      const QStringList keys = object->property(kPartKeysProperty).toStringList();
      // Parts and keys are paired by index; parts beyond the last key keep their base text.
      for (qsizetype i = 0; i < texts.size() && i < keys.size(); ++i)
        texts[i] = TextOf(keys[i], texts[i], textOf, byKey);
      SetShownParts(object, texts);
    }
  }
}

bool SetTextByKey(QObject* root, const QString& key, const QString& text) {
  bool found = false;
  for (QObject* object : ObjectsOfWindow(root)) {
    // An object without a base text yields nullopt, which never equals key, so it is skipped even
    // when its object name matches.
    if (KeyOfTexted(object, object->dynamicPropertyNames()) != key) continue;
    // Only the shown text changes; the base text stays, so a later ApplyTexts shows the
    // translation again.
    SetShownText(object, text);
    // Every object with the key is set, not just the first one.
    found = true;
  }
  return found;
}

}  // namespace quodrel
