#pragma once
// Film sheets laid by the user: the sheets of a ceiling, stacked in list order (the
// first sheet wins), each cut by the sheets before it and by the ceiling into its
// visible pieces, each piece with its own strip-laying record.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cutting/piece_walls.h"
#include "cutting/vector_shov.h"
#include "geometry/clip_polygon.h"
#include "geometry/float_point_array.h"
#include "geometry/point_array.h"

namespace quodrel {

// The strip-laying records of one sheet, one per piece in piece order.
class CVectorShovArray : public CObectArray<CVectorShov> {
 public:
  // Every new piece of the sheet starts as a copy of it.
  std::unique_ptr<CVectorShov> Template = std::make_unique<CVectorShov>();
  // The records of pieces the sheet no longer has (under another sheet, outside a
  // ceiling that shrank), each remembering its wall, for when such a piece comes
  // back; the newest first. The project file keeps them after the others.
  std::vector<std::unique_ptr<CVectorShov>> Spares;

  // Frees the records and resets the template.
  void FreeAll() {
    Template = std::make_unique<CVectorShov>();
    FreeItems();
    Spares.clear();
  }
  // Appends a copy of the record (with a texture pair of its own).
  void AddCopy(const CVectorShov& record) { Add(std::make_unique<CVectorShov>(record)); }
  // Exactly count records: copies of the template appended, surplus ones dropped.
  void FitCount(int count);
  // Count records: copies of the template appended, surplus ones made the first
  // spares (a sheet read back lists its spare records after the others).
  void FitCountKeepingSpares(int count);
};

// The side a piece lays from when it has no other: its first two vertices, or
// past a vertex doubled at the start (an edge of no length), the first two of
// different names; empty for a piece of fewer than two.
std::string FirstSideName(const CFloatPointArray& piece);

// The polygon of a sheet as the project file keeps it: each corner at 0.0001, and
// none within 0.1 of an earlier one. A sheet's polygons are kept so, so that a
// design read back from its file cuts its sheets exactly as before.
std::unique_ptr<CPointArray> SheetPolygon(const CPointArray& polygon);

// The parts of the ceiling that the cleaning of the sheets' differences and the
// pieces of no area leave out. Parts that meet (one within 0.01 of the other,
// overlapping or crossing it) make one part of the ceiling without film: a part is left out
// only while it and all the parts it meets stay below 50 cm² together.
class LeftOutParts {
 public:
  bool Allows(const std::vector<CFloatPoint>& corners, double area) const;
  void Add(std::vector<CFloatPoint> corners, double area);
  void AddAll(const LeftOutParts& other) { parts_.insert(parts_.end(), other.parts_.begin(), other.parts_.end()); }
  size_t Count() const { return parts_.size(); }
  // The parts added after the first `count`.
  LeftOutParts Since(size_t count) const;
  // Every part turned about the origin by the angle (degrees).
  void Turn(double angle);

 private:
  struct Part {
    std::vector<CFloatPoint> Corners;
    double Area = 0;
  };
  std::vector<Part> parts_;
};

class CUserPolotno {
 public:
  std::unique_ptr<CPointArray> Contour;  // the polygon in the ceiling's current orientation
  // The polygon in the orientation the ceiling had when the sheets were first bound.
  std::unique_ptr<CPointArray> Outline;
  // The visible pieces: outer ring, then each inner part starting at a flagged point.
  std::unique_ptr<CFloatPointArrayArray> Pieces = std::make_unique<CFloatPointArrayArray>();
  std::unique_ptr<CVectorShovArray> Shovs = std::make_unique<CVectorShovArray>();
  // Made by the layout to cover what the user's sheets leave free.
  bool IsRemainder = false;
  // A remainder the ceiling leaves nothing to: it only keeps its records for when
  // the ceiling has room for it again, and is no sheet of the list.
  bool KeepsRecordsOnly() const { return IsRemainder && (!Pieces || Pieces->IsEmpty()); }
  // What the cleaning of its difference and its pieces of no area leave out.
  LeftOutParts LeftOut;
  // The polygon as the pieces were last cut from it (Contour then): the edges
  // their sides lay on.
  std::unique_ptr<CPointArray> PiecesContour;

  CUserPolotno() = default;
  // Contour and Outline become two copies of the contour (SheetPolygon).
  explicit CUserPolotno(const CPointArray& contour);

  // Frees the pieces, the contour and the records.
  void FreeParts() {
    Pieces.reset();
    Contour.reset();
    Outline.reset();
    Shovs.reset();
  }
};

class CUserPolotnoArray : public CObectArray<CUserPolotno> {
 public:
  std::unique_ptr<CPointArray> BaseContour;  // the ceiling the sheets belong to
  int BasePointCount = 0;                    // its corners and those of its inner contours
  // Corners A and B of the drawing the sheets were first bound to: the drawing's
  // orientation then. No shape changes them (a shape at A gives the ceiling other
  // first corners; the drawing keeps its own).
  CFloatPoint BaseP1;
  CFloatPoint BaseP2;
  bool HasBase = false;
  // The turn (degrees) the last LayoutSheets gave the sheets: Contour is Outline
  // turned by it.
  double Turn = 0;
  // The turn the pieces were last computed at: they lie turned by Turn less it from
  // where the sheets lie now.
  double PiecesTurn = 0;
  // The ceiling the pieces were last computed for (none: never computed).
  std::unique_ptr<CPointArray> RecalcCeiling;
  // Counts the user's changes of the sheets and their records (not the
  // recomputations); a record keeps the count at which the user set each of its
  // settings (CVectorShov::UserSet).
  int Revision = 0;
  // Marks the sheets as they lie: the count (Revision) at the user's last change of
  // the sheets themselves (one added, deleted, moved or given another outline, the
  // sheets cleared). Sheets kept with another mark do not lie as these do.
  int SheetRevision = 0;

  // Unbound (the project reader's list).
  CUserPolotnoArray() = default;
  // Bound to the ceiling; corners A and B of the drawing (the ceiling's own first
  // two corners without one) become the base points.
  explicit CUserPolotnoArray(const CPointArray& ceiling, const CPointArray* drawing = nullptr);

  // A copy of every sheet with its pieces and records, and of what binds them.
  std::unique_ptr<CUserPolotnoArray> Clone() const;
  // Turns the sheets, their pieces and the ceiling they were cut from about the
  // origin by the angle (degrees), as a turn of the drawing by it would lay them.
  void TurnAll(double angle);

  // Binds the sheets to the ceiling; the base points are taken only the first time,
  // from the drawing when given (see the constructor).
  void SetPotolok(const CPointArray& ceiling, const CPointArray* drawing = nullptr);
  // Appends a sheet made from the contour, without pieces and with empty records.
  bool AppendFromContour(const CPointArray& contour);
  // Cuts the sheet by the sheets before it and by the ceiling and appends it with
  // one copy of its template per piece, then names the pieces of every sheet as
  // the recomputation names them (NameSeams(0)); false (the sheet is destroyed)
  // when nothing of it is left.
  bool AddSheet(std::unique_ptr<CUserPolotno> sheet);
  // Move the sheet one place towards the start / the end and recompute; false when
  // it cannot move.
  bool MoveSheetUp(int i);
  bool MoveSheetDown(int i);
  void DeleteSheet(int i);
  // Every record that remembers a side on a sheet's edge names the sheet at the
  // place `moved` gives for its place (-1: gone, and the side it remembered with it).
  void MoveSheetReferences(const std::function<int(int)>& moved);
  // Recomputes the pieces of every sheet; each sheet then has one record per piece.
  // Pieces computed before keep their records (PiecesBefore): a record goes with
  // the piece it was set on, its side on the wall or sheet edge it lay on, through
  // a turn of the sheets since (Turn less PiecesTurn), a moved corner, a shape, a
  // reorder.
  void RecalcUserSheets();
  // Turns every sheet's outline by the change of direction of the side p0-p1 (the
  // drawing's side AB now) since the sheets were first bound: the contour
  // (SheetPolygon) lies so.
  void LayoutSheets(const CFloatPoint& p0, const CFloatPoint& p1);
  // Side AB went from p0-p1 to q0-q1 without the drawing turning (one of its corners
  // moved on its own): the sheets lie as they lay with side p0-p1 and stay there,
  // bound anew to side q0-q1, as a list read back from a file is bound. Nothing for
  // an unbound list.
  void RebindToSide(const CFloatPoint& p0, const CFloatPoint& p1, const CFloatPoint& q0, const CFloatPoint& q1);
  // The direction (degrees from straight up) of the drawing's side AB as the sheets
  // lie now: that of the base points turned by Turn.
  double DrawingDirection() const;

  // a minus b, cleaned of slivers: lists of 2 points or fewer go, and so do
  // vertices whose triangle with their neighbours is below 50 cm², where the
  // region neither grows by that nor crosses itself, and the triangles left out
  // stay below 50 cm² with those they meet.
  static CFloatPointArrayArray SubtractSheets(const CFloatPointArrayArray& a, const CFloatPointArrayArray& b);
  // The same, with the parts left out so far, to which it adds its own; without
  // clean, a minus b as the clipper gives it (lists of 2 points or fewer left out).
  static CFloatPointArrayArray SubtractSheets(const CFloatPointArrayArray& a, const CFloatPointArrayArray& b,
                                              LeftOutParts& leftOut, bool clean = true);
  // The pieces of rest inside the ceiling, holes and cut lines of the ceiling as
  // inner parts of the piece they lie in. Parts that meet in a point only are
  // pieces of their own.
  CFloatPointArrayArray BuildSheetSeams(const CFloatPointArrayArray& rest) const;
  // Names the vertices of the pieces of sheet s and later anew, from their
  // positions alone. A reference side that names two vertices of its piece names
  // the same two vertices by their new names; then GiveSidesToPieces.
  void NameSeams(int s);
  // Every reference side that names no two vertices of its piece becomes the
  // piece's stand-in side (PieceWalls::StandIn).
  void GiveSidesToPieces();
  // The corner of the ceiling or of one of its inner contours that a vertex of a
  // piece at (x, y) stands for: the corner it lies on (0.001), else the first at
  // the point (0.1), the outer ring first. Where two corners lie within 0.1 of each
  // other (holes built edge to edge), each vertex on one keeps its own.
  static const CPoint* CeilingCornerAt(const CPointArray& ceiling, double x, double y);
  // The first point of the pieces of the first n sheets (all when n < 0) at (x, y) (0.01).
  CFloatPoint* FindPoint(double x, double y, int n) const;
  // The pieces of every sheet brought to film size (copies; the sheets keep theirs).
  std::vector<CFloatPointArrayArray> ApplyShrink(double kx, double ky, int formula, bool reverse) const;

  // The last sheet is the remainder sheet.
  bool HasRemainderSheet() const { return !IsEmpty() && Last()->IsRemainder; }
  // A polygon drawn in the current orientation as the sheet's outline (turned back).
  std::unique_ptr<CPointArray> OutlineOf(const CPointArray& drawn) const;
  // The pieces were computed for another ceiling than this one (or never).
  bool IsStaleFor(const CPointArray& ceiling) const;
  // The pieces were computed for this ceiling, its corners within `near` cm, once
  // they are turned by `turn` degrees (TurnAll).
  bool WereCutFor(const CPointArray& ceiling, double near, double turn = 0) const;
  // The walls the pieces' sides lie on as the pieces were last cut (the ceiling and
  // the polygons then; as they are now when never cut), and as they are now: the
  // ceiling's and the user's sheets' (not the remainder's).
  PieceWalls WallsAsCut() const;
  PieceWalls WallsNow() const;

  // A piece holds no area: below 50 cm² (rounded to 0.01 m²).
  static bool HasZeroArea(const CFloatPointArray& piece);
  // The ceiling less its holes as the clipper's operand: the part of a hole outside
  // the walls covers nothing, holes that meet are left out once.
  static ClipPolygon CeilingOf(const CPointArray& ceiling);
  // Square metres at two decimals are 0: below 50 cm².
  static bool IsZeroInSquareMetres(double areaCm2);

 private:
  // The sheet's pieces: the sheet less the first `before` sheets, one after another
  // from the last, inside the ceiling, the pieces of no area left out where they
  // and the parts they meet stay below 50 cm² (others stay). False when nothing is
  // left of the sheet.
  bool PlaceSheet(CUserPolotno& sheet, int before) const;

  ClipPolygon ceiling_;  // CeilingOf the base contour without its needles, made with it
};

}  // namespace quodrel
