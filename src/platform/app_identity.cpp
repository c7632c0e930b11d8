/*
 * Registers the organisation and application names with Qt, which derives the per-user folder
 * paths from them.
 */
#include "platform/app_identity.h"

#include <QCoreApplication>

namespace quodrel {

void InitApplicationIdentity() {
  QCoreApplication::setOrganizationName(QStringLiteral("Quodrel"));
  QCoreApplication::setApplicationName(QStringLiteral("QuodrelStudio"));
}

}  // namespace quodrel
