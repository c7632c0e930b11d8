/*
 * Draws one page of the strip sheet. StripSheetPage takes each film sheet's bounding box and picks
 * one scale for all of them. It then walks the sheets to find the page breaks and the first sheet
 * of the requested page, and draws from there until a sheet no longer fits. Paginate and DrawPage
 * both use Fits, which measures each table with drawing off, so both walks break at the same
 * sheets. Sheets that cannot be drawn are answered before any page object is built.
 */
#include "production/strip_sheet.h"

#include <algorithm>
#include <cmath>

#include "model/ceiling_document.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "print/sheet_canvas.h"
#include "production/coord_table_film_points.h"
#include "production/film_size.h"
#include "production/sheet_frame.h"
#include "production/strip_coord_table.h"
#include "production/strip_sheet_header.h"
#include "settings/startup_steps.h"

namespace quodrel {

namespace {

constexpr int kLengthPoints = 8;
const QColor kGrey(128, 128, 128);
const QColor kDarkRed(128, 0, 0);

struct Box {
  double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
  double Width() const { return MaxX - MinX; }
  double Height() const { return MaxY - MinY; }
};

// An empty array yields an all-zero box; otherwise the first point seeds the bounds before the min
// and max run.
Box BoxOf(const CFloatPointArray& points) {
  Box b;
  bool first = true;
  for (const CFloatPoint* p : points) {
    if (first) {
      b = {p->X, p->Y, p->X, p->Y};
      first = false;
    }
    b.MinX = std::min(b.MinX, p->X);
    b.MinY = std::min(b.MinY, p->Y);
    b.MaxX = std::max(b.MaxX, p->X);
    b.MaxY = std::max(b.MaxY, p->Y);
  }
  return b;
}

class StripSheetPage {
 public:
  StripSheetPage(const ProductionSheetInput& in, SheetCanvas& canvas, const SheetRenderArgs& args)
      : in_(in),
        doc_(in.Sheet.Doc),
        c_(canvas),
        a_(args),
        f_(ProductionFrameOf(canvas, args.OffsetX, args.OffsetY)),
        table_(FilmSheetTableInputOf(doc_, in.Sheet.Settings.Program, in.Sheet.Tables)) {
    // The layout of the user's film sheets turns no film sheet, so none is marked turned.
    if (!(doc_.MultiFacturaMode && doc_.UserSeams)) table_.Turned = doc_.RotateStrips;
    // Drawings start 1 cm inside the left margin, tables end 2 cm inside the right edge, and
    // least_ is the minimum height a drawing is given.
    l2_ = f_.L + c_.CmToPixels(1);
    r2_ = f_.R - 2 * c_.CmToPixels(1);
    least_ = c_.CmToPixels(2);
    const bool deviceMarks = c_.DeviceMarks(!a_.Preview);
    // The marker radius and the outline width depend on whether the canvas uses device marks for
    // this output.
    m_ = c_.CmToPixels(deviceMarks ? 0.07 : 0.1);
    outlineWidth_ = deviceMarks ? c_.CmToPixels(0.05) : 2;
  }

  SheetPageState Draw() {
    c_.SetFont(kSheetFontPoints, false);
    c_.SetPen(Qt::black);
    // The header comes first because its line height and area top feed Scale, Paginate and
    // DrawPage.
    const StripSheetHeader header = DrawStripSheetHeader(in_, c_, a_, f_);
    h_ = header.LineHeight;
    top_ = header.AreaTop;
    const int count = table_.SheetCount();
    for (int i = 0; i < count; ++i) boxes_.push_back(BoxOf(*table_.Polotna->GetItem(i)));
    Scale();
    int first = -1;
    const int pages = Paginate(&first);

    SheetPageState state;
    state.PageIndex = a_.Page;
    state.PageCount = pages;
    state.Label = PageCountLabel(in_.Sheet.Tables, a_.Page, pages);
    // Paginate always returns at least 1, so on the last page Next is disabled.
    state.NextEnabled = a_.Page != pages - 1;
    state.PrevEnabled = a_.Page > 0;
    // first stays -1 when the requested page lies past the last one, and then only the header and
    // the footer are drawn.
    if (first >= 0) DrawPage(first);
    if (pages > 1) {
      c_.SetFont(kSheetFontPoints, false);
      c_.TextAlign = kAlignRight | kAlignTop;
      c_.OpaqueText = false;
      c_.TextOut(f_.R, f_.B - h_, PageFooterText(in_.Sheet.Tables, a_.Page, pages));
    }
    c_.TextAlign = kAlignLeft | kAlignTop;
    c_.OpaqueText = true;
    return state;
  }

 private:
  // Gives the y below sheet index's table when the table starts at y, measured without painting.
  int Below(int index, int y) { return DrawStripCoordTable(table_, c_, index, y, l2_, r2_, false); }

  // The one scale of every film sheet: the widest fits the width, the ceiling and
  // each film sheet fit under the header and their own table (at least 2 cm).
  void Scale() {
    if (boxes_.empty()) return;
    Box all = boxes_.front();
    for (const Box& b : boxes_) {
      all.MinX = std::min(all.MinX, b.MinX);
      all.MinY = std::min(all.MinY, b.MinY);
      all.MaxX = std::max(all.MaxX, b.MaxX);
      all.MaxY = std::max(all.MaxY, b.MaxY);
    }
    minXa_ = all.MinX;
    // Example: with R 3000 and L 200, the width budget is 2200 px. For sheets spanning 5500 units,
    // scaleW is 0.4.
    const double widthBudget = f_.R - 4 * f_.L;
    const double scaleW = all.Width() > 0 ? widthBudget / all.Width() : 1.0;
    scale_ = scaleW;
    const FilmSizeCopies film = FilmSizeCopiesOf(doc_, in_.Sheet.Settings.Program.TypeCalcUsadca);
    if (film.Contour && film.Contour->GetCount() > 0) {
      double minY = film.Contour->GetItem(0)->Y;
      double maxY = minY;
      for (int i = 1; i < film.Contour->GetCount(); ++i) {
        minY = std::min(minY, film.Contour->GetItem(i)->Y);
        maxY = std::max(maxY, film.Contour->GetItem(i)->Y);
      }
      // The budget is never below least_, so a header that leaves little room still gives a
      // positive scale.
      const double budget0 = std::max(f_.B - top_ - 3 * h_, least_);
      if (maxY > minY) scale_ = std::min(scale_, budget0 / (maxY - minY));
    }
    for (int i = 0; i < static_cast<int>(boxes_.size()); ++i) {
      const double budget = std::max(f_.B - Below(i, top_) - 3 * h_, least_);
      // The scale only shrinks: each sheet's height at the top of an empty page must fit under its
      // own table.
      if (boxes_[i].Height() > 0) scale_ = std::min({scale_, scaleW, budget / boxes_[i].Height()});
    }
  }

  // Whether film sheet i with its table fits at y; a film sheet on an empty page
  // always does (it may pass the bottom edge), so every walk ends.
  bool Fits(int i, int y, int* bottom) {
    // bottom is the table's bottom plus the sheet's height at the shared scale.
    const int e = Below(i, y);
    *bottom = static_cast<int>(e + boxes_[i].Height() * scale_);
    if (y == top_) return true;
    return e <= f_.B && *bottom <= f_.B;
  }

  // Counts page breaks while placing sheets in order. A sheet that does not fit opens a new page
  // and is retried at the top, where Fits always accepts it. first records the first sheet looked
  // at on the requested page. Example: sheets 0 and 1 fit on page 0 and sheet 2 does not, so pages
  // becomes 1 and sheet 2 becomes first for page 1. The result is the break count plus 1.
  int Paginate(int* first) {
    int y = top_;
    int pages = 0;
    const int count = static_cast<int>(boxes_.size());
    for (int i = 0; i < count;) {
      if (pages == a_.Page && *first < 0) *first = i;
      int bottom = 0;
      if (!Fits(i, y, &bottom)) {
        y = top_;
        ++pages;
        continue;
      }
      y = bottom + 3 * h_;
      ++i;
    }
    return pages + 1;
  }

  void DrawPage(int first) {
    int y = top_;
    for (int i = first; i < static_cast<int>(boxes_.size()); ++i) {
      int bottom = 0;
      // The first sheet that does not fit ends the page, the same place where Paginate broke.
      if (!Fits(i, y, &bottom)) break;
      const Box& b = boxes_[i];
      const double y1 = Below(i, y);
      // Left edges are offset by each box's MinX from the smallest MinX of all sheets, so sheets
      // keep their horizontal positions relative to each other.
      const double x1 = l2_ + (b.MinX - minXa_) * scale_;
      const double x2 = l2_ + (b.MaxX - minXa_) * scale_;
      const double y2 = y1 + b.Height() * scale_;
      c_.SetFont(kSheetFontPoints, false);
      DrawStripCoordTable(table_, c_, i, y, l2_, r2_, true);
      FilmSheet(i, x1, y1, x2, y2);
      // The next sheet starts three lines below this drawing, matching the step in Paginate.
      y = static_cast<int>(y1 + (y2 - y1) + 3 * h_);
    }
  }

  // A circle of radius m_ centred on the point.
  void Marker(int x, int y) { c_.Ellipse(x - m_, y - m_, x + m_, y + m_); }

  void FilmSheet(int index, double x1, double y1, double x2, double y2) {
    const CFloatPointArray& sheet = *table_.Polotna->GetItem(index);
    const Box& b = boxes_[index];
    const int h15 = h_ + h_ / 2;
    c_.SetFont(kSheetFontPoints, false);
    c_.SetPen(kGrey);
    c_.SetBrush(Qt::white);
    c_.Rectangle(int(x1), int(y1), int(x2), int(y2));

    c_.OpaqueText = true;
    c_.TextAlign = kAlignCenter | kAlignTop;
    // The width dimension line lies one and a half lines under the drawing, with markers at both
    // ends and MaxX as its label.
    const int yd = static_cast<int>(y2 + h15);
    c_.Line(QPoint(int(x1), yd), QPoint(int(x2), yd));
    Marker(int(x1), yd);
    Marker(int(x2), yd);
    c_.TextOut(static_cast<int>(l2_ + (x2 - x1) / 2), yd + m_, FloatToStr(RoundTo(b.MaxX, -1)));

    c_.TextAlign = kAlignLeft | kAlignTop;
    // The height dimension line lies one and a half lines right of the drawing and is labelled
    // with MaxY halfway down.
    const int xd = static_cast<int>(x2 + h15);
    c_.Line(QPoint(xd, int(y1)), QPoint(xd, int(y2)));
    Marker(xd, int(y1));
    Marker(xd, int(y2));
    c_.TextOut(xd + h_ / 2, static_cast<int>(y1 + (y2 - y1) / 2 - h_ / 2), FloatToStr(RoundTo(b.MaxY, -1)));

    // The outline: a flagged point closes the running part and starts the next.
    std::vector<QPoint> px;
    // Points map by their fraction of MaxX and MaxY into the drawn box, with y flipped so that
    // larger Y goes up. A zero MaxX or MaxY puts every point on the left or bottom edge.
    for (const CFloatPoint* p : sheet)
      px.emplace_back(static_cast<int>(l2_ + (x2 - x1) * (b.MaxX > 0 ? p->X / b.MaxX : 0)),
                      static_cast<int>(y2 - (y2 - y1) * (b.MaxY > 0 ? p->Y / b.MaxY : 0)));
    std::vector<std::pair<int, int>> sides;  // point indices
    int start = 0;
    const int n = sheet.GetCount();
    // Example: with five points and point 3 flagged, the sides are (0,1), (1,2), (2,0), (3,4) and
    // (4,3). So 0–2 and 3–4 each form a closed part.
    for (int j = 0; j + 1 < n; ++j) {
      if (sheet.GetItem(j + 1)->Flag) {
        sides.emplace_back(j, start);
        start = j + 1;
      } else {
        sides.emplace_back(j, j + 1);
      }
    }
    if (n > 0) sides.emplace_back(n - 1, start);
    c_.SetPen(kDarkRed, outlineWidth_);
    c_.SetBrush(Qt::white);
    for (const auto& [from, to] : sides) c_.Line(px[size_t(from)], px[size_t(to)]);

    c_.TextAlign = kAlignRight | kAlignTop;
    // Side lengths come from the unscaled coordinates and are labelled at the middle of each drawn
    // side.
    if (in_.Sheet.Switches.LengthLine) {
      c_.SetFont(kLengthPoints, false);
      c_.SetPen(kDarkRed, 1);
      for (const auto& [from, to] : sides) {
        const CFloatPoint* a = sheet.GetItem(from);
        const CFloatPoint* z = sheet.GetItem(to);
        const double length = std::hypot(z->X - a->X, z->Y - a->Y);
        const QPoint p = px[size_t(from)];
        const QPoint q = px[size_t(to)];
        const int mx = std::min(p.x(), q.x()) + std::abs(p.x() - q.x()) / 2;
        const int my = std::min(p.y(), q.y()) + std::abs(p.y() - q.y()) / 2;
        Marker(mx, my);
        c_.TextOut(mx - m_, my + m_, FloatToStr(RoundTo(length, -1)));
      }
      c_.SetFont(kSheetFontPoints, false);
    }
    // Each point gets a small square and its name, written with a transparent background so the
    // name does not hide the drawing.
    if (in_.Sheet.Switches.NamePoint) {
      c_.OpaqueText = false;
      c_.SetPen(Qt::black, 1);
      c_.TextAlign = kAlignLeft | kAlignTop;
      for (int j = 0; j < n; ++j) {
        const QPoint p = px[size_t(j)];
        c_.Rectangle(p.x() - m_, p.y() - m_, p.x() + m_, p.y() + m_);
        c_.TextOut(p.x() + m_, p.y() + m_, FromCp1251(sheet.GetItem(j)->Name));
      }
      c_.OpaqueText = true;
    }
    // Pen and alignment are reset so the next table is written in black and left-aligned.
    c_.SetPen(Qt::black);
    c_.TextAlign = kAlignLeft | kAlignTop;
  }

  const ProductionSheetInput& in_;
  const CeilingDocument& doc_;
  SheetCanvas& c_;
  const SheetRenderArgs& a_;
  ProductionFrame f_;
  FilmSheetTableInput table_;
  std::vector<Box> boxes_;
  int l2_ = 0;
  int r2_ = 0;
  int least_ = 0;
  int m_ = 0;
  int outlineWidth_ = 1;
  int h_ = 0;
  int top_ = 0;
  double minXa_ = 0;
  double scale_ = 1;
};

}  // namespace

SheetPageState DrawStripSheet(const ProductionSheetInput& in, SheetCanvas& canvas, const SheetRenderArgs& args) {
  // An undrawable sheet returns its state before the canvas is touched.
  if (const std::optional<SheetPageState> none = UndrawableSheet(in.Sheet.Doc, args.Page)) return *none;
  return StripSheetPage(in, canvas, args).Draw();
}

SheetPageState DrawStripSheetDealer(const ProductionSheetInput& in, SheetCanvas& canvas, const SheetRenderArgs& args) {
  return DrawStripSheet(in, canvas, args);
}

SheetRenderer StripSheetRenderer(ProductionSources sources) {
  // The sources are moved into the renderer, and the production input is rebuilt from the context
  // on every call.
  return [sources = std::move(sources)](const SheetContext& context, SheetCanvas& canvas, const SheetRenderArgs& args) {
    return DrawStripSheetDealer(ProductionInputOf(context, sources), canvas, args);
  };
}

}  // namespace quodrel
