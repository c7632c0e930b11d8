#pragma once
// What the reference side of a piece of a user sheet lies on: a wall of the
// ceiling (a wall of the drawing, an edge a shape made, an edge of a cut-out; named
// by the shapes, geometry/wall_keys.h) or an edge of one of the user's sheets; and
// the side a piece has on that wall after an edit has moved the wall's ends.
//
// A vertex of a piece is named after the walls or sheet edges its two edges run
// along, so that a side found again has the same two ends whenever the piece has
// them.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geometry/float_point_array.h"
#include "geometry/point_array.h"

namespace quodrel {

class CUserPolotno;

struct SideWall {
  enum Kind { None, Ceiling, Sheet };
  Kind On = None;
  std::uint64_t Wall = 0;               // Ceiling: the wall's name
  const CUserPolotno* Owner = nullptr;  // Sheet: the sheet, and the edge of its polygon
  int Edge = -1;                        // from its corner Edge to the next
  // The names of the side's two ends (0: none), and whether the side runs the
  // wall's way.
  std::uint32_t First = 0;
  std::uint32_t Second = 0;
  bool Forward = true;
  // The side runs along the piece's stretch on the wall from one of its ends to
  // the other (not from one stretch to another across the piece).
  bool AlongOneStretch = false;

  // The same wall or sheet edge (Wall: the name's low 48 bits, PieceWalls).
  bool Is(const SideWall& other) const {
    return On == other.On && (On != Ceiling || Wall == other.Wall) &&
           (On != Sheet || (Owner == other.Owner && Edge == other.Edge));
  }
};

// The walls a piece's sides may lie on: those of the ceiling the pieces were cut
// from (its outline and its cut-outs, each named by its first corner's
// CPoint::Wall, or by its place in the ceiling when the shapes did not name it) and
// the edges of the user's sheets as they were cut.
class PieceWalls {
 public:
  struct Sheet {
    const CUserPolotno* Owner = nullptr;
    const CPointArray* Polygon = nullptr;  // where it was cut: Contour, or PiecesContour
    const CPointArray* Outline = nullptr;  // as drawn: names it for good
  };
  PieceWalls(const CPointArray& ceiling, const std::vector<Sheet>& sheets);

  // What the side from vertex i1 to vertex i2 of the piece lies on: a wall of the
  // ceiling that holds both, else an edge of its own sheet, else of another sheet;
  // None (with the names of its ends) when no one wall or edge holds both.
  SideWall WallOfSide(const CFloatPointArray& piece, int i1, int i2, const CUserPolotno* owner) const;
  // The piece's vertices of the side's two end names, along one stretch of its
  // wall (for a side on no wall: anywhere, or with alongAWall along one stretch of
  // any wall); none when the piece lacks them.
  std::optional<std::pair<int, int>> SameEnds(const CFloatPointArray& piece, const SideWall& side,
                                              bool alongAWall = false) const;
  // The piece's side on the wall: the ends of its stretch along it that has one of
  // the side's ends, else of its longest, the wall's way or the other as the side
  // ran; none when the piece has no stretch along the wall (of `shortest` cm at
  // least).
  std::optional<std::pair<int, int>> SideOn(const CFloatPointArray& piece, const SideWall& wall,
                                            double shortest = 0) const;
  // The side a piece takes when its wall is gone: its longest stretch along a wall
  // of the ceiling's outline or an edge of a sheet, never along a cut-out; its
  // first two vertices when it has none.
  std::pair<int, int> StandIn(const CFloatPointArray& piece, const CUserPolotno* owner) const;

  // The side as a text that finds it again in any later state of the design, read
  // back from a project file too (Recalled): at most kRememberedLength characters;
  // with `laid`, also the ends of the side laid from instead.
  std::string Remembered(const SideWall& side, const SideWall* laid = nullptr) const;
  // The side a text of Remembered names, and into `laid` the ends of the side laid
  // from instead; On None (its ends' names kept) when the text names a sheet that
  // is gone.
  SideWall Recalled(const std::string& text, SideWall* laid = nullptr) const;
  // The text is one Remembered writes.
  static bool IsRemembered(const std::string& text);
  // A text of Remembered with the ends of the side laid from instead put in place of
  // those it had (none: left out).
  static std::string WithLaidEnds(const std::string& text, const SideWall* laid);
  static constexpr size_t kRememberedLength = 48;

 private:
  struct Segment {
    CFloatPoint A, B;
    SideWall::Kind On = SideWall::None;
    std::uint64_t Wall = 0;  // Ceiling: its name; Sheet: the sheet's name and the edge
    const CUserPolotno* Owner = nullptr;
    int Edge = -1;
    bool CutOut = false;
  };
  // A stretch of a ring of the piece along one wall: the positions of its first
  // and last vertex, and where its middle lies along the wall.
  struct Stretch {
    int First = 0;
    int Last = 0;
    double Along = 0;
  };

  bool Holds(const Segment& s, const SideWall& wall) const;
  const Segment* SegmentOf(const CFloatPoint& a, const CFloatPoint& b, const SideWall* wall,
                           const CUserPolotno* owner) const;
  std::vector<Stretch> StretchesOn(const CFloatPointArray& piece, const SideWall& wall) const;
  // The vertices of a stretch, first to last.
  static std::vector<int> VerticesOf(const CFloatPointArray& piece, const Stretch& stretch);
  CFloatPoint WayOf(const SideWall& wall) const;
  // The name of the wall or edge the edge from a to b runs along (0: none).
  std::uint64_t EdgeName(const CFloatPoint& a, const CFloatPoint& b) const;
  // The name of vertex i of the piece: the walls or edges its two edges run along.
  std::uint32_t VertexName(const CFloatPointArray& piece, int i) const;
  // The names of a stretch's two ends, to tell stretches of one length apart.
  std::uint64_t EndsName(const CFloatPointArray& piece, int first, int last) const;
  std::uint64_t SheetName(const CUserPolotno* owner) const;

  std::vector<Segment> segments_;  // the ceiling's, then the sheets'
  std::vector<std::pair<const CUserPolotno*, std::uint64_t>> sheetNames_;
};

}  // namespace quodrel
