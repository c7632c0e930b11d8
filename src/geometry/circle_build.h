#pragma once
// Construction of a contour by circle intersection: every unplaced corner with
// measured lines to at least two placed corners is put where circles around those
// corners (radius: the measured length) meet. Where two points are possible, rules
// on the area, on the corner's own lines and a trial completion of the whole
// contour decide.
//
// The usable lines of an unplaced corner are the measured lines through it (list
// order) whose other end is a placed corner of the contour. All lengths are in
// centimetres; an unplaced corner stays at kUnset.

#include <string>

#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/progress.h"

namespace quodrel {

// The points where the circles around (x1, y1) and (x2, y2) meet: 0 none, 1 one
// point (x, y), 2 two points, (x, y) on the left and (x2out, y2out) on the right
// seen from the first centre towards the second. Only the returned points are
// written.
int IntersectCircles(double x1, double y1, double r1, double x2, double y2, double r2, double& x, double& y,
                     double& x2out, double& y2out);
// For two circles that do not meet, the middle of the gap between them on the line
// of their centres: circles apart, or one inside the other with a gap of at most 3.
// False (nothing written) otherwise.
bool ApproachCircles(double x1, double y1, double r1, double x2, double y2, double r2, double& x, double& y);

// Rebuilds the contour with n corners A, B, ...: the corner at start at (x0, y0),
// the next one at (x1, y1), the others placed from the lines, each by the candidate
// whose trial completion fits the lines best; finally the contour is mirrored about
// the y axis when its inside lies on the -X side of the seed side. Progress
// advances by one per placed corner for more than 10 corners.
void BuildFromLines(CPointArray& contour, int start, double x0, double y0, double x1, double y1, int n,
                    const CLineArray& lines, ProgressSink& progress = ProgressSink::Null());
// The same seeded with A at (xA, yA) and B at (xB, yB); A and B are never moved.
void BuildFromLinesAB(CPointArray& contour, double xA, double yA, double xB, double yB, int n, const CLineArray& lines,
                      ProgressSink& progress = ProgressSink::Null());
// Seeded as BuildFromLines; each corner is placed from the first pair of usable
// lines that gives a point, on the side given by the order of the corners.
void BuildFromLinesSequential(CPointArray& contour, int start, double x0, double y0, double x1, double y1, int n,
                              const CLineArray& lines, ProgressSink& progress = ProgressSink::Null());

// Sets the corner of the contour from a candidate (a corner carrying a position and,
// with HasAlt, a second one): on the first call of a build the point with the
// greater X; else by the area of the placed corners, the residuals of the given
// lines and whether another corner already occupies the spot.
void ChooseCandidate(CPointArray& contour, CPoint& corner, const CPoint& candidate, const CRefArray<CLine>& lines,
                     bool first);

// The misfit of completing a copy of the contour (corners 0 .. n - 1 examined; the
// contour itself is not changed), as the builders of the same name complete it.
double TrialPlacement(const CPointArray& contour, int n, const CLineArray& lines);
double TrialPlacementAB(const CPointArray& contour, int n, const CLineArray& lines);
double TrialPlacementSequential(const CPointArray& contour, int n, const CLineArray& lines);

// For the failure message: for every unplaced corner with at least two usable
// lines, every pair of them as the run of the three corner names in byte order
// ("ACD"), runs separated by ", " and a line break after every perLine runs.
std::string UnplacedTriples(const CPointArray& contour, const CLineArray& lines, int perLine);

}  // namespace quodrel
