// The lines between the user's film sheets, as the cutting view and every sheet
// draw them. seams_printed_solid.qdr is the L-room A (0, 0), B (0, 400), C (300, 400),
// D (300, 160), E (600, 160), F (600, 0) with four shapes, laid in a Тканевый sheet
// over its upper left, a Глянцевый sheet over its lower right and the Матовый
// remainder. Where two pieces meet, the line is drawn once, dashed (drawn for both
// pieces, the two dash patterns filled each other's gaps and the seam printed like
// a wall); a piece's edge along a wall or a cut-out is not drawn over it.

#include <gtest/gtest.h>

#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "design_files.h"
#include "drawing/cutting_drawing.h"
#include "drawing/drawing_options.h"
#include "drawing/view_fit.h"
#include "drawing/view_interaction.h"
#include "platform/chart_axes.h"
#include "print/art_sheet.h"
#include "print/client_sheet.h"
#include "print/installer_sheet.h"
#include "production/cut_sheet.h"
#include "production/unified_cut_sheet.h"
#include "production_fixture.h"
#include "recording_paint_device.h"

namespace quodrel::test {
namespace {

constexpr int kPrintPage = 5;
// Pixels: a point this close to a line lies on it (the sheets truncate their pixels).
constexpr double kNear = 1.5;

double DistanceToSegment(QPointF p, const QLineF& s) {
  const QPointF d = s.p2() - s.p1();
  const double length2 = QPointF::dotProduct(d, d);
  const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - s.p1(), d) / length2, 0.0, 1.0) : 0;
  return QLineF(p, s.p1() + t * d).length();
}

// Points along the segment, about one per pixel.
std::vector<QPointF> Samples(const QLineF& s) {
  const int n = std::max(2, static_cast<int>(s.length()));
  std::vector<QPointF> points;
  for (int i = 0; i <= n; ++i) points.push_back(s.p1() + (s.p2() - s.p1()) * (static_cast<double>(i) / n));
  return points;
}

// Every point of the segment lies on one of the lines; a segment of a few pixels
// where a seam meets a wall does not count.
bool Along(const QLineF& s, const std::vector<QLineF>& lines) {
  if (s.length() < 2 * kNear) return false;
  for (const QPointF& p : Samples(s)) {
    bool on = false;
    for (const QLineF& line : lines) on = on || DistanceToSegment(p, line) <= kNear;
    if (!on) return false;
  }
  return true;
}

// What the segments that run along the line cover of it, as a share of its length
// (a line drawn in dashes of 0.5 cm with gaps of 0.3 cm: 5/8), and how often its
// covered points are passed on average (a line drawn twice: about 2).
struct Cover {
  double Share = 0;
  double Times = 0;
};
Cover CoverOf(const QLineF& line, const std::vector<QLineF>& segments) {
  const double length = line.length();
  const QPointF unit = (line.p2() - line.p1()) / length;
  std::vector<std::pair<double, double>> spans;
  double passed = 0;
  for (const QLineF& s : segments) {
    const auto off = [&](QPointF p) {
      const QPointF d = p - line.p1();
      return std::fabs(d.x() * unit.y() - d.y() * unit.x());
    };
    if (off(s.p1()) > kNear || off(s.p2()) > kNear) continue;
    const double a = QPointF::dotProduct(s.p1() - line.p1(), unit);
    const double b = QPointF::dotProduct(s.p2() - line.p1(), unit);
    const double from = std::clamp(std::min(a, b), 0.0, length);
    const double to = std::clamp(std::max(a, b), 0.0, length);
    if (to <= from) continue;
    spans.emplace_back(from, to);
    passed += to - from;
  }
  std::sort(spans.begin(), spans.end());
  double covered = 0, reached = 0;
  for (const auto& [from, to] : spans) {
    covered += std::max(0.0, to - std::max(from, reached));
    reached = std::max(reached, to);
  }
  return {covered / length, covered > 0 ? passed / covered : 0};
}

// The longest stretch two of the segments share, pixels: a line drawn twice shares
// its whole dashes.
double LongestShared(const std::vector<QLineF>& segments) {
  double longest = 0;
  for (size_t i = 0; i < segments.size(); ++i)
    for (size_t j = i + 1; j < segments.size(); ++j) {
      int shared = 0;
      for (const QPointF& p : Samples(segments[i])) shared += DistanceToSegment(p, segments[j]) <= 0.5;
      longest = std::max(longest, shared > 1 ? segments[i].length() * (shared - 1) / Samples(segments[i]).size() : 0);
    }
  return longest;
}

// The walls: the sides of the outline and of the cut-outs.
template <class Map>
std::vector<QLineF> WallsOf(const CPointArray& contour, Map map) {
  std::vector<QLineF> walls;
  const auto ring = [&](const CPointArray& r) {
    for (int i = 0; i < r.GetCount(); ++i) {
      const CPoint& a = *r[i];
      const CPoint& b = *r[(i + 1) % r.GetCount()];
      walls.emplace_back(map(a.X, a.Y), map(b.X, b.Y));
    }
  };
  ring(contour);
  for (const CPointArray* inner : *contour.InnerContours) ring(*inner);
  return walls;
}

class PieceSeams : public ::testing::Test, public ProductionFixture {
 protected:
  void SetUp() override {
    const OpenedDesign opened = OpenDesign(editor, "seams_printed_solid.qdr", program, texts);
    ASSERT_TRUE(opened.Read) << opened.Failure.toStdString();
    ASSERT_TRUE(MakeLayout(editor, kPrintPage).Layout.Laid);
    ASSERT_EQ(doc.UserPolotna->GetCount(), 3);
    ASSERT_EQ(doc.ResultContour->GetCount(), 6);
  }

  // The seams between sheet 1 and the remainder: its lower edge and its right edge.
  static std::vector<QLineF> Seams() { return {{0, 250.183, 199.9994, 250.183}, {199.9994, 250.183, 199.9994, 400}}; }

  SheetContext Context() {
    settings.Program = program;
    PrintSwitches switches;
    switches.NamePoint = false;   // "Подписывать углы"
    switches.LengthLine = false;  // "Подписывать длины сторон"
    return SheetContext{doc, settings, texts, switches, {}, {}};
  }

  // What a sheet drew dashed in each drawing of the ceiling on it, with the mapping
  // of that drawing (from its outline, the polyline through the six corners).
  struct Drawing {
    std::function<QPointF(double, double)> Map;
    std::vector<QLineF> Dashes;
  };
  static std::vector<Drawing> DrawingsOf(const RecordingCanvas& canvas, const CPointArray& room) {
    const std::vector<CanvasOp> polylines = canvas.OpsOf(CanvasOpKind::Polyline);
    const double longestDash = canvas.CmToPixels(0.5) + 1;
    std::vector<QLineF> dashes;
    for (const CanvasOp& op : polylines)
      if (op.Points.size() == 2 && op.Pen.Style == Qt::SolidLine &&
          QLineF(op.Points[0], op.Points[1]).length() <= longestDash)
        dashes.emplace_back(op.Points[0], op.Points[1]);
    std::vector<Drawing> drawings;
    for (const CanvasOp& outline : polylines) {
      if (outline.Points.size() != room.GetCount()) continue;
      // Pixel = offset + scale * coordinate on each axis, from the corners furthest apart.
      const auto axis = [&](bool alongX) {
        const auto model = [&](int i) { return alongX ? room[i]->X : room[i]->Y; };
        const auto pixel = [&](int i) { return alongX ? outline.Points[i].x() : outline.Points[i].y(); };
        int low = 0, high = 0;
        for (int i = 0; i < room.GetCount(); ++i) {
          if (model(i) < model(low)) low = i;
          if (model(i) > model(high)) high = i;
        }
        const double scale = (pixel(high) - pixel(low)) / (model(high) - model(low));
        return std::pair{pixel(low) - scale * model(low), scale};
      };
      const auto [x0, sx] = axis(true);
      const auto [y0, sy] = axis(false);
      Drawing d;
      d.Map = [=](double x, double y) { return QPointF(x0 + sx * x, y0 + sy * y); };
      // The outline's closing side is drawn as one more line.
      const QLineF closing(outline.Points.first(), outline.Points.last());
      for (const QLineF& dash : dashes) {
        const QRectF box(outline.Points.boundingRect());
        if (dash == closing || !box.adjusted(-2, -2, 2, 2).contains(dash.p1())) continue;
        d.Dashes.push_back(dash);
      }
      drawings.push_back(std::move(d));
    }
    return drawings;
  }

  // Every drawing of the ceiling on the sheet: each seam dashed once along its whole
  // length, no dash over a wall, no dash drawn twice.
  void CheckSheet(const RecordingCanvas& canvas, const CPointArray& room, const std::string& sheet) {
    const std::vector<Drawing> drawings = DrawingsOf(canvas, room);
    ASSERT_FALSE(drawings.empty()) << sheet;
    for (const Drawing& d : drawings) {
      for (const QLineF& seam : Seams()) {
        const QLineF line(d.Map(seam.x1(), seam.y1()), d.Map(seam.x2(), seam.y2()));
        const Cover cover = CoverOf(line, d.Dashes);
        EXPECT_GT(cover.Share, 0.5) << sheet << ": the seam from " << seam.x1() << "," << seam.y1();
        EXPECT_LT(cover.Share, 0.75) << sheet << ": the seam from " << seam.x1() << "," << seam.y1();
        EXPECT_EQ(cover.Times, 1) << sheet << ": the seam from " << seam.x1() << "," << seam.y1();
      }
      const std::vector<QLineF> walls = WallsOf(*doc.ResultContour, d.Map);
      for (const QLineF& dash : d.Dashes)
        EXPECT_FALSE(Along(dash, walls)) << sheet << ": a dash over a wall from " << dash.x1() << "," << dash.y1()
                                         << " to " << dash.x2() << "," << dash.y2();
      EXPECT_LT(LongestShared(d.Dashes), 2) << sheet;
    }
  }
};

TEST_F(PieceSeams, EverySheetDrawsEachSeamOnceDashedAndNothingOverTheWalls) {
  SheetRenderArgs args;
  {
    RecordingCanvas canvas;
    DrawProductionDrawingSheet(ProductionInputOf(Context(), sources), canvas, args);
    CheckSheet(canvas, *doc.ResultContour, "Рисунок");
  }
  {
    RecordingCanvas canvas;
    ClientSheetControls controls;
    DrawClientSheet(Context(), controls, canvas, args);
    CheckSheet(canvas, *doc.ResultContour, "Факс");
  }
  {
    RecordingCanvas canvas;
    InstallerSheetControls controls;
    DrawInstallerSheet(Context(), controls, canvas, args);
    CheckSheet(canvas, *doc.ResultContour, "Монтажникам");
  }
  {
    RecordingCanvas canvas;
    ArtSheetControls controls;
    DrawArtSheet(Context(), controls, canvas, args);
    CheckSheet(canvas, *doc.ResultContour, "ART");
  }
  // The workshop's sheets draw the ceiling at film size.
  {
    RecordingCanvas canvas;
    DrawCutSheet(ProductionInputOf(Context(), sources), kCutTableLines, canvas, args);
    CheckSheet(canvas, *doc.ResultContour, "Раскрой");
  }
  {
    RecordingCanvas canvas;
    DrawUnifiedCutSheet(ProductionInputOf(Context(), sources), canvas, args);
    CheckSheet(canvas, *doc.ResultContour, "Единый раскрой");
  }
  SavePicture(Picture(0), QStringLiteral("piece_seams_drawing.png"));
  SavePicture(PictureOf([](const ProductionSheetInput& in, SheetCanvas& canvas,
                           const SheetRenderArgs& a) { return DrawCutSheet(in, kCutTableLines, canvas, a); },
                        0),
              QStringLiteral("piece_seams_cutting.png"));
  QImage client = PreviewSheetImage();
  {
    QPainter painter(&client);
    PainterSheetCanvas canvas(painter, CanvasTarget{});
    DrawClientSheet(Context(), ClientSheetControls(), canvas, args);
  }
  SavePicture(client, QStringLiteral("piece_seams_client.png"));
}

TEST_F(PieceSeams, TheCuttingViewDrawsEachSeamOnceAndNothingOverTheWalls) {
  ChartAxes axes;
  axes.SetSize(900, 800);
  ASSERT_TRUE(FitChart3(doc, axes));
  // The view as the cutting page shows it, on a device.
  const auto drawView = [this, &axes](QPaintDevice& device) {
    QPainter painter(&device);
    CuttingViewState view;
    view.UserPolotnoOutlines = doc.UserPolotnoOutlines.get();
    DrawCuttingLayout(painter, axes, doc, DrawingOptions(), ViewInteraction(), view);
  };
  RecordingPaintDevice device(900, 800);
  drawView(device);
  const auto map = [&axes](double x, double y) { return QPointF(axes.ToPixel(x, y)); };
  std::vector<QLineF> dotted;
  for (const DrawnSegment& s : device.Segments())
    if (s.Colour == QColor(82, 74, 249) && s.Style == Qt::DotLine) dotted.emplace_back(s.From, s.To);
  for (const QLineF& seam : Seams()) {
    const Cover cover = CoverOf(QLineF(map(seam.x1(), seam.y1()), map(seam.x2(), seam.y2())), dotted);
    EXPECT_GT(cover.Share, 0.95) << "the seam from " << seam.x1() << "," << seam.y1();
    EXPECT_NEAR(cover.Times, 1, 0.05) << "the seam from " << seam.x1() << "," << seam.y1();
  }
  const std::vector<QLineF> walls = WallsOf(*doc.ResultContour, map);
  for (const QLineF& line : dotted)
    EXPECT_FALSE(Along(line, walls)) << "a dotted line over a wall from " << line.x1() << "," << line.y1() << " to "
                                     << line.x2() << "," << line.y2();

  QImage picture(900, 800, QImage::Format_RGB32);
  picture.fill(Qt::white);
  drawView(picture);
  SavePicture(picture, QStringLiteral("piece_seams_view.png"));
}

}  // namespace
}  // namespace quodrel::test
