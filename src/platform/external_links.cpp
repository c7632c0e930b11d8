/*
 * Opens web, mail and help links through one replaceable opener function. OpenExternalLink filters
 * by scheme before calling the opener; OpenHelpFile builds a local file URL and does not pass
 * through that filter.
 */
#include "platform/external_links.h"

#include <QDesktopServices>
#include <QUrlQuery>

#include "platform/folders.h"

namespace quodrel {

namespace {

UrlOpener& Opener() {
  // A function-local static built on first use, so SetUrlOpener and every open call share one
  // instance.
  static UrlOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  return opener;
}

}  // namespace

bool IsAllowedLinkScheme(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  // The scheme is compared lower-cased, so "HTTPS" passes as well.
  return url.isValid() && (scheme == u"http" || scheme == u"https" || scheme == u"mailto");
}

QUrl MailLink(const QString& address, const QString& subject) {
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  url.setPath(address);
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("Subject"), subject);
  url.setQuery(query);
  return url;
}

bool OpenExternalLink(const QUrl& url) { return IsAllowedLinkScheme(url) && Opener()(url); }

bool OpenHelpFile(const QString& programDir) {
  return Opener()(QUrl::fromLocalFile(JoinPath(programDir, QString::fromLatin1(kHelpFileName))));
}

void SetUrlOpener(UrlOpener opener) {
  // An empty opener restores the default, so there is never an empty function to call.
  Opener() = opener ? std::move(opener) : UrlOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

}  // namespace quodrel
