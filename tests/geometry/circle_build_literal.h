/*
 * Places the corners of a contour from measured lines by putting each unplaced corner where
 * circles round its placed neighbours meet. Build seeds two corners on the y axis, Place runs the
 * scan over the contour, and Trial runs the same scan on a copy and scores it with Misfit. Where a
 * corner has two possible positions, trial completions decide which one to keep. The Lines and AB
 * kinds finish by mirroring through Orient, while Sequential is left as placed.
 */
#pragma once
// A plain transcription of the circle builders' rules on the contour objects
// themselves: look-ups by name, deep copies for the trial completions and a scan
// that starts again from its first corner after every placement. The tests run it
// beside the production builders (index tables, copied positions, a scan that
// passes over corners that cannot have changed) and expect identical corners.

#include <algorithm>
#include <cmath>
#include <functional>

#include "geometry/circle_build.h"
#include "geometry/point_array.h"

namespace quodrel::test::plain {

// AB seeds corners A and B and places from the third corner; the other kinds seed a start corner
// and its cyclic successor; Sequential takes one candidate from the first pair of circles that
// yields one.
enum class Kind { Lines, AB, Sequential };

// A line can serve as a circle only if its far end exists in this contour and is placed, and its
// length is known; the order follows LinesThrough.
inline CRefArray<CLine> Usable(const CPointArray& contour, const CPoint& c, const CLineArray& lines) {
  CRefArray<CLine> usable;
  for (CLine* line : lines.LinesThrough(c.Name)) {
    const CPoint* other = contour.FindByName(line->OtherEnd(c.Name));
    if (!other || other->IsUnknown() || line->IsLengthUnknown()) continue;
    usable.Add(line);
  }
  return usable;
}

// Assumes the line passed Usable, so the far end is found.
inline const CPoint& Centre(const CPointArray& contour, const CPoint& c, const CLine& line) {
  return *contour.FindByName(line.OtherEnd(c.Name));
}

// Copies both positions and the alternate flag but not the name, so c keeps its own.
inline void Take(CPoint& c, const CPoint& candidate) {
  c.X = candidate.X;
  c.Y = candidate.Y;
  c.X2 = candidate.X2;
  c.Y2 = candidate.Y2;
  c.HasAlt = candidate.HasAlt;
}

// Area() of the polygon of placed corners in contour order, with c at its alternate position when
// second is set.
inline double AreaOfPlaced(const CPointArray& contour, const CPoint& c, bool second) {
  CPointArray polygon;
  for (const CPoint* p : contour) {
    if (p->IsUnknown()) continue;
    if (p == &c && second)
      polygon.AddPoint(p->Name, p->X2, p->Y2);
    else
      polygon.AddPoint(p->Name, p->X, p->Y);
  }
  return polygon.Area();
}

// Sum of relative misfits of c's current position, distances rounded to 0.01; e.g. a 300 line at
// distance 303 adds 3 / 303 ≈ 0.0099. A distance of 0 stops the sum, so later lines go uncounted.
inline double Residual(const CPointArray& contour, const CPoint& c, const CRefArray<CLine>& lines) {
  double s = 0;
  for (const CLine* line : lines) {
    const CPoint& o = Centre(contour, c, *line);
    const double d = RoundTo(CPointArray::Distance(c.X, c.Y, o.X, o.Y), -2);
    if (SameValue(line->Length, d)) continue;
    if (d == 0) break;
    s += std::fabs(d - line->Length) / d;
  }
  return s;
}

inline void Choose(CPointArray& contour, CPoint& c, const CPoint& candidate, const CRefArray<CLine>& lines,
                   bool first) {
  // First choice: the position with the larger X becomes primary; e.g. (−40, 30) with alternate
  // (40, 30) leaves c at (40, 30).
  if (first) {
    if (candidate.HasAlt && candidate.X2 > candidate.X) {
      c.X = candidate.X2;
      c.Y = candidate.Y2;
      c.X2 = candidate.X;
      c.Y2 = candidate.Y;
    } else {
      Take(c, candidate);
    }
  } else if (!candidate.HasAlt) {
    c.X = candidate.X;
    c.Y = candidate.Y;
  } else {
    // The primary becomes whichever position gives the larger Area(); on a tie the positions are
    // swapped.
    Take(c, candidate);  // HasAlt set
    if (AreaOfPlaced(contour, c, false) <= AreaOfPlaced(contour, c, true)) c.SwapPositions();
    const double s1 = Residual(contour, c, lines);
    // Residuals are sums of absolute values, so the other position is kept only when its residual
    // is zero or negligible beside s1 by SameValue.
    if (s1 != 0) {
      c.SwapPositions();
      const double s2 = Residual(contour, c, lines);
      if (!(s1 + s2 <= s1 || SameValue(s1 + s2, s1))) c.SwapPositions();
    }
    // A position already held by another corner is given up for the alternate.
    for (const CPoint* p : contour.SelectByXY(c.X, c.Y, false, false))
      if (p != &c) {
        c.SwapPositions();
        break;
      }
  }
  // The flag follows the candidate, so a single meeting point clears an earlier alternate.
  c.HasAlt = candidate.HasAlt;
}

// The scan: the first unplaced corner whose step succeeds, again from the start.
inline void Scan(CPointArray& contour, int first, int end, const std::function<bool(CPoint&)>& step) {
  // Each success restarts the pass at first, so a corner earlier in order can use neighbours
  // placed after it; the scan ends after a full pass with no success.
  bool again = true;
  while (again) {
    again = false;
    for (int k = first; k < end; ++k) {
      CPoint& c = *contour[k];
      if (!c.IsUnknown()) continue;
      if (step(c)) {
        again = true;
        break;
      }
    }
  }
}

inline bool SequentialCandidate(const CPointArray& contour, const CPoint& c, const CRefArray<CLine>& usable,
                                bool approach, CPoint& candidate) {
  // Takes the first pair of usable lines whose circles yield a point; pairs whose centres lie
  // farther apart than the sum of the radii, beyond SameValue, are passed over.
  for (int i = 0; i < usable.GetCount(); ++i)
    for (int j = i + 1; j < usable.GetCount(); ++j) {
      const CPoint& ci = Centre(contour, c, *usable[i]);
      const CPoint& cj = Centre(contour, c, *usable[j]);
      const double ri = usable[i]->Length;
      const double rj = usable[j]->Length;
      const double d = CPointArray::Distance(ci.X, ci.Y, cj.X, cj.Y);
      if (d > ri + rj && !SameValue(d, ri + rj)) continue;
      const int ii = contour.IndexOfName(ci.Name);
      const int ij = contour.IndexOfName(cj.Name);
      // The lower-indexed centre is always given first, so the result does not depend on the order
      // of the lines through c.
      const bool swap = ij < ii;
      const CPoint& low = swap ? cj : ci;
      const CPoint& high = swap ? ci : cj;
      const double rl = swap ? rj : ri;
      const double rh = swap ? ri : rj;
      double x = 0, y = 0, x2 = 0, y2 = 0;
      const int r = IntersectCircles(low.X, low.Y, rl, high.X, high.Y, rh, x, y, x2, y2);
      candidate = CPoint();
      // Of two meeting points the second one IntersectCircles returns becomes primary; with
      // approach set, circles that do not meet give the ApproachCircles point.
      if (r == 2) {
        candidate.X = x2;
        candidate.Y = y2;
        candidate.X2 = x;
        candidate.Y2 = y;
        candidate.HasAlt = true;
      } else if (r == 1) {
        candidate.X = x;
        candidate.Y = y;
      } else if (approach && ApproachCircles(low.X, low.Y, rl, high.X, high.Y, rh, x, y)) {
        candidate.X = x;
        candidate.Y = y;
      } else {
        continue;
      }
      const int ic = contour.IndexOf(&c);
      // When c lies between its two centres in contour order the positions swap; e.g. centres at
      // indices 1 and 4 with c at 2.
      if (std::min(ii, ij) < ic && ic < std::max(ii, ij)) candidate.SwapPositions();
      return true;
    }
  return false;
}

// Relative misfit over all lines of nonzero length whose ends are both named in the copy,
// distances rounded to 0.1; a match within SameValue adds nothing.
inline double Misfit(const CPointArray& copy, const CLineArray& lines) {
  double sum = 0;
  for (const CLine* line : lines) {
    if (SameValue(line->Length, 0)) continue;
    const CPoint* a = copy.FindByName(line->P1);
    const CPoint* b = copy.FindByName(line->P2);
    if (!a || !b) continue;
    const double d = RoundTo(CPointArray::Distance(a->X, a->Y, b->X, b->Y), -1);
    if (SameValue(d, line->Length)) continue;
    sum += std::fabs(d - line->Length) / line->Length;
  }
  return sum;
}

inline double Trial(Kind kind, const CPointArray& contour, int n, const CLineArray& lines) {
  CPointArray copy(&contour);
  // AB keeps A and B fixed; the scan stops at n corners or the contour's size, whichever is
  // smaller.
  Scan(copy, kind == Kind::AB ? 2 : 0, std::min(n, copy.GetCount()), [&](CPoint& c) {
    const CRefArray<CLine> usable = Usable(copy, c, lines);
    // Trial completions never fall back on ApproachCircles.
    if (usable.GetCount() < 2) return false;
    if (kind == Kind::Sequential) {
      CPoint candidate;
      if (!SequentialCandidate(copy, c, usable, false, candidate)) return false;
      Take(c, candidate);
      return true;
    }
    CPointArray candidates;
    for (int i = 0; i < usable.GetCount(); ++i)
      for (int j = i + 1; j < usable.GetCount(); ++j) {
        const CPoint& a = Centre(copy, c, *usable[i]);
        const CPoint& b = Centre(copy, c, *usable[j]);
        double x = 0, y = 0, x2 = 0, y2 = 0;
        const int r = IntersectCircles(a.X, a.Y, usable[i]->Length, b.X, b.Y, usable[j]->Length, x, y, x2, y2);
        // Candidates equal in primary position are dropped, so pairs that agree on a point give
        // one candidate.
        if (r == 0 || candidates.FindByCoords(x, y)) continue;
        CPoint* candidate = candidates.AddPoint("", x, y);
        if (r == 2) {
          candidate->X2 = x2;
          candidate->Y2 = y2;
          candidate->HasAlt = true;
        }
      }
    if (candidates.IsEmpty()) return false;
    // Two usable lines give exactly one candidate; Lines takes it as it comes, AB applies Choose's
    // later-choice rules within the copy.
    if (usable.GetCount() == 2) {
      if (kind == Kind::Lines)
        Take(c, *candidates[0]);
      else
        Choose(copy, c, *candidates[0], usable, false);
      return true;
    }
    // E.g. a 200 line at distance 210 adds 0.05.
    const auto score = [&](double x, double y) {
      double s = 0;
      for (const CLine* line : usable) {
        const CPoint& o = Centre(copy, c, *line);
        s += std::fabs((CPointArray::Distance(x, y, o.X, o.Y) - line->Length) / line->Length);
      }
      return s;
    };
    CPoint* best = nullptr;
    double bestScore = 0;
    for (CPoint* candidate : candidates) {
      const double s1 = score(candidate->X, candidate->Y);
      double s = s1;
      // A candidate with a misfit compares both positions; the lower-scoring becomes primary, near
      // ties going to the alternate, and the candidate scores the lower of the two.
      if (s1 > 0 && candidate->HasAlt) {
        const double s2 = score(candidate->X2, candidate->Y2);
        if (!(s1 < s2 && !SameValue(s1, s2))) candidate->SwapPositions();
        s = std::min(s1, s2);
      }
      // Ties keep the earlier candidate.
      if (!best || s < bestScore) {
        best = candidate;
        bestScore = s;
      }
    }
    Take(c, *best);
    return true;
  });
  return Misfit(copy, lines);
}

// Mirrors the contour in the y axis when the ray from (1, y) past its right edge crosses it an
// even number of times, which puts that point outside. y starts at half of upper's height and
// shrinks by raising the divisor 0.3 at a time while SelectByXY finds a corner for (0, y) and y
// does not round to 0; e.g. height 400 gives 200, then about 173.9.
inline void Orient(CPointArray& contour, int upper) {
  CFloatPoint min, max;
  contour.BoundingBox(min, max);
  double k = 2;
  double y = contour[upper]->Y / k;
  while (!contour.SelectByXY(0, y, true, false).IsEmpty() && RoundTo(y, -2) != 0) {
    k += 0.3;
    y = contour[upper]->Y / k;
  }
  if (contour.SegmentIntersections(CFloatPoint(1.0, y), CFloatPoint(max.X + 100, y), true, false, false, false)
              .GetCount() %
          2 ==
      0)
    for (CPoint* p : contour) p->X = -p->X;
}

inline void Place(Kind kind, CPointArray& contour, int first, int n, const CLineArray& lines) {
  // Only the first two-line placement of a run uses Choose's first-choice rule.
  bool firstChoice = true;
  // Keeps the primary unless the alternate's trial misfit is lower beyond SameValue.
  const auto compare = [&](CPoint& c) {
    const double e1 = Trial(kind, contour, n, lines);
    c.SwapPositions();
    const double e2 = Trial(kind, contour, n, lines);
    if (!(e1 > e2 && !SameValue(e1, e2))) c.SwapPositions();
  };
  Scan(contour, first, contour.GetCount(), [&](CPoint& c) {
    const CRefArray<CLine> usable = Usable(contour, c, lines);
    if (usable.GetCount() < 2) return false;
    if (kind == Kind::Sequential) {
      CPoint candidate;
      if (!SequentialCandidate(contour, c, usable, true, candidate)) return false;
      Take(c, candidate);
      if (c.HasAlt) compare(c);
      return true;
    }
    CPointArray candidates;
    // Candidates are not de-duplicated here; circles that do not meet add the ApproachCircles
    // point from the lower-indexed centre, with no alternate.
    for (int i = 0; i < usable.GetCount(); ++i)
      for (int j = i + 1; j < usable.GetCount(); ++j) {
        const CPoint& a = Centre(contour, c, *usable[i]);
        const CPoint& b = Centre(contour, c, *usable[j]);
        const double ra = usable[i]->Length;
        const double rb = usable[j]->Length;
        double x = 0, y = 0, x2 = 0, y2 = 0;
        const int r = IntersectCircles(a.X, a.Y, ra, b.X, b.Y, rb, x, y, x2, y2);
        if (r > 0) {
          CPoint* candidate = candidates.AddPoint("", x, y);
          if (r == 2) {
            candidate->X2 = x2;
            candidate->Y2 = y2;
            candidate->HasAlt = true;
          }
          continue;
        }
        const bool inOrder = contour.IndexOfName(a.Name) <= contour.IndexOfName(b.Name);
        const bool found = inOrder ? ApproachCircles(a.X, a.Y, ra, b.X, b.Y, rb, x, y)
                                   : ApproachCircles(b.X, b.Y, rb, a.X, a.Y, ra, x, y);
        if (found) candidates.AddPoint("", x, y);
      }
    if (candidates.IsEmpty()) return false;
    if (usable.GetCount() == 2) {
      Choose(contour, c, *candidates[0], usable, firstChoice);
      firstChoice = false;
      if (c.HasAlt) compare(c);
      return true;
    }
    // Each candidate is tried at both positions through a full trial completion; a later try wins
    // only if lower beyond SameValue, and second records that its alternate won.
    CPoint* best = nullptr;
    bool second = false;
    double bestE = 0;
    for (CPoint* candidate : candidates) {
      Take(c, *candidate);
      double e = Trial(kind, contour, n, lines);
      if (!best || (e < bestE && !SameValue(e, bestE))) {
        best = candidate;
        second = false;
        bestE = e;
      }
      if (candidate->HasAlt) {
        c.SwapPositions();
        e = Trial(kind, contour, n, lines);
        if (e < bestE && !SameValue(e, bestE)) {
          best = candidate;
          second = true;
          bestE = e;
        }
      }
    }
    // The loop leaves c at the last position tried, so the winner is copied back, swapped first if
    // its alternate won.
    if (second) best->SwapPositions();
    Take(c, *best);
    return true;
  });
}

// Clear empties the contour first, so it is rebuilt with n corners; y1 is the height of the second
// seeded corner above the origin.
inline void Build(Kind kind, CPointArray& contour, int start, double y1, int n, const CLineArray& lines) {
  contour.Clear();
  if (kind == Kind::AB) {
    contour.AddPoint("A", 0, 0);
    contour.AddPoint("B", 0, y1);
    std::string name = "B";
    for (int k = 2; k < n; ++k) contour.AddPoint(name = CPointArray::NextName(name), kUnset, kUnset);
    Place(kind, contour, 2, n, lines);
    Orient(contour, 1);
    return;
  }
  // The start corner goes to the origin and its cyclic successor to (0, y1); all other corners
  // stay unplaced until Place scans from index 0.
  for (int k = 0; k < n; ++k) contour.AddPoint(CPointArray::NameOfIndex(k), kUnset, kUnset);
  contour.SetCoords(start, 0, 0);
  const int upper = contour.IndexOf(contour.NextCyclic(start));
  contour.SetCoords(upper, 0, y1);
  Place(kind, contour, 0, n, lines);
  if (kind == Kind::Lines) Orient(contour, upper);
}

}  // namespace quodrel::test::plain
