/*
 * Reads the binary SBPotolok file field by field through SbpFields. SbpFields takes little-endian
 * 32-bit integers and floats and length-prefixed Windows-1251 texts, and throws EDamagedProject at
 * the first field that runs past the end. ReadSbp creates the corners without coordinates and one
 * side per corner with an unset length, then fills the order texts and the reference side. Only
 * for kind 1 does it go on to read the pairwise distance table, add the film warning and construct
 * the contour; files of any other kind end after the reference side with no contour constructed.
 */
#include "files/import_sbp.h"

#include <QtEndian>
#include <cstring>

#include "files/import_common.h"
#include "cutting/layout_choices.h"
#include "measure/corner_count.h"
#include "platform/text_codec.h"

namespace quodrel {

namespace {

constexpr int kIgnoredBlock = 17;
constexpr double kTableUnit = 0.001;

// The file's fields, read in order; every field must be there whole.
class SbpFields {
 public:
  explicit SbpFields(const QByteArray& bytes) : data_(bytes) {}

  // Never negative, since Skip and Take both refuse to move past the end.
  long long Left() const { return data_.size() - pos_; }
  void Skip(long long count) {
    if (count < 0 || count > Left()) throw EDamagedProject("the file ends inside a field");
    pos_ += static_cast<qsizetype>(count);
  }
  qint32 Int32() {
    const char* at = Take(4);
    return qFromLittleEndian<qint32>(at);
  }
  float Float32() {
    const char* at = Take(4);
    const quint32 bits = qFromLittleEndian<quint32>(at);
    float value = 0;
    // memcpy reinterprets the 32 little-endian bits as a float.
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  // A length byte and that many bytes of text; nothing for length 0.
  std::optional<QString> PString() {
    // The length is one unsigned byte, so a text holds at most 255 bytes.
    const auto length = static_cast<unsigned char>(*Take(1));
    if (length == 0) return std::nullopt;
    return FromCp1251(QByteArray(Take(length), length));
  }

 private:
  const char* Take(qsizetype count) {
    if (count > Left()) throw EDamagedProject("the file ends inside a field");
    const char* at = data_.constData() + pos_;
    pos_ += count;
    return at;
  }

  const QByteArray& data_;
  qsizetype pos_ = 0;
};

// The production comment: the manufacturer and the dealer with their labels.
QString ProductionComment(const std::optional<QString>& manufacturer, const std::optional<QString>& dealer,
                          const ProjectFileSettings& settings) {
  QString comment;
  // Example: with both present the comment is "<manufacturer label>: X, <dealer label>: Y";
  // without tables the labels are empty.
  if (manufacturer) comment = ImportLangText(settings, kManufacturerSlot) + QStringLiteral(": ") + *manufacturer;
  if (dealer) {
    if (!comment.isEmpty()) comment += QStringLiteral(", ");
    comment += ImportLangText(settings, kDealerSlot) + QStringLiteral(": ") + *dealer;
  }
  return comment;
}

int CornerIndex(qint32 value, int n) {
  if (value < 0 || value >= n) throw EDamagedProject("a corner index outside the corners");
  return value;
}

void ReadDistanceTable(SbpFields& in, CeilingDocument& doc, int n) {
  // The whole n-by-n table of 4-byte floats must fit in the file before any of it is read.
  if (static_cast<long long>(n) * n * 4 > in.Left()) throw EDamagedProject("the distance table exceeds the file");
  CLineArray& lines = *doc.Lines;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const double d = in.Float32();
      // Only the upper half is used, so each pair is taken once, and a zero, negative or NaN
      // distance adds nothing. Example: d = 2750 at i = 0, j = 2 gives the line of corners 0 and 2
      // the length 2.75. An existing side gets the length, and any other pair is added as a new
      // line.
      if (j <= i || !(d > 0)) continue;
      const std::string name = JoinedCornerNames(*doc.Points, i, j);
      const double length = d * kTableUnit;
      if (CLine* line = lines.FindByName(name))
        line->Length = length;
      else
        lines.AddLine(name, length, false);
    }
}

void ReadSbp(SbpFields& in, CeilingDocument& doc, ProjectReadResult& result, const ProjectFileSettings& settings) {
  const qint32 kind = in.Int32();
  // The stored value is one less than the count; widening before the +1 keeps the addition from
  // overflowing.
  const long long n = static_cast<long long>(in.Int32()) + 1;
  // Every corner takes at least a table row when the table is there; a file of the
  // other kind still cannot name more corners than it has bytes.
  if (n < 0 || n > kMaxCornerCount || n > in.Left()) throw EDamagedProject("a corner count outside the file");
  const int count = static_cast<int>(n);
  doc.PointCount = count;
  ShowImportedCornerCount(doc, count);
  doc.Points = std::make_unique<CPointArray>(count, 0);
  doc.Lines = std::make_unique<CLineArray>();
  for (int i = 0; i < count; ++i) doc.Lines->AddLine(JoinedCornerNames(*doc.Points, i, (i + 1) % count), kUnset, false);

  OrderHeader::Holders& ribbon = doc.Order.Ribbon;
  const std::optional<QString> manufacturer = in.PString();
  in.Int32();
  if (auto text = in.PString()) TakeImportedOrderNumber(doc, *text);
  if (auto text = in.PString()) ribbon.CommentClient = *text;
  const std::optional<QString> dealer = in.PString();
  const QString comment = ProductionComment(manufacturer, dealer, settings);
  if (!comment.isEmpty()) ribbon.Comment = comment;
  if (auto text = in.PString()) TakeImportedClient(doc, *text);
  if (auto text = in.PString()) ribbon.Adress = *text;

  in.Skip(kIgnoredBlock);
  const int first = CornerIndex(in.Int32(), count);
  const int second = CornerIndex(in.Int32(), count);
  SetReferenceSide(doc, JoinedCornerNames(*doc.Points, first, second), nullptr);
  // Only kind 1 carries the distance table and the film.
  if (kind != 1) return;

  // Skips three 4-byte fields per corner beyond the third, plus ten more. Example: 5 corners skip
  // 2·12 + 40 = 64 bytes.
  in.Skip((static_cast<long long>(count) - 3) * 3 * 4 + 10 * 4);
  ReadDistanceTable(in, doc, count);
  in.Int32();
  const std::optional<QString> film = in.PString();
  const qint32 width = in.Int32();
  if (film) AddFilmWarning(result, settings, *film, QString::number(width));
  ConstructImportedContour(doc, result, settings);
}

}  // namespace

ProjectReadResult ImportSbpFile(const QByteArray& bytes, const ProjectFileSettings& settings) {
  SbpFields in(bytes);
  return RunImport(settings,
                   [&](CeilingDocument& doc, ProjectReadResult& result) { ReadSbp(in, doc, result, settings); });
}

}  // namespace quodrel
