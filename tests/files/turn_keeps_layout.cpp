#include "turn_keeps_layout.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "clipper1_cover.h"
#include "cutting/cutting_results.h"
#include "cutting/strip_frames.h"
#include "cutting/user_polotno.h"
#include "cutting/user_sheet_layout.h"
#include "geometry/shared_functions.h"
#include "model/ceiling_document.h"
#include "shapes/figure.h"

namespace quodrel::test {

namespace {

double Perimeter(const CFloatPointArray& piece) {
  double length = 0;
  const ClipperLib::Paths runs = Clipper1Runs(piece);
  for (const ClipperLib::Path& run : runs)
    for (size_t i = 0; i < run.size(); ++i) {
      const ClipperLib::IntPoint& a = run[i];
      const ClipperLib::IntPoint& b = run[(i + 1) % run.size()];
      length += std::hypot(static_cast<double>(b.X - a.X), static_cast<double>(b.Y - a.Y)) / kClipper1Scale;
    }
  return length;
}

// The two lie on each other but for a seam of 0.01 cm along the outline (the
// strips are rounded to 0.01 in their own frames).
bool Alike(const CFloatPointArray& a, const CFloatPointArray& b) {
  const ClipperLib::Paths ra = Clipper1Region(Clipper1Runs(a));
  const ClipperLib::Paths rb = Clipper1Region(Clipper1Runs(b));
  const double apart = Clipper1Area(Clipper1Combine(ClipperLib::ctXor, ra, rb));
  return apart <= 0.01 * std::max(Perimeter(a), Perimeter(b)) + 0.01;
}

CFloatPointArray Copy(const CFloatPointArray& piece) {
  CFloatPointArray copy;
  for (const CFloatPoint* p : piece) copy.AddPointCopy(*p, false);
  return copy;
}

// The strips the record lays in the piece, room frame.
CFloatPointArrayArray StripsOf(const CFloatPointArray& piece, const CVectorShov& record, int typeCalcUsadca) {
  int next = 10000;
  LaidPiece laid = LayPiece(piece, record, typeCalcUsadca, next);
  CFloatPointArrayArray strips;
  strips.AppendAll(laid.Strips);
  return strips;
}

// At 0.1 cm, -0 written as 0.
std::string Place(double x, double y) {
  std::ostringstream out;
  out << "(" << RoundTo(x, -1) + 0.0 << "," << RoundTo(y, -1) + 0.0 << ")";
  return out.str();
}

std::string Area(double cm2) { return std::to_string(std::lround(cm2)) + " cm²"; }

// The strips after the turn against those before it, turned.
std::string StripChanges(const CFloatPointArrayArray& before, const CFloatPointArrayArray& after, double turn) {
  if (before.GetCount() != after.GetCount())
    return std::to_string(after.GetCount()) + " strips for " + std::to_string(before.GetCount());
  CFloatPointArrayArray turned(&before);
  turned.Rotate(turn, false);
  std::vector<bool> taken(static_cast<size_t>(turned.GetCount()), false);
  for (const CFloatPointArray* strip : after) {
    bool found = false;
    for (int k = 0; k < turned.GetCount() && !found; ++k)
      if (!taken[static_cast<size_t>(k)] && Alike(*turned[k], *strip)) found = taken[static_cast<size_t>(k)] = true;
    if (!found) return "a strip of " + Area(strip->Area(true)) + " is new";
  }
  return {};
}

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BMulti = bg::model::multi_polygon<BPolygon>;

// The region the runs cover read even-odd, as simple rings each with its sign (+1
// an outline, -1 a hole in one): Clipper 1 resolves the runs that cross or touch
// themselves (a hole a level cut into leaves spikes), which Boost.Geometry cannot
// take.
std::vector<std::pair<BPolygon, int>> SimpleRings(const ClipperLib::Paths& region) {
  std::vector<std::pair<BPolygon, int>> rings;
  for (const ClipperLib::Path& path : region) {
    BPolygon ring;
    for (const ClipperLib::IntPoint& p : path)
      bg::append(ring.outer(), BPoint(p.X / kClipper1Scale, p.Y / kClipper1Scale));
    bg::correct(ring);
    rings.emplace_back(std::move(ring), ClipperLib::Orientation(path) ? 1 : -1);
  }
  return rings;
}

// The hole drawn in by 0.001 cm. A piece runs along the hole's edge up to the
// rounding of its corners, and where the two edges are nearly but not quite the
// same line Boost.Geometry (1.74) may answer the whole piece for what they share;
// drawn in, the hole shares nothing with such a piece, and a true overlap loses
// no more than 0.001 cm along its edge.
ClipperLib::Paths DrawnIn(const CPointArray& hole) {
  ClipperLib::Paths run(1);
  for (const CPoint* c : hole) run[0].push_back(Clipper1Point(c->X, c->Y));
  ClipperLib::ClipperOffset offset;
  offset.AddPaths(Clipper1Region(run), ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
  ClipperLib::Paths drawnIn;
  offset.Execute(drawnIn, -0.001 * kClipper1Scale);
  return drawnIn;
}

// The area the piece and the hole share, by Boost.Geometry.
double Shared(const CFloatPointArray& piece, const CPointArray& hole) {
  double shared = 0;
  for (const auto& [p, ps] : SimpleRings(Clipper1Region(Clipper1Runs(piece))))
    for (const auto& [h, hs] : SimpleRings(DrawnIn(hole))) {
      BMulti both;
      bg::intersection(p, h, both);
      shared += ps * hs * bg::area(both);
    }
  return shared;
}

}  // namespace

std::string PiecesOverHoles(const CeilingDocument& d, double least) {
  if (!d.UserPolotna || !d.ResultContour) return {};
  std::string failures;
  for (int h = 0; h < d.ResultContour->InnerContours->GetCount(); ++h) {
    const CPointArray& hole = *(*d.ResultContour->InnerContours)[h];
    if (hole.GetCount() < 3) continue;
    for (int i = 0; i < d.UserPolotna->GetCount(); ++i) {
      const CUserPolotno& sheet = *(*d.UserPolotna)[i];
      if (!sheet.Pieces) continue;
      for (const CFloatPointArray* piece : *sheet.Pieces) {
        double shared = 0;
        try {
          shared = Shared(*piece, hole);
        } catch (const bg::exception&) {
          failures +=
              "sheet " + std::to_string(i + 1) + ": a piece not measured against hole " + std::to_string(h + 1) + "; ";
          continue;
        }
        if (shared >= least)
          failures += "sheet " + std::to_string(i + 1) + ": the piece of " + Area(piece->Area(true)) + " lies " +
                      Area(shared) + " over hole " + std::to_string(h + 1) + "; ";
      }
    }
  }
  return failures;
}

bool HasNoCutouts(const CeilingDocument& d) {
  for (const CFigure* shape : *d.DopForms) {
    // Circles, ellipses, polygons and cut-outs placed by hand always cut a hole;
    // triangles and rectangles when placed as cut-outs.
    const bool alwaysCuts = shape->Type == tfCircle || shape->Type == tfEllipse || shape->Type == tfPolygon ||
                            shape->Type == tfPolygonFile || shape->Type == tfManualCut;
    if (alwaysCuts || shape->Placement == epCut) return false;
  }
  return true;
}

LayoutBeforeTurn LayoutBeforeTurnOf(const CeilingDocument& d, int typeCalcUsadca) {
  LayoutBeforeTurn before;
  before.PayArea = d.Cutting.PayArea;
  before.PolotnaArea = d.Cutting.PolotnaArea;
  if (!(d.MultiFacturaMode && d.UserSeams) || !d.UserPolotna) return before;
  for (const CUserPolotno* sheet : *d.UserPolotna) {
    before.Sheets.emplace_back();
    for (int j = 0; j < sheet->Pieces->GetCount() && j < sheet->Shovs->GetCount(); ++j) {
      const CFloatPointArray& piece = *(*sheet->Pieces)[j];
      before.Sheets.back().push_back({Copy(piece), StripsOf(piece, *(*sheet->Shovs)[j], typeCalcUsadca)});
    }
  }
  return before;
}

std::string TurnChanges(const LayoutBeforeTurn& before, const CeilingDocument& after, int typeCalcUsadca, double turn) {
  std::string failures;
  // The area to pay is rounded to 0.01 m²: film lengths equal up to the rounding of
  // coordinates may fall on either side of a rounding step.
  if (std::fabs(after.Cutting.PayArea - before.PayArea) > 0.0101)
    failures += "the area to pay went from " + std::to_string(before.PayArea) + " to " +
                std::to_string(after.Cutting.PayArea) + "; ";
  // Each strip's length may change by the rounding of its two ends to 0.01 in its
  // own frame, on a roll of up to 5 m.
  const int strips = after.Cutting.Polotna ? after.Cutting.Polotna->GetCount() : 0;
  if (std::fabs(after.Cutting.PolotnaArea - before.PolotnaArea) > strips * 0.03 * 500 + 1)
    failures += "the film went from " + Area(before.PolotnaArea) + " to " + Area(after.Cutting.PolotnaArea) + "; ";
  if (before.Sheets.empty()) return failures;
  if (!after.UserPolotna || after.UserPolotna->GetCount() != static_cast<int>(before.Sheets.size()))
    return failures + "the sheets changed; ";
  for (int i = 0; i < after.UserPolotna->GetCount(); ++i) {
    const CUserPolotno& sheet = *(*after.UserPolotna)[i];
    const std::vector<LayoutBeforeTurn::Piece>& pieces = before.Sheets[static_cast<size_t>(i)];
    const std::string where = "sheet " + std::to_string(i + 1) + ": ";
    if (sheet.Pieces->GetCount() != static_cast<int>(pieces.size())) {
      failures +=
          where + std::to_string(sheet.Pieces->GetCount()) + " pieces for " + std::to_string(pieces.size()) + "; ";
      continue;
    }
    std::vector<bool> taken(pieces.size(), false);
    for (int j = 0; j < sheet.Pieces->GetCount() && j < sheet.Shovs->GetCount(); ++j) {
      const CFloatPointArray& piece = *(*sheet.Pieces)[j];
      size_t k = 0;
      for (; k < pieces.size(); ++k) {
        if (taken[k]) continue;
        CFloatPointArray turned = Copy(pieces[k].Outline);
        turned.Rotate(turn, false);
        if (Alike(turned, piece)) break;
      }
      if (k == pieces.size()) {
        failures += where + "the piece of " + Area(piece.Area(true)) + " is new; ";
        continue;
      }
      taken[k] = true;
      const std::string strips =
          StripChanges(pieces[k].Strips, StripsOf(piece, *(*sheet.Shovs)[j], typeCalcUsadca), turn);
      if (!strips.empty()) failures += where + "the piece of " + Area(piece.Area(true)) + ": " + strips + "; ";
    }
  }
  return failures;
}

std::string SheetsAsShown(const CeilingDocument& d, int typeCalcUsadca, double turn) {
  if (!d.UserPolotna) return {};
  std::map<std::pair<int, long>, std::string> views;
  int next = 1000;
  for (int i = 0; i < d.UserPolotna->GetCount(); ++i) {
    const CUserPolotno& sheet = *(*d.UserPolotna)[i];
    if (!sheet.Pieces || !sheet.Shovs) continue;
    for (int j = 0; j < sheet.Pieces->GetCount() && j < sheet.Shovs->GetCount(); ++j) {
      CFloatPointArray piece = Copy(*(*sheet.Pieces)[j]);
      const CVectorShov& record = *(*sheet.Shovs)[j];
      LaidPiece laid = LayPiece(piece, record, typeCalcUsadca, next);
      PutStripsIntoFrames(laid.TurnedStrips, {record.KoefX, record.KoefY, typeCalcUsadca, false});
      piece.Rotate(-turn, false);
      std::string first, second;
      SplitLineName(record.LineRaskroy, first, second);
      std::string view = "side ";
      for (const std::string& name : {first, second})
        for (const CFloatPoint* p : piece)
          if (p->Name == name) {
            view += Place(p->X, p->Y);
            break;
          }
      view += " type " + std::to_string(record.TypeRaskroy + 1) + " roll " + std::to_string(record.Width);
      for (const CFloatPointArray* strip : laid.TurnedStrips) {
        view += " [";
        for (const CFloatPoint* p : *strip) view += Place(p->X, p->Y);
        view += "]";
      }
      views[{i, std::lround(piece.Area(true))}] = view;
    }
  }
  std::string text;
  for (const auto& [key, view] : views)
    text += "sheet " + std::to_string(key.first + 1) + ", " + std::to_string(key.second) + " cm²: " + view + "\n";
  return text;
}

}  // namespace quodrel::test
