#pragma once
// The ceiling less its holes: the outline less the union of its holes (the inner
// contours of three corners or more that hold some area), worked out in one place
// for the measures of what is cut and for every layout of strips and sheets. The
// part of a hole outside the walls cuts nothing. Holes whose sides run along each
// other within a given distance meet there (a corner of one near a side of the
// other becomes a corner of both), so that the stretch they share is no edge of
// the ceiling; sides that only cross, or touch at a point, stay as they are. The
// contour and its hole list are read, never changed.
//
// The holes fall into groups: the holes that overlap or share a stretch of side,
// directly or through others. A group lies
// - apart: one hole within the outline (touching it at points at most) that meets
//   no other hole; the ceiling keeps it as it is listed;
// - inside: holes within the outline that meet one another; the ceiling holds
//   their union;
// - on the walls: holes of which one crosses a wall, runs along one or lies
//   outside; the outline itself is cut back by their union.

#include <memory>
#include <utility>
#include <vector>

#include "geometry/clip_polygon.h"
#include "geometry/corner_places.h"
#include "geometry/float_point.h"
#include "geometry/point_array.h"

namespace quodrel {

// Sides of holes this close (cm) meet: the corners of holes are kept to 0.0001 cm,
// so cut-outs built edge to edge lie this close, or overlap as little.
inline constexpr double kHolesMeet = 1e-3;
// The same in a layout's frame, which turns the ceiling and rounds its corners to
// 0.01 cm: sides that met before lie up to about 0.015 cm apart there.
inline constexpr double kHolesMeetInLayout = 0.02;

// The area the ring encloses as the clipper and every layout read it, even-odd:
// its shoelace area, unless its sides cross (where a level's step runs back over
// the wall after it); then a part the ring goes round once counts whichever way
// round it runs, and a part it goes round twice (a step's corner lying over the
// room) not at all. Only the ring itself is read, not its inner contours.
double EnclosedArea(const CPointArray& ring);

class CeilingRegion {
 public:
  enum class Lies { Apart, Inside, OnWalls };

  struct Group {
    std::vector<int> Members;  // indices of inner contours, ascending
    Lies Where = Lies::Apart;
    // Not for a group apart: the union of the members, their sides meeting where
    // they come close (all its contours: outer ones and the film they close in),
    // and what it takes from the ceiling, the union within the outline.
    ClipPolygon Union;
    ClipPolygon Taken;
    // Apart and inside: the rings the group cuts out of the ceiling, each point named
    // after the corner it stands on or the crossing it is: the listed ring of a hole
    // apart, the outer rings of the union of holes inside (a group that covers no
    // more than one of its members is that member's ring).
    std::vector<std::vector<CFloatPoint>> Rings;
  };

  // The contour must outlive this.
  explicit CeilingRegion(const CPointArray& contour, double meet = kHolesMeet);

  const CPointArray& Contour() const { return contour_; }
  const std::vector<Group>& Groups() const { return groups_; }
  // The group of the inner contour at index i; -1 for one that is no hole (an open
  // line, a point, a ring of no area).
  int GroupOf(int i) const;
  // The inner contour at index i is the first member of its group.
  bool StartsGroup(int i) const;

  // No hole meets another one or a wall: the ceiling is the outline with its holes
  // as they are listed.
  bool Plain() const { return plain_; }

  // The ceiling as the clipper's operand (read even-odd): the outline, or what is
  // left of it once the holes on the walls are cut off, then the holes and unions
  // that lie inside, in list order (a group where its first member stands), and
  // the other inner contours of three corners or more. Plain: the contour with all
  // its inner contours as listed.
  const ClipPolygon& Operand() const { return operand_; }

  // The outline's rings as the holes on the walls leave it (the outline as listed
  // when none cuts it), each point named as the rings of the groups are.
  const std::vector<std::vector<CFloatPoint>>& OuterRings() const { return outer_; }

  // The lowest and the highest Y of the ceiling: of its outline as the holes on the
  // walls leave it (a hole across a wall can take the outline's top or bottom
  // corner away).
  std::pair<double, double> Heights() const;

  // The edges a line across the ceiling meets: plain, the contour itself; else a
  // contour without corners whose inner contours are the outer rings, the rings of
  // the groups apart and inside, and the open lines and points of the contour.
  const CPointArray& Edges() const { return plain_ && !ownEdges_ ? contour_ : edges_; }

  // The corners of the ceiling that are no named corner of the contour or of a hole:
  // where the edges of holes cross one another or a wall (and the corners without a
  // name on the rings worked out). Unnamed until NameCrossings.
  const CPointArray& Crossings() const { return crossings_; }
  // Names the crossings on after the names of the seam points, as the seam points
  // are named on after the corners.
  void NameCrossings(const CPointArray& seamPoints);

  // The corners of the contour and of its inner contours, and the crossings, found
  // by their place (made when first asked for).
  const CornerPlaces& CornerIndex() const;
  const CornerPlaces& CrossingIndex() const;

 private:
  struct Hole;
  class NamedCorners;
  void FindGroups(std::vector<Hole>& holes);
  void JoinGroup(Group& group, const std::vector<Hole>& holes);
  void CutOutline();
  std::vector<CFloatPoint> Named(const ClipContour& contour, const NamedCorners& corners);
  void BuildOperand();
  void BuildEdges();

  const CPointArray& contour_;
  const double meet_;
  bool plain_ = true;
  bool ownEdges_ = false;     // plain, the edges taken apart from the contour
  std::vector<int> groupOf_;  // per inner contour
  std::vector<Group> groups_;
  std::vector<bool> asMember_;  // per group: an inside group that is one of its members
  // per group inside: the rings of film its union closes in, named
  std::vector<std::vector<std::vector<CFloatPoint>>> closedIn_;
  std::vector<std::vector<CFloatPoint>> outer_;
  ClipPolygon operand_;
  CPointArray edges_;
  CPointArray crossings_;
  mutable std::unique_ptr<CornerPlaces> cornerIndex_;
  mutable std::unique_ptr<CornerPlaces> crossingIndex_;
};

}  // namespace quodrel
