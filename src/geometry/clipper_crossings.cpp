// Crossings of edges inside a band of the clipper's sweep: found by sorting the
// edges by their x at the top of the band, handled from the bottom of the band up.

#include "geometry/clipper_scanbeam.h"

#include <algorithm>
#include <cmath>

namespace quodrel::clip_detail {

// Every edge that is a bundle head or carries something above is inserted into the
// sorted table from the side of the greatest top x. Each edge it has to pass crosses
// it, unless the two are parallel or nearly so.
std::size_t Scanbeam::InsertSorted(ActiveEdge* e, std::size_t sortedCount, double h) {
  ActiveEdge** const sorted = sorted_;
  std::size_t j = sortedCount;
  for (; j > 0; --j) {
    const ActiveEdge& s = *sorted[j - 1];
    if (e->xt >= s.xt || e->dx == s.dx) break;
    const double den = (s.xt - s.xb) - (e->xt - e->xb);
    if (std::fabs(den) <= kClipEps) break;
    const double r = (e->xb - s.xb) / den;
    crossings_.push_back({sorted[j - 1], e, s.xb + r * (s.xt - s.xb), r * h});
  }
  std::copy_backward(sorted + j, sorted + sortedCount, sorted + sortedCount + 1);
  sorted[j] = e;
  return sortedCount + 1;
}

// Bottom to top; crossings at one height in the order they were found.
void Scanbeam::SortCrossings() {
  const auto lower = [](const Crossing& a, const Crossing& b) { return a.y < b.y; };
  if (crossings_.size() < 32) {
    for (std::size_t i = 1; i < crossings_.size(); ++i) {
      const Crossing c = crossings_[i];
      std::size_t j = i;
      for (; j > 0 && lower(c, crossings_[j - 1]); --j) crossings_[j] = crossings_[j - 1];
      crossings_[j] = c;
    }
  } else {
    std::stable_sort(crossings_.begin(), crossings_.end(), lower);
  }
}

// Crossings are handled bottom to top, each swapping two neighbouring edges (with
// their bundles) in the table. Where three or more edges cross in one point,
// rounding can put their crossings in an order in which the next one is not between
// neighbours; then the lowest crossing that is comes first, so that the swaps stay
// those of a consistent sweep. When no remaining crossing is between neighbours,
// the lowest is handled as it stands.
void Scanbeam::ProcessCrossings(double yLow) {
  const std::size_t n = crossings_.size();
  for (std::size_t first = 0; first < n; ++first) {
    if (!Neighbours(crossings_[first])) {
      std::size_t k = first + 1;
      while (k < n && !Neighbours(crossings_[k])) ++k;
      if (k < n)
        std::rotate(crossings_.begin() + (std::ptrdiff_t)first, crossings_.begin() + (std::ptrdiff_t)k,
                    crossings_.begin() + (std::ptrdiff_t)k + 1);
    }
    HandleCrossing(crossings_[first], yLow);
  }
}

// Whether e1's group follows e0 directly: only bundle tails (of e1's bundle) lie
// between them.
bool Scanbeam::Neighbours(const Crossing& c) const {
  const int p0 = c.e0->pos, p1 = c.e1->pos;
  if (p1 <= p0) return false;
  for (int i = p0 + 1; i < p1; ++i) {
    if (aet_[i]->bundle != kBundleTail) return false;
  }
  return true;
}

void Scanbeam::HandleCrossing(const Crossing& c, double yLow) {
  ActiveEdge& e0 = *c.e0;
  ActiveEdge& e1 = *c.e1;
  const unsigned above0 = e0.carry & kAboveFlags, above1 = e1.carry & kAboveFlags;
  if (above0 && above1) {
    const unsigned aboveC0 = above0 & 1, aboveS0 = above0 >> 1;
    const unsigned aboveC1 = above1 & 1, aboveS1 = above1 >> 1;
    const unsigned sideC0 = e0.side & 1, sideS0 = e0.side >> 1 & 1;
    const unsigned sideC1 = e1.side & 1, sideS1 = e1.side >> 1 & 1;
    // Which operands contain the point just right of the crossing, above e0 and e1.
    const unsigned inC = (aboveC0 && !sideC0) || (aboveC1 && sideC1) || (!aboveC0 && !aboveC1 && sideC0 && sideC1);
    const unsigned inS = (aboveS0 && !sideS0) || (aboveS1 && sideS1) || (!aboveS0 && !aboveS1 && sideS0 && sideS1);
    const unsigned upperRight = Inside(inC, inS);
    const unsigned upperLeft = Inside(inC ^ aboveC1, inS ^ aboveS1);
    const unsigned lowerRight = Inside(inC ^ aboveC0, inS ^ aboveS0);
    const unsigned lowerLeft = Inside(inC ^ aboveC1 ^ aboveC0, inS ^ aboveS1 ^ aboveS0);
    CrossingAction(e0, e1, (int)(upperRight + 2 * upperLeft + 4 * lowerRight + 8 * lowerLeft), c.x, yLow + c.y);
  }
  // Each edge that carries an operand moves the other to the other side of it.
  e1.side ^= (unsigned char)above0;
  e0.side ^= (unsigned char)above1;
  SwapGroups(e0, e1);
}

// What a crossing does to the result polygons, by the quadrants around it that lie
// in the result (1 upper right, 2 upper left, 4 lower right, 8 lower left).
void Scanbeam::CrossingAction(ActiveEdge& e0, ActiveEdge& e1, int crossingClass, double x, double y) {
  const int p = e0.out;
  const int q = e1.out;
  switch (crossingClass) {
    case 1:   // external maximum
    case 9:   // external maximum and minimum
    case 14:  // internal maximum
    case 6:   // internal maximum and minimum
      if (p != kNoPolygon && q != kNoPolygon) {
        const bool external = crossingClass == 1 || crossingClass == 9;
        out_.Add(p, external ? ChainEnd::kLeft : ChainEnd::kRight, x, y);
        out_.Join(p, q, external ? ChainEnd::kRight : ChainEnd::kLeft);
        const int fresh = crossingClass == 6 || crossingClass == 9 ? out_.Start(x, y) : kNoPolygon;
        e0.out = e1.out = fresh;
      }
      break;
    case 7:  // internal minimum
    case 8:  // external minimum
      e0.out = out_.Start(x, y);
      e1.out = e0.out;
      break;
    case 2:   // external left intermediate
    case 13:  // internal right intermediate
    case 4:   // external right intermediate
    case 11:  // internal left intermediate
    {
      // The polygon of one edge goes on along the other.
      const bool fromE1 = crossingClass == 2 || crossingClass == 13;
      const int polygon = fromE1 ? q : p;
      if (polygon != kNoPolygon) {
        out_.Add(polygon, crossingClass == 2 || crossingClass == 11 ? ChainEnd::kLeft : ChainEnd::kRight, x, y);
        (fromE1 ? e0 : e1).out = polygon;
        (fromE1 ? e1 : e0).out = kNoPolygon;
      }
      break;
    }
    default: break;
  }
}

// The two edges change places in the table, each with its bundle: e0's group is e0
// with the bundle tails directly before it when it is a bundle head; e1's group is
// every edge after e0 up to e1. Should e1 already lie left of e0, nothing moves.
void Scanbeam::SwapGroups(ActiveEdge& e0, ActiveEdge& e1) {
  const int p0 = e0.pos;
  const int p1 = e1.pos;
  if (p1 <= p0) return;
  int start = p0;
  if (e0.bundle == kBundleHead && p0 > 0) {
    start = p0 - 1;
    while (start > 0 && aet_[start - 1]->bundle == kBundleTail) --start;
  }
  std::rotate(aet_ + start, aet_ + p0 + 1, aet_ + p1 + 1);
  for (int i = start; i <= p1; ++i) aet_[i]->pos = i;
}

}  // namespace quodrel::clip_detail
