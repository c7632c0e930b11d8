#include "production/coord_table_points.h"

#include <algorithm>
#include <vector>

#include "geometry/point_array.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "print/sheet_canvas.h"
#include "print/sheet_mapping.h"

namespace quodrel {

namespace {

const QColor kShade(214, 214, 214);

struct CornerRow {
  const CPoint* Corner;
  bool Outline;  // a corner of the outline (not of an inner contour)
};

std::vector<CornerRow> RowsOf(const CPointArray& contour) {
  std::vector<CornerRow> rows;
  for (const CPoint* corner : contour) rows.push_back({corner, true});
  for (const CPointArray* inner : *contour.InnerContours)
    for (const CPoint* corner : *inner) rows.push_back({corner, false});
  return rows;
}

}  // namespace

PointTableExtent DrawPointCoordTable(SheetCanvas& canvas, const CPointArray& contour, const PointTableArgs& args,
                                     int positionXY, const SheetMirror& mirror) {
  const int lh = canvas.Metrics().Height;
  CFloatPoint min, max;
  contour.BoundingBox(min, max);
  // The columns stand at fixed distances from the page's edge, the left margin
  // being 1 cm.
  const int cX = canvas.CmToPixels(3.5);
  const int cY = canvas.CmToPixels(6);
  const int bandRight = cY + canvas.CmToPixels(1);

  int page = 0;
  int filled = 0;
  bool pageHasRow = false;
  bool shade = false;
  int y = args.Top;
  const auto on = [&] { return args.Draw && page == args.Page; };
  for (const CornerRow& row : RowsOf(contour)) {
    // A row starts on the page while its top is at most the bottom edge; a page
    // without a row yet takes it all the same, so the walk always ends.
    if (y > args.Bottom && pageHasRow) {
      ++page;
      y = args.RestartTop;
      pageHasRow = false;
    }
    if (row.Outline && !pageHasRow) {
      if (on()) {
        canvas.TextAlign = kAlignLeft | kAlignTop;
        canvas.TextOut(cX, y, QStringLiteral("X"));
        canvas.TextOut(cY, y, QStringLiteral("Y"));
      }
      y += lh;
    }
    pageHasRow = true;
    filled = page;
    if (on()) {
      canvas.SetBrush(shade ? kShade : QColor(Qt::white));
      canvas.Pen.Colour = canvas.Brush.Colour;
      shade = !shade;
      canvas.Rectangle(args.Left, y, bandRight, y + lh);
      canvas.TextAlign = kAlignLeft | kAlignTop;
      canvas.TextOut(args.Left, y, FromCp1251(row.Corner->Name));
      double x = row.Corner->X;
      double yy = row.Corner->Y;
      CalcTableCoords(row.Corner->X, row.Corner->Y, min, max, x, yy, args.Plain, positionXY, mirror);
      canvas.TextAlign = kAlignCenter | kAlignTop;
      canvas.TextOut(cX, y, FloatToStr(RoundTo(x, -1)));
      canvas.TextOut(cY, y, FloatToStr(RoundTo(yy, -1)));
      canvas.TextAlign = kAlignLeft | kAlignTop;
    }
    y += lh;
  }
  canvas.SetBrush(Qt::white);
  return {y, filled + 1};
}

}  // namespace quodrel
