#include "shapes/apply_figures.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "geometry/lamp.h"
#include "geometry/point_array.h"
#include "shapes/corner_shapes.h"
#include "shapes/curve_builders.h"
#include "shapes/cut_area.h"
#include "shapes/curves_left.h"
#include "shapes/cutout_builders.h"
#include "shapes/figure.h"
#include "shapes/polygon_builders.h"
#include "shapes/ring_courses.h"
#include "shapes/round_cutouts.h"
#include "shapes/side_shapes.h"
#include "shapes/subtract_ceiling.h"
#include "shapes/wall_builders.h"
#include "shapes/wall_origins.h"

namespace quodrel {

namespace {

// The points a curve brought into the contour that are not corners of the room:
// its points but its two ends (a closed curve: but its first).
struct CurvePoints {
  std::vector<CFloatPoint> Inner;
  int Counted = 0;     // how many the corner count leaves out while all of them are there
  bool OfArc = false;  // an arc's; else a rounding's or a curved section's
};

CurvePoints PointsOf(const CurvePath& path, int counted, bool ofArc) {
  CurvePoints points{{}, counted, ofArc};
  const size_t n = path.Points.size();
  const size_t end = path.Closed ? n : (n >= 2 ? n - 1 : 0);
  for (size_t k = 1; k < end; ++k) points.Inner.push_back(path.Points[k]);
  return points;
}

// The running results of one application.
struct Totals {
  COptionPointArray& ExtraContours;
  std::vector<ContourCurve> CutoutCurves;  // the curves of holes
  std::vector<ContourCurve> WallCurves;    // the curves of the outline
  std::vector<CurvePoints> Points;         // of the curves of both, with a path

  // The totals as they stood at a point of the application.
  struct Mark {
    int ExtraContours;
    size_t CutoutCurves;
    size_t WallCurves;
    size_t Points;
  };
  Mark Now() const { return {ExtraContours.GetCount(), CutoutCurves.size(), WallCurves.size(), Points.size()}; }
  // Back to the mark: what was added since is dropped.
  void Restore(const Mark& mark) {
    while (ExtraContours.GetCount() > mark.ExtraContours) ExtraContours.Delete(ExtraContours.GetCount() - 1);
    CutoutCurves.resize(mark.CutoutCurves);
    WallCurves.resize(mark.WallCurves);
    Points.resize(mark.Points);
  }

  // A curve that its builder made on the contour or on one of its inner contours,
  // with the points it brought in.
  void AddCurve(const CPointArray& contour, double length, bool onInnerContour, const CurvePath& path,
                CurvePoints points) {
    if (!path.Points.empty()) Points.push_back(std::move(points));
    if (!onInnerContour) {
      WallCurves.push_back({-1, path.Points, path.Closed, length});
      return;
    }
    ContourCurve curve{-1, path.Points, path.Closed, length};
    const COptionPointArray& rings = *contour.InnerContours;
    for (int k = 0; k < rings.GetCount(); ++k)
      if (rings.GetItem(k) == path.Ring) curve.Ring = k;
    CutoutCurves.push_back(std::move(curve));
  }
  // A circle or an ellipse: the hole it just added, when it added one.
  void AddRoundHole(const CPointArray& contour, double length) {
    if (length == 0 || contour.InnerContours->IsEmpty()) return;
    const int ring = contour.InnerContours->GetCount() - 1;
    ContourCurve curve{ring, {}, true, length};
    for (const CPoint* p : *contour.InnerContours->GetItem(ring)) curve.Points.emplace_back(p);
    CutoutCurves.push_back(std::move(curve));
  }
  void AddExtra(std::unique_ptr<CPointArray> extra) {
    if (extra) ExtraContours.Add(std::move(extra));
  }
};

// Of the points the curves brought in, those still corners of the contour: all
// that a curve counts while every one of its points is there, else the ones left.
void CountPointsLeft(const CPointArray& contour, const std::vector<CurvePoints>& curves, int& added, int& arcs) {
  added = arcs = 0;
  for (const CurvePoints& curve : curves) {
    const int left = PointsLeft(contour, curve.Inner);
    (curve.OfArc ? arcs : added) += left == static_cast<int>(curve.Inner.size()) ? curve.Counted : left;
  }
}

void ApplyTriangle(CPointArray& contour, CFigure& s) {
  const auto& p = s.Params;
  if (s.Placement == epCut) {
    CutTriangle(contour, s.Name, s.Name2, p[0], p[1], p[2], p[3], p[4], p[5], s.TypeOtstup, false);
    s.CountPoint = 3;
  } else {
    AddTriangle(contour, s.Name, p[0], p[3], p[4], p[5], s.Placement == epOut, false);
  }
}

void ApplyRect(CPointArray& contour, CFigure& s) {
  const auto& p = s.Params;
  if (s.Placement == epCut) {
    CutRect(contour, s.Name, s.Name2, p[0], p[1], p[2], p[3], p[4], s.TypeOtstup, false);
    s.CountPoint = 4;
  } else {
    AddRect(contour, s.Name, p[0], p[3], p[4], s.Placement == epOut, false);
  }
}

void ApplyArc(CPointArray& contour, const CFigure& s, Totals& totals) {
  const auto& p = s.Params;
  double length = 0;
  bool onInner = false;
  CurvePath path;
  AddArc(contour, s.Name, s.CountPoint, p[0], p[1], p[2], p[3], s.Placement == epOut, length, onInner, false, &path);
  totals.AddCurve(contour, length, onInner, path, PointsOf(path, s.CountPoint - 2, true));
}

void ApplyCurvedSection(CPointArray& contour, const CFigure& s, Totals& totals) {
  int inside = 0;
  bool onInner = false;
  CurvePath path;
  const double length = AddCurvedSection(contour, s.Name, s.Name2, inside, onInner, &path);
  totals.AddCurve(contour, length, onInner, path, PointsOf(path, inside, false));
}

// The points of a rounding count only when the corner was rounded: the builder
// gives 1 for a corner of the outline and -1 for one of an inner contour.
void ApplyRoundCorner(CPointArray& contour, const CFigure& s, Totals& totals, const DesignVersion& version) {
  double length = 0;
  bool onInner = false;
  CurvePath path;
  const double result = RoundCorner(contour, s.Name, s.CountPoint, s.Params[0], s.Params[1], s.Placement == epOut,
                                    length, onInner, false, version, &path);
  if (result != (onInner ? -1 : 1)) return;
  totals.AddCurve(contour, length, onInner, path, PointsOf(path, s.CountPoint - 2, false));
}

void ApplyCircle(CPointArray& contour, const CFigure& s, Totals& totals, const DesignVersion& version) {
  const auto& p = s.Params;
  double length = 0;
  CutCircle(contour, s.Name, s.Name2, p[0], p[1], p[2], s.CountPoint, length, s.TypeOtstup, false, version);
  totals.AddRoundHole(contour, length);
}

void ApplyEllipse(CPointArray& contour, const CFigure& s, Totals& totals, const DesignVersion& version) {
  const auto& p = s.Params;
  double length = 0;
  CutEllipse(contour, s.Name, s.Name2, p[0], p[1], p[2], p[3], p[4], s.CountPoint, length, s.TypeOtstup, false,
             version);
  totals.AddRoundHole(contour, length);
}

// The subtraction works on a copy of the other ceiling, so the stored one stays.
void ApplySubtraction(CPointArray& contour, CFigure& s, const ApplyContext& context) {
  if (!s.Points) return;
  CPointArray other(s.Points.get());
  // An outline that is no room yet neither changes the stored piece nor asks for one.
  int unstored = s.VariantIndex;
  int& variant = context.StoreChoices ? s.VariantIndex : unstored;
  SubtractCeiling(contour, s.Name, s.Name2, s.Params[0], other, variant, false,
                  context.StoreChoices ? context.Chooser : nullptr, context.Subtraction);
}

// The stored polygon is named from A each time, then placed on the contour.
void ApplyFilePolygon(CPointArray& contour, CFigure& s) {
  if (!s.Points) return;
  s.Points->RenameFrom(-1);
  ApplyPolygonFile(contour, s.Name, s.Name2, s.Params[0], s.Params[1], s.Params[2], *s.Points, false, false);
}

void ApplyShape(CPointArray& contour, CFigure& s, Totals& totals, const ApplyContext& context) {
  const auto& p = s.Params;
  switch (s.Type) {
    case tfTriangle: ApplyTriangle(contour, s); break;
    case tfRect: ApplyRect(contour, s); break;
    case tfDelPoint: DeleteCorner(contour, s.Name); break;
    case tfCutPoint: CutCorner(contour, s.Name, p[0], p[1], false, context.Design); break;
    case tfArc: ApplyArc(contour, s, totals); break;
    case tfCircle: ApplyCircle(contour, s, totals, context.Design); break;
    case tfRazrez: ApplyRazrez(contour, s.Name, p[0], s.Name2, p[1], false); break;
    case tfUroven: totals.AddExtra(ApplyUroven(contour, s.Name, s.Name2, p[0], false)); break;
    case tfArcManual: ApplyCurvedSection(contour, s, totals); break;
    case tfPolygon:
      ApplyPolygonFigure(contour, s.Name, s.Name2, p[0], p[1], p[2], s.CountPoint, s.Lines.get(), s.TypeOtstup, nullptr,
                         false, false);
      break;
    case tfRoundAngle: ApplyRoundCorner(contour, s, totals, context.Design); break;
    case tfNewPoint: InsertPointOnSide(contour, s.Name, p[0], false); break;
    case tfEllipse: ApplyEllipse(contour, s, totals, context.Design); break;
    case tfMoveLine: totals.AddExtra(MoveWall(contour, s.Name, s.Name2, p[0])); break;
    case tfRazPotolok: ApplySubtraction(contour, s, context); break;
    case tfPolygonFile: ApplyFilePolygon(contour, s); break;
    case tfLamp: break;  // the lamps live in their groups
    case tfManualCut:
      if (s.Points) AddHoleFromFigure(contour, *s.Points);
      break;
    default: break;
  }
}

// The kinds whose count of points is the number of points of a curve or of the
// polygon they make.
bool CountsPoints(const CFigure& s) {
  return s.Type == tfArc || s.Type == tfCircle || s.Type == tfPolygon || s.Type == tfRoundAngle || s.Type == tfEllipse;
}

// The kinds that cut a hole of their own.
bool CutsAHole(const CFigure& s) {
  switch (s.Type) {
    case tfTriangle:
    case tfRect: return s.Placement == epCut;
    case tfCircle:
    case tfEllipse:
    case tfPolygon:
    case tfPolygonFile:
    case tfManualCut: return true;
    default: return false;
  }
}

bool Near(double v, double reach) { return std::isfinite(v) && std::fabs(v) <= reach; }

bool WithinReach(const CPointArray& ring, double reach) {
  return std::all_of(ring.begin(), ring.end(),
                     [reach](const CPoint* p) { return Near(p->X, reach) && Near(p->Y, reach); });
}

// Every corner of the outline and of its inner contours is a number within reach.
bool WithinReach(const CPointArray& contour, bool withInner, double reach = kFarthestCorner) {
  if (!WithinReach(contour, reach)) return false;
  if (!withInner) return true;
  const COptionPointArray& rings = *contour.InnerContours;
  return std::all_of(rings.begin(), rings.end(),
                     [reach](const CPointArray* ring) { return WithinReach(*ring, reach); });
}

// How far out the shapes may put corners on the contour as it comes: kFarthestCorner;
// on a contour that already reaches further (an unbuilt one, whose corners not
// placed yet lie at the unset value), kFarthestCorner beyond the farthest of its
// corners.
double ReachOf(const CPointArray& contour) {
  if (WithinReach(contour, true)) return kFarthestCorner;
  double farthest = 0;
  const auto extend = [&farthest](const CPointArray& ring) {
    for (const CPoint* p : ring)
      for (const double v : {p->X, p->Y})
        if (std::isfinite(v)) farthest = std::max(farthest, std::fabs(v));
  };
  extend(contour);
  for (const CPointArray* ring : *contour.InnerContours) extend(*ring);
  return farthest + kFarthestCorner;
}

// The corners of the ceiling and of its inner contours and the number of extra
// contours, exactly: a builder that refuses its shape leaves them all as they were.
class CeilingPrint {
 public:
  CeilingPrint(const CPointArray& contour, int extras) : extras_(extras) {
    Take(contour);
    for (const CPointArray* ring : *contour.InnerContours) Take(*ring);
  }
  bool operator==(const CeilingPrint&) const = default;

 private:
  void Take(const CPointArray& ring) {
    sizes_.push_back(ring.GetCount());
    for (const CPoint* p : ring) {
      coords_.push_back(p->X);
      coords_.push_back(p->Y);
    }
  }
  int extras_;
  std::vector<int> sizes_;
  std::vector<double> coords_;
};

// The kinds that change the ceiling when their builder takes them: all but a lamp
// and a curved section, which marks corners already there as a curve.
bool ShapesTheCeiling(const CFigure& s) {
  return s.Type >= tfTriangle && s.Type <= tfManualCut && s.Type != tfLamp && s.Type != tfArcManual;
}

// The outline as a moved wall may leave it: still simple and running the same way
// round.
struct Course {
  bool Simple;
  bool Anticlockwise;
  explicit Course(const CPointArray& outline) : Simple(IsSimpleRing(outline)), Anticlockwise(SignedArea(outline) > 0) {}
};

// Why the shape just applied is to be left inert: a corner beyond the reach or one
// that is no number; unless only the reach is judged (no courses), a moved wall
// whose corners are there but which moved nothing, a shape its builder refused
// (refused), a moved wall that makes the outline touch itself, a ring it makes
// cross itself or turns inside out, or a hole that covers nothing. A shape that
// takes effect leaves its rings' courses in courses.
std::optional<InertReason> Judge(const CPointArray& contour, const CFigure& s, int holesBefore,
                                 const std::optional<Course>& before, bool refused, const Totals& totals,
                                 int extrasBefore, double reach, std::vector<RingCourse>* courses) {
  if (!WithinReach(contour, true, reach)) return InertReason::TooFar;
  for (int k = extrasBefore; k < totals.ExtraContours.GetCount(); ++k)
    if (!WithinReach(*totals.ExtraContours.GetItem(k), reach)) return InertReason::TooFar;
  if (!courses) return std::nullopt;
  if (s.Type == tfMoveLine && totals.ExtraContours.GetCount() == extrasBefore && contour.IndexOfName(s.Name) >= 0 &&
      contour.IndexOfName(s.Name2) >= 0)
    return InertReason::WallNotMoved;
  if (refused) return InertReason::NotApplied;
  if (before && totals.ExtraContours.GetCount() > extrasBefore) {
    const Course after(contour);
    if ((before->Simple && !after.Simple) || before->Anticlockwise != after.Anticlockwise)
      return InertReason::ThroughRoom;
  }
  std::vector<RingCourse> after = RingCoursesOf(contour, *courses);
  if (ThroughTheRoom(*courses, after)) return InertReason::ThroughRoom;
  const COptionPointArray& rings = *contour.InnerContours;
  if (CutsAHole(s) && rings.GetCount() == holesBefore + 1 && CoversNothingOf(contour, *rings.Last()))
    return InertReason::Outside;
  *courses = std::move(after);
  return std::nullopt;
}

// The application of a list, and what an inert shape is taken back to. A shape
// is seldom inert, so nothing is copied for each shape: after an inert one the
// contour is made again from the last checkpoint (the contour as it came, or as
// it stood after the last inert shape) with the shapes taken since, which ask
// nothing the second time; that state becomes the next checkpoint.
class Application {
 public:
  Application(CPointArray& contour, Totals& totals, const ApplyContext& context)
      : contour_(contour),
        names_(contour),
        savedNames_(names_),
        totals_(totals),
        context_(context),
        reach_(ReachOf(contour)),
        built_(reach_ == kFarthestCorner) {
    Checkpoint();
  }

  void NameWalls() const { names_.Finish(contour_); }

  void Apply(CFigure& s, int index, std::uint64_t key) {
    if (CountsPoints(s) && s.CountPoint > kMostShapePoints) return Inert(index, InertReason::TooManyPoints);
    taken_.push_back({&s, key});
    const int holes = contour_.InnerContours->GetCount();
    const int extras = totals_.ExtraContours.GetCount();
    std::optional<Course> course;
    if (built_ && s.Type == tfMoveLine) course.emplace(contour_);
    if (built_ && courses_.empty()) courses_ = RingCoursesOf(contour_);
    std::optional<CeilingPrint> before;
    if (built_ && ShapesTheCeiling(s)) before.emplace(contour_, extras);
    const size_t curves = totals_.Points.size();
    names_.Before(contour_);
    ApplyShape(contour_, s, totals_, context_);
    names_.After(contour_, key);
    // Its builder refused it: the ceiling is as it was, or a curved section found
    // no corners to run between.
    const bool refused = before ? *before == CeilingPrint(contour_, totals_.ExtraContours.GetCount())
                                : s.Type == tfArcManual && totals_.Points.size() == curves;
    // An unbuilt contour keeps its corners at the unset position: what its shapes
    // cut is not judged before it is built, only how far out they reach.
    if (const std::optional<InertReason> reason =
            Judge(contour_, s, holes, course, refused, totals_, extras, reach_, built_ ? &courses_ : nullptr)) {
      taken_.pop_back();
      Inert(index, *reason);
      TakeBack();
    }
  }

 private:
  void Inert(int index, InertReason reason) {
    if (context_.Inert) context_.Inert->push_back({index, reason});
  }
  void Checkpoint() {
    saved_ = CPointArray(&contour_);
    saved_.NameOffset = contour_.NameOffset;
    saved_.UnnamedCount = contour_.UnnamedCount;
    mark_ = totals_.Now();
    savedNames_ = names_;
    taken_.clear();
  }
  void TakeBack() {
    contour_ = CPointArray(&saved_);
    contour_.NameOffset = saved_.NameOffset;
    contour_.UnnamedCount = saved_.UnnamedCount;
    totals_.Restore(mark_);
    ApplyContext again = context_;
    again.Chooser = nullptr;
    names_ = savedNames_;
    for (const auto& [s, key] : taken_) {
      names_.Before(contour_);
      ApplyShape(contour_, *s, totals_, again);
      names_.After(contour_, key);
    }
    Checkpoint();
  }

  CPointArray& contour_;
  // The names of its walls (the drawing's, then those the shapes made), and as they
  // stood at the checkpoint.
  WallNames names_;
  WallNames savedNames_;
  Totals& totals_;
  const ApplyContext& context_;
  const double reach_;  // how far out a corner may lie
  const bool built_;    // the contour comes within kFarthestCorner
  // How its rings run (from the first shape on): as the shapes taken leave them;
  // an inert shape is taken back to the contour they were found on.
  std::vector<RingCourse> courses_;
  CPointArray saved_;
  Totals::Mark mark_{};
  std::vector<std::pair<CFigure*, std::uint64_t>> taken_;  // with their keys (ShapeKey)
};

}  // namespace

double ApplyFigures(CPointArray& contour, CFigureArray& shapes, int count, double& curveLength,
                    double& cutoutCurveLength, int& addedPoints, COptionPointArray& extraContours,
                    const ApplyContext& context) {
  extraContours.Clear();
  if (context.Inert) context.Inert->clear();
  Totals totals{extraContours, {}, {}, {}};
  Application application(contour, totals, context);
  const int n = std::min(count, shapes.GetCount());
  std::map<std::uint64_t, int> same;
  for (int i = 0; i < n; ++i) {
    const CFigure& shape = *shapes.GetItem(i);
    application.Apply(*shapes.GetItem(i), i, ShapeKey(shape, same[ShapeKey(shape, 0)]++));
  }
  // Every wall of the result is named after the drawing's wall or the shape it comes from.
  application.NameWalls();
  const CutMeasures cut = MeasureCut(contour, totals.CutoutCurves, totals.WallCurves);
  cutoutCurveLength = cut.CutoutCurves;
  curveLength = 0;
  for (const ContourCurve& curve : totals.WallCurves) curveLength += CurveLengthLeft(contour, curve);
  curveLength -= cut.WallCurvesCut;
  int arcPoints = 0;
  CountPointsLeft(contour, totals.Points, addedPoints, arcPoints);
  if (context.ArcPoints) *context.ArcPoints = arcPoints;
  return cut.Area;
}

std::optional<InertReason> InertReasonOf(const CPointArray& contour, const CFigure& shape,
                                         const DesignVersion& design) {
  CPointArray work(&contour);
  CFigureArray one;
  one.Add(std::make_unique<CFigure>(shape));
  double curve = 0, cutoutCurve = 0;
  int added = 0;
  COptionPointArray extra;
  std::vector<InertShape> inert;
  ApplyContext context{design, design, nullptr, &inert};
  ApplyFigures(work, one, 1, curve, cutoutCurve, added, extra, context);
  if (inert.empty()) return std::nullopt;
  return inert.front().Reason;
}

void RebindLampSides(CLampArrayArray& lampGroups, const CPointArray& contour) { lampGroups.RebindSides(contour); }

}  // namespace quodrel
