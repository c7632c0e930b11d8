#pragma once
// The names of the walls of a contour with shapes (geometry/wall_keys.h), given
// while the shapes are applied. Every corner carries in CPoint::Wall where it comes
// from: a corner of the drawing, or the n-th corner a shape made (counted round the
// outline, then round each inner contour). Each edge is named from its two ends:
// the drawing's walls after their places in the drawing; after a shape, an edge
// between two corners that were the ends of an edge before keeps that edge's name
// (a wall the shape moved, or did not touch), one running along an edge the shape
// took away keeps that one's (a wall the shape shortened or split), and any other
// is new, named after its ends' origins. When all shapes are applied the names
// take the place of the origins.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "geometry/float_point.h"

namespace quodrel {

class CFigure;
class CPointArray;

class WallNames {
 public:
  // Marks every corner of the contour as a corner of the drawing and names its
  // walls.
  explicit WallNames(CPointArray& contour);

  // Around each shape applied to the contour: the edges as they were, then the
  // corners it made marked with its key (ShapeKey) and every edge named.
  void Before(const CPointArray& contour);
  void After(CPointArray& contour, std::uint64_t shapeKey);
  // Each corner takes the name of the wall from it to the next of its ring.
  void Finish(CPointArray& contour) const;

 private:
  struct Edge {
    CFloatPoint A, B;
    std::uint64_t From = 0, To = 0;  // the origins of its ends
    std::uint64_t Name = 0;
  };
  static std::uint64_t PairOf(std::uint64_t from, std::uint64_t to);
  // The name of the edge a-b had before, or of the edge it runs along that the
  // shape took away; 0 for none.
  std::uint64_t Inherited(const CFloatPoint& a, const CFloatPoint& b, std::uint64_t from, std::uint64_t to,
                          const std::unordered_map<std::uint64_t, bool>& present) const;

  std::unordered_map<std::uint64_t, std::uint64_t> names_;  // by the pair of its ends' origins
  std::vector<Edge> before_;
};

// The name of a shape among the shapes of a list: its kind, its corners and
// parameters, and how many shapes before it in the list are the same.
std::uint64_t ShapeKey(const CFigure& shape, int sameBefore);

}  // namespace quodrel
