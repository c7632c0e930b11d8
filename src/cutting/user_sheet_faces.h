#pragma once
// The parts of a piece of a user sheet whose holes cut it through. The clipper may
// give one region as an outline with a hole that meets it in two places, or as two
// outlines that meet in those places, as the drawing is turned (an outline of the
// ceiling that crosses itself, say). Parts that meet in points only are pieces of
// their own, so such a piece is walked round into its parts: the same pieces however
// the drawing is turned.

#include <memory>
#include <vector>

#include "geometry/float_point_array.h"

namespace quodrel {

// Whether a hole meets the outline or another hole in two places or more (each
// corner of one within `touch` of the other's edges counted once per place): the
// piece then falls into parts that meet in points only.
bool HolesCutThrough(const CFloatPointArray& outline, const std::vector<const CFloatPointArray*>& holes, double touch);

// The boundaries of the parts of the region inside the outline and outside the
// holes, each walked with the region on one side: at a place where rings meet the
// walk turns onto the ring that keeps to its part. A part's boundary turns the way
// the outline does, a hole's the other way. A corner within `touch` of another
// ring's edge becomes a corner of that edge first. A boundary may pass a place
// twice (a hole that meets its part in one point): its loops are the part and that
// hole.
std::vector<std::unique_ptr<CFloatPointArray>> WalkParts(const CFloatPointArray& outline,
                                                         const std::vector<const CFloatPointArray*>& holes,
                                                         double touch);

}  // namespace quodrel
