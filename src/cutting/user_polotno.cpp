#include "cutting/user_polotno.h"

#include <algorithm>
#include <cmath>

#include "cutting/corner_snapping.h"
#include "cutting/layout_frame.h"
#include "cutting/piece_records.h"
#include "cutting/piece_walls.h"
#include "cutting/side_direction.h"
#include "geometry/list_item_moves.h"
#include "platform/numbers.h"

namespace quodrel {

namespace {

int CornerCountWithInner(const CPointArray& contour) {
  int count = contour.GetCount();
  for (const CPointArray* inner : *contour.InnerContours) count += inner->GetCount();
  return count;
}

bool SameCorners(const CPointArray& a, const CPointArray& b) {
  if (a.GetCount() != b.GetCount()) return false;
  for (int i = 0; i < a.GetCount(); ++i)
    if (a[i]->X != b[i]->X || a[i]->Y != b[i]->Y) return false;
  return true;
}

// The corners of the two contours and of their inner contours lie at the same places.
bool SameCeiling(const CPointArray& a, const CPointArray& b) {
  if (!SameCorners(a, b)) return false;
  const COptionPointArray& p = *a.InnerContours;
  const COptionPointArray& q = *b.InnerContours;
  if (p.GetCount() != q.GetCount()) return false;
  for (int i = 0; i < p.GetCount(); ++i)
    if (!SameCorners(*p[i], *q[i])) return false;
  return true;
}

// The sheets before a sheet are taken off it in a frame that turns with the
// drawing: the one of the four quarter turns of the room frame where the ceiling's
// first side points nearest to straight up. The clipper starts its contours at
// their lowest corners and the cleaning of a difference goes round each from its
// first, so that in the room frame a turned design could lose another sliver; in
// this frame a turn by a quarter leaves the same, and a design read back from its
// file is cut as it was shown. A drawing built from its first side (A at the
// origin, B straight above it) is cut in the room frame itself.
//
// The side is the drawing's side AB, which no shape changes, so that a shape at A
// cuts the sheets in the frame they were cut in before it.
//
// The angle (degrees, a multiple of -90) that turns the room frame into it, from
// the side's direction (degrees from straight up); the direction is taken at a
// millionth of a degree, so that a drawing turned by a quarter comes back into the
// same frame.
double SubtractionFrame(double direction) {
  const double quarters = std::floor((RoundTo(direction, -6) + 45) / 90);
  if (!std::isfinite(quarters)) return 0;
  return -90 * std::fmod(quarters, 4);
}

// Every point at a millionth of a centimetre: the last digits a turn leaves go.
void RoundToMillionths(CFloatPointArrayArray& lists) {
  for (CFloatPointArray* list : lists)
    for (CFloatPoint* p : *list) {
      p->X = RoundTo(p->X, -6);
      p->Y = RoundTo(p->Y, -6);
    }
}

// The contour as point lists turned by the angle.
CFloatPointArrayArray ListsInFrame(const CPointArray& contour, double angle) {
  CFloatPointArrayArray lists = contour.ToFloatContours();
  if (angle == 0) return lists;
  lists.Rotate(angle, false);
  RoundToMillionths(lists);
  return lists;
}

}  // namespace

void LeftOutParts::Turn(double angle) {
  if (angle == 0) return;
  for (Part& part : parts_)
    for (CFloatPoint& corner : part.Corners) corner.Rotate(angle, false);
}

void CVectorShovArray::FitCount(int count) {
  if (count < 0) count = 0;
  while (GetCount() > count) Delete(GetCount() - 1);
  while (GetCount() < count) AddCopy(*Template);
}

void CVectorShovArray::FitCountKeepingSpares(int count) {
  if (count < 0) count = 0;
  std::vector<std::unique_ptr<CVectorShov>> surplus;
  while (GetCount() > count) surplus.push_back(Take(GetCount() - 1));
  std::reverse(surplus.begin(), surplus.end());
  for (std::unique_ptr<CVectorShov>& spare : Spares) surplus.push_back(std::move(spare));
  Spares = std::move(surplus);
  while (GetCount() < count) AddCopy(*Template);
}

std::string FirstSideName(const CFloatPointArray& piece) {
  const int n = piece.GetCount();
  if (n < 2) return {};
  for (int i = 0; i + 1 < n; ++i)
    if (piece[i]->Name != piece[i + 1]->Name) return piece[i]->Name + piece[i + 1]->Name;
  return piece[0]->Name + piece[1]->Name;
}

std::unique_ptr<CPointArray> SheetPolygon(const CPointArray& polygon) {
  auto stored = std::make_unique<CPointArray>();
  for (const CPoint* corner : polygon) stored->AddAutoNamedXY(corner->X, corner->Y, false);
  return stored;
}

CUserPolotno::CUserPolotno(const CPointArray& contour)
    : Contour(SheetPolygon(contour)), Outline(SheetPolygon(contour)) {}

namespace {

// Corners A and B of the drawing, or the ceiling's first two corners without it.
const CPointArray& OrientationCorners(const CPointArray& ceiling, const CPointArray* drawing) {
  return drawing && drawing->GetCount() >= 2 ? *drawing : ceiling;
}

}  // namespace

CUserPolotnoArray::CUserPolotnoArray(const CPointArray& ceiling, const CPointArray* drawing) {
  HasBase = true;
  SetPotolok(ceiling, drawing);
  const CPointArray& corners = OrientationCorners(ceiling, drawing);
  if (corners.GetCount() >= 2) {
    BaseP1 = CFloatPoint(corners[0]->X, corners[0]->Y, corners[0]->Name);
    BaseP2 = CFloatPoint(corners[1]->X, corners[1]->Y, corners[1]->Name);
  }
}

void CUserPolotnoArray::SetPotolok(const CPointArray& ceiling, const CPointArray* drawing) {
  std::unique_ptr<CPointArray> input = LayoutInput(ceiling);
  // A needle of the outline (a level's step the next wall runs back along) bounds
  // no film: the pieces on either side of it are one piece, however the drawing is
  // turned and rounded. Every layout binds the sheets again; the same ceiling keeps
  // what was made of it.
  if (!BaseContour || !SameCeiling(*BaseContour, *input)) ceiling_ = CeilingOf(*LayoutCeiling(*input));
  BaseContour = std::move(input);
  BasePointCount = CornerCountWithInner(ceiling);
  const CPointArray& corners = OrientationCorners(ceiling, drawing);
  if (!HasBase && BasePointCount >= 2 && corners.GetCount() >= 2) {
    BaseP1 = CFloatPoint(corners[0]->X, corners[0]->Y, corners[0]->Name);
    BaseP2 = CFloatPoint(corners[1]->X, corners[1]->Y, corners[1]->Name);
    HasBase = true;
  }
}

std::unique_ptr<CUserPolotnoArray> CUserPolotnoArray::Clone() const {
  const auto copyOf = [](const std::unique_ptr<CPointArray>& polygon) {
    return polygon ? std::make_unique<CPointArray>(polygon.get()) : std::unique_ptr<CPointArray>();
  };
  auto copy = std::make_unique<CUserPolotnoArray>();
  for (const CUserPolotno* sheet : *this) {
    auto c = std::make_unique<CUserPolotno>();
    c->Contour = copyOf(sheet->Contour);
    c->Outline = copyOf(sheet->Outline);
    c->PiecesContour = copyOf(sheet->PiecesContour);
    c->Pieces = sheet->Pieces ? std::make_unique<CFloatPointArrayArray>(sheet->Pieces.get())
                              : std::unique_ptr<CFloatPointArrayArray>();
    if (sheet->Shovs) {
      c->Shovs = std::make_unique<CVectorShovArray>();
      *c->Shovs->Template = *sheet->Shovs->Template;
      for (const CVectorShov* record : *sheet->Shovs) c->Shovs->AddCopy(*record);
      for (const std::unique_ptr<CVectorShov>& spare : sheet->Shovs->Spares)
        c->Shovs->Spares.push_back(std::make_unique<CVectorShov>(*spare));
    } else {
      c->Shovs.reset();
    }
    c->IsRemainder = sheet->IsRemainder;
    c->LeftOut = sheet->LeftOut;
    copy->Add(std::move(c));
  }
  copy->BaseContour = copyOf(BaseContour);
  copy->BasePointCount = BasePointCount;
  copy->BaseP1 = BaseP1;
  copy->BaseP2 = BaseP2;
  copy->HasBase = HasBase;
  copy->Turn = Turn;
  copy->PiecesTurn = PiecesTurn;
  copy->RecalcCeiling = copyOf(RecalcCeiling);
  copy->Revision = Revision;
  copy->SheetRevision = SheetRevision;
  copy->ceiling_ = ceiling_;
  return copy;
}

void CUserPolotnoArray::TurnAll(double angle) {
  if (angle == 0) return;
  for (CUserPolotno* sheet : *this) {
    for (CPointArray* polygon : {sheet->Contour.get(), sheet->PiecesContour.get()})
      if (polygon) polygon->Rotate(angle, false);
    if (sheet->Pieces) sheet->Pieces->Rotate(angle, false);
    sheet->LeftOut.Turn(angle);
  }
  for (CPointArray* ceiling : {BaseContour.get(), RecalcCeiling.get()})
    if (ceiling) ceiling->Rotate(angle, false);
  if (BaseContour) ceiling_ = CeilingOf(*LayoutCeiling(*BaseContour));
  Turn += angle;
  PiecesTurn += angle;
}

bool CUserPolotnoArray::AppendFromContour(const CPointArray& contour) {
  Add(std::make_unique<CUserPolotno>(contour));
  return true;
}

bool CUserPolotnoArray::PlaceSheet(CUserPolotno& sheet, int before) const {
  // What the sheets before it leave out, then what it leaves out itself.
  LeftOutParts leftOut;
  for (int j = 0; j < before; ++j) leftOut.AddAll(GetItem(j)->LeftOut);
  const size_t earlier = leftOut.Count();
  const double frame = SubtractionFrame(DrawingDirection());
  CFloatPointArrayArray rest = ListsInFrame(*sheet.Contour, frame);
  std::vector<CFloatPointArrayArray> sheetsBefore;
  sheetsBefore.reserve(static_cast<size_t>(std::max(before, 0)));
  for (int j = 0; j < before; ++j) sheetsBefore.push_back(ListsInFrame(*GetItem(j)->Contour, frame));
  std::vector<CFloatPointArrayArray*> flush{&rest};
  for (CFloatPointArrayArray& other : sheetsBefore) flush.push_back(&other);
  PutCornersOntoEdges(flush);
  leftOut.Turn(frame);
  // The remainder is cut by the sheets' edges alone: a sliver cut off it would
  // leave a chord on no wall and no edge, and fall elsewhere as soon as a shape
  // changes the remainder's rectangle.
  for (int j = before - 1; j >= 0 && !rest.IsEmpty(); --j)
    rest = SubtractSheets(rest, sheetsBefore[static_cast<size_t>(j)], leftOut, !sheet.IsRemainder);
  leftOut.Turn(-frame);
  if (frame != 0) {
    rest.Rotate(-frame, false);
    RoundToMillionths(rest);
  }
  sheet.LeftOut = leftOut.Since(earlier);
  sheet.PiecesContour = std::make_unique<CPointArray>(sheet.Contour.get());
  if (rest.IsEmpty()) return false;
  CFloatPointArrayArray pieces = BuildSheetSeams(rest);
  // The pieces of no area, smallest first, whatever order the clipper gave them.
  std::vector<CFloatPointArray*> empty;
  for (CFloatPointArray* piece : pieces)
    if (HasZeroArea(*piece)) empty.push_back(piece);
  std::stable_sort(empty.begin(), empty.end(),
                   [](const CFloatPointArray* a, const CFloatPointArray* b) { return a->Area(true) < b->Area(true); });
  for (CFloatPointArray* piece : empty) {
    std::vector<CFloatPoint> corners;
    for (int i = 0; i < piece->GetCount() && (i == 0 || !(*piece)[i]->Flag); ++i) corners.push_back(*(*piece)[i]);
    const double area = piece->Area(true);
    if (!leftOut.Allows(corners, area)) continue;
    leftOut.Add(corners, area);
    sheet.LeftOut.Add(std::move(corners), area);
    pieces.Delete(pieces.IndexOf(piece));
  }
  sheet.Pieces = std::make_unique<CFloatPointArrayArray>();
  sheet.Pieces->AppendAll(pieces);
  return true;
}

bool CUserPolotnoArray::AddSheet(std::unique_ptr<CUserPolotno> sheet) {
  if (!sheet || !sheet->Contour || !BaseContour) return false;
  if (!PlaceSheet(*sheet, GetCount()) || sheet->Pieces->IsEmpty()) return false;
  if (!sheet->Shovs) sheet->Shovs = std::make_unique<CVectorShovArray>();
  sheet->Shovs->FitCount(sheet->Pieces->GetCount());
  Add(std::move(sheet));
  // Named as a recomputation names them, so that the sides the new pieces take
  // name the same corners once the sheets are recomputed (a design read back).
  NameSeams(0);
  return true;
}

void CUserPolotnoArray::MoveSheetReferences(const std::function<int(int)>& moved) {
  const auto move = [&](CVectorShov& record) {
    record.RememberedWall = PieceWalls::WithSheetMoved(record.RememberedWall, moved);
  };
  for (CUserPolotno* sheet : *this) {
    if (!sheet->Shovs) continue;
    for (CVectorShov* record : *sheet->Shovs) move(*record);
    for (std::unique_ptr<CVectorShov>& record : sheet->Shovs->Spares) move(*record);
  }
}

bool CUserPolotnoArray::MoveSheetUp(int i) {
  if (i < 1 || i >= GetCount()) return false;
  MoveSheetReferences([i](int k) { return k == i ? i - 1 : k == i - 1 ? i : k; });
  MoveListItemDown(*this, i);
  RecalcUserSheets();
  return true;
}

bool CUserPolotnoArray::MoveSheetDown(int i) {
  if (i < 0 || i >= GetCount() - 1) return false;
  MoveSheetReferences([i](int k) { return k == i ? i + 1 : k == i + 1 ? i : k; });
  MoveListItemUp(*this, i);
  RecalcUserSheets();
  return true;
}

void CUserPolotnoArray::DeleteSheet(int i) {
  if (i < 0 || i >= GetCount()) return;
  Delete(i);
  MoveSheetReferences([i](int k) { return k == i ? -1 : k > i ? k - 1 : k; });
}

void CUserPolotnoArray::RecalcUserSheets() {
  if (!BaseContour) return;
  // The pieces as they lay, when they were ever computed (a list just read has
  // none): each record follows its piece.
  std::vector<PiecesBefore> before;
  if (RecalcCeiling) {
    const PieceWalls walls = WallsAsCut();
    for (const CUserPolotno* sheet : *this) before.emplace_back(*sheet, walls);
  }
  for (int i = 0; i < GetCount(); ++i) {
    CUserPolotno& sheet = *GetItem(i);
    if (!sheet.Contour) sheet.Contour = std::make_unique<CPointArray>(sheet.Outline.get());
    if (!PlaceSheet(sheet, i)) sheet.Pieces = std::make_unique<CFloatPointArrayArray>();
    if (!sheet.Shovs) sheet.Shovs = std::make_unique<CVectorShovArray>();
    // The layout and the tree take the record of a piece by its position.
    sheet.Shovs->FitCountKeepingSpares(sheet.Pieces->GetCount());
  }
  NameSeams(0);
  if (!before.empty()) {
    const PieceWalls walls = WallsNow();
    for (size_t i = 0; i < before.size(); ++i)
      before[i].PutRecordsInPieceOrder(*GetItem(static_cast<int>(i)), Turn - PiecesTurn, walls);
  }
  PiecesTurn = Turn;
  RecalcCeiling = std::make_unique<CPointArray>(BaseContour.get());
}

PieceWalls CUserPolotnoArray::WallsAsCut() const {
  if (!RecalcCeiling) return WallsNow();
  std::vector<PieceWalls::Sheet> sheets;
  for (int i = 0; i < GetCount(); ++i) {
    const CUserPolotno* sheet = GetItem(i);
    if (!sheet->IsRemainder)
      sheets.push_back({sheet, sheet->PiecesContour ? sheet->PiecesContour.get() : sheet->Contour.get(), i});
  }
  const double cut = HasBase ? DirectionFromUp(BaseP1, BaseP2) + PiecesTurn : DrawingDirection();
  return PieceWalls(*RecalcCeiling, sheets, cut);
}

PieceWalls CUserPolotnoArray::WallsNow() const {
  std::vector<PieceWalls::Sheet> sheets;
  for (int i = 0; i < GetCount(); ++i) {
    const CUserPolotno* sheet = GetItem(i);
    if (!sheet->IsRemainder) sheets.push_back({sheet, sheet->Contour.get(), i});
  }
  static const CPointArray kNoCeiling;
  return PieceWalls(BaseContour ? *BaseContour : kNoCeiling, sheets, DrawingDirection());
}

double CUserPolotnoArray::DrawingDirection() const {
  if (HasBase) {
    const double direction = std::fmod(DirectionFromUp(BaseP1, BaseP2) + Turn, 360);
    return direction < 0 ? direction + 360 : direction;
  }
  if (!BaseContour || BaseContour->GetCount() < 2) return 0;
  const CPointArray& c = *BaseContour;
  return DirectionFromUp(CFloatPoint(c[0]->X, c[0]->Y), CFloatPoint(c[1]->X, c[1]->Y));
}

void CUserPolotnoArray::LayoutSheets(const CFloatPoint& p0, const CFloatPoint& p1) {
  if (!HasBase) return;
  const double a = DirectionFromUp(p0, p1);
  const double b = DirectionFromUp(BaseP1, BaseP2);
  Turn = a - b;
  for (CUserPolotno* sheet : *this) {
    if (!sheet->Outline) continue;
    CPointArray turned(sheet->Outline.get());
    if (Turn != 0) turned.Rotate(Turn, false);
    sheet->Contour = SheetPolygon(turned);
  }
}

void CUserPolotnoArray::RebindToSide(const CFloatPoint& p0, const CFloatPoint& p1, const CFloatPoint& q0,
                                     const CFloatPoint& q1) {
  if (!HasBase) return;
  LayoutSheets(p0, p1);
  for (CUserPolotno* sheet : *this)
    if (sheet->Contour) sheet->Outline = std::make_unique<CPointArray>(sheet->Contour.get());
  // The pieces keep the turn they were computed at, counted from the new base.
  PiecesTurn -= Turn;
  Turn = 0;
  BaseP1 = CFloatPoint(q0.X, q0.Y, BaseP1.Name);
  BaseP2 = CFloatPoint(q1.X, q1.Y, BaseP2.Name);
}

std::vector<CFloatPointArrayArray> CUserPolotnoArray::ApplyShrink(double kx, double ky, int formula,
                                                                  bool reverse) const {
  std::vector<CFloatPointArrayArray> shrunk;
  shrunk.reserve(static_cast<size_t>(GetCount()));
  for (const CUserPolotno* sheet : *this) {
    if (sheet->Pieces)
      shrunk.emplace_back(sheet->Pieces.get());
    else
      shrunk.emplace_back();
    shrunk.back().ApplyShrink(kx, ky, formula, reverse);
  }
  return shrunk;
}

std::unique_ptr<CPointArray> CUserPolotnoArray::OutlineOf(const CPointArray& drawn) const {
  auto outline = std::make_unique<CPointArray>(&drawn);
  if (Turn != 0) outline->Rotate(-Turn, false);
  return outline;
}

bool CUserPolotnoArray::WereCutFor(const CPointArray& ceiling, double near, double turn) const {
  if (!RecalcCeiling) return false;
  const std::unique_ptr<CPointArray> input = LayoutInput(ceiling);
  // The ceiling they were cut for turned as TurnAll would turn it.
  const std::unique_ptr<CPointArray> turned = turn != 0 ? std::make_unique<CPointArray>(RecalcCeiling.get()) : nullptr;
  if (turned) turned->Rotate(turn, false);
  const CPointArray& cut = turned ? *turned : *RecalcCeiling;
  const auto same = [near](const CPointArray& a, const CPointArray& b) {
    if (a.GetCount() != b.GetCount()) return false;
    for (int i = 0; i < a.GetCount(); ++i)
      if (!(std::fabs(a[i]->X - b[i]->X) <= near && std::fabs(a[i]->Y - b[i]->Y) <= near)) return false;
    return true;
  };
  if (!same(cut, *input)) return false;
  const COptionPointArray& p = *cut.InnerContours;
  const COptionPointArray& q = *input->InnerContours;
  if (p.GetCount() != q.GetCount()) return false;
  for (int i = 0; i < p.GetCount(); ++i)
    if (!same(*p[i], *q[i])) return false;
  return true;
}

bool CUserPolotnoArray::IsStaleFor(const CPointArray& ceiling) const {
  return !RecalcCeiling || !SameCeiling(*RecalcCeiling, *LayoutInput(ceiling));
}

}  // namespace quodrel
