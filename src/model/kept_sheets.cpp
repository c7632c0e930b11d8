#include "model/kept_sheets.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "cutting/piece_walls.h"
#include "cutting/user_polotno.h"
#include "geometry/clipper.h"
#include "geometry/shared_functions.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"
#include "model/record_settings.h"

namespace quodrel {

namespace {

// A corner of the ceiling made again this close to where it was is that corner
// (a drawing built anew from its lengths, turned back).
constexpr double kSameCorner = 1e-6;

// A vertex of a piece this close to the end of a side is that end (the pieces are
// crossings of sheets kept at 0.0001 with the ceiling).
constexpr double kSamePlace = 0.01;

// The settings taken over as they are; the side names vertices of its own piece.
constexpr RecordSetting kPlainSettings[] = {kSetFilm,     kSetKoefX,    kSetKoefY,    kSetPlacement,
                                            kSetOffsetP1, kSetOffsetP2, kSetSeamShift};

struct KeptSheets {
  std::unique_ptr<CUserPolotnoArray> Sheets;
  std::vector<std::shared_ptr<const void>> Earlier;
};

bool SetSince(const CVectorShov& record, int since) {
  for (const RecordSetting setting : kPlainSettings)
    if (SetAt(record, setting) > since) return true;
  return SetAt(record, kSetSide) > since;
}

// The user set something on the sheet's records since: on its template (the whole
// sheet's film) or on a piece's record.
bool SetSince(const CUserPolotno& sheet, int since) {
  if (!sheet.Shovs) return false;
  if (SetSince(*sheet.Shovs->Template, since)) return true;
  for (const CVectorShov* record : *sheet.Shovs)
    if (SetSince(*record, since)) return true;
  return false;
}

// The region of a piece for the clipper: its outer ring less its inner rings (read
// even-odd); cut lines cover nothing.
ClipPolygon RegionOf(const CFloatPointArray& piece) {
  ClipPolygon region;
  for (const RingSpan& ring : piece.Rings()) {
    if (ring.Count() < 3) continue;
    ClipContour contour;
    for (int i = ring.First; i < ring.End; ++i) contour.Vertices.push_back({piece[i]->X, piece[i]->Y});
    contour.VertexCount = static_cast<int>(contour.Vertices.size());
    region.Contours.push_back(std::move(contour));
    region.HoleFlags.push_back(0);
  }
  region.ContourCount = static_cast<int>(region.Contours.size());
  return region;
}

bool BoxesMeet(const CFloatPointArray& a, const CFloatPointArray& b) {
  CFloatPoint minA, maxA, minB, maxB;
  a.BoundingBox(minA, maxA);
  b.BoundingBox(minB, maxB);
  return minA.X <= maxB.X && minB.X <= maxA.X && minA.Y <= maxB.Y && minB.Y <= maxA.Y;
}

// For each piece given back, the pieces of the sheet now whose records it takes what
// the user set from: the piece now that overlaps it most, and each piece now that
// overlaps it more than any other piece given back (a piece the edit had cut in two,
// or joined with another).
std::vector<std::vector<int>> Counterparts(const CFloatPointArrayArray& back, const CFloatPointArrayArray& now) {
  const int m = back.GetCount();
  const int n = now.GetCount();
  std::vector<std::vector<double>> shared(static_cast<size_t>(m), std::vector<double>(static_cast<size_t>(n), 0));
  std::vector<ClipPolygon> regions;
  for (int j = 0; j < n; ++j) regions.push_back(RegionOf(*now[j]));
  for (int k = 0; k < m; ++k) {
    const ClipPolygon region = RegionOf(*back[k]);
    for (int j = 0; j < n; ++j) {
      if (!BoxesMeet(*back[k], *now[j])) continue;
      ClipPolygon both;
      if (ClipPolygons(ClipIntersection, region, regions[static_cast<size_t>(j)], both))
        shared[static_cast<size_t>(k)][static_cast<size_t>(j)] = std::fmax(ResultArea(both), 0);
    }
  }
  std::vector<std::vector<int>> counterparts(static_cast<size_t>(m));
  const auto link = [&](int k, int j) {
    std::vector<int>& list = counterparts[static_cast<size_t>(k)];
    for (const int known : list)
      if (known == j) return;
    list.push_back(j);
  };
  const auto area = [&](int k, int j) { return shared[static_cast<size_t>(k)][static_cast<size_t>(j)]; };
  for (int k = 0; k < m; ++k) {
    int most = -1;
    for (int j = 0; j < n; ++j)
      if (area(k, j) > 0 && (most < 0 || area(k, j) > area(k, most))) most = j;
    if (most >= 0) link(k, most);
  }
  for (int j = 0; j < n; ++j) {
    int most = -1;
    for (int k = 0; k < m; ++k)
      if (area(k, j) > 0 && (most < 0 || area(k, j) > area(most, j))) most = k;
    if (most >= 0) link(most, j);
  }
  return counterparts;
}

// The vertex of the piece at the place, the nearest of those within kSamePlace.
int VertexAt(const CFloatPointArray& piece, const CFloatPoint& place) {
  int found = -1;
  double nearest = kSamePlace;
  for (int i = 0; i < piece.GetCount(); ++i) {
    const double d = std::hypot(piece[i]->X - place.X, piece[i]->Y - place.Y);
    if (d <= nearest) {
      nearest = d;
      found = i;
    }
  }
  return found;
}

// The side chosen on the piece now (from) as a side of the piece given back: its
// vertices where the side's ends lie; else its stretch along the wall or sheet edge
// the side lies on. Nothing when it has neither.
void PlaceChosenSide(CVectorShov& to, const CFloatPointArray& piece, const CVectorShov& from,
                     const CFloatPointArray& pieceNow, const CUserPolotno& sheetNow, const PieceWalls& walls,
                     const PieceWalls& wallsNow) {
  std::string first, second;
  SplitLineName(from.LineRaskroy, first, second);
  const int i1 = first.empty() ? -1 : pieceNow.IndexOfName(first);
  const int i2 = second.empty() ? -1 : pieceNow.IndexOfName(second);
  if (i1 < 0 || i2 < 0 || i1 == i2) return;
  std::optional<std::pair<int, int>> side;
  const int a = VertexAt(piece, *pieceNow[i1]);
  const int b = VertexAt(piece, *pieceNow[i2]);
  if (a >= 0 && b >= 0 && a != b) side = std::make_pair(a, b);
  for (const SideLine& line : side ? std::vector<SideLine>() : wallsNow.LinesOfSide(pieceNow, i1, i2, &sheetNow)) {
    const SideLine there = walls.Recalled(wallsNow.Remembered(line));
    if (there.On == SideLine::None) continue;
    if (const std::optional<PieceWalls::OnLine> on = walls.SideOn(piece, there)) {
      side = on->Side;
      break;
    }
  }
  if (!side) return;
  const std::string& from1 = piece[side->first]->Name;
  const std::string& from2 = piece[side->second]->Name;
  if (from1.empty() || from2.empty() || from1 == from2) return;
  to.LineRaskroy = from1 + from2;
  to.RememberedWall = from.RememberedWall;
  to.UserSet.Side = from.UserSet.Side;
}

// A record of the sheets given back takes each setting the user set after `since`
// on the records it stands for now, the latest of them.
void TakeSettingsSetSince(CVectorShov& to, const std::vector<const CVectorShov*>& from, int since) {
  for (const RecordSetting setting : kPlainSettings) {
    const CVectorShov* latest = nullptr;
    for (const CVectorShov* record : from)
      if (SetAt(*record, setting) > since && (!latest || SetAt(*record, setting) > SetAt(*latest, setting)))
        latest = record;
    if (latest && SetAt(*latest, setting) > SetAt(to, setting)) CopySetting(setting, *latest, to);
  }
}

// The sheets given back (back, lying as the sheets now) take what the user set on
// the records of the sheets now after `since`: a sheet's film set on the whole
// sheet goes to each of its records, a setting of a piece's record to the records
// of the pieces given back it stands for (Counterparts).
void KeepSettingsSetSince(CUserPolotnoArray& back, const CUserPolotnoArray& now, int since) {
  std::optional<PieceWalls> walls, wallsNow;
  const int count = std::min(back.GetCount(), now.GetCount());
  for (int i = 0; i < count; ++i) {
    CUserPolotno& sheet = *back.GetItem(i);
    const CUserPolotno& sheetNow = *now.GetItem(i);
    if (!sheet.Shovs || !SetSince(sheetNow, since)) continue;
    const CVectorShov& whole = *sheetNow.Shovs->Template;
    TakeSettingsSetSince(*sheet.Shovs->Template, {&whole}, since);
    for (std::unique_ptr<CVectorShov>& spare : sheet.Shovs->Spares) TakeSettingsSetSince(*spare, {&whole}, since);
    if (!sheet.Pieces || !sheetNow.Pieces) continue;
    const CFloatPointArrayArray& pieces = *sheet.Pieces;
    const CFloatPointArrayArray& piecesNow = *sheetNow.Pieces;
    const std::vector<std::vector<int>> counterparts = Counterparts(pieces, piecesNow);
    for (int k = 0; k < pieces.GetCount() && k < sheet.Shovs->GetCount(); ++k) {
      CVectorShov& record = *(*sheet.Shovs)[k];
      std::vector<const CVectorShov*> from{&whole};
      int chosen = -1;  // the piece now whose side the user chose last
      for (const int j : counterparts[static_cast<size_t>(k)]) {
        if (j >= sheetNow.Shovs->GetCount()) continue;
        const CVectorShov& other = *(*sheetNow.Shovs)[j];
        from.push_back(&other);
        if (SetAt(other, kSetSide) > std::max(since, SetAt(record, kSetSide)) &&
            (chosen < 0 || SetAt(other, kSetSide) > SetAt(*(*sheetNow.Shovs)[chosen], kSetSide)))
          chosen = j;
      }
      TakeSettingsSetSince(record, from, since);
      if (chosen < 0) continue;
      if (!walls) walls.emplace(back.WallsAsCut());
      if (!wallsNow) wallsNow.emplace(now.WallsAsCut());
      PlaceChosenSide(record, *pieces[k], *(*sheetNow.Shovs)[chosen], *piecesNow[chosen], sheetNow, *walls, *wallsNow);
    }
  }
}

}  // namespace

std::shared_ptr<const void> KeepUserSheets(const CeilingDocument& doc) { return KeepUserSheets(doc, {}); }

std::shared_ptr<const void> KeepUserSheets(const CeilingDocument& doc,
                                           std::vector<std::shared_ptr<const void>> earlier) {
  if (!doc.UserPolotna) return {};
  auto kept = std::make_shared<KeptSheets>();
  kept->Sheets = doc.UserPolotna->Clone();
  for (std::shared_ptr<const void>& sheets : earlier)
    if (sheets) kept->Earlier.push_back(std::move(sheets));
  return kept;
}

bool GiveBackUserSheets(EditScope& s, const std::shared_ptr<const void>& kept) {
  if (!kept || !s.Doc.UserPolotna) return false;
  const KeptSheets& all = *static_cast<const KeptSheets*>(kept.get());
  if (all.Sheets->SheetRevision == s.Doc.UserPolotna->SheetRevision && GiveBackSheetsAsKept(s, kept)) return true;
  for (const std::shared_ptr<const void>& earlier : all.Earlier)
    if (GiveBackUserSheets(s, earlier)) return true;
  return false;
}

bool GiveBackSheetsAsKept(EditScope& s, const std::shared_ptr<const void>& kept) {
  CeilingDocument& doc = s.Doc;
  if (!kept || !doc.UserPolotna || !doc.DopFormsContour) return false;
  const CUserPolotnoArray& sheets = *static_cast<const KeptSheets*>(kept.get())->Sheets;
  // A length step builds the drawing anew with its side AB upright: the sheets kept
  // after turns come back turned as the drawing is now.
  for (const double turn : {0.0, 90.0, 180.0, 270.0}) {
    if (!sheets.WereCutFor(*doc.DopFormsContour, kSameCorner, turn)) continue;
    std::unique_ptr<CUserPolotnoArray> back = sheets.Clone();
    back->TurnAll(turn);
    const CUserPolotnoArray& now = *doc.UserPolotna;
    KeepSettingsSetSince(*back, now, sheets.Revision);
    // The count of changes goes on from the sheets now: what the user sets next is
    // later than all they hold.
    back->Revision = now.Revision;
    back->SheetRevision = now.SheetRevision;
    doc.UserPolotna = std::move(back);
    return true;
  }
  return false;
}

}  // namespace quodrel
