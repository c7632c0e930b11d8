#pragma once
// Links to the outside: web pages, the mail client and the help file. Only
// http, https and mailto links leave the program; the help file is opened by its
// full path in the program folder.

#include <QString>
#include <QUrl>
#include <functional>

namespace quodrel {

// The maker's data shown by the About window and used by the mail links.
inline constexpr char kMakerPhone[] = "+7 (000) 000-00-00";
inline constexpr char kMakerMail[] = "support@quodrel-studio.example";
inline constexpr char kMakerMessengerNumber[] = "000000000";
inline constexpr char kMakerMessenger[] = "quodrel.studio";
inline constexpr char kProductWebPage[] = "https://quodrel-studio.example/";
// The help file in the program folder.
inline constexpr char kHelpFileName[] = "QuodrelStudio.html";

bool IsAllowedLinkScheme(const QUrl& url);

// "mailto:" + address + "?Subject=" + subject, the subject encoded for a URL.
QUrl MailLink(const QString& address, const QString& subject);

// Opens an http, https or mailto link; false for any other link or when nothing
// could open it. Nothing is reported to the user.
bool OpenExternalLink(const QUrl& url);
// Opens the help file of the program folder (absolute path).
bool OpenHelpFile(const QString& programDir);

// What actually opens a URL (QDesktopServices by default); tests replace it.
using UrlOpener = std::function<bool(const QUrl&)>;
void SetUrlOpener(UrlOpener opener);

}  // namespace quodrel
