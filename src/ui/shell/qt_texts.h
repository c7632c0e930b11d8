#pragma once
// Qt's own texts (the buttons of message boxes, the file dialogs, the context
// menus of the edits) in the program's language: Qt's translations of the language
// are installed in the application while the owner lives and replaced when the
// language changes.

#include <QObject>

class QTranslator;

namespace quodrel {

class QtTexts : public QObject {
 public:
  explicit QtTexts(QObject* owner);

  // Installs Qt's translations of a language (a language number); English needs
  // none. False when Qt has none for it (they are not installed).
  bool Use(int language);

 private:
  QTranslator* translator_ = nullptr;
};

}  // namespace quodrel
