/*
 * Measures the curved parts of a closed contour in one pass round its corners, starting at a
 * corner that begins a curve. A run grows through smooth corners joined by short sides and closes
 * at a sharp corner or a long side. A closed run with at least minPoint counted corners adds its
 * sides to the length and its smooth corners to the count. A run still open after the last corner
 * is added up to the corner the scan began at.
 */
#include "cutting/curve_perimeter.h"

#include <cmath>

#include "geometry/point_array.h"

namespace quodrel {

namespace {

class CurveScan {
 public:
  CurveScan(const CPointArray& contour, double maxLine, double maxAngle, double minPoint)
      : c_(contour), n_(contour.GetCount()), maxLine_(maxLine), maxAngle_(maxAngle), minPoint_(minPoint) {}

  // Example with minPoint 2 and short sides: sharp corner 0 is pending; smooth corners 1 and 2
  // start a run at 0 and raise c to 3; sharp corner 3 closes it, adding sides 0-1, 1-2 and 2-3,
  // and a count of 3 - 1 = 2.
  double Run(int& pointCount) {
    if (n_ == 0) {
      pointCount = 0;
      return 0;
    }
    const int start = StartCorner();
    int p = start;
    int next = start;
    int runStart = 0;
    int runEnd = 0;
    int c = 0;
    bool pending = false;
    bool reexamine = false;
    // steps counts each corner once; a corner looked at again does not count again, so the loop
    // ends after one full round.
    for (int steps = 0; steps < n_;) {
      const bool counted = !reexamine;
      reexamine = false;
      next = Next(p);
      bool close = false;
      if (Len(p, next) > maxLine_) {
        close = c >= minPoint_;
        runEnd = p;
        reexamine = c > 0;
        c = 0;
        pending = false;
      } else if (Turn(p) <= maxAngle_) {
        if (pending && c == 0) {
          runStart = Prev(p);
          c = 1;
        } else if (c == 0) {
          runStart = p;
        }
        ++c;
        pending = false;
      } else if (c == 0) {
        pending = true;
      } else {
        close = c >= minPoint_;
        runEnd = p;
        // The sharp corner is looked at again with no run open, without counting a step, so it
        // becomes the pending start of the next run.
        reexamine = true;
        c = 0;
      }
      if (close) {
        WalkSides(runStart, runEnd);
        --count_;
        pending = false;
      }
      if (counted) ++steps;
      if (!reexamine) p = next;
    }
    if (c >= minPoint_) {
      // The run still open at the end: up to the corner the scan stopped before
      // (all the way round when that is where it began).
      int q = runStart;
      do {
        AddSide(q);
        q = Next(q);
      } while (q != next);
    }
    pointCount = count_;
    return sum_;
  }

 private:
  int Next(int i) const { return i + 1 == n_ ? 0 : i + 1; }
  int Prev(int i) const { return i == 0 ? n_ - 1 : i - 1; }
  double Len(int i, int j) const {
    const CPoint* a = c_.GetItem(i);
    const CPoint* b = c_.GetItem(j);
    return CPointArray::Distance(a->X, a->Y, b->X, b->Y);
  }
  double Turn(int i) const { return std::fabs(180 - c_.CornerAngle(i, false)); }

  // The first corner of a curve: going back from corner 0, the first sharp corner or
  // the first corner after a long side; corner 0 when the walk comes round.
  int StartCorner() const {
    int p = 0;
    while (true) {
      if (Turn(p) > maxAngle_) return p;
      const int q = Prev(p);
      if (Len(p, q) > maxLine_) return p;
      if (q == 0) return 0;
      p = q;
    }
  }

  void AddSide(int i) {
    sum_ += Len(i, Next(i));
    ++count_;
  }
  void WalkSides(int from, int to) {
    for (int q = from; q != to; q = Next(q)) AddSide(q);
  }

  const CPointArray& c_;
  const int n_;
  const double maxLine_;
  const double maxAngle_;
  const double minPoint_;
  double sum_ = 0;
  int count_ = 0;
};

}  // namespace

double MeasureCurvePerimeter(const CPointArray& contour, double maxLine, double maxAngle, double minPoint,
                             int& pointCount) {
  return CurveScan(contour, maxLine, maxAngle, minPoint).Run(pointCount);
}

}  // namespace quodrel
