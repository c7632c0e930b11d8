#include "print/lamp_coords.h"

#include "geometry/lamp.h"
#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "print/sheet_canvas.h"
#include "print/sheet_mapping.h"
#include "shapes/figure.h"

namespace quodrel {

namespace {

const QColor kStripe(214, 214, 214);

QString Tenths(double value) { return FloatToStr(RoundTo(value, -1)); }

// The first level shape whose two corners are the contour's end corners.
bool HasLevelShape(const CFigureArray* shapes, const CPointArray& contour) {
  if (!shapes || contour.IsEmpty()) return false;
  const std::string& first = contour.First()->Name;
  const std::string& last = contour.Last()->Name;
  for (const CFigure* shape : *shapes)
    if (shape->Type == tfUroven &&
        ((shape->Name == first && shape->Name2 == last) || (shape->Name == last && shape->Name2 == first)))
      return true;
  return false;
}

// One walk over the rows. Rows are drawn only on the page asked for (-1: none).
class CoordinateLayout {
 public:
  CoordinateLayout(SheetCanvas& canvas, const CoordinateRows& rows, const CoordinateArea& area, int page)
      : c_(canvas), rows_(rows), a_(area), page_(page) {
    c_.SetFont(kSheetFontPoints, false);
    h_ = c_.Metrics().Height;
    ave_ = c_.Metrics().AveCharWidth;
    if (rows_.Contour) rows_.Contour->BoundingBox(min_, max_);
    // The stripes show through the texts.
    c_.OpaqueText = false;
  }

  int Run(int top) {
    y_ = top + 2 * h_;
    x_ = a_.Left;
    if (rows_.Corners && rows_.Contour) rows_.TableForm ? Table() : List();
    c_.SetBrush(Qt::white);
    if (rows_.Lamps) Lamps();
    if (rows_.LevelContours) Levels();
    return y_;
  }

  // The pages the walk moved on to.
  int Breaks() const { return pageCounter_; }

 private:
  bool Drawn() const { return pageCounter_ == page_; }

  // Before every row: a row that would start below the bottom goes to the next page.
  bool BreakRule() {
    if (y_ <= a_.Bottom) return false;
    ++pageCounter_;
    y_ = a_.TableTop;
    return true;
  }

  QString Coords(double x, double y, const char* separator) const {
    double tx = 0, ty = 0;
    CalcTableCoords(x, y, min_, max_, tx, ty, true, 0, SheetMirror{});
    return QLatin1Char('(') + Tenths(tx) + QLatin1String(separator) + Tenths(ty) + QLatin1Char(')');
  }

  void Bold(bool on) { c_.SetFont(kSheetFontPoints, on); }

  // ---- the table form
  void Table() {
    const int x5 = c_.CmToPixels(5), x6 = c_.CmToPixels(6), x10 = c_.CmToPixels(10), x14 = c_.CmToPixels(14);
    const int right = x14 + c_.CmToPixels(1);
    bool header = true;
    stripe_ = false;
    const auto row = [&](const CPoint& corner, bool outer) {
      if (BreakRule() && outer) header = true;
      if (header && outer) {
        if (Drawn()) {
          c_.TextAlign = kAlignLeft | kAlignTop;
          c_.TextOut(x6, y_, rows_.NameHeader);
          c_.TextOut(x10, y_, QStringLiteral("X"));
          c_.TextOut(x14, y_, QStringLiteral("Y"));
          c_.SetPen(Qt::black);
          c_.Line(QPoint(x5, y_ + h_), QPoint(right, y_ + h_));
        }
        y_ += h_ + h_ / 4;
        header = false;
      }
      if (Drawn()) {
        const QColor fill = stripe_ ? kStripe : QColor(Qt::white);
        c_.SetBrush(fill);
        c_.SetPen(fill);
        c_.Rectangle(x5, y_, right, y_ + h_);
        c_.TextAlign = kAlignLeft | kAlignTop;
        c_.TextOut(x6, y_, FromCp1251(corner.Name));
        double tx = 0, ty = 0;
        CalcTableCoords(corner.X, corner.Y, min_, max_, tx, ty, true, 0, SheetMirror{});
        c_.TextAlign = kAlignCenter | kAlignTop;
        c_.TextOut(x10, y_, Tenths(tx));
        c_.TextOut(x14, y_, Tenths(ty));
        stripe_ = !stripe_;
      }
      y_ += h_;
    };
    for (const CPoint* corner : *rows_.Contour) row(*corner, true);
    for (const CPointArray* inner : *rows_.Contour->InnerContours)
      for (const CPoint* corner : *inner) row(*corner, false);
    c_.SetPen(Qt::black);
  }

  // ---- the flowing forms
  // Places one item (a bold name, then its coordinates) where it fits: a line that
  // cannot take it moves 2h down to Left; after a page break the item is tried
  // again from the x it had.
  template <class Width>
  void FlowItem(const QString& name, const QString& coords, Width width) {
    BreakRule();
    bool broke = false;
    while (x_ + width(name, coords) > a_.Right) {
      y_ += 2 * h_;
      // One retry after a break; a table top below the bottom must not loop.
      if (!broke && BreakRule()) {
        broke = true;
        continue;
      }
      x_ = a_.Left;
      break;
    }
    if (Drawn()) {
      Bold(true);
      c_.TextOut(x_, y_, name);
      Bold(false);
    }
    // The level items advance by their measured widths (in the regular style, the
    // name's too), the list form by character counts.
    x_ += levels_ ? c_.TextWidth(name) : (static_cast<int>(name.size()) + 1) * ave_;
    if (Drawn()) c_.TextOut(x_, y_, coords);
    x_ += levels_ ? c_.TextWidth(coords) : static_cast<int>(coords.size()) * ave_;
  }

  void List() {
    c_.TextAlign = kAlignLeft | kAlignBottom;
    const auto estimate = [this](const QString& name, const QString& coords) {
      return (static_cast<int>(name.size() + coords.size()) + 1) * ave_;
    };
    const auto item = [&](const CPoint& corner) {
      FlowItem(FromCp1251(corner.Name), Coords(corner.X, corner.Y, ";") + QStringLiteral("   "), estimate);
    };
    for (const CPoint* corner : *rows_.Contour) item(*corner);
    for (const CPointArray* inner : *rows_.Contour->InnerContours)
      for (const CPoint* corner : *inner) item(*corner);
  }

  // ---- lamps and levels
  void Lamps() {
    c_.TextAlign = kAlignLeft | kAlignTop;
    y_ += 2 * h_;
    for (const CLampArray* group : *rows_.Lamps)
      for (const CLamp* lamp : *group) {
        BreakRule();
        if (Drawn())
          c_.TextOut(a_.Left, y_,
                     rows_.LampWord + QStringLiteral(" N") + QString::number(lamp->Number) + QLatin1Char(' ') +
                         Coords(lamp->X, lamp->Y, "; "));
        y_ += h_;
      }
  }

  void Levels() {
    y_ += h_;
    int k = 1;
    levels_ = true;
    const auto measured = [this](const QString& name, const QString& coords) { return c_.TextWidth(name + coords); };
    for (const CPointArray* contour : *rows_.LevelContours) {
      if (!HasLevelShape(rows_.Shapes, *contour)) continue;
      const QString label = rows_.LevelWord + QString::number(k) + QStringLiteral(": ");
      ++k;
      if (Drawn()) c_.TextOut(a_.Left, y_, label);
      x_ = a_.Left + c_.TextWidth(label);
      for (const CPoint* corner : *contour)
        FlowItem(FromCp1251(corner->Name), Coords(corner->X, corner->Y, ";") + QStringLiteral("   "), measured);
      y_ += 2 * h_;
    }
    levels_ = false;
  }

  SheetCanvas& c_;
  const CoordinateRows& rows_;
  const CoordinateArea& a_;
  const int page_;
  CFloatPoint min_, max_;
  int h_ = 0, ave_ = 0;
  int y_ = 0, x_ = 0;
  int pageCounter_ = 0;
  bool stripe_ = false;
  bool levels_ = false;  // the level items are measured on the canvas
};

}  // namespace

int DrawPointLampCoords(SheetCanvas& canvas, const CoordinateRows& rows, int top, const CoordinateArea& area,
                        int page) {
  return CoordinateLayout(canvas, rows, area, page).Run(top);
}

int CountInstallerPages(SheetCanvas& canvas, const CoordinateRows& rows, int top, const CoordinateArea& area) {
  if (top <= area.Bottom) {
    CoordinateLayout under(canvas, rows, area, -1);
    under.Run(top);
    if (under.Breaks() == 0) return 1;
  }
  // The rows go to the following pages, which start at the table top.
  CoordinateLayout further(canvas, rows, area, -1);
  further.Run(area.TableTop);
  return 2 + further.Breaks();
}

}  // namespace quodrel
