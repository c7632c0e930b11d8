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

namespace quodrel {

class ProgressSink;
class TDMFactura;

inline constexpr char kFacturaExchangeFileName[] = "Factura.fact";
// The longest value a line may hold.
inline constexpr int kExchangeLineLimit = 510;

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

// Why the import would refuse a value written as a line of the file: a line feed
// in it (every later line would shift), more than kExchangeLineLimit characters,
// or, in a name, a character the catalogue cannot keep.
enum class ExchangeValueFault { LineFeed, TooLong, NotKept };

// A texture or colour that cannot be written so that the import takes it back.
struct UnwritableEntry {
  size_t Texture = 0;
  std::optional<size_t> Colour;  // none: the texture itself
  bool Identifier = false;       // the texture's identifier rather than its name
  ExchangeValueFault Fault = ExchangeValueFault::LineFeed;
};

// The first such entry in file order; nothing when the whole catalogue can be written.
std::optional<UnwritableEntry> FindUnwritableEntry(const std::vector<ExchangeTexture>& textures);

// The file's bytes. The caller has made sure that no entry is unwritable.
QByteArray ExchangeFileBytes(const std::vector<ExchangeTexture>& textures);

// The file read, or nothing with the reason (naming the line) in *error. Counts
// and colours are whole numbers; widths and coefficients take a point or a comma;
// an art line is True/False/Yes/No/On/Off in any case or a whole number; no line
// holds more than 510 characters; no name holds a character the catalogue cannot
// keep as it is (U+FFFE, U+FFFF, half of a surrogate pair); only a final line feed
// may be missing; nothing may follow the last colour.
std::optional<std::vector<ExchangeTexture>> ParseExchangeFile(const QByteArray& bytes, QString* error);

// Replaces every texture and colour (hidden ones too) by the file's, numbered
// 1, 2, 3, ... in file order, in one transaction; progress advances once per
// texture. Throws EFacturaDatabase, with nothing changed, when a statement fails.
void ReplaceCatalogue(TDMFactura& db, const std::vector<ExchangeTexture>& textures, ProgressSink* progress = nullptr);

}  // namespace quodrel
