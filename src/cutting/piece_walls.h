#pragma once
// What the reference side of a piece of a user sheet lies on: a wall of the
// ceiling (a wall of the drawing, an edge a shape made, an edge of a cut-out; named
// by the shapes, geometry/wall_keys.h) or an edge of one of the user's sheets; and
// where along it. A side is found again after an edit by where its line runs now
// and where along it the side lay, never by the names of its vertices, which every
// recomputation gives anew.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geometry/float_point_array.h"
#include "geometry/point_array.h"

namespace quodrel {

class CUserPolotno;

// A line a side lies on, and where along it the side lies.
struct SideLine {
  // Points: a side on no wall nor sheet edge, remembered by where its two ends lie
  // (Ends, in the drawing's own frame: turned so that its side AB runs upwards).
  // Straight: a side that no one wall or sheet edge holds, along a straight line
  // that several of them make up (two sheets' edges end to end, or overlapping): the
  // line through its two ends (Ends, as Points keeps them), whoever's edges run
  // along it.
  enum Kind { None, Ceiling, Sheet, Points, Straight };
  Kind On = None;
  std::uint64_t Wall = 0;               // Ceiling: the wall's name (its low 48 bits)
  const CUserPolotno* Owner = nullptr;  // Sheet: the sheet, and the edge of its polygon
  int Edge = -1;                        // from its corner Edge to the next
  // The side's ends along the line: their positions on the line's direction (cm,
  // from the line's first end, so that a turn leaves them).
  // From beyond To: the side runs against the line's direction. Not Located: only
  // which way it runs is known (Forward).
  bool Located = false;
  double From = 0;
  double To = 0;
  bool Forward = true;
  CFloatPoint Ends[2];

  // The same wall or sheet edge, or the same straight line.
  bool SameLine(const SideLine& other) const;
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
    int Index = -1;                        // its place in the list of sheets
  };
  // direction: that of the drawing's side AB (degrees from straight up), as the
  // ceiling and the sheets lie.
  PieceWalls(const CPointArray& ceiling, const std::vector<Sheet>& sheets, double direction = 0);

  // The lines that hold the side from vertex i1 to vertex i2 of the piece, located:
  // the ceiling's walls first, then the edges of its own sheet, then those of the
  // other sheets; when no one wall or edge holds both ends, the straight line
  // through them that walls and sheet edges make up from end to end (Straight).
  // Then those that nearly hold it: a sheet's edge a hair off the wall it lies on,
  // or a wall a hair off the sheet's edge, within kNearlyOn of both its ends and
  // kNearlyParallel of its way (a wall built from typed lengths lies where they put
  // it, often a little off the edge drawn on it), in the same order. None when no
  // line holds it.
  std::vector<SideLine> LinesOfSide(const CFloatPointArray& piece, int i1, int i2, const CUserPolotno* owner) const;
  static constexpr double kNearlyOn = 1;        // cm
  static constexpr double kNearlyParallel = 3;  // degrees
  // The side from vertex i1 to vertex i2 by where its ends lie (SideLine::Points).
  SideLine EndsOfSide(const CFloatPointArray& piece, int i1, int i2) const;

  // The piece's side on the line: of its stretches along the line, the one that
  // overlaps most the place the side lay (else the nearest; for a line not located
  // the longest), from its vertex nearest the side's first end to the one nearest
  // its second, the way the side ran. None when the piece has no stretch along the
  // line (of `shortest` cm at least).
  struct OnLine {
    std::pair<int, int> Side;
    bool Overlaps = false;  // it overlaps the place the side lay
    double Shared = 0;      // by so many centimetres
    bool Exact = false;     // its ends are where the side's ends lay
  };
  std::optional<OnLine> SideOn(const CFloatPointArray& piece, const SideLine& line, double shortest = 0) const;

  // The side a piece takes when it has none of its own: its longest stretch along a
  // straight wall of the ceiling's outline or an edge of a sheet, never along a
  // cut-out nor a chord of a curve (while it has any other); its first two vertices
  // when it has none.
  std::pair<int, int> StandIn(const CFloatPointArray& piece, const CUserPolotno* owner) const;

  // The line as a text that finds it again in any later state of the design, read
  // back from a project file too (Recalled): ASCII, well within kRememberedLength
  // characters; empty when it cannot be written.
  std::string Remembered(const SideLine& line) const;
  // The line a text of Remembered names (or of the older form, which keeps a wall
  // and the way only); On None for another text or a sheet that is gone.
  SideLine Recalled(const std::string& side) const;
  // A record's text: the sides it remembers, oldest first, each a text of
  // Remembered, kSidesApart between them, after the mark of a copy when it is one.
  static std::vector<std::string> SidesOf(const std::string& text);
  static constexpr char kSidesApart = ';';
  // The text is one a record keeps (of at most kRememberedLength characters).
  static bool IsRemembered(const std::string& text);
  // The record's text of the sides, oldest first, after the mark of a copy when it
  // is one: the oldest left out as long as it would be longer than
  // kRememberedLength.
  static std::string TextOf(const std::vector<std::string>& sides, bool copy);
  // The text with each sheet it names at the place `moved` gives for its place (-1:
  // the sheet is gone, and the side remembered on it with it); a sheet's place of
  // more digits than before makes it longer, and its oldest sides are then left
  // out as TextOf leaves them.
  static std::string WithSheetMoved(const std::string& text, const std::function<int(int)>& moved);
  // A record copied for a part of a piece an edit cut in two carries a mark before
  // the side it remembers: when the parts join again, the piece takes back the
  // record it was cut from.
  static bool IsCopy(const std::string& text) { return !text.empty() && text[0] == kCopyMark; }
  static std::string WithoutCopyMark(const std::string& text) { return IsCopy(text) ? text.substr(1) : text; }
  static constexpr char kCopyMark = '+';
  static constexpr size_t kRememberedLength = 48;

 private:
  struct Segment {
    CFloatPoint A, B;
    SideLine::Kind On = SideLine::None;
    std::uint64_t Wall = 0;  // Ceiling: its name
    const CUserPolotno* Owner = nullptr;
    int Edge = -1;
    bool CutOut = false;
    bool Facet = false;  // a short side of a curve of the outline
  };
  // A stretch of a ring of the piece along one line: its vertices, first to last.
  struct Stretch {
    std::vector<int> Vertices;
    double Low = 0;  // the least and greatest position of its vertices on the line
    double High = 0;
  };

  bool Holds(const Segment& s, const SideLine& line) const;
  // The segments that hold the line (none for a straight line).
  std::vector<const Segment*> SegmentsOf(const SideLine& line) const;
  // The walls and sheet edges that make up the straight line from a to b, from end
  // to end; empty when they leave a gap.
  std::vector<const Segment*> SegmentsAlong(const CFloatPoint& a, const CFloatPoint& b) const;
  const Segment* SegmentOf(const CFloatPoint& a, const CFloatPoint& b, const SideLine* line,
                           const CUserPolotno* owner) const;
  // Where along a line a point lies: from the end of its segments that comes first
  // along it, in its direction (unit, of the first of its segments); the same
  // whichever way the drawing is turned, and whatever moves the line's far end.
  struct Frame {
    CFloatPoint Way;
    CFloatPoint Anchor;
    double Along(const CFloatPoint& p) const { return (p.X - Anchor.X) * Way.X + (p.Y - Anchor.Y) * Way.Y; }
    double Off(const CFloatPoint& p) const { return std::fabs((p.X - Anchor.X) * Way.Y - (p.Y - Anchor.Y) * Way.X); }
  };
  std::optional<Frame> FrameOf(const SideLine& line) const;
  // What runs along the line: its segments, or for a straight line the line itself.
  struct Course {
    std::vector<const Segment*> Walls;
    const Frame* Straight = nullptr;
    bool Holds(const CFloatPoint& p) const;
    bool HoldsBoth(const CFloatPoint& a, const CFloatPoint& b) const;
  };
  Course CourseOf(const SideLine& line, const Frame& frame) const;
  std::vector<Stretch> StretchesOn(const CFloatPointArray& piece, const SideLine& line, const Frame& frame) const;
  int IndexOf(const CUserPolotno* owner) const;
  const CUserPolotno* OwnerAt(int index) const;

  std::optional<OnLine> SideAtEnds(const CFloatPointArray& piece, const SideLine& line) const;

  std::vector<Segment> segments_;  // the ceiling's, then the sheets'
  std::vector<Sheet> sheets_;
  double direction_ = 0;
};

}  // namespace quodrel
