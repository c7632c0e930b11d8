#pragma once
// Work of the start-up that other threads do while the window's form is being
// built, so that the window's own steps find it done: the image format plugins
// loaded (the style reads the pictures of the first window through them), the
// texts of every language read from the texts folder, and the textures catalogue
// made from its template when the per-user folder has none yet.
// Neither touches the window or its state. The window waits for the catalogue
// before it opens it, and for the rest when its construction ends.

#include <QString>
#include <QStringList>
#include <future>

#include "settings/language_texts.h"

namespace quodrel {

class StartUpWarmUp {
 public:
  explicit StartUpWarmUp(const QString& textsFolder);
  ~StartUpWarmUp();
  StartUpWarmUp(const StartUpWarmUp&) = delete;
  StartUpWarmUp& operator=(const StartUpWarmUp&) = delete;

  // Returns once the catalogue has been made or found, or its making failed (the
  // window's own opening of it then meets and reports the failure).
  void WaitForCatalogue();

  struct Texts {
    LanguageTexts Tables;
    QStringList Problems;  // what went wrong while reading them
  };
  // The texts of the folder (once).
  Texts TakeTexts();

 private:
  std::future<void> images_;
  std::future<Texts> texts_;
  std::future<void> catalogue_;
};

}  // namespace quodrel
