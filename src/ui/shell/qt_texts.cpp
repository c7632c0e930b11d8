/*
 * Keeps at most one of Qt's translators installed: each Use deletes the one it installed before
 * loading the next, so switching languages never stacks catalogues, and a failed load leaves none
 * at all.
 */
#include "ui/shell/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "settings/language_start.h"

namespace quodrel {

QtTexts::QtTexts(QObject* owner) : QObject(owner) {}

bool QtTexts::Use(int language) {
  delete translator_;  // also takes it out of the application
  translator_ = nullptr;
  const QLocale locale = LocaleOfLanguage(language);
  // An English locale leaves the application with no translator and still reports success.
  if (locale.language() == QLocale::English) return true;
  auto* translator = new QTranslator(this);
  if (!translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  translator_ = translator;
  return true;
}

}  // namespace quodrel
