// The seams of the user film sheets as a new user meets them: a reported room with
// two cut-outs and a circle cut out on wall DE (stretch 0, roll 497), several
// textures and the user seams switched on and no sheet drawn, so that the remainder
// sheet, laid from AB, lays the whole ceiling in two strips whose seam runs from B
// along AB extended to wall CD. The cutting view and the drawing sheet ("Рисунок") draw the
// seam and nothing across a cut-out; the piece's rings all run along the walls and
// the cut-outs, so nothing of them is drawn over those. The cutting sheet and the
// summary export give the seam's length by the band rule, the same once the design
// is reopened.

#include <gtest/gtest.h>

#include <QLineF>
#include <QPolygonF>
#include <cmath>

#include "cutting_fixture.h"
#include "drawing/cutting_drawing.h"
#include "drawing/drawing_options.h"
#include "drawing/view_fit.h"
#include "drawing/view_interaction.h"
#include "files/project_file.h"
#include "model/measure_commands.h"
#include "model/multi_factura_commands.h"
#include "cutting/layout_choices.h"
#include "model/user_sheet_commands.h"
#include "platform/chart_axes.h"
#include "print/summary_export.h"
#include "production/cut_sheet.h"
#include "production_fixture.h"
#include "recording_paint_device.h"

namespace quodrel::test {
namespace {

constexpr int kCuttingPage = 3;
// Pixels: a line this close to another runs along it (on the cutting view; on the
// sheet, whose pixels are truncated, a little more).
constexpr double kNear = 1.5;
constexpr double kNearPrinted = 2.5;

const Ring kRoom = {{0, 0},         {-169.4, -165.3}, {-389, -408.4}, {-464, -95},
                    {-465.8, 88.1}, {-321.5, 269.6},  {-34.9, 315.7}};

Ring Circle(double x, double y, double r, int corners) {
  Ring ring;
  for (int k = 0; k < corners; ++k)
    ring.push_back({x + r * std::cos(2 * M_PI * k / corners), y + r * std::sin(2 * M_PI * k / corners)});
  return ring;
}

const std::vector<Ring> kHoles = {{{-259.5, 193.4}, {-259.5, 229.4}, {-143.5, 229.4}, {-143.5, 193.4}},
                                  {{-414.9, -222.8}, {-414.9, -200.8}, {-312.9, -200.8}, {-312.9, -222.8}},
                                  Circle(-464.4, -54.3, 22, 16)};

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double length2 = QPointF::dotProduct(d, d);
  const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0;
  return QLineF(p, a + t * d).length();
}

bool InsideRing(QPointF p, const QPolygonF& ring) { return ring.containsPoint(p, Qt::OddEvenFill); }

double DistanceToRing(QPointF p, const QPolygonF& ring) {
  double least = 1e300;
  for (int i = 0; i < ring.size(); ++i)
    least = std::min(least, DistanceToSegment(p, ring[i], ring[(i + 1) % ring.size()]));
  return least;
}

// Points along the segment, about one per pixel.
std::vector<QPointF> Samples(QPointF a, QPointF b) {
  const int n = std::max(2, static_cast<int>(QLineF(a, b).length()));
  std::vector<QPointF> points;
  for (int i = 0; i <= n; ++i) points.push_back(a + (b - a) * (static_cast<double>(i) / n));
  return points;
}

// The ceiling and the pieces of the user sheets in the pixels of a drawing.
struct PixelDesign {
  QPolygonF Outline;
  std::vector<QPolygonF> Holes;
  std::vector<QLineF> RingEdges;  // every edge of every ring of every piece, each ring closed on its own
};

template <class Map>
PixelDesign PixelDesignOf(const CeilingDocument& doc, Map map) {
  PixelDesign picture;
  for (const CPoint* c : *doc.ResultContour) picture.Outline << map(c->X, c->Y);
  for (const CPointArray* inner : *doc.ResultContour->InnerContours) {
    picture.Holes.emplace_back();
    for (const CPoint* c : *inner) picture.Holes.back() << map(c->X, c->Y);
  }
  for (const CUserPolotno* sheet : *doc.UserPolotna)
    for (const CFloatPointArray* piece : *sheet->Pieces) {
      // A flagged point starts a ring.
      std::vector<QPolygonF> rings;
      for (const CFloatPoint* p : *piece) {
        if (rings.empty() || p->Flag) rings.emplace_back();
        rings.back() << map(p->X, p->Y);
      }
      for (const QPolygonF& ring : rings)
        for (int i = 0; i < ring.size(); ++i) picture.RingEdges.push_back({ring[i], ring[(i + 1) % ring.size()]});
    }
  return picture;
}

// Some point of the segment lies in a cut-out inside the room, off its edges.
bool CrossesAHole(const QLineF& s, const PixelDesign& picture, double near = kNear) {
  for (const QPointF& p : Samples(s.p1(), s.p2())) {
    if (!InsideRing(p, picture.Outline) || DistanceToRing(p, picture.Outline) <= near) continue;
    for (const QPolygonF& hole : picture.Holes)
      if (InsideRing(p, hole) && DistanceToRing(p, hole) > near) return true;
  }
  return false;
}

// Every point of the segment lies on an edge of a ring of the pieces.
bool AlongARing(const QLineF& s, const PixelDesign& picture, double near = kNear) {
  for (const QPointF& p : Samples(s.p1(), s.p2())) {
    bool on = false;
    for (const QLineF& edge : picture.RingEdges) on = on || DistanceToSegment(p, edge.p1(), edge.p2()) <= near;
    if (!on) return false;
  }
  return true;
}

// The share of the line's points that some segment passes (a dashed line covers
// about 60 %).
double Covered(const QLineF& line, const std::vector<QLineF>& segments, double near = kNear) {
  const std::vector<QPointF> points = Samples(line.p1(), line.p2());
  int covered = 0;
  for (const QPointF& p : points)
    for (const QLineF& s : segments)
      if (DistanceToSegment(p, s.p1(), s.p2()) <= near) {
        ++covered;
        break;
      }
  return static_cast<double>(covered) / points.size();
}

class UserSheetSeams : public ::testing::Test, public ProductionFixture {
 protected:
  void SetUp() override {
    auto* film = new CMaterial;
    film->ID = QStringLiteral("7");
    film->Name = QStringLiteral("MSD Premium");
    film->Width = 497;
    film->KoefX = film->KoefY = 0;
    state.Materials.Add(film);
    state.CBFacturaUserPol.SetItems(DescriptionsOf(state.Materials));
    catalogue.Materials = &state.Materials;
    catalogue.Colors = [](const QString&) { return std::vector<CColorFactura>(); };
  }

  // The room with its sides as typed and its cut-outs, the film chosen, laid in the
  // user's sheets on the cutting page.
  void PlaceRoom() {
    editor.Run([&](EditScope& s) {
      CeilingDocument& d = s.Doc;
      d.Points = MakeContour(kRoom, kHoles);
      d.PointCount = static_cast<int>(kRoom.size());
      d.Lines = std::make_unique<CLineArray>();
      for (size_t i = 0; i < kRoom.size(); ++i) {
        const size_t j = (i + 1) % kRoom.size();
        d.Lines->AddLine(CPointArray::NameOfIndex(static_cast<int>(i)) + CPointArray::NameOfIndex(static_cast<int>(j)),
                         RoundTo(std::hypot(kRoom[j].first - kRoom[i].first, kRoom[j].second - kRoom[i].second), -1),
                         false);
      }
      d.IsBuilt = true;
      d.CurrentMaterial = std::make_unique<CMaterial>(*state.Materials[0]);
      d.CurrentColor = std::make_unique<CColorFactura>();
      d.KoefRasXText = d.KoefRasYText = QStringLiteral("0");
      d.KoefRasX = d.KoefRasY = 0;
      s.Rebuild(Stage::Result);
      s.RegenerateNow();
    });
    SwitchMultiTextureMode(editor, kCuttingPage, true);
    UserSheetContext c{editor, state, prompter, texts, panel};
    SwitchOnUserSeams(c);
    ASSERT_TRUE(MakeLayout(editor, kCuttingPage).Layout.Laid);
    // The piece laid from AB, as chosen on the ribbon (by itself it lays from its
    // longest stretch of wall).
    panel.Node = UserSheetNode{0, 0};
    ChangeSelectedShov(editor, panel, kCuttingPage,
                       [](LayoutChoices& d, CVectorShov* record) { SetReferenceSide(d, "AB", record); });
    ASSERT_TRUE(MakeLayout(editor, kCuttingPage).Layout.Laid);
  }

  // The seam: from B along AB to its crossing with wall CD (the edge of the strip
  // that takes in corner C), in the frame of the ceiling as it lies now.
  QLineF Seam(const CeilingDocument& d) const {
    const CPointArray& room = *d.ResultContour;
    const CPoint& a = *room[0];
    const CPoint& b = *room[1];
    const CPoint& c = *room[2];
    const CPoint& e = *room[3];
    QPointF crossing;
    QLineF(a.X, a.Y, b.X, b.Y).intersects(QLineF(c.X, c.Y, e.X, e.Y), &crossing);
    return {b.X, b.Y, crossing.x(), crossing.y()};
  }

  // What the cutting view draws in blue: the seams, the seam from B (when the piece
  // is laid along AB) drawn whole, and nothing of the piece's rings.
  void CheckCuttingView(const CeilingDocument& d, const std::string& stage, bool alongAB) {
    ChartAxes axes;
    axes.SetSize(900, 1000);
    ASSERT_TRUE(FitChart3(d, axes));
    RecordingPaintDevice device(900, 1000);
    {
      QPainter painter(&device);
      CuttingViewState view;
      view.UserPolotnoOutlines = d.UserPolotnoOutlines.get();
      DrawCuttingLayout(painter, axes, d, DrawingOptions(), ViewInteraction(), view);
    }
    const auto map = [&axes](double x, double y) { return QPointF(axes.ToPixel(x, y)); };
    const PixelDesign picture = PixelDesignOf(d, map);
    const QLineF seam(map(Seam(d).x1(), Seam(d).y1()), map(Seam(d).x2(), Seam(d).y2()));
    std::vector<QLineF> seams;
    int pieceSegments = 0;
    for (const DrawnSegment& s : device.Segments()) {
      if (s.Colour != QColor(82, 74, 249)) continue;
      const QLineF line(s.From, s.To);
      EXPECT_FALSE(CrossesAHole(line, picture))
          << stage << ": " << s.From.x() << "," << s.From.y() << " to " << s.To.x() << "," << s.To.y();
      if (s.By == DrawnBy::Polyline) {
        seams.push_back(line);
        if (alongAB) {
          EXPECT_EQ(Covered(line, {seam}), 1)
              << stage << ": a seam from " << s.From.x() << "," << s.From.y() << " to " << s.To.x() << "," << s.To.y();
        }
        continue;
      }
      ++pieceSegments;
      EXPECT_TRUE(AlongARing(line, picture)) << stage << ": a piece drawn from " << s.From.x() << "," << s.From.y()
                                             << " to " << s.To.x() << "," << s.To.y();
    }
    EXPECT_EQ(pieceSegments, 0) << stage;
    if (alongAB) {
      EXPECT_GT(Covered(seam, seams), 0.95) << stage;
    }
  }

  // The cutting view as the page shows it, 900 × 1000 pixels.
  static QImage CuttingViewPicture(const CeilingDocument& d) {
    ChartAxes axes;
    axes.SetSize(900, 1000);
    FitChart3(d, axes);
    QImage picture(900, 1000, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    CuttingViewState view;
    view.UserPolotnoOutlines = d.UserPolotnoOutlines.get();
    DrawCuttingLayout(painter, axes, d, DrawingOptions(), ViewInteraction(), view);
    return picture;
  }

  ProductionSheetInput InputOf(const CeilingDocument& d) {
    settings.Program = program;
    return ProductionInputOf(SheetContext{d, settings, texts, {}, {}}, sources);
  }

  // What the drawing sheet prints in dashes: the rings of the pieces and the seams,
  // the seam from B (when the piece is laid along AB) printed.
  void CheckDrawingSheet(const CeilingDocument& d, const std::string& stage, bool alongAB) {
    RecordingCanvas canvas;
    SheetRenderArgs args;
    DrawProductionDrawingSheet(InputOf(d), canvas, args);
    // The outline is the polyline through the seven corners: it gives the mapping.
    const std::vector<CanvasOp> polylines = canvas.OpsOf(CanvasOpKind::Polyline);
    const auto outline =
        std::find_if(polylines.begin(), polylines.end(), [](const CanvasOp& op) { return op.Points.size() == 7; });
    ASSERT_NE(outline, polylines.end()) << stage;
    const CPointArray& room = *d.ResultContour;
    // Pixel = offset + scale * coordinate on each axis, from the corners furthest apart.
    const auto axis = [&](bool alongX) {
      const auto model = [&](int i) { return alongX ? room[i]->X : room[i]->Y; };
      const auto pixel = [&](int i) { return alongX ? outline->Points[i].x() : outline->Points[i].y(); };
      int low = 0, high = 0;
      for (int i = 0; i < 7; ++i) {
        if (model(i) < model(low)) low = i;
        if (model(i) > model(high)) high = i;
      }
      const double scale = (pixel(high) - pixel(low)) / (model(high) - model(low));
      return std::pair{pixel(low) - scale * model(low), scale};
    };
    const auto [x0, sx] = axis(true);
    const auto [y0, sy] = axis(false);
    const auto map = [&](double x, double y) { return QPointF(x0 + sx * x, y0 + sy * y); };
    const PixelDesign picture = PixelDesignOf(d, map);
    const QLineF seam(map(Seam(d).x1(), Seam(d).y1()), map(Seam(d).x2(), Seam(d).y2()));
    // The seams the layout drew, for a design not laid along AB.
    std::vector<QLineF> laidSeams;
    for (const CFloatPointArray* line : *d.UserPolotnoOutlines)
      for (int i = 0; i + 1 < line->GetCount(); ++i)
        laidSeams.emplace_back(map((*line)[i]->X, (*line)[i]->Y), map((*line)[i + 1]->X, (*line)[i + 1]->Y));
    std::vector<QLineF> dashes;
    const double longestDash = canvas.CmToPixels(0.5) + 1;
    for (const CanvasOp& op : polylines) {
      if (op.Points.size() != 2 || op.Pen.Style != Qt::SolidLine || op.Pen.Colour != QColor(Qt::black)) continue;
      const QLineF dash(op.Points[0], op.Points[1]);
      if (dash.length() > longestDash) continue;  // the rules of the sheet, the outline's last side
      dashes.push_back(dash);
      EXPECT_FALSE(CrossesAHole(dash, picture, kNearPrinted))
          << stage << ": " << op.Points[0].x() << "," << op.Points[0].y() << " to " << op.Points[1].x() << ","
          << op.Points[1].y();
      const bool alongTheSeam =
          alongAB ? Covered(dash, {seam}, kNearPrinted) == 1 : Covered(dash, laidSeams, kNearPrinted) == 1;
      EXPECT_TRUE(AlongARing(dash, picture, kNearPrinted) || alongTheSeam)
          << stage << ": " << op.Points[0].x() << "," << op.Points[0].y() << " to " << op.Points[1].x() << ","
          << op.Points[1].y();
    }
    if (alongAB) {
      EXPECT_GT(Covered(seam, dashes, kNearPrinted), 0.5) << stage;
    }
  }

  // The seam length as the cutting sheet prints it ("Длина швов").
  std::string PrintedSeamLength(const CeilingDocument& d) {
    RecordingCanvas canvas;
    SheetRenderArgs args;
    DrawCutSheet(InputOf(d), 3, canvas, args);
    const std::vector<CanvasOp> texts = canvas.OpsOf(CanvasOpKind::Text);
    for (size_t i = 0; i + 1 < texts.size(); ++i)
      if (texts[i].Text == QStringLiteral("Длина швов:")) return texts[i + 1].Text.toStdString();
    return {};
  }
  // The seam length as the summary export writes it (its eleventh field).
  std::string ExportedSeamLength(const CeilingDocument& d) const {
    return WriteSummaryExport(d, program, false).split('\t').value(10).toStdString();
  }

  // The view, the drawing sheet and the seam length of the design the editor holds,
  // laid along AB.
  void Check(DocumentEditor& holder, const std::string& stage) {
    ASSERT_TRUE(MakeLayout(holder, kCuttingPage).Layout.Laid) << stage;
    const CeilingDocument& d = holder.Document();
    CheckCuttingView(d, stage, true);
    CheckDrawingSheet(d, stage, true);
    // The band 1 to 2 cm from the seam on the side of C is cut short by wall BC, by
    // 326.95 (how far C lies along AB from B) over 20.62 (how far it lies from AB),
    // and ends at CD: 314.64 - 15.85 = 298.79 cm; the band on the other side runs the
    // whole seam.
    EXPECT_NEAR(d.Cutting.ShovLength, 298.79, 0.02) << stage;
    EXPECT_EQ(ExportedSeamLength(d), "2.99") << stage;
  }

  FacturaState state;
  UserSheetPanel panel;
  ProjectCatalogue catalogue;
};

TEST_F(UserSheetSeams, EachRingAndTheSeamAreDrawnAndMeasuredBeforeAndAfterAReopen) {
  PlaceRoom();
  Check(editor, "laid");
  EXPECT_EQ(PrintedSeamLength(doc), "2.99 м");
  SavePicture(CuttingViewPicture(doc), QStringLiteral("user_sheet_seams_view.png"));
  SavePicture(Picture(0), QStringLiteral("user_sheet_seams_drawing.png"));
  const double length = doc.Cutting.ShovLength;

  ProjectFileSettings reading;
  reading.Program = program;
  ProjectReadResult read = ReadProjectBytes(WriteProjectFile(doc), catalogue, reading);
  ASSERT_TRUE(read.Ok()) << read.Failure.toStdString();
  DocumentEditor reopened{EditorEnvironment{program, user, texts}};
  reopened.OpenDocument(std::move(read.Document));
  Check(reopened, "reopened");
  EXPECT_EQ(reopened.Document().Cutting.ShovLength, length);
  EXPECT_EQ(PrintedSeamLength(reopened.Document()), "2.99 м");

  // Turned, the pieces and their seams are drawn as they lie, and the seam keeps its
  // length.
  TurnContour(editor, false);
  ASSERT_TRUE(MakeLayout(editor, kCuttingPage).Layout.Laid);
  CheckCuttingView(doc, "turned", false);
  CheckDrawingSheet(doc, "turned", false);
  EXPECT_NEAR(doc.Cutting.ShovLength, length, 0.02);
  EXPECT_EQ(PrintedSeamLength(doc), "2.99 м");
}

}  // namespace
}  // namespace quodrel::test
