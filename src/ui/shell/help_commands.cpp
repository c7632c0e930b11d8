/*
 * Runs the help menu's commands for the main window. It opens the help file from the program's
 * folder, a mail link to the developer and the product page. It opens the maker's site from the
 * settings only when the address is http or https. It also shows the About window, filled with the
 * version, the build and the first-start flag.
 */
#include "ui/shell/help_commands.h"

#include <QUrl>

#include "platform/app_identity.h"
#include "platform/external_links.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"
#include "ui/dialogs/about_window.h"
#include "ui/pages/main_panel_rules.h"
#include "ui/shell/main_window.h"

namespace quodrel {

void ShowHelp(TfmMain& window) { OpenHelpFile(window.Settings().ExeDir); }

void MailDeveloper(TfmMain& window) { OpenExternalLink(DeveloperMailLink(window.Tables().MailSubject)); }

void OpenProductSite() { OpenExternalLink(QUrl(QString::fromLatin1(kProductWebPage))); }

void OpenMakersSite(TfmMain& window) {
  const QUrl site = QUrl::fromUserInput(FromCp1251(window.Settings().Program.SiteUrl));
  const QString scheme = site.scheme().toLower();
  if (scheme == u"http" || scheme == u"https") OpenExternalLink(site);
}

void ShowAbout(TfmMain& window) {
  TfmAbout& about = *window.AboutForm();
  about.SetVersion(QString::fromStdString(window.Settings().ProgVersion),
                   QString::fromStdString(window.Settings().ProgBuild));
  about.SetFirstStart(window.FirstStart());
  about.exec();
}

}  // namespace quodrel
