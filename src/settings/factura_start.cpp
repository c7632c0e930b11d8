/*
 * Opens the catalogue at start. When the constructor reports an unreadable file, that file is
 * renamed to its set-aside name and a fresh catalogue is built from the template in its place.
 */
#include "settings/factura_start.h"

#include <QFile>

#include "platform/folders.h"
#include "settings/set_aside.h"

namespace quodrel {

CatalogueAtStart OpenCatalogueAtStart(const QString& folder, const QString& templateDir) {
  CatalogueAtStart opened;
  try {
    opened.Database = std::make_unique<TDMFactura>(folder, templateDir);
    return opened;
  } catch (const EFacturaDatabase& e) {
    // Any other database failure propagates unchanged; only an unreadable file is set aside.
    if (!e.Unreadable()) throw;
  }
  opened.Unreadable = JoinPath(folder, QString::fromLatin1(TDMFactura::kFileName));
  opened.SetAsideAs = SetAsideName(opened.Unreadable);
  if (!QFile::rename(opened.Unreadable, opened.SetAsideAs))
    throw EFacturaDatabase(QStringLiteral("The unreadable catalogue %1 cannot be renamed to %2")
                               .arg(opened.Unreadable, opened.SetAsideAs));
  // A failure on this second attempt propagates, and the renamed file stays where it now lies.
  opened.Database = std::make_unique<TDMFactura>(folder, templateDir);
  return opened;
}

}  // namespace quodrel
