#include "cutting/user_sheet_layout.h"

#include <algorithm>
#include <cmath>

#include "cutting/cutting_results.h"
#include "cutting/layout_frame.h"
#include "cutting/strip_frames.h"
#include "cutting/piece_records.h"
#include "cutting/user_sheet_film.h"
#include "cutting/user_sheet_seams.h"
#include "geometry/lamp.h"
#include "geometry/shared_functions.h"
#include "settings/materials.h"

namespace quodrel {

namespace {

constexpr double kRemainderMargin = 10;  // cm around the ceiling's box

// The rectangle 10 cm around the contour's box, corners named A to D.
CPointArray RemainderContour(const CPointArray& resultContour) {
  CFloatPoint min, max;
  resultContour.BoundingBox(min, max);
  CPointArray rectangle;
  rectangle.AddAutoNamedXY(min.X - kRemainderMargin, min.Y - kRemainderMargin, false);
  rectangle.AddAutoNamedXY(min.X - kRemainderMargin, max.Y + kRemainderMargin, false);
  rectangle.AddAutoNamedXY(max.X + kRemainderMargin, max.Y + kRemainderMargin, false);
  rectangle.AddAutoNamedXY(max.X + kRemainderMargin, min.Y - kRemainderMargin, false);
  return rectangle;
}

// The polygon is the remainder rectangle of the contour (its corners in any order).
bool IsRemainderOf(const CPointArray& polygon, const CPointArray& resultContour) {
  const CPointArray rectangle = RemainderContour(resultContour);
  if (polygon.GetCount() != rectangle.GetCount()) return false;
  for (const CPoint* corner : rectangle) {
    bool found = false;
    for (const CPoint* p : polygon)
      found = found || (std::fabs(p->X - corner->X) < 0.01 && std::fabs(p->Y - corner->Y) < 0.01);
    if (!found) return false;
  }
  return true;
}

// The remainder's record keeps what was chosen for its piece, in the remainder's
// texture (the model's).
void TakeTexture(CVectorShov& record, const CVectorShov& model) {
  record.MultiFactura = std::make_unique<CMultiFactura>(*model.MultiFactura);
  record.Width = model.Width;
  record.KoefX = model.KoefX;
  record.KoefY = model.KoefY;
}

// The remainder's model record: the design's film, its roll and coefficients.
void TakeDesignFilm(CVectorShov& model, const CMaterial* texture, const CColorFactura* colour) {
  const CMaterial material = texture ? *texture : CMaterial();
  const CColorFactura color = colour ? *colour : CColorFactura();
  model.MultiFactura = std::make_unique<CMultiFactura>(material, color);
  model.Width = material.Width;
  model.KoefX = material.KoefX;
  model.KoefY = material.KoefY;
}

// The last sheet of a list never computed (one just read) is the remainder when it
// is the remainder rectangle of this ceiling.
void RecogniseRemainder(CUserPolotnoArray& sheets, const CPointArray& resultContour) {
  if (sheets.RecalcCeiling || sheets.IsEmpty()) return;
  CUserPolotno& last = *sheets.Last();
  const CPointArray* polygon = last.Contour ? last.Contour.get() : last.Outline.get();
  if (polygon && IsRemainderOf(*polygon, resultContour)) last.IsRemainder = true;
}

// The remainder as a sheet without pieces around the ceiling, every record of its
// a spare one; none when no record is worth keeping (a record of the remainder's
// texture on a side it was given by default, of a piece that is gone): a sheet that
// keeps nothing would be dropped by the next recomputation, a turn say, and the
// list of sheets would change with it.
void KeepEmptyRemainder(std::unique_ptr<CUserPolotno> remainder, const PiecesBefore& before, CUserPolotnoArray& sheets,
                        const CPointArray& resultContour) {
  const CPointArray rectangle = RemainderContour(resultContour);
  remainder->Contour = SheetPolygon(rectangle);
  remainder->Outline = sheets.OutlineOf(rectangle);
  remainder->PiecesContour = std::make_unique<CPointArray>(remainder->Contour.get());
  remainder->Pieces = std::make_unique<CFloatPointArrayArray>();
  remainder->LeftOut = LeftOutParts();
  remainder->IsRemainder = true;
  before.PutRecordsInPieceOrder(*remainder, 0, sheets.WallsNow());
  if (remainder->Shovs->GetCount() == 0 && remainder->Shovs->Spares.empty()) return;
  sheets.Add(std::move(remainder));
}

void Recompute(const UserSheetSource& source, CUserPolotnoArray& sheets, const CPointArray& resultContour) {
  RecogniseRemainder(sheets, resultContour);
  std::unique_ptr<CUserPolotno> remainder;
  if (sheets.HasRemainderSheet()) remainder = sheets.Take(sheets.GetCount() - 1);
  // A sheet that no longer comes last was the remainder once; it is the user's now.
  for (CUserPolotno* sheet : sheets) sheet->IsRemainder = false;
  // The remainder's pieces as they lie now, when they were ever computed (a list
  // just read has none), so that their records can follow them as the records of
  // the user's sheets do theirs (RecalcUserSheets).
  const bool computed = sheets.RecalcCeiling != nullptr;
  const PiecesBefore remainderBefore = remainder ? PiecesBefore(*remainder, sheets.WallsAsCut()) : PiecesBefore();
  const double piecesTurn = sheets.PiecesTurn;
  // The sheets turn as the drawing's side AB turned, whatever the shapes did to the
  // ceiling's first corners.
  const CPointArray& side = source.Drawing && source.Drawing->GetCount() >= 2 ? *source.Drawing : resultContour;
  if (side.GetCount() >= 2) {
    const CPoint& p0 = *side[0];
    const CPoint& p1 = *side[1];
    sheets.LayoutSheets(CFloatPoint(p0.X, p0.Y), CFloatPoint(p1.X, p1.Y));
  }
  sheets.RecalcUserSheets();
  if (!AddRemainderSheet(source, sheets, resultContour, remainder ? remainder->Shovs.get() : nullptr)) {
    // Nothing left to cover: the remainder stays without pieces, keeping its
    // records for when the ceiling has room for it again (an undo, a sheet moved).
    if (remainder && (remainder->Shovs->GetCount() > 0 || !remainder->Shovs->Spares.empty()))
      KeepEmptyRemainder(std::move(remainder), remainderBefore, sheets, resultContour);
    return;
  }
  if (!computed) return;
  CUserPolotno& added = *sheets.Last();
  remainderBefore.PutRecordsInPieceOrder(added, sheets.Turn - piecesTurn, sheets.WallsNow());
  for (CVectorShov* record : *added.Shovs) TakeTexture(*record, *added.Shovs->Template);
  for (std::unique_ptr<CVectorShov>& record : added.Shovs->Spares) TakeTexture(*record, *added.Shovs->Template);
}

// The highest number among the names of the pieces' vertices.
int HighestPieceName(const CUserPolotnoArray& sheets) {
  int highest = 0;
  for (const CUserPolotno* sheet : sheets)
    if (sheet->Pieces)
      for (const CFloatPointArray* piece : *sheet->Pieces)
        for (const CFloatPoint* p : *piece) highest = std::max(highest, PointNumberByName(p->Name));
  return highest;
}

}  // namespace

bool AddRemainderSheet(const UserSheetSource& source, CUserPolotnoArray& sheets, const CPointArray& resultContour,
                       const CVectorShovArray* previous) {
  const CPointArray rectangle = RemainderContour(resultContour);
  auto sheet = std::make_unique<CUserPolotno>(rectangle);
  sheet->Outline = sheets.OutlineOf(rectangle);
  sheet->IsRemainder = true;
  CVectorShov& model = *sheet->Shovs->Template;
  TakeDesignFilm(model, source.Material, source.Color);
  sheets.SetPotolok(resultContour, source.Drawing);
  CUserPolotno* added = sheet.get();
  if (!sheets.AddSheet(std::move(sheet))) return false;
  sheets.NameSeams(sheets.GetCount() - 1);
  if (!previous) return true;
  // The remade remainder keeps what was chosen for its pieces, in its own texture:
  // their sides by the names its pieces have now, as a design read back names them.
  for (int j = 0; j < previous->GetCount() && j < added->Shovs->GetCount(); ++j) {
    CVectorShov& record = *(*added->Shovs)[j];
    record = *(*previous)[j];
    TakeTexture(record, model);
  }
  // Those beyond its pieces are its spare records.
  for (int j = added->Shovs->GetCount(); j < previous->GetCount(); ++j)
    added->Shovs->Spares.push_back(std::make_unique<CVectorShov>(*(*previous)[j]));
  for (const std::unique_ptr<CVectorShov>& spare : previous->Spares)
    added->Shovs->Spares.push_back(std::make_unique<CVectorShov>(*spare));
  for (std::unique_ptr<CVectorShov>& spare : added->Shovs->Spares) TakeTexture(*spare, model);
  // A side the new pieces lack becomes their first two vertices again.
  sheets.GiveSidesToPieces();
  return true;
}

bool LayStripsInUserSheets(const UserSheetSource& source, UserSheetTarget& target) {
  CUserPolotnoArray* sheets = target.UserPolotna.get();
  // A remainder kept without pieces (a ceiling left with no area) lays nothing.
  const bool anyPiece = sheets && std::any_of(sheets->begin(), sheets->end(), [](const CUserPolotno* sheet) {
                          return sheet->Pieces && !sheet->Pieces->IsEmpty();
                        });
  if (!anyPiece) {
    // Nothing to lay: no strips, film or seams, not those of the ceiling before.
    target.UserPolotnoOutlines = std::make_unique<CFloatPointArrayArray>();
    target.Cutting.Polotna = std::make_unique<CFloatPointArrayArray>();
    UserSheetFilm().MoveInto(target.Cutting);
    target.Cutting.ShovLength = 0;
    target.RaskroyContour = std::make_unique<CPointArray>();
    target.Cutting.IsRaskroyDone = false;
    return false;
  }
  auto outlines = std::make_unique<CFloatPointArrayArray>();
  auto polotna = std::make_unique<CFloatPointArrayArray>();
  std::unique_ptr<CPointArray> seamPoints = std::make_unique<CPointArray>();
  const int corners = target.ResultContour ? target.ResultContour->GetCount() : 0;
  int next = std::max(corners, HighestPieceName(*sheets)) + 1;
  const bool fromRight = (source.TypeRaskroy == 0 && !source.Inverted) || (source.TypeRaskroy == 1 && source.Inverted);
  UserSheetFilm film;
  const CPointArray noCeiling;
  UserSheetSeams seams(target.ResultContour ? *target.ResultContour : noCeiling, *sheets, source.TypeCalcUsadca);

  for (CUserPolotno* sheet : *sheets) {
    if (!sheet->Pieces) continue;
    if (!sheet->Shovs) sheet->Shovs = std::make_unique<CVectorShovArray>();
    sheet->Shovs->FitCount(sheet->Pieces->GetCount());
    for (int j = 0; j < sheet->Pieces->GetCount(); ++j) {
      CVectorShov& record = *(*sheet->Shovs)[j];
      LaidPiece laid = LayPiece(*(*sheet->Pieces)[j], record, source.TypeCalcUsadca, next);
      seamPoints = std::move(laid.SeamPoints);
      if (!laid.SideFound) {
        // The next recomputation gives the piece its first two vertices as its side.
        record.LineRaskroy.clear();
        break;
      }
      // Each strip framed along its own run, as it is cut from the roll.
      PutStripsIntoFrames(laid.TurnedStrips, {record.KoefX, record.KoefY, source.TypeCalcUsadca, fromRight});
      film.AddPiece(laid.TurnedStrips, laid.Strips, record);
      CFloatPointArrayArray inside =
          laid.Contour ? SeamPartsInside(laid.SeamLines, *laid.Contour) : CFloatPointArrayArray();
      seams.AddPiece(sheets->IndexOf(sheet), *(*sheet->Pieces)[j], laid, inside, record);
      outlines->AppendAll(inside);
      polotna->AppendAll(laid.TurnedStrips);
    }
  }
  target.UserPolotnoOutlines = std::move(outlines);
  target.Cutting.Polotna = std::move(polotna);
  film.MoveInto(target.Cutting);
  target.Cutting.ShovLength = seams.Length();
  target.RaskroyContour = std::move(seamPoints);
  // The sheets' layout is the design's layout: the workshop's sheets print it, also
  // when no automatic layout was made since the design was opened.
  target.Cutting.IsRaskroyDone = true;
  return true;
}

void GiveRemainderTheFilm(const CMaterial* texture, const CColorFactura* colour, CUserPolotnoArray& sheets) {
  if (!sheets.HasRemainderSheet()) return;
  CVectorShovArray& records = *sheets.Last()->Shovs;
  TakeDesignFilm(*records.Template, texture, colour);
  for (CVectorShov* record : records) TakeTexture(*record, *records.Template);
  for (std::unique_ptr<CVectorShov>& spare : records.Spares) TakeTexture(*spare, *records.Template);
}

void FitUserSheetsToCeiling(const UserSheetSource& source, CUserPolotnoArray& sheets) {
  if (!source.ShapesContour) return;
  const CPointArray& ceiling = *source.ShapesContour;
  sheets.SetPotolok(ceiling, source.Drawing);
  if (sheets.IsStaleFor(ceiling)) Recompute(source, sheets, ceiling);
}

bool CalcRaskroyUserSheets(const UserSheetSource& source, UserSheetTarget& target, bool recompute) {
  if (!source.ShapesContour) return false;
  target.ResultContour = std::make_unique<CPointArray>(source.ShapesContour);
  target.Cutting.RaskroyInnerContours = CopyInnerContours(source.InnerContours);
  target.Cutting.LampsLayout = CopyLampGroups(source.LampGroups);
  const CPointArray& ceiling = *target.ResultContour;
  if (!target.UserPolotna)
    target.UserPolotna = std::make_unique<CUserPolotnoArray>(ceiling, source.Drawing);
  else
    target.UserPolotna->SetPotolok(ceiling, source.Drawing);
  CUserPolotnoArray& sheets = *target.UserPolotna;
  if (recompute || sheets.IsStaleFor(ceiling)) Recompute(source, sheets, ceiling);
  GiveRemainderTheFilm(source.Material, source.Color, sheets);
  return LayStripsInUserSheets(source, target);
}

}  // namespace quodrel
