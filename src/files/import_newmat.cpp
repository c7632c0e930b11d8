#include "files/import_newmat.h"

#include <algorithm>
#include <vector>

#include "cutting/layout_choices.h"
#include "files/import_common.h"
#include "files/order_blocks.h"
#include "measure/corner_count.h"
#include "model/order_header_edit.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"

namespace quodrel {

namespace {

// A line is read with a buffer of 512 bytes, so at most 511 bytes of it at once.
constexpr int kLineBuffer = 512;
constexpr int kEarPasses = 5;
// A diagonal that passes this close to a corner is no diagonal of an ear.
constexpr double kEarClearance = 0.01;

// The file's lines, each without its last two characters (the line end).
class NewMatLines {
 public:
  explicit NewMatLines(const QByteArray& bytes) {
    ByteReader reader(bytes);
    while (auto line = reader.ReadAnsiLine(kLineBuffer)) {
      if (!line->empty()) line->pop_back();  // the reader dropped the line feed, this the CR
      lines_.push_back(std::move(*line));
    }
  }

  long long Left() const { return static_cast<long long>(lines_.size() - pos_); }
  const std::string& Bytes() {
    if (pos_ >= lines_.size()) throw EDamagedProject("the file ends too early");
    return lines_[pos_++];
  }
  QString Text() { return FromCp1251(Bytes()); }
  void Skip(int count) {
    for (int i = 0; i < count; ++i) Bytes();
  }
  int Int() {
    long long value = 0;
    if (!TextToInt(Text(), &value) || value < INT32_MIN || value > INT32_MAX) throw EDamagedProject("not an integer");
    return static_cast<int>(value);
  }
  double Real() { return TextToFloat(Bytes()); }
  // A corner index of a contour of n corners.
  int Index(int n) {
    const int i = Int();
    if (i < 0 || i >= n) throw EDamagedProject("a corner index outside the corners");
    return i;
  }
  // A count of items of which each takes linesEach lines (the first one firstLines).
  int Count(int linesEach, int firstLines, int max) {
    const int count = Int();
    if (count < 0 || count > max) throw EDamagedProject("a count outside its range");
    if (count > 0 && firstLines + static_cast<long long>(count - 1) * linesEach > Left())
      throw EDamagedProject("a count beyond the end of the file");
    return count;
  }

 private:
  std::vector<std::string> lines_;
  size_t pos_ = 0;
};

// Joins the texts with ", " as the import does: a part that is empty adds nothing.
QString JoinNonEmpty(const QStringList& parts) {
  QString text;
  for (const QString& part : parts) {
    if (part.isEmpty()) continue;
    if (!text.isEmpty()) text += QStringLiteral(", ");
    text += part;
  }
  return text;
}

double DistanceOf(const CPoint& a, const CPoint& b) { return CPointArray::Distance(a.X, a.Y, b.X, b.Y); }

// The distance of p from the segment a-b.
double DistanceFromSegment(const CPoint& p, const CPoint& a, const CPoint& b) {
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return CPointArray::Distance(p.X, p.Y, a.X + t * dx, a.Y + t * dy);
}

// True when the segment from corner prev to corner next of k passes within the
// clearance of a corner other than the three of the ear at i. The crossing test
// leaves out the ends of the sides, so it misses a diagonal through a corner.
bool PassesACorner(const CPointArray& k, int i, int prev, int next) {
  const CPoint& a = *k.GetItem(prev);
  const CPoint& b = *k.GetItem(next);
  for (int j = 0; j < k.GetCount(); ++j)
    if (j != i && j != prev && j != next && DistanceFromSegment(*k.GetItem(j), a, b) <= kEarClearance) return true;
  return false;
}

// The film description: lines 22 to 24 joined; the separator follows any text so
// far, even before an empty part.
QString FilmDescription(const QString& first, const QString& second, const QString& third) {
  QString text = first;
  if (!text.isEmpty()) text += QStringLiteral(", ");
  text += second;
  if (!text.isEmpty()) text += QStringLiteral(", ");
  text += third;
  return text;
}

void ReadNewMat(NewMatLines& in, CeilingDocument& doc, ProjectReadResult& result, const ProjectFileSettings& settings) {
  OrderHeader::Holders& ribbon = doc.Order.Ribbon;
  in.Skip(11);
  // 12: the order date as its editor takes it, the date of the order page, the
  // ribbon and the sheets; a line that holds no date stays the ribbon's text.
  const QString dateLine = in.Text();
  if (const QDate date = DateOfLine(dateLine); date.isValid())
    SetOrderDate(doc, date);
  else
    doc.OrderDateText = dateLine;
  TakeImportedClient(doc, in.Text());  // 13
  const QString addressA = in.Text();  // 14
  const QString addressB = in.Text();  // 15
  in.Skip(1);
  const QString addressC = in.Text();  // 17
  ribbon.Adress = JoinNonEmpty({addressC, addressA, addressB});
  in.Skip(1);
  const QString tel1 = in.Text();  // 19
  const QString tel2 = in.Text();  // 20
  ribbon.TelClient = JoinNonEmpty({tel1, tel2});
  in.Skip(1);
  const QString film1 = in.Text();
  const QString film2 = in.Text();
  const QString film3 = in.Text();
  const QString film = FilmDescription(film1, film2, film3);
  in.Skip(3);
  ribbon.CommentClient = in.Text();  // 28
  in.Skip(6);
  ribbon.Comment = in.Text();  // 35
  in.Skip(2);
  const int n = in.Count(2, 2, kMaxCornerCount);  // 38
  // Each record takes three lines, every one after the first a skipped line more;
  // the records are followed by the skipped line, the placement and the side.
  const int m = in.Count(4, 3, INT32_MAX);  // 39
  in.Skip(3);

  doc.PointCount = n;
  ShowImportedCornerCount(doc, n);
  doc.Points = std::make_unique<CPointArray>();
  for (int i = 0; i < n; ++i) {
    const double x = in.Real();
    const double y = in.Real();
    doc.Points->AddPoint(CPointArray::NameOfIndex(i), x, y);
  }
  // The stored line records are checked for their form only; the lines come from
  // the coordinates.
  for (int r = 0; r < m; ++r) {
    if (r > 0) in.Skip(1);
    in.Index(n);
    in.Index(n);
    in.Real();
  }
  in.Skip(1);
  const int placement = in.Int();
  if (placement >= 1 && placement <= 4) SetPlacementType(doc, placement, nullptr);
  const int first = in.Index(n);
  const int second = in.Index(n);
  SetReferenceSide(doc, JoinedCornerNames(*doc.Points, first, second), nullptr);
  QString width;
  while (in.Left() > 0) width = in.Text();
  AddFilmWarning(result, settings, film, width);

  doc.Lines = std::make_unique<CLineArray>();
  AddSidesAndEarDiagonals(*doc.Lines, *doc.Points);
  ConstructImportedContour(doc, result, settings);
}

}  // namespace

void AddSidesAndEarDiagonals(CLineArray& lines, const CPointArray& corners) {
  const int n = corners.GetCount();
  for (int i = 0; i < n; ++i) {
    const int next = (i + 1) % n;
    lines.AddLine(JoinedCornerNames(corners, i, next), RoundTo(corners.DistanceByIndex(i, next), -2), false);
  }
  CPointArray k(&corners);
  int c = k.GetCount();
  int i = 0;
  int misses = 0;
  while (c > 3 && misses < kEarPasses) {
    const CPoint& p = *k.GetItem(i);
    const CPoint& prev = *k.PrevCyclic(i);
    const CPoint& next = *k.NextCyclic(i);
    bool ear = k.SegmentIntersections(CFloatPoint(&prev), CFloatPoint(&next), true, true, false, false).IsEmpty() &&
               !PassesACorner(k, i, (i + c - 1) % c, (i + 1) % c);
    if (ear) {
      const double t =
          RoundTo(CPointArray::HeronArea(DistanceOf(prev, p), DistanceOf(p, next), DistanceOf(prev, next)), -2);
      const double a = k.Area();
      ear = t != 0 && a > t;
      if (ear) {
        CPointArray without(&k);
        without.Delete(i);
        ear = a > without.Area();
        if (ear) {
          lines.AddLine(prev.Name + next.Name, RoundTo(DistanceOf(prev, next), -2), true);
          k = std::move(without);
          --c;
          if (i >= c) i = 0;
          misses = 0;
          continue;
        }
      }
    }
    if (++i >= c) {
      i = 0;
      ++misses;
    }
  }
}

ProjectReadResult ImportNewMatFile(const QByteArray& bytes, const ProjectFileSettings& settings) {
  NewMatLines in(bytes);
  return RunImport(settings,
                   [&](CeilingDocument& doc, ProjectReadResult& result) { ReadNewMat(in, doc, result, settings); });
}

}  // namespace quodrel
