#include "production/coord_table_variants.h"

#include <algorithm>

#include "geometry/float_point_array.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "print/sheet_canvas.h"
#include "production/coord_table_film_points.h"
#include "production/production_input.h"

namespace quodrel {

namespace {

const QColor kShade(214, 214, 214);

// The page rules both layouts share. The walk goes through the sheets in order; a
// sheet that meets the bottom edge is walked again on the next page from the first
// point not placed yet, under its caption repeated. Only the requested page is
// drawn (pages count from 1); page 0 draws nothing, not even the lines above the
// rows.
class TableWalk {
 public:
  TableWalk(const FilmSheetTableInput& in, SheetCanvas& canvas, int bottom, int drawPage)
      : in_(in), c_(canvas), bottom_(bottom), drawPage_(drawPage) {}
  virtual ~TableWalk() = default;

  CoordTableExtent Walk(int top, int left, int right) {
    // The metrics of the font the caller left on the canvas.
    const SheetTextMetrics m = c_.Metrics();
    lh_ = m.Height;
    descent_ = m.Descent;
    avg_ = m.AveCharWidth;
    Begin(top, left, right);
    start_ = y_;
    int first = 0;
    for (int i = 0; i < in_.SheetCount();) {
      const auto points = FilmSheetPointList(*in_.Polotna->GetItem(i), in_.PositionXY, in_.TypeSortXY);
      const int rest = WalkSheet(i, *points, first);
      if (rest >= 0) {
        first = rest;
        NextPage();
        continue;
      }
      y_ += SheetGap();
      if (y_ > bottom_) NextPage();
      first = 0;
      ++i;
    }
    End();
    return {y_, std::max(filled_, 1)};
  }

 protected:
  // Draws what stands above the rows on every page; leaves y at the rows' start.
  virtual void Begin(int top, int left, int right) = 0;
  // Walks sheet i from point first; returns the point the next page starts with
  // when the page ends inside the sheet, else -1.
  virtual int WalkSheet(int i, const CFloatPointArray& points, int first) = 0;
  virtual int SheetGap() const = 0;
  virtual void End() {}

  bool Drawing() const { return drawPage_ > 0; }
  bool On() const { return page_ == drawPage_; }
  // The line at y stays on the page while its top is at most the bottom edge. A
  // page that holds no point yet takes its line all the same, so a page too short
  // for a single line still moves the walk on.
  bool Fits() const { return y_ <= bottom_ || !pageHasPoint_; }
  void Placed(bool point) {
    filled_ = page_;
    if (point) pageHasPoint_ = true;
  }
  void Bold(bool on) { c_.SetFont(c_.FontPoints(), on); }
  QString Text(const char* key) const { return LangText(*in_.Tables, key); }

  const FilmSheetTableInput& in_;
  SheetCanvas& c_;
  int y_ = 0;
  int lh_ = 0;
  int descent_ = 0;
  int avg_ = 0;

 private:
  void NextPage() {
    ++page_;
    y_ = start_;
    pageHasPoint_ = false;
  }

  int bottom_;
  int drawPage_;
  int start_ = 0;
  int page_ = 1;
  int filled_ = 0;
  bool pageHasPoint_ = false;
};

// "Табличный": a caption per sheet, then a shaded row per point.
class TableLayoutWalk : public TableWalk {
 public:
  using TableWalk::TableWalk;

 private:
  void Begin(int top, int left, int right) override {
    c_.SetFont(kSheetFontPoints, false);
    c_.SetPen(Qt::black);
    c1_ = c_.CmToPixels(6);
    c2_ = c_.CmToPixels(10);
    c3_ = c_.CmToPixels(14);
    b0_ = c_.CmToPixels(5);
    bandRight_ = c3_ + c_.CmToPixels(1);
    y_ = top + lh_;
    if (Drawing()) c_.Line(QPoint(left, y_), QPoint(right, y_));
    y_ += lh_;
    if (Drawing()) {
      c_.TextAlign = kAlignLeft | kAlignTop;
      c_.TextOut(c1_, y_, Text("IDS_379"));
      c_.TextOut(c2_, y_, QStringLiteral("X"));
      c_.TextOut(c3_, y_, QStringLiteral("Y"));
    }
    y_ += lh_ + descent_;
    if (Drawing()) c_.Line(QPoint(b0_, y_), QPoint(bandRight_, y_));
  }

  int WalkSheet(int i, const CFloatPointArray& points, int first) override {
    bool shade = true;
    c_.SetBrush(Qt::white);
    c_.Pen.Colour = Qt::white;
    y_ += lh_;
    if (!Fits()) return 0;
    Placed(false);
    if (On()) {
      c_.TextAlign = kAlignLeft | kAlignTop;
      c_.TextOut(c1_, y_, Text("IDS_379") + QLatin1Char(' ') + QString::number(i + 1));
    }
    if (const std::optional<QString> texture = FilmSheetTextureLine(in_, i)) {
      y_ += lh_;
      if (!Fits()) return 0;
      Placed(false);
      if (On()) {
        Bold(true);
        c_.TextOut(c1_, y_, *texture);
        Bold(false);
      }
    }
    for (int j = first; j < points.GetCount(); ++j) {
      y_ += lh_;
      if (!Fits()) return j;
      Placed(true);
      if (On()) Row(*points.GetItem(j), shade);
      shade = !shade;
    }
    return -1;
  }

  void Row(const CFloatPoint& p, bool shade) {
    c_.SetBrush(shade ? kShade : QColor(Qt::white));
    c_.Pen.Colour = c_.Brush.Colour;
    c_.Rectangle(b0_, y_, bandRight_, y_ + lh_);
    c_.TextAlign = kAlignLeft | kAlignTop;
    c_.TextOut(c1_, y_, FromCp1251(p.Name));
    c_.TextAlign = kAlignCenter | kAlignTop;
    c_.TextOut(c2_, y_, FloatToStr(RoundTo(p.X, -1)));
    c_.TextOut(c3_, y_, FloatToStr(RoundTo(p.Y, -1)));
    c_.TextAlign = kAlignLeft | kAlignTop;
  }

  int SheetGap() const override { return lh_; }
  void End() override {
    c_.SetBrush(Qt::white);
    c_.Pen.Colour = Qt::white;
  }

  int c1_ = 0;
  int c2_ = 0;
  int c3_ = 0;
  int b0_ = 0;
  int bandRight_ = 0;
};

// "В строчку": a caption per sheet followed by its points as items on wrapped lines.
class LineLayoutWalk : public TableWalk {
 public:
  using TableWalk::TableWalk;

 private:
  void Begin(int top, int left, int right) override {
    left_ = left;
    right_ = right;
    c_.SetPen(Qt::black);
    y_ = top + lh_;
    if (Drawing()) c_.Line(QPoint(left, y_), QPoint(right, y_));
    c_.TextAlign = kAlignLeft | kAlignTop;
  }

  int WalkSheet(int i, const CFloatPointArray& points, int first) override {
    const QString caption = Text("IDS_379") + QStringLiteral(" N") + QString::number(i + 1) + QStringLiteral(": ");
    y_ += lh_;
    if (!Fits()) return 0;
    if (const std::optional<QString> texture = FilmSheetTextureLine(in_, i)) {
      Placed(false);
      if (On()) {
        Bold(true);
        c_.TextOut(left_, y_, *texture);
        Bold(false);
      }
      y_ += lh_;
      if (!Fits()) return 0;
    }
    Placed(false);
    Bold(true);
    const int lineStart = left_ + c_.TextWidth(caption);
    if (On()) c_.TextOut(left_, y_, caption);
    Bold(false);
    int x = lineStart;
    for (int j = first; j < points.GetCount(); ++j) {
      const CFloatPoint& p = *points.GetItem(j);
      const QString name = FromCp1251(p.Name);
      const QString item = FilmPointCoordsText(p) + QStringLiteral("   ");
      if (x + (name.size() + item.size() + 1) * avg_ > right_) {
        x = lineStart;
        y_ += 2 * lh_;
        if (!Fits()) return j;
      }
      Placed(true);
      if (On() && !name.isEmpty()) {
        Bold(true);
        c_.TextOut(x, y_, name);
        Bold(false);
      }
      x += static_cast<int>(name.size() + 1) * avg_;
      if (On()) c_.TextOut(x, y_, item);
      x += static_cast<int>(item.size()) * avg_;
    }
    return -1;
  }

  int SheetGap() const override { return 2 * lh_; }

  int left_ = 0;
  int right_ = 0;
};

}  // namespace

int DrawCoordTableVariant1(const FilmSheetTableInput& in, SheetCanvas& canvas, int top, int left, int right, int bottom,
                           int page) {
  return TableLayoutWalk(in, canvas, bottom, page).Walk(top, left, right).FinalY;
}

int DrawCoordTableVariant2(const FilmSheetTableInput& in, SheetCanvas& canvas, int top, int left, int right, int bottom,
                           int page) {
  return LineLayoutWalk(in, canvas, bottom, page).Walk(top, left, right).FinalY;
}

CoordTableExtent CountCoordTablePagesVariant1(const FilmSheetTableInput& in, SheetCanvas& canvas, int top, int bottom) {
  return TableLayoutWalk(in, canvas, bottom, 0).Walk(top, 0, 0);
}

CoordTableExtent CountCoordTablePagesVariant2(const FilmSheetTableInput& in, SheetCanvas& canvas, int top, int left,
                                              int right, int bottom) {
  return LineLayoutWalk(in, canvas, bottom, 0).Walk(top, left, right);
}

}  // namespace quodrel
