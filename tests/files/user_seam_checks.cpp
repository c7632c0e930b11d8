#include "user_seam_checks.h"

#include <QPainter>

#include <cmath>
#include <sstream>

#include "clipper1_cover.h"
#include "cutting/user_polotno.h"
#include "cutting/user_sheet_layout.h"
#include "drawing/cutting_drawing.h"
#include "drawing/drawing_options.h"
#include "drawing/view_fit.h"
#include "drawing/view_interaction.h"
#include "geometry/shared_functions.h"
#include "model/ceiling_document.h"
#include "platform/chart_axes.h"
#include "recording_paint_device.h"

namespace quodrel::test {
namespace {

using ClipperLib::Path;
using ClipperLib::Paths;

// The cutting view is drawn this many pixels square: a pixel is about a hundredth
// of a centimetre, and a drawn line may stray past the ceiling's edges by kStray.
constexpr int kViewPixels = 100000;
constexpr double kStray = 0.05;
// A seam's ends lie on the piece its strips were cut from, whose corners were
// rounded to 0.01 in its turned frame.
constexpr double kSeamStray = 0.01;
// A piece's seams are the runs of its seam lines between seam points whose middles
// lie this far inside the contour its strips were cut from.
constexpr double kOffEdge = 1e-4;
// A piece meets the pieces of the other sheets where its outline runs within
// kMeetingGap of them (the cleaning of the sheets leaves slivers of no area between
// pieces that meet) and kOffWall or more inside the ceiling (closer, it runs along
// the wall: a piece's corner can lie that far off a wall it stands on).
constexpr double kMeetingGap = 1;
constexpr double kOffWall = 0.005;
// Round joins of an offset are chords of their arcs within this, and its edges lie
// on whole units of Clipper 1: the region near the other sheets reaches this much
// further, so that an edge exactly kMeetingGap from another sheet (sheets drawn at
// 0.1 cm leave such gaps) meets it however the drawing is turned.
constexpr double kArcTolerance = 0.001;
// The seam length may differ from the measure by its rounding (0.01) and where a
// line where sheets meet runs into a wall: the measure leaves out its last stretch
// within kOffWall of the wall, the layout only a stretch 0.05 long or more (a line
// meeting the wall at a slant of about 6 degrees).
constexpr double kLengthTolerance = 0.3;

Paths Offset(const Paths& region, double by, ClipperLib::JoinType join = ClipperLib::jtMiter) {
  // Sharp corners stay sharp; round ones within a thousandth of a centimetre.
  ClipperLib::ClipperOffset offset(100, kArcTolerance * kClipper1Scale);
  offset.AddPaths(region, join, ClipperLib::etClosedPolygon);
  Paths out;
  offset.Execute(out, by * kClipper1Scale);
  return out;
}

// The parts of the open path inside the region (intersection) or outside it
// (difference).
Paths OpenParts(const Path& path, const Paths& region, ClipperLib::ClipType op) {
  ClipperLib::Clipper clipper;
  clipper.AddPath(path, ClipperLib::ptSubject, false);
  clipper.AddPaths(region, ClipperLib::ptClip, true);
  ClipperLib::PolyTree tree;
  clipper.Execute(op, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  Paths parts;
  ClipperLib::OpenPathsFromPolyTree(tree, parts);
  return parts;
}

CFloatPointArray PointsOf(const Path& path) {
  CFloatPointArray points;
  for (const ClipperLib::IntPoint& p : path)
    points.AddPoint(static_cast<double>(p.X) / kClipper1Scale, static_cast<double>(p.Y) / kClipper1Scale, {}, false);
  return points;
}

Path PathOf(const CFloatPointArray& points) {
  Path path;
  for (const CFloatPoint* p : points) path.push_back(Clipper1Point(p->X, p->Y));
  return path;
}

double Length(const CFloatPointArray& points) {
  double length = 0;
  for (int i = 0; i + 1 < points.GetCount(); ++i)
    length += std::hypot(points[i + 1]->X - points[i]->X, points[i + 1]->Y - points[i]->Y);
  return length;
}

double Length(const Paths& paths) {
  double length = 0;
  for (const Path& path : paths) length += Length(PointsOf(path));
  return length;
}

// A piece's film: the points turned so that its strips run along X, at the film
// size of its record.
struct Film {
  double Theta;
  double Kx, Ky;
  int Formula;
  void Into(CFloatPointArray& points) const {
    points.Rotate(-Theta, false);
    points.ApplyShrink(Kx, Ky, Formula, false);
  }
};

// The band rule on one seam (film frame): the narrower of the two bands 1 to 2 cm
// either side of it, cut by the piece, measured along it.
double BandMeasure(const CFloatPointArray& seam, const Paths& piece) {
  CFloatPoint min, max;
  seam.BoundingBox(min, max);
  const auto covered = [&](double y1, double y2) {
    const Path band{Clipper1Point(min.X, y1), Clipper1Point(max.X, y1), Clipper1Point(max.X, y2),
                    Clipper1Point(min.X, y2)};
    ClipperLib::Clipper clipper;
    clipper.AddPath(band, ClipperLib::ptSubject, true);
    clipper.AddPaths(piece, ClipperLib::ptClip, true);
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctIntersection, tree, ClipperLib::pftNonZero, ClipperLib::pftEvenOdd);
    double sum = 0;
    for (const ClipperLib::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
      if (node->IsHole() || node->Contour.empty()) continue;
      ClipperLib::cInt low = node->Contour.front().X, high = low;
      for (const ClipperLib::IntPoint& p : node->Contour) low = std::min(low, p.X), high = std::max(high, p.X);
      sum += static_cast<double>(high - low) / kClipper1Scale;
    }
    return sum;
  };
  return std::min(covered(min.Y + 1, min.Y + 2), covered(min.Y - 2, min.Y - 1));
}

// The runs of the line's points joined by segments whose middles lie in the region.
std::vector<CFloatPointArray> PartsWithin(const CFloatPointArray& line, const Paths& region) {
  const auto in = [&region](const CFloatPoint& a, const CFloatPoint& b) {
    const ClipperLib::IntPoint middle = Clipper1Point((a.X + b.X) / 2, (a.Y + b.Y) / 2);
    int winding = 0;
    for (const Path& path : region) {
      // 1 inside, -1 on the path (no farther inside than the region's edge), 0 outside
      if (ClipperLib::PointInPolygon(middle, path) == 1) winding += ClipperLib::Orientation(path) ? 1 : -1;
    }
    return winding > 0;
  };
  std::vector<CFloatPointArray> parts;
  bool open = false;
  for (int i = 0; i + 1 < line.GetCount(); ++i) {
    if (!in(*line[i], *line[i + 1])) {
      open = false;
      continue;
    }
    if (!open) {
      parts.emplace_back();
      parts.back().AddPointCopy(*line[i], false);
      open = true;
    }
    parts.back().AddPointCopy(*line[i + 1], false);
  }
  return parts;
}

std::string At(const CFloatPointArray& points) {
  std::ostringstream out;
  for (const CFloatPoint* p : points) out << "(" << p->X << "," << p->Y << ")";
  return out.str();
}

// The lines the cutting view draws for the pieces (room frame).
std::vector<CFloatPointArray> DrawnPieceLines(const CeilingDocument& d) {
  ChartAxes axes;
  axes.SetSize(kViewPixels, kViewPixels);
  std::vector<CFloatPointArray> lines;
  if (!FitChart3(d, axes)) return lines;
  RecordingPaintDevice device(kViewPixels, kViewPixels);
  {
    QPainter painter(&device);
    DrawingOptions options;
    options.NamePoint = options.NamePointRask = false;
    CuttingViewState view;
    view.UserPolotnoOutlines = d.UserPolotnoOutlines.get();
    DrawCuttingLayout(painter, axes, d, options, ViewInteraction(), view);
  }
  for (const DrawnSegment& s : device.Segments()) {
    if (s.By != DrawnBy::Path) continue;
    CFloatPointArray line;
    for (const QPointF& p : {s.From, s.To}) {
      const QPointF at = axes.ToModel(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
      line.AddPoint(at.x(), at.y(), {}, false);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

std::string CheckUserSheetSeams(const CeilingDocument& d, int formula) {
  std::string failures;
  const Paths runs = Clipper1Runs(*d.ResultContour);
  std::vector<Paths> holes;
  for (size_t r = 1; r < runs.size(); ++r) holes.push_back(Clipper1Region({runs[r]}));
  const Paths ceiling = Clipper1Combine(ClipperLib::ctDifference, Clipper1Region({runs[0]}), Clipper1Union(holes));

  // What is drawn.
  const Paths seamBounds = Offset(ceiling, kSeamStray);
  if (d.UserPolotnoOutlines)
    for (const CFloatPointArray* seam : *d.UserPolotnoOutlines)
      if (Length(OpenParts(PathOf(*seam), seamBounds, ClipperLib::ctDifference)) > 1e-3)
        failures += "a seam " + At(*seam) + " leaves the ceiling less its holes; ";
  const Paths drawnBounds = Offset(ceiling, kStray);
  const std::vector<CFloatPointArray> drawn = DrawnPieceLines(d);
  if (drawn.empty()) failures += "no piece drawn; ";
  for (const CFloatPointArray& line : drawn)
    if (Length(OpenParts(PathOf(line), drawnBounds, ClipperLib::ctDifference)) > 1e-3)
      failures += "a piece drawn " + At(line) + " crosses a hole or leaves the ceiling; ";

  // The measure of the seams.
  const Paths offWalls = Offset(ceiling, -kOffWall);
  std::vector<Paths> nearOthers;  // what lies near the pieces of the other sheets, by sheet
  for (const CUserPolotno* sheet : *d.UserPolotna) {
    std::vector<Paths> others;
    for (const CUserPolotno* other : *d.UserPolotna)
      if (other != sheet)
        for (const CFloatPointArray* piece : *other->Pieces) others.push_back(Clipper1Region(Clipper1Runs(*piece)));
    nearOthers.push_back(
        Clipper1Combine(ClipperLib::ctIntersection,
                        Offset(Clipper1Union(others), kMeetingGap + kArcTolerance, ClipperLib::jtRound), offWalls));
  }
  int next = d.ResultContour->GetCount();
  for (const CUserPolotno* sheet : *d.UserPolotna)
    for (const CFloatPointArray* piece : *sheet->Pieces)
      for (const CFloatPoint* p : *piece) next = std::max(next, PointNumberByName(p->Name));
  ++next;
  double seams = 0;
  double meeting = 0;
  for (int s = 0; s < d.UserPolotna->GetCount(); ++s) {
    const CUserPolotno* sheet = (*d.UserPolotna)[s];
    for (int j = 0; j < sheet->Pieces->GetCount() && j < sheet->Shovs->GetCount(); ++j) {
      const CFloatPointArray& piece = *(*sheet->Pieces)[j];
      const CVectorShov& record = *(*sheet->Shovs)[j];
      const LaidPiece laid = LayPiece(piece, record, formula, next);
      if (!laid.SideFound) break;  // the rest of the sheet lays nothing
      if (!laid.Contour) continue;
      // The seams by the band rule on the piece the strips were cut from.
      const Film film{laid.Theta, record.KoefX, record.KoefY, formula};
      const ClipperLib::Paths cut = Clipper1Runs(*laid.Contour);
      Paths turned;
      for (const Path& run : cut) {
        CFloatPointArray points = PointsOf(run);
        film.Into(points);
        turned.push_back(PathOf(points));
      }
      const Paths region = Clipper1Region(turned);
      const Paths within = Offset(Clipper1Region(cut), -kOffEdge);
      for (const CFloatPointArray* line : laid.SeamLines)
        for (CFloatPointArray& part : PartsWithin(*line, within)) {
          film.Into(part);
          seams += BandMeasure(part, region);
        }
      for (Path ring : Clipper1Runs(piece)) {
        if (ring.size() < 3) continue;
        ring.push_back(ring.front());
        for (const Path& part : OpenParts(ring, nearOthers[static_cast<size_t>(s)], ClipperLib::ctIntersection)) {
          CFloatPointArray points = PointsOf(part);
          film.Into(points);
          meeting += Length(points) / 2;
        }
      }
    }
  }
  const double measure = seams + meeting;
  if (std::fabs(d.Cutting.ShovLength - measure) > kLengthTolerance)
    failures += "seam length " + std::to_string(d.Cutting.ShovLength) + " for " + std::to_string(seams) +
                " of seams and " + std::to_string(meeting) + " where sheets meet; ";
  return failures;
}

}  // namespace quodrel::test
