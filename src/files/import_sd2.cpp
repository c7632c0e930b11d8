/*
 * Reads a SarosDesigner2 text file as its first 43 lines, decoded by its byte order mark or else
 * as Windows-1251, then turned back into Windows-1251 bytes per line. ReadSd2 takes fixed items:
 * the order number, a record item with the announced corner count and the measured lines, the
 * client, two film texts with the width, and the corner coordinates. The corners are read first so
 * that the line indices can be checked against them. The sides are then required and sorted first,
 * and the contour is constructed.
 */
#include "files/import_sd2.h"

#include <QStringDecoder>
#include <cmath>
#include <vector>

#include "files/import_common.h"
#include "measure/corner_count.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"

namespace quodrel {

namespace {

constexpr int kItemCount = 43;
constexpr int kOrderItem = 1;
constexpr int kRecordItem = 11;
constexpr int kClientItem = 22;
constexpr int kFilmItem1 = 36;
constexpr int kWidthItem = 38;
constexpr int kFilmItem2 = 40;
constexpr int kCornerItem = 42;
constexpr size_t kRecordHead = 6;

QString Decode(const QByteArray& bytes) {
  // A byte order mark picks the encoding and is dropped; without one the bytes are taken as
  // Windows-1251.
  if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
  if (bytes.startsWith("\xFF\xFE")) return FromUtf16Le(bytes.mid(2));
  if (bytes.startsWith("\xFE\xFF")) {
    QStringDecoder decoder(QStringDecoder::Utf16BE);
    return decoder(bytes.mid(2));
  }
  return FromCp1251(bytes);
}

// The text without its first and last character.
std::string Inner(const std::string& item) { return item.size() < 2 ? std::string() : item.substr(1, item.size() - 2); }

// The text up to the separator; the text keeps what follows it.
std::string TakeUpTo(std::string& text, char separator) {
  const size_t at = text.find(separator);
  if (at == std::string::npos) throw EDamagedProject("a separator is missing");
  std::string head = text.substr(0, at);
  text.erase(0, at + 1);
  return head;
}

int StrictInt(const std::string& text) {
  long long value = 0;
  if (!TextToInt(FromCp1251(text), &value) || value < INT32_MIN || value > INT32_MAX)
    throw EDamagedProject("not an integer");
  return static_cast<int>(value);
}

// A number with the point as decimal separator and nothing else.
double StrictNumber(const std::string& text) {
  bool ok = false;
  const double value = QString::fromLatin1(text).trimmed().toDouble(&ok);
  // Example: " 2.5" gives 2.5, while "2,5", "inf" and an empty text are damage.
  if (!ok || !std::isfinite(value) || text.find(',') != std::string::npos) throw EDamagedProject("not a number");
  return value;
}

void ReadCorners(std::string text, CPointArray& corners) {
  // Each pass takes an "x;y;" pair. Example: "1.5;2;3;4;" gives the corners (1.5, 2) and (3, 4). A
  // lone "5;" without its pair is damage, and any text after the last ';' is ignored.
  while (text.find(';') != std::string::npos) {
    const double x = StrictNumber(TakeUpTo(text, ';'));
    const double y = StrictNumber(TakeUpTo(text, ';'));
    corners.AddAutoNamedXY(x, y, false);
  }
}

void ReadLineRecords(std::string text, const CPointArray& corners, CLineArray& lines) {
  // Each record has the form "i_j=length;". Example: "0_2=3.456;" adds the line of corners 0 and 2
  // with length 3.46. A zero length is skipped before its indices are checked.
  while (text.find('_') != std::string::npos) {
    const int i = StrictInt(TakeUpTo(text, '_'));
    const int j = StrictInt(TakeUpTo(text, '='));
    const double length = StrictNumber(TakeUpTo(text, ';'));
    if (length == 0) continue;
    if (i < 0 || i >= corners.GetCount() || j < 0 || j >= corners.GetCount())
      throw EDamagedProject("a corner index outside the corners");
    lines.AddLine(JoinedCornerNames(corners, i, j), RoundTo(length, -2), false);
  }
}

// Every side of the contour must be among the lines before they are sorted.
void SortSides(CLineArray& lines, const CPointArray& corners) {
  const int n = corners.GetCount();
  for (int i = 0; i < n; ++i)
    if (!lines.FindByName(JoinedCornerNames(corners, i, (i + 1) % n)))
      throw EDamagedProject("a side is missing from the lines");
  lines.SortSidesFirst(n);
}

void ReadSd2(const std::vector<std::string>& items, CeilingDocument& doc, ProjectReadResult& result,
             const ProjectFileSettings& settings) {
  TakeImportedOrderNumber(doc, FromCp1251(items[kOrderItem]));
  const std::string& recordItem = items[kRecordItem];
  // The record item loses its first six characters and its last one. An item of seven characters
  // or fewer leaves no records, so the count read next finds no separator and is damage.
  std::string records =
      recordItem.size() > kRecordHead + 1 ? recordItem.substr(kRecordHead, recordItem.size() - kRecordHead - 1) : "";
  // The count is the record text before its first ';'. Example: a count of 50 with a 20-character
  // corner item is damage, as is any count above kMaxCornerCount.
  const int count = StrictInt(TakeUpTo(records, ';'));
  // The count announces corners that the coordinate item has to hold.
  if (count < 0 || count > kMaxCornerCount || static_cast<size_t>(count) > items[kCornerItem].size())
    throw EDamagedProject("a corner count outside the file");
  ShowImportedCornerCount(doc, count);

  doc.Points = std::make_unique<CPointArray>();
  doc.Lines = std::make_unique<CLineArray>();
  ReadCorners(Inner(items[kCornerItem]), *doc.Points);
  // The contour has the corners of the coordinates; the announced count only shows
  // in the editor (the driver would otherwise put unplaced corners in their place).
  doc.PointCount = doc.Points->GetCount();
  ReadLineRecords(records, *doc.Points, *doc.Lines);
  SortSides(*doc.Lines, *doc.Points);

  TakeImportedClient(doc, FromCp1251(Inner(items[kClientItem])));
  // The two film texts are joined by one space. The width item is read whole, without Inner, and
  // formatted anew.
  const QString film = FromCp1251(Inner(items[kFilmItem1])) + QLatin1Char(' ') + FromCp1251(Inner(items[kFilmItem2]));
  const QString width = FloatToStr(StrictNumber(items[kWidthItem]));
  AddFilmWarning(result, settings, film, width);
  ConstructImportedContour(doc, result, settings);
}

}  // namespace

QStringList LoadTextLines(const QByteArray& bytes) { return SplitTextLines(Decode(bytes)); }

ProjectReadResult ImportSd2File(const QByteArray& bytes, const ProjectFileSettings& settings) {
  const QStringList lines = LoadTextLines(bytes);
  // A short file fails before any document is made; lines after the 43rd are ignored.
  if (lines.size() < kItemCount) return DamagedImport("fewer lines than the file's items");
  std::vector<std::string> items;
  for (int i = 0; i < kItemCount; ++i) items.push_back(ToCp1251(lines[i]));
  return RunImport(settings,
                   [&](CeilingDocument& doc, ProjectReadResult& result) { ReadSd2(items, doc, result, settings); });
}

}  // namespace quodrel
