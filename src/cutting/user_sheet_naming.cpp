// The names of the vertices of the user sheets' pieces.

#include <string>
#include <vector>

#include "cutting/ceiling_corners.h"
#include "cutting/user_polotno.h"
#include "geometry/shared_functions.h"
#include "platform/numbers.h"

namespace quodrel {

namespace {

// A vertex this close to a corner lies on it (the clipper's arithmetic).
constexpr double kOnCorner = 0.001;

const CPoint* CornerOn(const CPointArray& ring, double x, double y) {
  for (const CPoint* c : ring)
    if (SameValue(c->X, x, kOnCorner) && SameValue(c->Y, y, kOnCorner)) return c;
  return nullptr;
}

// The side names two vertices of the piece (a side recomputed pieces lack, as after
// a turn renamed them, would leave the piece without strips).
bool NamesSideOf(const CFloatPointArray& piece, const std::string& side) {
  if (side.empty()) return false;
  std::string first, second;
  SplitLineName(side, first, second);
  if (first == second) return false;
  bool hasFirst = false;
  bool hasSecond = false;
  for (const CFloatPoint* p : piece) {
    hasFirst = hasFirst || p->Name == first;
    hasSecond = hasSecond || p->Name == second;
  }
  return hasFirst && hasSecond;
}

// The vertices a piece's side names, by their places in the piece; none when it
// names no two of them.
struct SideVertices {
  CVectorShov* Record = nullptr;
  const CFloatPointArray* Piece = nullptr;
  int First = -1;
  int Second = -1;
};

}  // namespace

const CPoint* CUserPolotnoArray::CeilingCornerAt(const CPointArray& ceiling, double x, double y) {
  if (const CPoint* c = CornerOn(ceiling, x, y)) return c;
  for (const CPointArray* inner : *ceiling.InnerContours)
    if (const CPoint* c = CornerOn(*inner, x, y)) return c;
  if (const CPoint* c = ceiling.FindByCoords(x, y)) return c;
  return ceiling.InnerContours->FindByCoords(x, y);
}

CFloatPoint* CUserPolotnoArray::FindPoint(double x, double y, int n) const {
  const int sheets = n < 0 ? GetCount() : std::min(n, GetCount());
  const double rx = RoundTo(x, -2);
  const double ry = RoundTo(y, -2);
  for (int s = 0; s < sheets; ++s) {
    const CUserPolotno* sheet = GetItem(s);
    if (!sheet->Pieces) continue;
    for (const CFloatPointArray* piece : *sheet->Pieces)
      for (CFloatPoint* p : *piece)
        if (RoundTo(p->X, -2) == rx && RoundTo(p->Y, -2) == ry) return p;
  }
  return nullptr;
}

void CUserPolotnoArray::NameSeams(int s) {
  if (!BaseContour) return;
  int next = BasePointCount;
  for (int i = 0; i < s && i < GetCount(); ++i)
    if (GetItem(i)->Pieces)
      for (const CFloatPointArray* piece : *GetItem(i)->Pieces) next += piece->GetCount();

  // A side set on a piece stays on its two vertices, whatever names they take now.
  std::vector<SideVertices> sides;
  for (int i = std::max(s, 0); i < GetCount(); ++i) {
    const CUserPolotno& sheet = *GetItem(i);
    if (!sheet.Pieces || !sheet.Shovs) continue;
    for (int j = 0; j < sheet.Pieces->GetCount() && j < sheet.Shovs->GetCount(); ++j) {
      const CFloatPointArray& piece = *(*sheet.Pieces)[j];
      CVectorShov& record = *(*sheet.Shovs)[j];
      std::string first, second;
      SplitLineName(record.LineRaskroy, first, second);
      const int i1 = piece.IndexOfName(first);
      const int i2 = piece.IndexOfName(second);
      if (i1 >= 0 && i2 >= 0 && i1 != i2) sides.push_back({&record, &piece, i1, i2});
    }
  }

  // The names follow from the positions alone, never from an earlier naming.
  const CeilingCorners corners(*BaseContour);
  for (int i = std::max(s, 0); i < GetCount(); ++i)
    if (GetItem(i)->Pieces)
      for (CFloatPointArray* piece : *GetItem(i)->Pieces)
        for (CFloatPoint* v : *piece) v->Name.clear();
  for (int i = std::max(s, 0); i < GetCount(); ++i) {
    if (!GetItem(i)->Pieces) continue;
    for (CFloatPointArray* piece : *GetItem(i)->Pieces)
      for (CFloatPoint* v : *piece) {
        const CPoint* c = corners.At(v->X, v->Y);
        const CFloatPoint* q = c ? nullptr : FindPoint(v->X, v->Y, -1);
        if ((!c && !q) || (q == v && v->Name.empty())) {
          v->Name = CPointArray::NameOfIndex(next);
          ++next;
        } else if (q) {
          v->Name = q->Name;
        } else {
          v->Name = c->Name;
        }
      }
  }

  for (const SideVertices& side : sides) {
    const std::string first = (*side.Piece)[side.First]->Name;
    const std::string second = (*side.Piece)[side.Second]->Name;
    if (first != second) side.Record->LineRaskroy = first + second;
  }
  GiveSidesToPieces();
}

void CUserPolotnoArray::GiveSidesToPieces() {
  const PieceWalls walls = WallsNow();
  for (CUserPolotno* sheet : *this) {
    if (!sheet->Pieces || !sheet->Shovs) continue;
    for (int j = 0; j < sheet->Pieces->GetCount() && j < sheet->Shovs->GetCount(); ++j) {
      const CFloatPointArray& piece = *(*sheet->Pieces)[j];
      CVectorShov& record = *(*sheet->Shovs)[j];
      if (piece.GetCount() < 2 || NamesSideOf(piece, record.LineRaskroy)) continue;
      const std::pair<int, int> side = walls.StandIn(piece, sheet);
      record.LineRaskroy = piece[side.first]->Name + piece[side.second]->Name;
      if (piece[side.first]->Name == piece[side.second]->Name) record.LineRaskroy = FirstSideName(piece);
    }
  }
}

}  // namespace quodrel
