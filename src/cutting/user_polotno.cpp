#include "cutting/user_polotno.h"

#include "cutting/side_direction.h"
#include "geometry/list_item_moves.h"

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

}  // namespace

void CVectorShovArray::FitCount(int count) {
  if (count < 0) count = 0;
  while (GetCount() > count) Delete(GetCount() - 1);
  while (GetCount() < count) AddCopy(*Template);
}

CUserPolotno::CUserPolotno(const CPointArray& contour)
    : Contour(std::make_unique<CPointArray>(&contour)), Outline(std::make_unique<CPointArray>(&contour)) {}

CUserPolotnoArray::CUserPolotnoArray(const CPointArray& ceiling) {
  HasBase = true;
  SetPotolok(ceiling);
  if (ceiling.GetCount() >= 2) {
    BaseP1 = CFloatPoint(ceiling[0]->X, ceiling[0]->Y, ceiling[0]->Name);
    BaseP2 = CFloatPoint(ceiling[1]->X, ceiling[1]->Y, ceiling[1]->Name);
  }
}

void CUserPolotnoArray::SetPotolok(const CPointArray& ceiling) {
  BaseContour = std::make_unique<CPointArray>(&ceiling);
  BasePointCount = CornerCountWithInner(ceiling);
  if (!HasBase && BasePointCount >= 2 && ceiling.GetCount() >= 2) {
    BaseP1 = CFloatPoint(ceiling[0]->X, ceiling[0]->Y, ceiling[0]->Name);
    BaseP2 = CFloatPoint(ceiling[1]->X, ceiling[1]->Y, ceiling[1]->Name);
    HasBase = true;
  }
}

bool CUserPolotnoArray::AppendFromContour(const CPointArray& contour) {
  Add(std::make_unique<CUserPolotno>(contour));
  return true;
}

CFloatPointArrayArray CUserPolotnoArray::RestOf(int i) const {
  CFloatPointArrayArray rest = GetItem(i)->Contour->ToFloatContours();
  for (int j = i - 1; j >= 0 && !rest.IsEmpty(); --j)
    rest = SubtractSheets(rest, GetItem(j)->Contour->ToFloatContours());
  return rest;
}

namespace {

// The pieces of rest without those that hold no area.
CFloatPointArrayArray PiecesWithArea(CFloatPointArrayArray pieces) {
  for (int k = pieces.GetCount() - 1; k >= 0; --k)
    if (CUserPolotnoArray::HasZeroArea(*pieces[k])) pieces.Delete(k);
  return pieces;
}

}  // namespace

bool CUserPolotnoArray::AddSheet(std::unique_ptr<CUserPolotno> sheet) {
  if (!sheet || !sheet->Contour || !BaseContour) return false;
  const int n = GetCount();
  CFloatPointArrayArray rest = sheet->Contour->ToFloatContours();
  for (int i = n - 1; i >= 0 && !rest.IsEmpty(); --i)
    rest = SubtractSheets(rest, GetItem(i)->Contour->ToFloatContours());
  if (rest.IsEmpty()) return false;
  CFloatPointArrayArray pieces = PiecesWithArea(BuildSheetSeams(rest));
  if (pieces.IsEmpty()) return false;
  sheet->Pieces = std::make_unique<CFloatPointArrayArray>();
  sheet->Pieces->AppendAll(pieces);
  if (!sheet->Shovs) sheet->Shovs = std::make_unique<CVectorShovArray>();
  sheet->Shovs->FitCount(sheet->Pieces->GetCount());
  Add(std::move(sheet));
  NameSeams(n);
  return true;
}

bool CUserPolotnoArray::MoveSheetUp(int i) {
  if (i < 1 || i >= GetCount()) return false;
  MoveListItemDown(*this, i);
  RecalcUserSheets();
  return true;
}

bool CUserPolotnoArray::MoveSheetDown(int i) {
  if (i < 0 || i >= GetCount() - 1) return false;
  MoveListItemUp(*this, i);
  RecalcUserSheets();
  return true;
}

void CUserPolotnoArray::DeleteSheet(int i) {
  if (i < 0 || i >= GetCount()) return;
  Delete(i);
}

void CUserPolotnoArray::RecalcUserSheets() {
  if (!BaseContour) return;
  for (int i = 0; i < GetCount(); ++i) {
    CUserPolotno& sheet = *GetItem(i);
    if (!sheet.Contour) sheet.Contour = std::make_unique<CPointArray>(sheet.Outline.get());
    CFloatPointArrayArray rest = RestOf(i);
    sheet.Pieces = std::make_unique<CFloatPointArrayArray>();
    if (!rest.IsEmpty()) {
      CFloatPointArrayArray pieces = PiecesWithArea(BuildSheetSeams(rest));
      sheet.Pieces->AppendAll(pieces);
    }
    if (!sheet.Shovs) sheet.Shovs = std::make_unique<CVectorShovArray>();
    // The layout and the tree take the record of a piece by its position.
    sheet.Shovs->FitCount(sheet.Pieces->GetCount());
  }
  NameSeams(0);
  RecalcCeiling = std::make_unique<CPointArray>(BaseContour.get());
}

void CUserPolotnoArray::LayoutSheets(const CFloatPoint& p0, const CFloatPoint& p1) {
  if (!HasBase) return;
  const double a = DirectionFromUp(p0, p1);
  const double b = DirectionFromUp(BaseP1, BaseP2);
  Turn = a - b;
  for (CUserPolotno* sheet : *this) {
    if (!sheet->Outline) continue;
    sheet->Contour = std::make_unique<CPointArray>(sheet->Outline.get());
    if (Turn != 0) sheet->Contour->Rotate(Turn, false);
  }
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

bool CUserPolotnoArray::IsStaleFor(const CPointArray& ceiling) const {
  if (!RecalcCeiling || !SameCorners(*RecalcCeiling, ceiling)) return true;
  const COptionPointArray& was = *RecalcCeiling->InnerContours;
  const COptionPointArray& now = *ceiling.InnerContours;
  if (was.GetCount() != now.GetCount()) return true;
  for (int i = 0; i < now.GetCount(); ++i)
    if (!SameCorners(*was[i], *now[i])) return true;
  return false;
}

}  // namespace quodrel
