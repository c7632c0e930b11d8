#pragma once
// Opening the textures catalogue when the program starts. A catalogue file that
// holds no readable catalogue (a full disk or a power cut leaves it cut short or
// damaged) must not keep the program from starting: it is put aside, never
// deleted, and the catalogue shipped with the program is set up in its place.

#include <QString>
#include <memory>

#include "settings/factura_database.h"

namespace quodrel {

struct CatalogueAtStart {
  std::unique_ptr<TDMFactura> Database;
  // When a file was put aside: its name (the catalogue's own) and where it lies now.
  QString Unreadable;
  QString SetAsideAs;
};

// Opens the catalogue of folder. A file there that cannot be read as a catalogue
// is renamed to its set-aside name and a new catalogue is made from templateDir.
// Throws EFacturaDatabase when the catalogue cannot be opened or made, or the
// unreadable file cannot be renamed (it then stays as it was).
CatalogueAtStart OpenCatalogueAtStart(const QString& folder,
                                      const QString& templateDir = TDMFactura::DefaultTemplateDir());

}  // namespace quodrel
