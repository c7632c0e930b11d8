/*
 * Writes the visible catalogue to a line-based UTF-16 exchange file and reads such a file back.
 * Export reads rows through TDMFactura into ExchangeTexture values, FindUnwritableEntry finds the
 * first entry whose text could not survive the round trip, and ExchangeFileBytes writes the lines.
 * Import decodes the bytes, ParseExchangeFile walks them with a LineSource, counting lines and
 * reporting the first bad one by number, and ReplaceCatalogue swaps the whole catalogue for the
 * parsed list in one transaction.
 */
#include "settings/factura_exchange.h"

#include <QSqlQuery>
#include <QVariant>
#include <limits>

#include "platform/byte_stream.h"
#include "platform/numbers.h"
#include "platform/progress.h"
#include "platform/text_codec.h"
#include "settings/factura_catalogue.h"
#include "settings/factura_database.h"
#include "settings/factura_sql.h"

namespace quodrel {

namespace {

// The lines of the file, a final line feed stripped (and only that).
class LineSource {
 public:
  explicit LineSource(const QByteArray& bytes) : text_(FromUtf16Le(bytes)) {}

  // The next line; nothing (with the reason) at the end of the file or, unless the
  // caller checks the length itself, for a line that is too long.
  std::optional<QString> Next(const char* what, QString* error, bool limited = true) {
    // The count rises even when the read fails, so the message names the line that was expected.
    ++number_;
    if (pos_ >= text_.size()) {
      *error =
          QStringLiteral("Line %1 (%2) is missing: the file ends before it.").arg(number_).arg(QLatin1String(what));
      return std::nullopt;
    }
    // Lines split on line feeds only; a carriage return stays part of the line and, in a name, is
    // refused as a control character.
    qsizetype end = text_.indexOf(u'\n', pos_);
    if (end < 0) end = text_.size();
    QString line = text_.mid(pos_, end - pos_);
    // Past the last line feed pos_ equals the text's size, so a text of 3 and a line feed yields
    // the one line "3" and then AtEnd.
    pos_ = end + 1;
    if (limited && line.size() > kExchangeLineLimit) {
      *error = QStringLiteral("Line %1 (%2) holds more than %3 characters.")
                   .arg(number_)
                   .arg(QLatin1String(what))
                   .arg(kExchangeLineLimit);
      return std::nullopt;
    }
    return line;
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  int Number() const { return number_; }

 private:
  QString text_;
  qsizetype pos_ = 0;
  int number_ = 0;
};

bool IsWholeNumber(const QString& text, long long* value) {
  if (text.isEmpty()) return false;
  // Only ASCII digits, with one leading minus when a digit follows: "-7" passes, while "-", "+7",
  // " 7" and non-ASCII digits fail; toLongLong then rejects values beyond long long.
  for (qsizetype i = 0; i < text.size(); ++i)
    if (!(text[i].isDigit() && text[i].unicode() < 128) && !(i == 0 && text[i] == u'-' && text.size() > 1))
      return false;
  bool ok = false;
  *value = text.toLongLong(&ok);
  return ok;
}

bool ParseArt(const QString& text, bool* art) {
  const QString t = text.toLower();
  // Words compare case-insensitively, so the "True" and "False" the export writes both parse; any
  // other whole number counts as true when not zero, such as "2".
  if (t == u"true" || t == u"yes" || t == u"on") return *art = true, true;
  if (t == u"false" || t == u"no" || t == u"off") return *art = false, true;
  long long n = 0;
  if (!IsWholeNumber(text, &n)) return false;
  *art = n != 0;
  return true;
}

QString Refused(const LineSource& src, const char* what, const QString& text) {
  return QStringLiteral("Line %1 (%2) is not valid: \"%3\".").arg(src.Number()).arg(QLatin1String(what), text);
}

// What the name rule refuses, as the parser's reasons say it.
QString NameFaultText(CatalogueNameFault fault) {
  switch (fault) {
    case CatalogueNameFault::None: break;
    case CatalogueNameFault::ControlCharacter: return QStringLiteral("a control character");
    case CatalogueNameFault::NotKept:
      return QStringLiteral(
          "a character the catalogue cannot keep (U+FEFF, U+FFFE, U+FFFF or half of a surrogate pair)");
    case CatalogueNameFault::TooLong: return QStringLiteral("more than %1 characters").arg(kCatalogueNameLimit);
  }
  return QString();
}

// What the import would refuse in an identifier written as one line.
std::optional<CatalogueNameFault> IdentifierFault(const QString& id) {
  // A line feed would split the identifier into two lines and shift every later line of the file.
  if (id.contains(u'\n')) return CatalogueNameFault::ControlCharacter;
  if (id.size() > kExchangeLineLimit) return CatalogueNameFault::TooLong;
  return std::nullopt;
}

}  // namespace

std::optional<UnwritableEntry> FindUnwritableEntry(const std::vector<ExchangeTexture>& textures) {
  for (size_t i = 0; i < textures.size(); ++i) {
    const ExchangeTexture& t = textures[i];
    // Within a texture the identifier is checked first, then its name, then each colour name in
    // order, before the next texture.
    if (const auto fault = IdentifierFault(t.ID)) return UnwritableEntry{i, std::nullopt, true, *fault};
    if (const auto fault = CatalogueNameFaultOf(t.Name); fault != CatalogueNameFault::None)
      return UnwritableEntry{i, std::nullopt, false, fault};
    for (size_t j = 0; j < t.Colors.size(); ++j)
      if (const auto fault = CatalogueNameFaultOf(t.Colors[j].Name); fault != CatalogueNameFault::None)
        return UnwritableEntry{i, j, false, fault};
  }
  return std::nullopt;
}

std::vector<ExchangeTexture> ReadVisibleCatalogue(const TDMFactura& db) {
  std::vector<ExchangeTexture> textures;
  for (const FacturaRow& row : db.VisibleTextures()) {
    ExchangeTexture t{row.ID, row.Name, row.Width, row.KoefX, row.KoefY, {}};
    for (const FacturaColorRow& c : db.VisibleColors(row.ID))
      t.Colors.push_back({c.Name, ColorValueOf(c.Color), c.Art});
    textures.push_back(std::move(t));
  }
  return textures;
}

// Per texture: identifier, name, width, two coefficients, colour count, then three lines per
// colour; one texture with two colours makes 1 + 6 + 2×3 = 13 lines.
QByteArray ExchangeFileBytes(const std::vector<ExchangeTexture>& textures) {
  ByteWriter w;
  w.WriteUtf16Line(QString::number(textures.size()));
  for (const ExchangeTexture& t : textures) {
    w.WriteUtf16Line(t.ID);
    w.WriteUtf16Line(t.Name);
    w.WriteUtf16Line(FloatToStr(t.Width));
    w.WriteUtf16Line(FloatToStr(t.KoefX));
    w.WriteUtf16Line(FloatToStr(t.KoefY));
    w.WriteUtf16Line(QString::number(t.Colors.size()));
    for (const ExchangeColor& c : t.Colors) {
      w.WriteUtf16Line(c.Name);
      // No colour is written as an empty line, which the parser reads back as no colour.
      w.WriteUtf16Line(c.Color ? QString::number(*c.Color) : QString());
      w.WriteUtf16Line(c.Art ? QStringLiteral("True") : QStringLiteral("False"));
    }
  }
  return w.Data();
}

std::optional<std::vector<ExchangeTexture>> ParseExchangeFile(const QByteArray& bytes, QString* error,
                                                              std::optional<RefusedExchangeName>* refusedName) {
  QString reason;
  // Null out-parameters are pointed at locals so the lambdas below can always write a reason.
  if (!error) error = &reason;
  std::optional<RefusedExchangeName> unused;
  if (!refusedName) refusedName = &unused;
  if (bytes.size() % 2 != 0) {
    *error = QStringLiteral("The file is not UTF-16 text: its length is odd.");
    return std::nullopt;
  }
  LineSource src(bytes);
  const auto count = [&](const char* what, long long* n) {
    const auto line = src.Next(what, error);
    if (!line) return false;
    if (!IsWholeNumber(*line, n) || *n < 0 || *n > 1000000) return *error = Refused(src, what, *line), false;
    return true;
  };
  // A name line: the texture's own, or a colour's of the texture named.
  const auto name = [&](const char* what, QString* value, const QString* texture) {
    // Unlimited here: the name rule checks the length itself, so an overlong name reports TooLong
    // and fills refusedName.
    const auto line = src.Next(what, error, false);
    if (!line) return false;
    if (const CatalogueNameFault fault = CatalogueNameFaultOf(*line); fault != CatalogueNameFault::None) {
      *error =
          QStringLiteral("Line %1 (%2) holds %3.").arg(src.Number()).arg(QLatin1String(what), NameFaultText(fault));
      *refusedName = texture ? RefusedExchangeName{src.Number(), *texture, *line, fault}
                             : RefusedExchangeName{src.Number(), *line, std::nullopt, fault};
      return false;
    }
    *value = *line;
    return true;
  };
  const auto real = [&](const char* what, double* value) {
    const auto line = src.Next(what, error);
    if (!line) return false;
    if (!TryTextToFloat(*line, value)) return *error = Refused(src, what, *line), false;
    return true;
  };

  std::vector<ExchangeTexture> textures;
  long long t = 0;
  if (!count("number of textures", &t)) return std::nullopt;
  for (long long i = 0; i < t; ++i) {
    ExchangeTexture texture;
    // The identifier is kept as read without a check; ReplaceCatalogue gives every texture a new
    // ID.
    const auto id = src.Next("texture identifier", error);
    if (!id) return std::nullopt;
    texture.ID = *id;
    if (!name("texture name", &texture.Name, nullptr)) return std::nullopt;
    long long c = 0;
    if (!real("width", &texture.Width) || !real("X coefficient", &texture.KoefX) ||
        !real("Y coefficient", &texture.KoefY) || !count("number of colours", &c))
      return std::nullopt;
    for (long long j = 0; j < c; ++j) {
      ExchangeColor colour;
      if (!name("colour name", &colour.Name, &texture.Name)) return std::nullopt;
      const auto value = src.Next("colour value", error);
      if (!value) return std::nullopt;
      if (!value->isEmpty()) {
        long long v = 0;
        // Limited to int: "2147483648" is refused although it is a whole number.
        if (!IsWholeNumber(*value, &v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
          return *error = Refused(src, "colour value", *value), std::nullopt;
        colour.Color = static_cast<int>(v);
      }
      const auto art = src.Next("art flag", error);
      if (!art) return std::nullopt;
      if (!ParseArt(*art, &colour.Art)) return *error = Refused(src, "art flag", *art), std::nullopt;
      texture.Colors.push_back(std::move(colour));
    }
    textures.push_back(std::move(texture));
  }
  // Anything after the last colour fails, a blank trailing line too: a text ending in two line
  // feeds leaves one empty line unread.
  if (!src.AtEnd()) {
    *error = QStringLiteral("The file goes on after its last colour (line %1).").arg(src.Number() + 1);
    return std::nullopt;
  }
  return textures;
}

void ReplaceCatalogue(TDMFactura& db, const std::vector<ExchangeTexture>& textures, ProgressSink* progress) {
  const FacturaSql sql(db.ConnectionName());
  sql.Begin();
  try {
    // Hidden rows go too; every texture comes back visible with a new ID and positions 1..n in the
    // list's order.
    sql.Run(QStringLiteral("DELETE FROM Factura;"));
    sql.Run(QStringLiteral("DELETE FROM FacturaColor;"));
    int i = 0;
    for (const ExchangeTexture& t : textures) {
      // The inserts go through db on the same connection, so they fall inside this transaction and
      // a throw rolls everything back, leaving the old catalogue.
      const QString id = db.AddTexture(t.Name, t.Width, t.KoefX, t.KoefY, ++i);
      int j = 0;
      for (const ExchangeColor& c : t.Colors) db.AddColor(id, c.Name, c.Color, c.Art, ++j);
      // Progress counts the textures done, such as 3 after the third.
      if (progress) progress->SetPosition(i);
    }
    sql.Commit();
  } catch (...) {
    sql.Rollback();
    throw;
  }
}

}  // namespace quodrel
