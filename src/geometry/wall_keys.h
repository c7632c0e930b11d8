#pragma once
// Which wall of a ceiling an edge is, whatever moves its ends. The shapes name
// every edge of the contour with shapes when they are applied (ApplyFigures) and
// keep the name in the edge's first corner (CPoint::Wall): a wall of the drawing is
// named after its place in the drawing, an edge a shape made after the shape and
// the corners it made. A dragged corner, a typed length, a turn or a moved wall
// leave every name as it was; a piece of film lying on a wall finds it again by
// its name.

#include <cstdint>
#include <string>

namespace quodrel {

enum class WallKind {
  Unknown,  // a contour the shapes did not name
  Drawing,  // a wall of the drawing, or a part of one, or one a shape moved
  Made,     // an edge of the outline a shape made
  CutOut,   // an edge of a cut-out
};

WallKind KindOfWall(std::uint64_t wall);
// The wall from corner `index` of the drawing to the next.
std::uint64_t DrawingWall(int index);
// The edge between two corners of the given origins, either way round.
std::uint64_t MadeWall(std::uint64_t from, std::uint64_t to);
std::uint64_t CutOutWall(std::uint64_t from, std::uint64_t to);

// A 64-bit name made from values (FNV-1a): the same values in the same order give
// the same name in every run of the program.
class KeyHash {
 public:
  KeyHash& Add(std::uint64_t value);
  KeyHash& Add(const std::string& text);
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ull;
};

}  // namespace quodrel
