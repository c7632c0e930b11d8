#pragma once
// The corners of a contour and of its inner contours found by their place without
// looking at every one of them: a layout names each vertex of every piece after
// the corner it lies on, and holes of many hundred corners would make that a scan
// of every corner for every vertex. The lookups answer exactly as a scan in list
// order does (the outline, then each inner contour in turn): the first corner
// that matches.

#include <cstddef>
#include <vector>

namespace quodrel {

class CPoint;
class CPointArray;

class CornerPlaces {
 public:
  // The contour's corners, then those of its inner contours in turn; the contour
  // must outlive this and keep its corners.
  explicit CornerPlaces(const CPointArray& contour);
  // The corners of one list in its order.
  explicit CornerPlaces(const std::vector<const CPoint*>& corners);

  // The first corner whose X and Y both lie within `within` of the point's
  // (SameValue with that tolerance); null if none.
  const CPoint* Near(double x, double y, double within) const;
  // The first corner whose X and Y rounded to 0.1 are those of the point rounded
  // so (FindByCoords); null if none.
  const CPoint* AtTenths(double x, double y) const;

 private:
  struct Entry {
    double X, Y;
    std::size_t Order;
    const CPoint* Corner;
  };
  void Index(const std::vector<const CPoint*>& corners);

  std::vector<Entry> byX_;       // by X
  std::vector<Entry> byTenths_;  // by X then Y rounded to 0.1, then by order
};

}  // namespace quodrel
