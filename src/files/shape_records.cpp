/*
 * Writes and reads one shape record, and the list of shapes followed by the lamp groups. The
 * writer always emits the newest layout with the Ver4 and Ver3 tags. The reader also takes the
 * older layouts, telling them apart by the second line: a tag, or directly the point count. The
 * type decides the tail: types 14, 15 and 17 carry a point list and a variant index, and the lamp
 * type carries inline lamp groups or the Ver5 tag.
 */
#include "files/shape_records.h"

#include <climits>
#include <cmath>

#include "files/lamp_records.h"
#include "files/line_records.h"
#include "platform/numbers.h"

namespace quodrel {

namespace {

// The fewest lines a record can take (the oldest layout).
constexpr int kShapeMinLines = 10;

}  // namespace

bool ShapeKeepsPoints(int type) { return type == 14 || type == 15 || type == 17; }

void WriteShapeRecord(const CFigure& shape, LineSink& out) {
  out.Name(shape.Name, kShapeLimit);
  out.Text(QStringLiteral("Ver4"));
  out.Name(shape.Name2, kShapeLimit);
  if (shape.Lines) {
    out.Int(shape.Lines->GetCount());
    WriteLineRecords(*shape.Lines, out);
  } else {
    out.Int(0);
  }
  // Name2 goes out a second time because the reader takes it again at the point-count step of
  // every tagged layout.
  out.Name(shape.Name2, kShapeLimit);
  out.Int(shape.CountPoint);
  out.Text(QStringLiteral("Ver3"));
  out.Int(shape.TypeOtstup);
  // Each parameter is rounded to hundredths before it is written.
  for (double param : shape.Params) out.Real(RoundTo(param, -2), kShapeLimit);
  out.Int(shape.Placement);
  out.Int(shape.Type);
  if (ShapeKeepsPoints(shape.Type)) {
    const int count = shape.Points ? shape.Points->GetCount() : 0;
    out.Int(count);
    for (int i = 0; i < count; ++i) {
      out.Real(shape.Points->GetItem(i)->X, kShapeLimit);
      out.Real(shape.Points->GetItem(i)->Y, kShapeLimit);
    }
    out.Int(shape.VariantIndex);
  } else if (shape.Type == kLampShapeType) {
    // A lamp shape writes only the Ver5 tag; its groups follow all shapes through
    // WriteLampRecords.
    out.Text(QStringLiteral("Ver5"));
  }
}

void ReadShapeRecord(CFigure& shape, LineSource& in, CLampArrayArray& groups) {
  const bool unicode = in.Unicode();
  // The 8-bit form has separate limits for the head lines and for the values.
  const int head = unicode ? kShapeLimit : kShapeHeadLimitOld;
  const int value = unicode ? kShapeLimit : kShapeValueLimitOld;

  shape.Name = in.Name(head);
  const QString second = in.Text(head);
  const bool ver4 = second == QLatin1String("Ver4");
  const bool ver3 = second == QLatin1String("Ver3");
  const bool tagged = ver4 || ver3 || second == QLatin1String("Ver2");
  if (ver4) shape.Name2 = in.Name(head);
  if (ver4 || ver3) {
    // Each line record takes at least two lines; a negative count reads as no lines.
    const int m = in.Count(head, 2, false);
    if (m >= 1) {
      shape.Lines = std::make_unique<CLineArray>();
      ReadLineRecords(*shape.Lines, in, m);
    }
  }
  long long countPoint = 0;
  if (tagged) {
    shape.Name2 = in.Name(head);
    shape.CountPoint = in.Int(head);
  } else if (TextToInt(second, &countPoint) && countPoint >= INT_MIN && countPoint <= INT_MAX) {
    shape.CountPoint = static_cast<int>(countPoint);
  } else {
    throw EDamagedProject("the number of points is not an integer");
  }

  const QString next = in.Text(value);
  QString first = next;
  // Ver3 puts the indent type before the first parameter; otherwise the line just read is that
  // parameter.
  if (next == QLatin1String("Ver3")) {
    shape.TypeOtstup = in.Int(head);
    first = in.Text(value);
  }
  // The first parameter goes through the same tolerant parse as Real.
  shape.Params[0] = TextToFloat(first);
  for (int i = 1; i < 6; ++i) shape.Params[static_cast<size_t>(i)] = in.Real(value);
  shape.Placement = in.Int(value);
  shape.Type = in.Int(value);

  if (ShapeKeepsPoints(shape.Type)) {
    const int p = in.Count(value, 2, false);
    shape.Points = std::make_unique<CPointArray>();
    for (int i = 0; i < p; ++i) {
      const double x = in.Real(value);
      const double y = in.Real(value);
      shape.Points->AddAutoNamedXY(x, y, false);
    }
    const double variant = in.Real(value);
    const double whole = std::trunc(variant);
    // The variant is stored as a real; its whole part becomes the index, and a whole part beyond
    // the range of int gives kUnset.
    shape.VariantIndex = whole >= INT_MIN && whole <= INT_MAX ? static_cast<int>(whole) : static_cast<int>(kUnset);
  } else if (shape.Type == kLampShapeType) {
    const int lamps = unicode ? kShapeLimit : kShapeLampLimitOld;
    // Ver5 means no inline lamps; any other line is rewound and read as inline lamp groups.
    if (!in.Probe(QStringLiteral("Ver5"), lamps)) ReadInlineLampGroups(groups, in, lamps);
  }
}

void WriteShapeRecords(const CFigureArray& shapes, const CLampArrayArray& groups, LineSink& out) {
  for (const CFigure* shape : shapes) WriteShapeRecord(*shape, out);
  WriteLampRecords(groups, out);
}

void ReadShapeRecords(CFigureArray& shapes, LineSource& in, int n, CLampArrayArray& groups) {
  // Checks first that n records of at least 10 lines each still fit in the rest of the data.
  in.RequireLines(n, kShapeMinLines);
  for (int i = 0; i < n; ++i) {
    auto shape = std::make_unique<CFigure>();
    ReadShapeRecord(*shape, in, groups);
    shapes.Add(std::move(shape));
  }
  // The lamp records follow all the shapes.
  ReadLampRecords(groups, in);
}

}  // namespace quodrel
