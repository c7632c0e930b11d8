/*
 * Computes, without any widget, the save dialog's name check, what the dealer-logo controls show
 * after a click, and the mail link to the maker.
 */
#include "ui/pages/main_panel_rules.h"

#include <QFileInfo>

#include "platform/external_links.h"

namespace quodrel {

bool SaveDialog1CanClose(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  // A path ending in "/.qdr" has the file name ".qdr", so the extension alone is refused just like
  // an empty name.
  return !name.isEmpty() && name != QString::fromLatin1(kProjectExtensionOnly);
}

std::optional<DealerLogoView> DealerLogoRule(bool checkBoxEnabled, bool ticked, const QString& noLogoText) {
  if (!checkBoxEnabled) return std::nullopt;
  DealerLogoView view;
  view.EditEnabled = ticked;
  view.EditText = ticked ? QString() : noLogoText;
  view.PictureVisible = ticked;
  return view;
}

QUrl DeveloperMailLink(const QString& mailSubject) {
  return MailLink(QString::fromLatin1(kMakerMail), mailSubject + QString::fromLatin1(kMailSubjectProduct));
}

}  // namespace quodrel
