#pragma once
// The holes of a ceiling as its strips are cut round them. The clipper reads each
// operand even-odd, so two holes that overlap would give back what they share as
// film (a cut-out added twice would vanish). Each group of holes that overlap one
// another is taken as one region instead, the union of the group; its outline
// turns at the holes' corners and where their edges cross. Holes apart from every
// other one (touching ones included) stay as they are listed.

#include <vector>

#include "geometry/clip_polygon.h"
#include "geometry/float_point.h"
#include "geometry/point_array.h"

namespace quodrel {

class HoleRegions {
 public:
  // The holes (inner contours of three corners or more) of the contour, which must
  // outlive this. Holes whose boxes do not overlap are apart without more work.
  explicit HoleRegions(const CPointArray& contour);

  const CPointArray& Contour() const { return contour_; }

  // Some holes overlap: the clipper takes Operand() instead of the contour.
  bool Joined() const { return !groups_.empty(); }

  // The contour as the clipper's operand once holes are joined: the outline, then
  // the holes in list order, a group of overlapping holes given where its first
  // member stands as the outline of its union (its outer rings, and the rings of
  // film the group closes in). Open lines are left out.
  const ClipPolygon& Operand() const { return operand_; }

  // The group of the inner contour at index i, or -1 when it is apart.
  int GroupOf(int i) const;
  // The inner contour at index i is the first member of its group.
  bool StartsGroup(int i) const;
  // The outer rings of a group's union: each point named after the corner it
  // stands on or the crossing it is. A group that covers no more than one of its
  // members (a cut-out repeated, or one inside another) is that member's ring.
  const std::vector<std::vector<CFloatPoint>>& Rings(int group) const;
  // The group's union as a clipper polygon: its outer rings and its rings of film.
  const ClipPolygon& Region(int group) const;

  // The corners of the unions that are no corner of a hole: where edges of two
  // holes cross. Unnamed until NameCrossings.
  const CPointArray& Crossings() const { return crossings_; }
  // Names the crossings on after the names of the seam points, as the seam points
  // are named on after the corners.
  void NameCrossings(const CPointArray& seamPoints);

 private:
  struct Group {
    std::vector<int> Members;                     // indices of inner contours, ascending
    std::vector<std::vector<CFloatPoint>> Rings;  // outer rings
    ClipPolygon Region;
  };
  void FindGroups();
  void JoinGroup(Group& group);
  std::vector<CFloatPoint> RingOf(const Group& group, const ClipContour& contour);
  void BuildOperand();

  const CPointArray& contour_;
  std::vector<int> groupOf_;  // per inner contour
  std::vector<Group> groups_;
  CPointArray crossings_;
  ClipPolygon operand_;
};

}  // namespace quodrel
