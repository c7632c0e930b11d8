#include "ui/pages/offset_help_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace quodrel {

namespace {

enum class Figure {
  TriangleIn,
  TriangleOut,
  TriangleHole,
  RectIn,
  RectOut,
  RectHole,
  DeleteCorner,
  CutCorner,
  ArcIn,
  ArcOut,
  RoundCorner,
  NewPoint,
  CircleHole,
  EllipseHole,
  PolygonHole,
  Slit,
  Level,
  CurvedWall,
  MovedWall,
  MinusCeiling,  // another ceiling taken off this one
  FileHole,      // another ceiling's outline cut out as a hole
};

struct PictureRule {
  int Index;
  Figure Shape;
  bool FromTwoCorners;  // a hole placed by its distances from A and from B
};

constexpr PictureRule kPictures[] = {
    {0, Figure::TriangleIn, false},    {1, Figure::TriangleHole, false}, {2, Figure::RectIn, false},
    {3, Figure::RectHole, false},      {4, Figure::CutCorner, false},    {5, Figure::DeleteCorner, false},
    {6, Figure::ArcIn, false},         {7, Figure::Slit, false},         {8, Figure::CircleHole, false},
    {9, Figure::Level, false},         {10, Figure::CurvedWall, false},  {11, Figure::PolygonHole, false},
    {12, Figure::RoundCorner, false},  {13, Figure::PolygonHole, true},  {14, Figure::TriangleHole, true},
    {15, Figure::RectHole, true},      {16, Figure::MovedWall, false},   {17, Figure::CircleHole, true},
    {18, Figure::EllipseHole, true},   {19, Figure::EllipseHole, false}, {20, Figure::NewPoint, false},
    {21, Figure::MinusCeiling, false}, {22, Figure::FileHole, true},     {23, Figure::RectOut, false},
    {24, Figure::TriangleOut, false},  {25, Figure::ArcOut, false},
};

constexpr int kWidth = 160;
constexpr int kHeight = 120;
// The room: corner A at the bottom left, B at the bottom right; the wall AB is the
// one the shapes stand on, from x 60 to 100.
const QPointF kA(24, 80), kB(136, 80), kC(136, 12), kD(24, 12);
const QPointF kHoleAnchor(70, 56);  // where a hole is placed from the corners
// The second corner of the polygon entered by its sides, the end of its first side.
const QPointF kPolygonSecond = kHoleAnchor + QPointF(34, -10);

const QColor kWall(70, 70, 70);
const QColor kShape(251, 99, 99);
const QColor kMeasure(30, 90, 200);
const QColor kCeiling(236, 242, 250);

void Arrowhead(QPainter& p, QPointF tip, QPointF from) {
  const QPointF d = tip - from;
  const double length = std::hypot(d.x(), d.y());
  if (length <= 0) return;
  const QPointF u = d / length, n(-u.y(), u.x());
  p.drawPolygon(QPolygonF({tip, tip - u * 5 + n * 2.5, tip - u * 5 - n * 2.5}));
}

// A dimension: the line between its ends with an arrow at each, its name beside the middle.
void Measure(QPainter& p, QPointF a, QPointF b, const char* name, QPointF labelShift = {3, -3}) {
  p.setPen(QPen(kMeasure, 1));
  p.setBrush(kMeasure);
  p.drawLine(a, b);
  Arrowhead(p, a, b);
  Arrowhead(p, b, a);
  p.drawText((a + b) / 2 + labelShift, QString::fromLatin1(name));
}

void CornerName(QPainter& p, QPointF at, const char* name, QPointF shift) {
  p.setPen(kWall);
  p.setBrush(kWall);
  p.drawEllipse(at, 2, 2);
  p.drawText(at + shift, QString::fromLatin1(name));
}

// The room's outline with the bottom wall from A to B replaced by bottom (points
// between A and B, in order).
void Room(QPainter& p, const QPolygonF& bottom = {}, bool dashedWall = false) {
  QPolygonF outline({kD, kA});
  outline += bottom;
  outline += QPolygonF({kB, kC});
  p.setPen(QPen(kWall, 2, dashedWall ? Qt::DashLine : Qt::SolidLine));
  p.setBrush(kCeiling);
  p.drawPolygon(outline);
}

void Shape(QPainter& p, const QPolygonF& shape) {
  p.setPen(QPen(kShape, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(shape);
}

// A hole: its outline about the anchor, placed by offsets from A (along and off
// the wall), or from A and from B.
void Hole(QPainter& p, Figure figure, bool fromTwoCorners) {
  const QPointF o = kHoleAnchor;
  p.setPen(QPen(kShape, 2));
  p.setBrush(Qt::white);
  switch (figure) {
    case Figure::TriangleHole: p.drawPolygon(QPolygonF({o, o + QPointF(40, 0), o + QPointF(18, -30)})); break;
    case Figure::RectHole: p.drawRect(QRectF(o + QPointF(0, -28), QSizeF(44, 28))); break;
    case Figure::CircleHole: p.drawEllipse(o + QPointF(18, -16), 16, 16); break;
    case Figure::EllipseHole: p.drawEllipse(o + QPointF(22, -14), 24, 12); break;
    case Figure::FileHole:
      // The other ceiling's outline, its first side from the anchor 30 along.
      p.drawPolygon(QPolygonF({o, o + QPointF(30, 0), o + QPointF(30, -20), o + QPointF(16, -20), o + QPointF(16, -30),
                               o + QPointF(0, -30)}));
      break;
    default:
      p.drawPolygon(QPolygonF({o, kPolygonSecond, o + QPointF(36, -30), o + QPointF(12, -38), o + QPointF(-10, -22)}));
      break;
  }
  CornerName(p, o, "", {});
  if (figure == Figure::PolygonHole) {
    // The polygon's first side runs from its first corner to its second: L3 places
    // the second, from the wall (as L2 the first) or from B.
    CornerName(p, kPolygonSecond, "", {});
    if (fromTwoCorners) {
      Measure(p, kA, o, "L1", {-16, -2});
      Measure(p, kB, o, "L2", {-4, -4});
      Measure(p, kB, kPolygonSecond, "L3", {-3, -9});
    } else {
      Measure(p, kA + QPointF(0, 10), QPointF(o.x(), kA.y() + 10), "L1", {-4, 12});
      Measure(p, QPointF(o.x(), kA.y()), o, "L2", {-16, 4});
      Measure(p, QPointF(kPolygonSecond.x(), kA.y()), kPolygonSecond, "L3", {4, 4});
    }
  } else if (figure == Figure::FileHole) {
    // Its first corner L1 from A and L2 from B, its second L3 from B.
    Measure(p, kA, o, "L1", {-16, -2});
    Measure(p, kB, o, "L2", {-10, 12});
    Measure(p, kB, o + QPointF(30, 0), "L3", {4, -2});
  } else if (fromTwoCorners) {
    Measure(p, kA, o, "L1", {-16, -2});
    Measure(p, kB, o, "L2", {6, 10});
  } else {
    Measure(p, kA + QPointF(0, 10), QPointF(o.x(), kA.y() + 10), "L1", {-4, 12});
    Measure(p, QPointF(o.x(), kA.y()), o, "L2", {-16, 4});
  }
}

void Draw(QPainter& p, const PictureRule& rule) {
  const double y = kA.y();
  switch (rule.Shape) {
    case Figure::TriangleIn:
    case Figure::TriangleOut:
    case Figure::RectIn:
    case Figure::RectOut: {
      // The shape on the wall AB, into the room or out of it, placed L1 from A.
      const bool triangle = rule.Shape == Figure::TriangleIn || rule.Shape == Figure::TriangleOut;
      const bool in = rule.Shape == Figure::TriangleIn || rule.Shape == Figure::RectIn;
      const double depth = triangle ? 26 : 24;
      const double top = in ? y - depth : y + depth;
      const QPolygonF wall =
          triangle ? QPolygonF({{60, y}, {80, top}, {100, y}}) : QPolygonF({{60, y}, {60, top}, {100, top}, {100, y}});
      Room(p, wall);
      Shape(p, wall);
      const double below = in ? 10 : -8;
      Measure(p, kA + QPointF(0, below), QPointF(60, y + below), "L1");
      break;
    }
    case Figure::ArcIn:
    case Figure::ArcOut: {
      Room(p);
      QPainterPath arc(QPointF(56, y));
      arc.quadTo(80, rule.Shape == Figure::ArcIn ? y - 40 : y + 40, 104, y);
      p.setPen(QPen(kShape, 2));
      p.setBrush(Qt::NoBrush);
      p.drawPath(arc);
      Measure(p, QPointF(56, y + 6), QPointF(104, y + 6), "L2", {-6, 12});
      break;
    }
    case Figure::CutCorner:
    case Figure::RoundCorner:
    case Figure::DeleteCorner: {
      // The shape at corner A: the walls on either side keep their direction.
      const QPointF up(kA.x(), kA.y() - 30), along(kA.x() + 34, kA.y());
      QPolygonF outline({kD, up, along, kB, kC});
      if (rule.Shape == Figure::DeleteCorner) outline = QPolygonF({kD, kB, kC});
      p.setPen(QPen(kWall, 1, Qt::DashLine));
      p.setBrush(Qt::NoBrush);
      p.drawPolygon(QPolygonF({kD, kA, kB, kC}));
      p.setPen(QPen(kWall, 2));
      p.setBrush(kCeiling);
      if (rule.Shape == Figure::RoundCorner) {
        QPainterPath path(kD);
        path.lineTo(up);
        path.quadTo(kA, along);
        path.lineTo(kB);
        path.lineTo(kC);
        path.closeSubpath();
        p.drawPath(path);
      } else {
        p.drawPolygon(outline);
      }
      p.setPen(QPen(kShape, 2));
      if (rule.Shape == Figure::DeleteCorner) {
        p.drawLine(kA + QPointF(-5, -5), kA + QPointF(5, 5));
        p.drawLine(kA + QPointF(-5, 5), kA + QPointF(5, -5));
      } else {
        Measure(p, QPointF(kA.x() - 8, kA.y()), QPointF(up.x() - 8, up.y()), "L1", {-14, 4});
        Measure(p, QPointF(kA.x(), kA.y() + 8), QPointF(along.x(), along.y() + 8), "L2", {-6, 12});
      }
      break;
    }
    case Figure::NewPoint: {
      Room(p);
      CornerName(p, QPointF(76, y), "", {});
      p.setPen(QPen(kShape, 2));
      p.drawEllipse(QPointF(76, y), 4, 4);
      Measure(p, kA + QPointF(0, 10), QPointF(76, y + 10), "L1", {-6, 12});
      break;
    }
    case Figure::Slit: {
      Room(p);
      p.setPen(QPen(kShape, 2, Qt::DashLine));
      p.drawLine(QPointF(64, y), QPointF(96, kD.y()));
      Measure(p, kA + QPointF(0, 10), QPointF(64, y + 10), "L1", {-6, 12});
      Measure(p, kD + QPointF(0, -6), QPointF(96, kD.y() - 6), "L2", {-6, -2});
      break;
    }
    case Figure::Level: {
      Room(p);
      p.setPen(QPen(kShape, 2));
      p.setBrush(QBrush(kShape, Qt::BDiagPattern));
      p.drawRect(QRectF(QPointF(kA.x(), 44), kB));
      Measure(p, QPointF(kB.x() + 8, y), QPointF(kB.x() + 8, 44), "L1", {-14, 0});
      break;
    }
    case Figure::CurvedWall: {
      Room(p, {}, true);
      QPainterPath wall(kA);
      wall.cubicTo(QPointF(50, y - 28), QPointF(110, y + 28), kB);
      p.setPen(QPen(kShape, 2));
      p.setBrush(Qt::NoBrush);
      p.drawPath(wall);
      break;
    }
    case Figure::MinusCeiling: {
      // The other ceiling's corner stands L from A on the wall AB, its side along AB:
      // what it covers of the room is taken off.
      const QPointF anchor(84, y);
      const QPolygonF other({anchor, QPointF(152, y), QPointF(152, 44), QPointF(84, 44)});
      p.setPen(QPen(kWall, 2));
      p.setBrush(kCeiling);
      p.drawPolygon(QPolygonF({kD, kA, anchor, QPointF(84, 44), QPointF(kC.x(), 44), kC}));
      p.setPen(QPen(kShape, 2, Qt::DashLine));
      p.setBrush(QBrush(kShape, Qt::BDiagPattern));
      p.drawPolygon(other);
      p.setPen(QPen(kWall, 1, Qt::DotLine));
      p.drawLine(QPointF(kB.x(), 44), kB);
      p.drawLine(anchor, kB);
      Measure(p, kA + QPointF(0, 10), anchor + QPointF(0, 10), "L", {-4, 12});
      break;
    }
    case Figure::MovedWall: {
      Room(p, {}, true);
      const double moved = y - 20;
      p.setPen(QPen(kShape, 2));
      p.drawLine(QPointF(kA.x(), moved), QPointF(kB.x(), moved));
      Measure(p, QPointF(80, y), QPointF(80, moved), "L1", {4, 4});
      break;
    }
    default:
      Room(p);
      Hole(p, rule.Shape, rule.FromTwoCorners);
      break;
  }
  CornerName(p, kA, "A", {-12, 12});
  CornerName(p, kB, "B", {4, 12});
}

}  // namespace

QSize OffsetHelpPictureSize() { return {kWidth, kHeight}; }

bool PaintOffsetHelpPicture(QPainter& painter, int index) {
  for (const PictureRule& rule : kPictures) {
    if (rule.Index != index) continue;
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    Draw(painter, rule);
    return true;
  }
  return false;
}

QPixmap OffsetHelpPicture(int index) {
  QPixmap pixmap(OffsetHelpPictureSize());
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  if (PaintOffsetHelpPicture(painter, index)) return pixmap;
  return {};
}

}  // namespace quodrel
