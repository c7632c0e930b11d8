#pragma once
// Sets of directions: arcs of the full turn, kept as sorted, disjoint spans of
// [0, 2 pi) radians. The search for a room seen from one point keeps the
// directions a corner may lie in as seen from the corner the diagonals start at.

#include <cstddef>
#include <utility>
#include <vector>

namespace quodrel {

class AngleArcs {
 public:
  // Every direction.
  static AngleArcs Whole();
  // The directions from `from` turning anticlockwise by `length` (all of them for
  // a length of a full turn or more, none for 0 or less).
  static AngleArcs Arc(double from, double length);
  // The directions a where k + p cos a + q sin a > 0.
  static AngleArcs WherePositive(double k, double p, double q);

  bool IsEmpty() const { return spans_.empty(); }
  size_t Count() const { return spans_.size(); }
  bool Holds(double angle) const;

  // Every direction turned anticlockwise by `by`.
  AngleArcs Turned(double by) const;
  AngleArcs Intersect(const AngleArcs& other) const;
  AngleArcs Union(const AngleArcs& other) const;
  AngleArcs Complement() const;
  // Keeps at most `most` arcs by closing the narrowest gaps between them: the set
  // only grows.
  void Coarsen(size_t most);

  // The angle brought into [0, 2 pi).
  static double Normalised(double angle);

 private:
  void Append(std::pair<double, double> span);

  std::vector<std::pair<double, double>> spans_;
};

}  // namespace quodrel
