#pragma once
// The catalogue exchange file (*.fact): the visible textures with their visible
// colours, UTF-16LE without a byte-order mark, one value per line, every line
// ended by a single line feed:
//
//   T                      the number of textures
//   per texture: ID, Name, Width, KoefX, KoefY, C (the number of its colours)
//   per colour:  Name, Color (empty: none, read as white), "True"/"False" (art)
//
// So a file has 1 + 6T + 3ΣC lines, and an empty catalogue is "0" and a line feed.
// The import reads the whole file before it touches the catalogue and then
// replaces both tables in one transaction: a file it refuses, or a failing
// statement, leaves the catalogue as it was.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "settings/catalogue_names.h"

namespace quodrel {

class ProgressSink;
class TDMFactura;

inline constexpr char kFacturaExchangeFileName[] = "Factura.fact";
// The longest value a line may hold; a name fills one line at most.
inline constexpr int kExchangeLineLimit = kCatalogueNameLimit;

struct ExchangeColor {
  QString Name;
  std::optional<int> Color;  // none: an empty line (white)
  bool Art = false;
};

struct ExchangeTexture {
  QString ID;  // as written; the import ignores it
  QString Name;
  double Width = 0;
  double KoefX = 0;
  double KoefY = 0;
  std::vector<ExchangeColor> Colors;
};

// The visible catalogue in its order.
std::vector<ExchangeTexture> ReadVisibleCatalogue(const TDMFactura& db);

// A texture or colour that cannot be written so that the import takes it back: a
// name the catalogue's name rule refuses, or a texture identifier holding a line
// feed (every later line would shift) or longer than a line.
struct UnwritableEntry {
  size_t Texture = 0;
  std::optional<size_t> Colour;                         // none: the texture itself
  bool Identifier = false;                              // the texture's identifier rather than its name
  CatalogueNameFault Fault = CatalogueNameFault::None;  // why the name is refused
};

// The first such entry in file order; nothing when the whole catalogue can be written.
std::optional<UnwritableEntry> FindUnwritableEntry(const std::vector<ExchangeTexture>& textures);

// The file's bytes. The caller has made sure that no entry is unwritable.
QByteArray ExchangeFileBytes(const std::vector<ExchangeTexture>& textures);

// A name of an exchange file that the catalogue's name rule refuses.
struct RefusedExchangeName {
  int Line = 0;                   // the name's line, counted from 1
  QString Texture;                // the name of the texture, as the file holds it
  std::optional<QString> Colour;  // the name of its colour, when that is the name refused
  CatalogueNameFault Fault = CatalogueNameFault::None;
};

// The file read, or nothing with the reason (naming the line) in *error. Counts
// and colours are whole numbers; widths and coefficients take a point or a comma;
// an art line is True/False/Yes/No/On/Off in any case or a whole number; no line
// holds more than 510 characters; every name passes the catalogue's name rule
// (CatalogueNameFaultOf), and the first that does not is also given in *refusedName;
// only a final line feed may be missing; nothing may follow the last colour. A
// byte-order mark is no part of the format: the count line then holds no number.
std::optional<std::vector<ExchangeTexture>> ParseExchangeFile(
    const QByteArray& bytes, QString* error, std::optional<RefusedExchangeName>* refusedName = nullptr);

// Replaces every texture and colour (hidden ones too) by the file's, numbered
// 1, 2, 3, ... in file order, in one transaction; progress advances once per
// texture. Throws EFacturaDatabase, with nothing changed, when a statement fails.
void ReplaceCatalogue(TDMFactura& db, const std::vector<ExchangeTexture>& textures, ProgressSink* progress = nullptr);

}  // namespace quodrel
